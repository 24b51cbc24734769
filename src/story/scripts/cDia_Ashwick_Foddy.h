#pragma once

#include "story/cDia.h"

// Registry row 14, spoken by rAshwick_Foddy.
class cDia_Ashwick_Foddy : public cDia {
public:
    void diaConstruct_Entry() override;
};
