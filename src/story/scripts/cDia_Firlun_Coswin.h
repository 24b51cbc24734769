#pragma once

#include "story/cDia.h"

// Registry row 27, spoken by rFirlun_Coswin.
class cDia_Firlun_Coswin : public cDia {
public:
    void diaConstruct_Entry() override;
};
