#pragma once

#include "story/cDia.h"

// Registry row 145, spoken by rPet_Cat_Max.
class cDia_Pet_Cat_Max : public cDia {
public:
    void diaConstruct_Entry() override;
};
