#pragma once

#include "story/cDia.h"

// Registry row 148, spoken by rPet_Cat_Dango.
class cDia_Pet_Cat_Dango : public cDia {
public:
    void diaConstruct_Entry() override;
};
