#pragma once

#include "story/cDia.h"

// Registry row 71, spoken by rRaderer_Gorimene.
class cDia_Raderer_Gorimene : public cDia {
public:
    void diaConstruct_Entry() override;
};
