#pragma once

#include "story/cDia.h"

// Lonnsad, a Raderer villager bitter about the castle town's neglect.
class cDia_Raderer_Lonnsad : public cDia {
public:
    void diaConstruct_Entry() override;
};
