#pragma once

#include "story/cDia.h"

// Registry row 129, spoken by rCardNPC_Lackshier.
class cDia_CardNPC_Lackshier : public cDia {
public:
    void diaConstruct_Entry() override;
};
