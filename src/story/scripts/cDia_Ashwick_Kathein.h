#pragma once

#include "story/cDia.h"

// Registry row 20, spoken by rAshwick_Kathein.
class cDia_Ashwick_Kathein : public cDia {
public:
    void diaConstruct_Entry() override;
};
