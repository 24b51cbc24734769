#pragma once

#include "story/cDia.h"

// Registry row 29, spoken by rFirlun_Dornir.
class cDia_Firlun_Dornir : public cDia {
public:
    void diaConstruct_Entry() override;
};
