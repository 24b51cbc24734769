#pragma once

#include "story/cDia.h"

// Registry row 108, spoken by rLorwyck_Briijor.
class cDia_Lorwyck_Briijor : public cDia {
public:
    void diaConstruct_Entry() override;
};
