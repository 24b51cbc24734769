#pragma once

#include "story/cDia.h"

// Registry row 128, spoken by rCardNPC_Yonndil.
class cDia_CardNPC_Yonndil : public cDia {
public:
    void diaConstruct_Entry() override;
};
