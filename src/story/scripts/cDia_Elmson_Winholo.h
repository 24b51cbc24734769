#pragma once

#include "story/cDia.h"

// Registry row 31, spoken by rElmson_Winholo.
class cDia_Elmson_Winholo : public cDia {
public:
    void diaConstruct_Entry() override;
};
