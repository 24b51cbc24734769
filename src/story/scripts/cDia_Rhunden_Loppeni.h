#pragma once

#include "story/cDia.h"

// Registry row 56, spoken by rRhunden_Loppeni.
class cDia_Rhunden_Loppeni : public cDia {
public:
    void diaConstruct_Entry() override;
};
