#pragma once

#include "story/cDia.h"

// Registry row 94, spoken by rLorwyck_Betrie.
class cDia_Lorwyck_Betrie : public cDia {
public:
    void diaConstruct_Entry() override;
};
