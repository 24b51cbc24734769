#pragma once

#include "story/cDia.h"

// Registry row 59, spoken by rRhunden_Oril.
class cDia_Rhunden_Oril : public cDia {
public:
    void diaConstruct_Entry() override;
};
