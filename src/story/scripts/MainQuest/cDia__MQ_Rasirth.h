#pragma once

#include "story/cDia.h"

// Registry row 35, spoken by rElmson_Rasirth.
class cDia__MQ_Rasirth : public cDia {
public:
    void diaConstruct_Entry() override;
};
