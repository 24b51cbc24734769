#pragma once

#include "story/cDia.h"

// Registry row 47, spoken by rRhunden_Chemson.
class cDia_Rhunden_Chemson : public cDia {
public:
    void diaConstruct_Entry() override;
};
