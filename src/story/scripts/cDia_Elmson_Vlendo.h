#pragma once

#include "story/cDia.h"

// Registry row 34, spoken by rElmson_Vlendo.
class cDia_Elmson_Vlendo : public cDia {
public:
    void diaConstruct_Entry() override;
};
