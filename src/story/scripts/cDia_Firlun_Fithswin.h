#pragma once

#include "story/cDia.h"

// Registry row 28, spoken by rFirlun_Fithswin.
class cDia_Firlun_Fithswin : public cDia {
public:
    void diaConstruct_Entry() override;
};
