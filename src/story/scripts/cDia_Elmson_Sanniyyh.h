#pragma once

#include "story/cDia.h"

// Registry row 41, spoken by rElmson_Sanniyyh.
class cDia_Elmson_Sanniyyh : public cDia {
public:
    void diaConstruct_Entry() override;
};
