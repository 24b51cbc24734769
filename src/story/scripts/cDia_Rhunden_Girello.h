#pragma once

#include "story/cDia.h"

// Registry row 50, spoken by rRhunden_Girello.
class cDia_Rhunden_Girello : public cDia {
public:
    void diaConstruct_Entry() override;
};
