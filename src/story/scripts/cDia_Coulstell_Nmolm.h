#pragma once

#include "story/cDia.h"

// Registry row 119, spoken by rCoulstell_Nmolm.
class cDia_Coulstell_Nmolm : public cDia {
public:
    void diaConstruct_Entry() override;
};
