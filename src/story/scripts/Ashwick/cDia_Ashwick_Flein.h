#pragma once

#include "story/cDia.h"

// Flein, the player's friend: until the main quest starts he plays the opening and walks the player to the
// elder; afterwards he greets warmly or curtly by his regard for the player.
class cDia_Ashwick_Flein : public cDia {
public:
    void diaConstruct_Entry() override;

    // Below this regard his greeting is curt.
    static constexpr float RELATIONSHIP_CURT_BELOW = 0.35f;
    static constexpr float RELATIONSHIP_TRAINING = 0.3f;
    static constexpr float RELATIONSHIP_LIED = -0.2f;

private:
    void diaConstruct_Opening();
};
