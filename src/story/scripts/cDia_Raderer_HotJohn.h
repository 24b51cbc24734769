#pragma once

#include "story/cDia.h"

// Registry row 69, spoken by rRaderer_HotJohn.
class cDia_Raderer_HotJohn : public cDia {
public:
    void diaConstruct_Entry() override;
};
