#pragma once

#include "story/cDia.h"

// Registry row 25, spoken by rFirlun_Milland.
class cDia_Firlun_Milland : public cDia {
public:
    void diaConstruct_Entry() override;
};
