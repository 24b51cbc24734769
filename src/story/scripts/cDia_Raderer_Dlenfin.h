#pragma once

#include "story/cDia.h"

// Registry row 63, spoken by rRaderer_Dlenfin.
class cDia_Raderer_Dlenfin : public cDia {
public:
    void diaConstruct_Entry() override;
};
