#pragma once

#include "story/cDia.h"

// Registry row 87, spoken by rLorwyck_RoyalJohn.
class cDia_Lorwyck_RoyalJohn : public cDia {
public:
    void diaConstruct_Entry() override;
};
