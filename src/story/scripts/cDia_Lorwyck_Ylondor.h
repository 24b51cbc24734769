#pragma once

#include "story/cDia.h"

// Registry row 105, spoken by rLorwyck_Ylondor.
class cDia_Lorwyck_Ylondor : public cDia {
public:
    void diaConstruct_Entry() override;
};
