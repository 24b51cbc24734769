#pragma once

#include "story/cDia.h"

// Registry row 97, spoken by rLorwyck_Steeph.
class cDia_Lorwyck_Steeph : public cDia {
public:
    void diaConstruct_Entry() override;
};
