#pragma once

#include "story/cDia.h"

// Registry row 38, spoken by rElmson_Deeslthin.
class cDia_Elmson_Deeslthin : public cDia {
public:
    void diaConstruct_Entry() override;
};
