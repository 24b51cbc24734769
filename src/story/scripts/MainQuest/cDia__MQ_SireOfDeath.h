#pragma once

#include "story/cDia.h"

// The Sire of Death, met in his arena after the king's turn; a second talk is short, and both end in the fight.
class cDia__MQ_SireOfDeath : public cDia {
public:
    void diaConstruct_Entry() override;
};
