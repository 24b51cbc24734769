#pragma once

#include "story/cDia.h"

// Registry row 100, spoken by rLorwyck_Rehtu.
class cDia_Lorwyck_Rehtu : public cDia {
public:
    void diaConstruct_Entry() override;
};
