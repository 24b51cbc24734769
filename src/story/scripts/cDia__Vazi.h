#pragma once

#include "story/cDia.h"

// Registry row 142, spoken by rTeaMasterVazi.
class cDia__Vazi : public cDia {
public:
    void diaConstruct_Entry() override;
};
