#pragma once

#include "story/cDia.h"

// Registry row 104, spoken by rLorwyck_Erelisn.
class cDia_Lorwyck_Erelisn : public cDia {
public:
    void diaConstruct_Entry() override;
};
