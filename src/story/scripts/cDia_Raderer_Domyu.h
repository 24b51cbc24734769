#pragma once

#include "story/cDia.h"

// Registry row 65, spoken by rRaderer_Domyu.
class cDia_Raderer_Domyu : public cDia {
public:
    void diaConstruct_Entry() override;
};
