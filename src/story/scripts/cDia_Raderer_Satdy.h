#pragma once

#include "story/cDia.h"

// Registry row 70, spoken by rRaderer_Satdy.
class cDia_Raderer_Satdy : public cDia {
public:
    void diaConstruct_Entry() override;
};
