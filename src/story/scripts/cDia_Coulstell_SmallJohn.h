#pragma once

#include "story/cDia.h"

// Registry row 121, spoken by rCoulstell_SmallJohn.
class cDia_Coulstell_SmallJohn : public cDia {
public:
    void diaConstruct_Entry() override;
};
