#pragma once

#include "story/cDia.h"

// Registry row 7, spoken by rSireOfDeath.
class cDia__MQ_SireOfDeath : public cDia {
public:
    void diaConstruct_Entry() override;
};
