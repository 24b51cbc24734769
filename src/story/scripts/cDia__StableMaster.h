#pragma once

#include "story/cDia.h"

// Registry row 143, spoken by rCamelStableMaster.
class cDia__StableMaster : public cDia {
public:
    void diaConstruct_Entry() override;
};
