#pragma once

#include "story/cDia.h"

// Registry row 137, spoken by rShadowHeron.
class cDia__ShadowHeron : public cDia {
public:
    void diaConstruct_Entry() override;
};
