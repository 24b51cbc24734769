#pragma once

#include "story/cDia.h"

// Registry row 33, spoken by rElmson_Mitten.
class cDia_Elmson_Mitten : public cDia {
public:
    void diaConstruct_Entry() override;
};
