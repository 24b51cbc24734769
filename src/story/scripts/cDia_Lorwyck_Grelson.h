#pragma once

#include "story/cDia.h"

// Registry row 107, spoken by rLorwyck_Grelson.
class cDia_Lorwyck_Grelson : public cDia {
public:
    void diaConstruct_Entry() override;
};
