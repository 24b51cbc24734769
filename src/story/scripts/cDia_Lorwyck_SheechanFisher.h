#pragma once

#include "story/cDia.h"

// Registry row 78, spoken by rLorwyck_SheechanFisher.
class cDia_Lorwyck_SheechanFisher : public cDia {
public:
    void diaConstruct_Entry() override;
};
