#pragma once

#include "story/cDia.h"

// Registry row 24, spoken by rFirlun_Hoppson.
class cDia_Firlun_Hoppson : public cDia {
public:
    void diaConstruct_Entry() override;
};
