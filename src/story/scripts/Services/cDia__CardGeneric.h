#pragma once

#include "story/cDia.h"

// Registry row 2, a shared service script.
class cDia__CardGeneric : public cDia {
public:
    void diaConstruct_Entry() override;
};
