#pragma once

#include "story/cDia.h"

// Registry row 133, spoken by rCardNPC_Loviebun.
class cDia_CardNPC_Loviebun : public cDia {
public:
    void diaConstruct_Entry() override;
};
