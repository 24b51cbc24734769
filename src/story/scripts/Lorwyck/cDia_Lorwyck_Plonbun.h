#pragma once

#include "story/cDia.h"

// Plonbun, who has never seen snow and asks for snowballs from the cold village in the north.
class cDia_Lorwyck_Plonbun : public cDia {
public:
    static constexpr int64_t SNOWBALLS = 10;

    void diaConstruct_Entry() override;
};
