#pragma once

#include "story/cDia.h"

// Registry row 86, spoken by rLorwyck_Ilsul.
class cDia_Lorwyck_Ilsul : public cDia {
public:
    void diaConstruct_Entry() override;
};
