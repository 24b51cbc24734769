#pragma once

#include "story/cDia.h"

// Registry row 44, spoken by rRhunden_Thenoth.
class cDia_Rhunden_Thenoth : public cDia {
public:
    void diaConstruct_Entry() override;
};
