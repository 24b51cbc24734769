#pragma once

#include "story/cDia.h"

// Kathein, an Ashwick villager with advice on supplies.
class cDia_Ashwick_Kathein : public cDia {
public:
    void diaConstruct_Entry() override;
};
