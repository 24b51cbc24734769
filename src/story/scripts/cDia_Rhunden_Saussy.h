#pragma once

#include "story/cDia.h"

// Registry row 61, spoken by rRhunden_Saussy.
class cDia_Rhunden_Saussy : public cDia {
public:
    void diaConstruct_Entry() override;
};
