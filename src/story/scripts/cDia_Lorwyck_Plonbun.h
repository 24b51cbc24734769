#pragma once

#include "story/cDia.h"

// Registry row 96, spoken by rLorwyck_Plonbun.
class cDia_Lorwyck_Plonbun : public cDia {
public:
    void diaConstruct_Entry() override;
};
