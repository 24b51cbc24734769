#pragma once

#include "story/cDia.h"

// Fishy Tim, Firlun's fishing teacher and fish merchant: his shop and lesson while at work, and a free handful of
// bait the first time the player finds him at home and at his Friday fishing spot.
class cDia_Firlun_FishyTim : public cDia {
    // The pattern builds the usual schedule table from this script's own builders.
    friend class cDiaPattern;

public:
    // Each bait gift is remembered by its own switch, so it comes once a game.
    static constexpr int SWITCH_GIFT_HOME = 661;
    static constexpr int SWITCH_GIFT_LEISURE = 662;
    static constexpr int GIFT_BAITS = 10;
    // The dirty fish his second step asks for.
    static constexpr int64_t DIRTY_FISH = 15;

    void diaConstruct_Entry() override;
    void diaConstruct_Quest(cDiaNode*& firstNode);
    void diaConstruct_Quest_Accept(cDiaNode*& firstNode);
    void diaConstruct_Quest_GiveSalad(cDiaNode*& firstNode);
    void diaConstruct_Quest_GiveFish(cDiaNode*& firstNode);

private:
    void diaConstruct_Revived();
    void diaConstruct_AtWork();
    void diaConstruct_AtHome();
    void diaConstruct_AtLeisure();
    void diaConstruct_WalkingToWork();
    void diaConstruct_WalkingToHome();
    void diaConstruct_WalkingToLeisure();
};
