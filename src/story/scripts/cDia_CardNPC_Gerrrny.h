#pragma once

#include "story/cDia.h"

// Registry row 131, spoken by rCardNPC_Gerrrny.
class cDia_CardNPC_Gerrrny : public cDia {
public:
    void diaConstruct_Entry() override;
};
