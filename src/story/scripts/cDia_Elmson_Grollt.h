#pragma once

#include "story/cDia.h"

// Registry row 39, spoken by rElmson_Grollt.
class cDia_Elmson_Grollt : public cDia {
public:
    void diaConstruct_Entry() override;
};
