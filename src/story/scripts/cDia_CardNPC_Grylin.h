#pragma once

#include "story/cDia.h"

// Registry row 127, spoken by rCardNPC_Grylin.
class cDia_CardNPC_Grylin : public cDia {
public:
    void diaConstruct_Entry() override;
};
