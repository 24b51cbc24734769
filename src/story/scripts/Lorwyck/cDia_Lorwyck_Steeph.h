#pragma once

#include "story/cDia.h"

// Steeph, whose cat Max is lost in Vlak's Forest. The cat's own script makes him follow the player; she takes
// him back only when he is in view, near the camera and not in the dark.
class cDia_Lorwyck_Steeph : public cDia {
public:
    // How far from the camera, in tiles across and up or down, the cat still counts as brought to her.
    static constexpr float NEAR_TILES_X = 4.0f;
    static constexpr float NEAR_TILES_Y = 3.0f;

    void diaConstruct_Entry() override;
    // She has no thought for cards until her cat is home; then the generic challenge plays.
    bool cardGame_DoDialogueBeforeGeneric_ReturnTrueToPreventGenericDialogue() override;
    // The cat follows the player (stage 1), is live and active, near the camera and on a tile in sight.
    bool specialCheck_IsMaxNear() const;
};
