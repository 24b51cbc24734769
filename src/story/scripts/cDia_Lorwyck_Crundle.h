#pragma once

#include "story/cDia.h"

// Registry row 109, spoken by rLorwyck_Crundle.
class cDia_Lorwyck_Crundle : public cDia {
public:
    void diaConstruct_Entry() override;
};
