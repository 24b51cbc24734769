#pragma once

#include "story/cDia.h"

// Registry row 132, spoken by rCardNPC_Trelnin.
class cDia_CardNPC_Trelnin : public cDia {
public:
    void diaConstruct_Entry() override;
};
