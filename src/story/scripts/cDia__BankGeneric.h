#pragma once

#include "story/cDia.h"

// Registry row 1, a shared service script.
class cDia__BankGeneric : public cDia {
public:
    void diaConstruct_Entry() override;
};
