#pragma once

#include "story/cDia.h"

// Registry row 18, spoken by rAshwick_Blonir.
class cDia_Ashwick_Blonir : public cDia {
public:
    void diaConstruct_Entry() override;
};
