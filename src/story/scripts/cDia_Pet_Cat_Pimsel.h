#pragma once

#include "story/cDia.h"

// Registry row 147, spoken by rPet_Cat_Pimsel.
class cDia_Pet_Cat_Pimsel : public cDia {
public:
    void diaConstruct_Entry() override;
};
