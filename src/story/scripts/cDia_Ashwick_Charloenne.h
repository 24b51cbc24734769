#pragma once

#include "story/cDia.h"

// Registry row 19, spoken by rAshwick_Charloenne.
class cDia_Ashwick_Charloenne : public cDia {
public:
    void diaConstruct_Entry() override;
};
