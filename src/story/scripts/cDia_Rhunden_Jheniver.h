#pragma once

#include "story/cDia.h"

// Registry row 48, spoken by rRhunden_Jheniver.
class cDia_Rhunden_Jheniver : public cDia {
public:
    void diaConstruct_Entry() override;
};
