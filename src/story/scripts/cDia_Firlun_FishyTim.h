#pragma once

#include "story/cDia.h"

// Registry row 26, spoken by rFirlun_FishyTim.
class cDia_Firlun_FishyTim : public cDia {
public:
    void diaConstruct_Entry() override;
};
