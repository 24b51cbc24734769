#pragma once

#include "story/cDia.h"

// Registry row 36, spoken by rElmson_Esrell.
class cDia_Elmson_Esrell : public cDia {
public:
    void diaConstruct_Entry() override;
};
