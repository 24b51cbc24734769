#pragma once

#include "story/cDia.h"

// Senrilh, the elder of Rhunden, who sends the player on to Lorwyck Castle; his briefing sets stage 3 from any
// stage up to 2.
class cDia__MQ_Senrilh : public cDia {
public:
    void diaConstruct_Entry() override;

private:
    void diaConstruct_HeadingToRhunden();
    void diaConstruct_HeadingToLorwyckCastle();
    void diaConstruct_HeadingToCoulstell();
    void diaConstruct_HeadingToHalstormCastle();
    void diaConstruct_HeadingToBohghulMountain();
    void diaConstruct_HeadingToScornOfHell();
    void diaConstruct_KilledRudira();
    void diaConstruct_Complete();
};
