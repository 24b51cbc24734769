#pragma once

#include "story/cDia.h"

// Registry row 45, spoken by rRhunden_Firsteph.
class cDia_Rhunden_Firsteph : public cDia {
public:
    void diaConstruct_Entry() override;
};
