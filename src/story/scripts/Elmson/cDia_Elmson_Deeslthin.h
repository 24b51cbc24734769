#pragma once

#include "story/cDia.h"

// Deeslthin, the nervous villager who longs for the stuffed toy stolen from Vlendo's shop: the toy comes back to
// him, or a member of the shadow guild lies to him that it is lost.
class cDia_Elmson_Deeslthin : public cDia {
public:
    void diaConstruct_Entry() override;
};
