#pragma once

#include "story/cDia.h"

// Registry row 158, spoken by rRogue_OldMan.
class cDia_Rogue_OldMan : public cDia {
public:
    void diaConstruct_Entry() override;
};
