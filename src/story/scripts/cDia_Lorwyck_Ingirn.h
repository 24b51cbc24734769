#pragma once

#include "story/cDia.h"

// Registry row 93, spoken by rLorwyck_Ingirn.
class cDia_Lorwyck_Ingirn : public cDia {
public:
    void diaConstruct_Entry() override;
};
