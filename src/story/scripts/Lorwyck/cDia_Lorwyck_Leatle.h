#pragma once

#include "story/cDia.h"

// Leatle, who tells of the forbidden barony east of the castle town.
class cDia_Lorwyck_Leatle : public cDia {
public:
    void diaConstruct_Entry() override;
};
