#pragma once

#include "story/cDia.h"

// Registry row 10, spoken by rAshwick_Jospeth.
class cDia_Ashwick_Jospeth : public cDia {
public:
    void diaConstruct_Entry() override;
};
