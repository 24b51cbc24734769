#pragma once

#include "story/cDia.h"

// Registry row 8, spoken by rRudira_Spirit_GhostAtEndgame.
class cDia__MQ_rRudira_Spirit : public cDia {
public:
    void diaConstruct_Entry() override;
};
