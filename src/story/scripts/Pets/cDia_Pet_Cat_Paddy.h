#pragma once

#include "story/cDia.h"

// Paddy, a cat that wanders off in the middle of its own meow.
class cDia_Pet_Cat_Paddy : public cDia {
public:
    void diaConstruct_Entry() override;
};
