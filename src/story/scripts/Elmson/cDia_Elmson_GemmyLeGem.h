#pragma once

#include "story/cDia.h"

// Gemmy le Gem, Elmson's jeweller, who speaks of himself by name: his shop and his jewel-smithing lesson while at
// work, for goblin blood.
class cDia_Elmson_GemmyLeGem : public cDia {
    // The pattern builds the usual schedule table from this script's own builders.
    friend class cDiaPattern;

public:
    // The goblin blood his lesson asks to see; it stays with the player.
    static constexpr int64_t BLOOD = 25;

    void diaConstruct_Quest(cDiaNode*& firstNode);
    void diaConstruct_Quest_Sub(cDiaNode*& firstNode);

    void diaConstruct_Entry() override;

private:
    void diaConstruct_ClosingPair();
    void diaConstruct_Revived();
    void diaConstruct_AtWork();
    void diaConstruct_AtHome();
    void diaConstruct_AtLeisure();
    void diaConstruct_WalkingToWork();
    void diaConstruct_WalkingToHome();
    void diaConstruct_WalkingToLeisure();
};
