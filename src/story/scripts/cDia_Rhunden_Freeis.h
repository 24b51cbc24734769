#pragma once

#include "story/cDia.h"

// Registry row 57, spoken by rRhunden_Freeis.
class cDia_Rhunden_Freeis : public cDia {
public:
    void diaConstruct_Entry() override;
};
