#pragma once

#include "story/cDia.h"

// Registry row 83, spoken by rLorwyck_Drengal.
class cDia_Lorwyck_Drengal : public cDia {
public:
    void diaConstruct_Entry() override;
};
