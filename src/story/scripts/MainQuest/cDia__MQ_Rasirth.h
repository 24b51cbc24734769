#pragma once

#include "story/cDia.h"

// Rasirth of Elmson, the village haunted by ghosts, who sends the player on towards Lorwyck Castle by way
// of Rhunden; his briefing sets stage 2 from stage 0 or 1.
class cDia__MQ_Rasirth : public cDia {
public:
    void diaConstruct_Entry() override;

private:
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
