#pragma once

#include "story/cDia.h"

// Registry row 123, spoken by rCoulstell_Flundy.
class cDia_Coulstell_Flundy : public cDia {
public:
    void diaConstruct_Entry() override;
};
