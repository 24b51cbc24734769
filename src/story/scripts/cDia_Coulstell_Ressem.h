#pragma once

#include "story/cDia.h"

// Registry row 115, spoken by rCoulstell_Ressem.
class cDia_Coulstell_Ressem : public cDia {
public:
    void diaConstruct_Entry() override;
};
