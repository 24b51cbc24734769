#pragma once

#include "story/cDia.h"

// Registry row 126, spoken by rCoulstell_Vennbel.
class cDia_Coulstell_Vennbel : public cDia {
public:
    void diaConstruct_Entry() override;
};
