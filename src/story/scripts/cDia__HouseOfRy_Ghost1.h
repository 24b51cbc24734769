#pragma once

#include "story/cDia.h"

// Registry row 140, spoken by rHouseOfRy_Ghost1.
class cDia__HouseOfRy_Ghost1 : public cDia {
public:
    void diaConstruct_Entry() override;
};
