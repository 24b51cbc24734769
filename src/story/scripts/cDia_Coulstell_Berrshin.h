#pragma once

#include "story/cDia.h"

// Registry row 124, spoken by rCoulstell_Berrshin.
class cDia_Coulstell_Berrshin : public cDia {
public:
    void diaConstruct_Entry() override;
};
