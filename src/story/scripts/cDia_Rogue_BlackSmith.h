#pragma once

#include "story/cDia.h"

// Registry row 156, spoken by rRogue_BlackSmith.
class cDia_Rogue_BlackSmith : public cDia {
public:
    void diaConstruct_Entry() override;
};
