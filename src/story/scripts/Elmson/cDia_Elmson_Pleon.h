#pragma once

#include "story/cDia.h"

// Pleon, Elmson's fisher and bait seller: his shop while at work, and a pike-fishing task for a player the Firlun
// fishing teacher has taught.
class cDia_Elmson_Pleon : public cDia {
    // The pattern builds the usual schedule table from this script's own builders.
    friend class cDiaPattern;

public:
    // The pike his task asks for; the quest takes them.
    static constexpr int64_t PIKE = 7;

    void diaConstruct_Quest(cDiaNode*& firstNode);
    // The Firlun fishing lesson has reached its first step (or gone past it).
    static bool specialCheck_CanPlayerfish();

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
