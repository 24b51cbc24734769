#pragma once

#include "story/cDia.h"

// Registry row 91, spoken by rLorwyck_Yenderh.
class cDia_Lorwyck_Yenderh : public cDia {
public:
    void diaConstruct_Entry() override;
};
