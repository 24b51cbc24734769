#pragma once

#include "story/cDia.h"

// Registry row 89, spoken by rLorwyck_AhdVisse.
class cDia_Lorwyck_AhdVisse : public cDia {
public:
    void diaConstruct_Entry() override;
};
