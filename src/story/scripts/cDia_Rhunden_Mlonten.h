#pragma once

#include "story/cDia.h"

// Registry row 58, spoken by rRhunden_Mlonten.
class cDia_Rhunden_Mlonten : public cDia {
public:
    void diaConstruct_Entry() override;
};
