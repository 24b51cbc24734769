#pragma once

#include "story/cDia.h"

// Registry row 136, spoken by rLostBrother.
class cDia_Misc_LostBrother : public cDia {
public:
    void diaConstruct_Entry() override;
};
