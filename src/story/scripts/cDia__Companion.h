#pragma once

#include "story/cDia.h"

// Registry row 0, a shared service script.
class cDia__Companion : public cDia {
public:
    void diaConstruct_Entry() override;
};
