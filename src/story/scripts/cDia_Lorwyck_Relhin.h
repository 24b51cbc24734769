#pragma once

#include "story/cDia.h"

// Registry row 92, spoken by rLorwyck_Relhin.
class cDia_Lorwyck_Relhin : public cDia {
public:
    void diaConstruct_Entry() override;
};
