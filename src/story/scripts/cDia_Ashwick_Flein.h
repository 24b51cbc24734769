#pragma once

#include "story/cDia.h"

// Registry row 16, spoken by rAshwick_Flein.
class cDia_Ashwick_Flein : public cDia {
public:
    void diaConstruct_Entry() override;
};
