#pragma once

#include "story/cDia.h"

// Coswin, Firlun's carpenter: his shop while at work, and a buyer of the magic saw wherever the player meets him
// with it.
class cDia_Firlun_Coswin : public cDia {
    // The pattern builds the usual schedule table from this script's own builders.
    friend class cDiaPattern;

public:
    // What he pays for the saw when the player will not give it away.
    static constexpr int64_t SAW_PRICE = 1500;

    void diaConstruct_Entry() override;

private:
    void diaConstruct_Saw();
    void diaConstruct_Revived();
    void diaConstruct_AtWork();
    void diaConstruct_AtHome();
    void diaConstruct_AtLeisure();
    void diaConstruct_WalkingToWork();
    void diaConstruct_WalkingToHome();
    void diaConstruct_WalkingToLeisure();
};
