#pragma once

#include "story/cDia.h"

// Registry row 37, spoken by rElmson_Tonahd.
class cDia_Elmson_Tonahd : public cDia {
public:
    void diaConstruct_Entry() override;
};
