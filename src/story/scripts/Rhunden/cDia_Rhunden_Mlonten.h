#pragma once

#include "story/cDia.h"

// Mlonten, a Rhunden guard.
class cDia_Rhunden_Mlonten : public cDia {
public:
    void diaConstruct_Entry() override;
};
