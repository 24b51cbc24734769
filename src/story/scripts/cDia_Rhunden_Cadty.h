#pragma once

#include "story/cDia.h"

// Registry row 54, spoken by rRhunden_Cadty.
class cDia_Rhunden_Cadty : public cDia {
public:
    void diaConstruct_Entry() override;
};
