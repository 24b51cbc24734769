#pragma once

#include "story/cDia.h"

// Registry row 64, spoken by rRaderer_Slahsh.
class cDia_Raderer_Slahsh : public cDia {
public:
    void diaConstruct_Entry() override;
};
