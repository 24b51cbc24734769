#pragma once

#include "story/cDia.h"

// Milland, Firlun's armourer and armour-smithing teacher: his shop and his lesson while at work, for twenty iron
// ingots.
class cDia_Firlun_Milland : public cDia {
    // The pattern builds the usual schedule table from this script's own builders.
    friend class cDiaPattern;

public:
    // The ingots that show he can be taught.
    static constexpr int64_t INGOTS = 20;

    void diaConstruct_Entry() override;
    void diaConstruct_Quest(cDiaNode*& firstNode);

private:
    void diaConstruct_Revived();
    void diaConstruct_AtWork();
    void diaConstruct_AtHome();
    void diaConstruct_AtLeisure();
    void diaConstruct_WalkingToWork();
    void diaConstruct_WalkingToHome();
    void diaConstruct_WalkingToLeisure();
};
