#pragma once

#include "story/cDia.h"

// Registry row 60, spoken by rRhunden_Gubble.
class cDia_Rhunden_Gubble : public cDia {
public:
    void diaConstruct_Entry() override;
};
