#pragma once

#include "story/cDia.h"

// Registry row 90, spoken by rLorwyck_Yunrul.
class cDia_Lorwyck_Yunrul : public cDia {
public:
    void diaConstruct_Entry() override;
};
