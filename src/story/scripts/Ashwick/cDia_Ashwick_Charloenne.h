#pragma once

#include "story/cDia.h"

// Charloenne, who wants to see a tamed creature.
class cDia_Ashwick_Charloenne : public cDia {
public:
    void diaConstruct_Entry() override;
};
