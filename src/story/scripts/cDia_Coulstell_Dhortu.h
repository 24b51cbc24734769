#pragma once

#include "story/cDia.h"

// Registry row 117, spoken by rCoulstell_Dhortu.
class cDia_Coulstell_Dhortu : public cDia {
public:
    void diaConstruct_Entry() override;
};
