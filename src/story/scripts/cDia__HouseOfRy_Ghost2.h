#pragma once

#include "story/cDia.h"

// Registry row 141, spoken by rHouseOfRy_Ghost2.
class cDia__HouseOfRy_Ghost2 : public cDia {
public:
    void diaConstruct_Entry() override;
};
