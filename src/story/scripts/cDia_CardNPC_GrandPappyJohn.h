#pragma once

#include "story/cDia.h"

// Registry row 135, spoken by rCardNPC_GrandPappyJohn.
class cDia_CardNPC_GrandPappyJohn : public cDia {
public:
    void diaConstruct_Entry() override;
};
