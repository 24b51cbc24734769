#pragma once

#include "story/cDia.h"

// Mitten, Elmson's weapon smith: his shop while at work, and his weapon-smithing lesson for hirn scales, open only
// to a player who has learned smelting in Firlun.
class cDia_Elmson_Mitten : public cDia {
    // The pattern builds the usual schedule table from this script's own builders.
    friend class cDiaPattern;

public:
    // The hirn scales his lesson asks for; the quest takes them.
    static constexpr int64_t SCALES = 25;

    void diaConstruct_Quest(cDiaNode*& firstNode);
    // The Firlun smelting lesson stands at its completing stage.
    static bool specialCheck_CanSmelt();

    void diaConstruct_Entry() override;

private:
    void diaConstruct_Revived();
    void diaConstruct_AtWork();
    void diaConstruct_AtHome();
    void diaConstruct_AtLeisure();
    void diaConstruct_WalkingToWork();
    void diaConstruct_WalkingToHome();
    void diaConstruct_WalkingToLeisure();
};
