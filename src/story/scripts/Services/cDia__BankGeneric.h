#pragma once

#include "story/cDia.h"

// The bankers' own script: a greeting and the way into the talking player's bank.
class cDia__BankGeneric : public cDia {
public:
    void diaConstruct_Entry() override;
};
