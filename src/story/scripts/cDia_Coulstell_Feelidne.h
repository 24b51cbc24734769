#pragma once

#include "story/cDia.h"

// Registry row 120, spoken by rCoulstell_Feelidne.
class cDia_Coulstell_Feelidne : public cDia {
public:
    void diaConstruct_Entry() override;
};
