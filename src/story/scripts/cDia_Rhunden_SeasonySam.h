#pragma once

#include "story/cDia.h"

// Registry row 42, spoken by rRhunden_SeasonySam.
class cDia_Rhunden_SeasonySam : public cDia {
public:
    void diaConstruct_Entry() override;
};
