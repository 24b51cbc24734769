#pragma once

#include "story/cDia.h"

// Registry row 13, spoken by rAshwick_AMourey.
class cDia_Ashwick_AMourey : public cDia {
public:
    void diaConstruct_Entry() override;
};
