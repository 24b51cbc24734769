#pragma once

#include "story/cDia.h"

// Registry row 106, spoken by rLorwyck_Huoling.
class cDia_Lorwyck_Huoling : public cDia {
public:
    void diaConstruct_Entry() override;
};
