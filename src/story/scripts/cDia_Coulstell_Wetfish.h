#pragma once

#include "story/cDia.h"

// Registry row 116, spoken by rCoulstell_Wetfish.
class cDia_Coulstell_Wetfish : public cDia {
public:
    void diaConstruct_Entry() override;
};
