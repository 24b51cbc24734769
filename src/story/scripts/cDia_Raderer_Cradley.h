#pragma once

#include "story/cDia.h"

// Registry row 68, spoken by rRaderer_Cradley.
class cDia_Raderer_Cradley : public cDia {
public:
    void diaConstruct_Entry() override;
};
