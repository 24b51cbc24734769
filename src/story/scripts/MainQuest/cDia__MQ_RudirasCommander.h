#pragma once

#include "story/cDia.h"

// The ghost of Rudira's commander, in Rudira's fortress beyond the frozen gate, who sends the player after
// Rudira; his briefing sets stage 7 from any stage up to 6, and from a quest not started.
class cDia__MQ_RudirasCommander : public cDia {
public:
    void diaConstruct_Entry() override;

private:
    void diaConstruct_HeadingToBohghulMountain();
    void diaConstruct_HeadingToScornOfHell();
    // The lines that send the player after Rudira; the briefing's last one sets stage 7.
    void diaConstruct_Pursuit(bool setsStageIn);
};
