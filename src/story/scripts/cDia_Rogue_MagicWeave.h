#pragma once

#include "story/cDia.h"

// Registry row 155, spoken by rRogue_MagicWeave.
class cDia_Rogue_MagicWeave : public cDia {
public:
    void diaConstruct_Entry() override;
};
