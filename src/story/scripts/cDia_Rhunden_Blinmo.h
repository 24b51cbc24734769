#pragma once

#include "story/cDia.h"

// Registry row 53, spoken by rRhunden_Blinmo.
class cDia_Rhunden_Blinmo : public cDia {
public:
    void diaConstruct_Entry() override;
};
