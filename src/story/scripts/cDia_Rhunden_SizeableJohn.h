#pragma once

#include "story/cDia.h"

// Registry row 51, spoken by rRhunden_SizeableJohn.
class cDia_Rhunden_SizeableJohn : public cDia {
public:
    void diaConstruct_Entry() override;
};
