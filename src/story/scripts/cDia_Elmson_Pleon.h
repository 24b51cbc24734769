#pragma once

#include "story/cDia.h"

// Registry row 32, spoken by rElmson_Pleon.
class cDia_Elmson_Pleon : public cDia {
public:
    void diaConstruct_Entry() override;
};
