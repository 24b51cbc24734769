#pragma once

#include "story/cDia.h"

// Registry row 130, spoken by rCardNPC_Flonyrin.
class cDIa_CardNPC_Flonyrin : public cDia {
public:
    void diaConstruct_Entry() override;
};
