#pragma once

#include "story/cDia.h"

// Capuire, a guard who reads the ghosts as an omen until the main quest is done.
class cDia_Elmson_Capuire : public cDia {
public:
    void diaConstruct_Entry() override;
};
