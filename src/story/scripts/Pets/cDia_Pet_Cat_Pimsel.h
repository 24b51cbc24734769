#pragma once

#include "story/cDia.h"

// Pimsel, the cat who dreams of space.
class cDia_Pet_Cat_Pimsel : public cDia {
public:
    void diaConstruct_Entry() override;
};
