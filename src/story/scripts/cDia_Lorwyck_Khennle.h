#pragma once

#include "story/cDia.h"

// Registry row 98, spoken by rLorwyck_Khennle.
class cDia_Lorwyck_Khennle : public cDia {
public:
    void diaConstruct_Entry() override;
};
