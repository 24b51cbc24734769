#pragma once

#include "story/cDia.h"

// Registry row 79, spoken by rLorwyck_Flelsin.
class cDia_Lorwyck_Flelsin : public cDia {
public:
    void diaConstruct_Entry() override;
};
