#pragma once

#include "story/cDia.h"

// Satdy, a Raderer villager who longs to see a ridden camel up close.
class cDia_Raderer_Satdy : public cDia {
public:
    void diaConstruct_Entry() override;

private:
    static bool specialCheck_IsCamelNearby();
    static bool specialCheck_IsCamelNearbySub(const cCharacterData* camelIn);
};
