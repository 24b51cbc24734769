#pragma once

#include "story/cDia.h"

// Quunb, a Coulstell guard who dreams of dragons and wants 15 dragon horns as proof.
class cDia_Coulstell_Quunb : public cDia {
public:
    void diaConstruct_Entry() override;
};
