#pragma once

#include "story/cDia.h"

// Registry row 138, spoken by rShadowGhost.
class cDia__ShadowGhost : public cDia {
public:
    void diaConstruct_Entry() override;
};
