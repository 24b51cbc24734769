#pragma once

#include "story/cDia.h"

// Registry row 146, spoken by rPet_Cat_Paddy.
class cDia_Pet_Cat_Paddy : public cDia {
public:
    void diaConstruct_Entry() override;
};
