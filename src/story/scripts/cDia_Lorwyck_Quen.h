#pragma once

#include "story/cDia.h"

// Registry row 84, spoken by rLorwyck_Quen.
class cDia_Lorwyck_Quen : public cDia {
public:
    void diaConstruct_Entry() override;
};
