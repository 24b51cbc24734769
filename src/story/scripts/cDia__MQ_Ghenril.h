#pragma once

#include "story/cDia.h"

// Registry row 9, spoken by rAshwick_Ghenril.
class cDia__MQ_Ghenril : public cDia {
public:
    void diaConstruct_Entry() override;
};
