#pragma once

#include "story/cDia.h"

// Registry row 134, spoken by rCardNPC_BigJohn.
class cDia_CardNPC_BigJohn : public cDia {
public:
    void diaConstruct_Entry() override;
};
