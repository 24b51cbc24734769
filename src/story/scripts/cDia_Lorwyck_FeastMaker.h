#pragma once

#include "story/cDia.h"

// Registry row 77, spoken by rLorwyck_FeastMaker.
class cDia_Lorwyck_FeastMaker : public cDia {
public:
    void diaConstruct_Entry() override;
};
