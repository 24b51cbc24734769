#pragma once

#include "story/cDia.h"

// Registry row 30, spoken by rElmson_GemmyLeGem.
class cDia_Elmson_GemmyLeGem : public cDia {
public:
    void diaConstruct_Entry() override;
};
