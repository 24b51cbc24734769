#pragma once

#include "story/cDia.h"

// Cal of his paradise: the attribute points reset for 25000 currency.
class cDia__CalsParadise_Cal : public cDia {
public:
    void diaConstruct_Entry() override;
};
