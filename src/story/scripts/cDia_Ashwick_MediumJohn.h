#pragma once

#include "story/cDia.h"

// Registry row 11, spoken by rAshwick_MediumJohn.
class cDia_Ashwick_MediumJohn : public cDia {
public:
    void diaConstruct_Entry() override;
};
