#pragma once

#include "story/cDia.h"

// Registry row 55, spoken by rRhunden_Quiss.
class cDia_Rhunden_Quiss : public cDia {
public:
    void diaConstruct_Entry() override;
};
