#pragma once

#include "story/cDia.h"

// Registry row 43, spoken by rRhunden_Troutman.
class cDia_Rhunden_Troutman : public cDia {
public:
    void diaConstruct_Entry() override;
};
