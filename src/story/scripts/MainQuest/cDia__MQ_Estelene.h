#pragma once

#include "story/cDia.h"

// Estelene, the elder of Firlun, who sends the player on to Elmson and then follows the main quest.
class cDia__MQ_Estelene : public cDia {
public:
    void diaConstruct_Entry() override;

private:
    void diaConstruct_HeadingToFirlun();
    // The ghost briefing both answers lead to; the player opens it with the answer's own question.
    void diaConstruct_GhostBriefing(const char* playerAsksIn);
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
