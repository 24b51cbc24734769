#pragma once

#include "story/cDia.h"

// Gubble, a Rhunden guard.
class cDia_Rhunden_Gubble : public cDia {
public:
    void diaConstruct_Entry() override;
};
