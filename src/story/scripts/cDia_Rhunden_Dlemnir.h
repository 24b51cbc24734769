#pragma once

#include "story/cDia.h"

// Registry row 46, spoken by rRhunden_Dlemnir.
class cDia_Rhunden_Dlemnir : public cDia {
public:
    void diaConstruct_Entry() override;
};
