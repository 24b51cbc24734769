#pragma once

#include "story/cDia.h"

// Registry row 21, spoken by rAshwick_Wolten.
class cDia_Ashwick_Wolten : public cDia {
public:
    void diaConstruct_Entry() override;
};
