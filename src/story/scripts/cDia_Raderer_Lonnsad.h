#pragma once

#include "story/cDia.h"

// Registry row 75, spoken by rRaderer_Lonnsad.
class cDia_Raderer_Lonnsad : public cDia {
public:
    void diaConstruct_Entry() override;
};
