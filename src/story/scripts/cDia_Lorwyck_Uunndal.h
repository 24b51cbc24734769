#pragma once

#include "story/cDia.h"

// Registry row 103, spoken by rLorwyck_Uunndal.
class cDia_Lorwyck_Uunndal : public cDia {
public:
    void diaConstruct_Entry() override;
};
