#pragma once

#include "story/cDia.h"

// Registry row 67, spoken by rRaderer_Blossun.
class cDia_Raderer_Blossun : public cDia {
public:
    void diaConstruct_Entry() override;
};
