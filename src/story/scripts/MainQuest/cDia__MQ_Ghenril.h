#pragma once

#include "story/cDia.h"

// Ghenril of Ashwick, who sends the player off on the main quest, and then follows it stage by stage. Flein,
// who brings the player to him, speaks some lines of the send-off.
class cDia__MQ_Ghenril : public cDia {
public:
    void diaConstruct_Entry() override;

private:
    void diaConstruct_NotStarted();
    void diaConstruct_HeadingToFirlun();
    void diaConstruct_HeadingToElmson();
    void diaConstruct_HeadingToRhunden();
    void diaConstruct_HeadingToLorwyckCastle();
    void diaConstruct_HeadingToCoulstell();
    void diaConstruct_HeadingToHalstormCastle();
    void diaConstruct_HeadingToBohghulMountain();
    void diaConstruct_HeadingToScornOfHell();
    void diaConstruct_KilledRudira();
    void diaConstruct_Complete();
};
