#pragma once

#include "story/cDia.h"

// Registry row 12, spoken by rAshwick_Henroth.
class cDia_Ashwick_Henroth : public cDia {
public:
    void diaConstruct_Entry() override;
};
