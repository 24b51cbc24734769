#pragma once

#include "story/cDia.h"

// Registry row 72, spoken by rRaderer_Prylo.
class cDia_Raderer_Prylo : public cDia {
public:
    void diaConstruct_Entry() override;
};
