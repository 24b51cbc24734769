#pragma once

#include "story/cDia.h"

// Registry row 4, a shared service script.
class cDia__DeathlyWhispers : public cDia {
public:
    void diaConstruct_Entry() override;
};
