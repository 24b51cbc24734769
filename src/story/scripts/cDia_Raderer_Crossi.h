#pragma once

#include "story/cDia.h"

// Registry row 73, spoken by rRaderer_Crossi.
class cDia_Raderer_Crossi : public cDia {
public:
    void diaConstruct_Entry() override;
};
