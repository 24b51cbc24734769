#pragma once

#include "story/cDia.h"

// Registry row 85, spoken by rLorwyck_Lendry.
class cDia_Lorwyck_Lendry : public cDia {
public:
    void diaConstruct_Entry() override;
};
