#pragma once

#include "story/cDia.h"

// Registry row 125, spoken by rCoulstell_Quunb.
class cDia_Coulstell_Quunb : public cDia {
public:
    void diaConstruct_Entry() override;
};
