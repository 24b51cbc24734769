#pragma once

#include "story/cDia.h"

// Sholwisk, the elder of Coulstell, who tells the player where the key to the frozen gate lies; his briefing
// sets stage 5 from any stage up to 4.
class cDia__MQ_Sholwisk : public cDia {
public:
    void diaConstruct_Entry() override;

private:
    void diaConstruct_HeadingToCoulstell();
    void diaConstruct_HeadingToHalstormCastle();
    void diaConstruct_HeadingToBohghulMountain();
    void diaConstruct_HeadingToScornOfHell();
    void diaConstruct_KilledRudira();
    void diaConstruct_Complete();
};
