#pragma once

#include "story/cDia.h"

// Registry row 17, spoken by rAshwick_Tobbiun.
class cDia_Ashwick_Tobbiun : public cDia {
public:
    void diaConstruct_Entry() override;
};
