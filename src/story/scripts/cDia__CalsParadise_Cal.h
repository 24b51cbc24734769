#pragma once

#include "story/cDia.h"

// Registry row 139, spoken by rCal.
class cDia__CalsParadise_Cal : public cDia {
public:
    void diaConstruct_Entry() override;
};
