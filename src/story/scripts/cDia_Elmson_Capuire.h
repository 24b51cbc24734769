#pragma once

#include "story/cDia.h"

// Registry row 40, spoken by rElmson_Capuire.
class cDia_Elmson_Capuire : public cDia {
public:
    void diaConstruct_Entry() override;
};
