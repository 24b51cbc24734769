#pragma once

#include "story/cDia.h"

// Registry row 118, spoken by rCoulstell_Tranglin.
class cDia_Coulstell_Tranglin : public cDia {
public:
    void diaConstruct_Entry() override;
};
