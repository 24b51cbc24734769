#pragma once

#include "story/cDia.h"

// Oril, a Rhunden archer on watch.
class cDia_Rhunden_Oril : public cDia {
public:
    void diaConstruct_Entry() override;
};
