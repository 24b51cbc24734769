#pragma once

#include "story/cDia.h"

// Registry row 99, spoken by rLorwyck_Wruen.
class cDia_Lorwyck_Wruen : public cDia {
public:
    void diaConstruct_Entry() override;
};
