#pragma once

#include "story/cDia.h"

// Registry row 95, spoken by rLorwyck_Leatle.
class cDia_Lorwyck_Leatle : public cDia {
public:
    void diaConstruct_Entry() override;
};
