#pragma once

#include "story/cDia.h"

// The travel masters' own script: the trip to another discovered stop, offered at its fee; the fee is taken
// only once the destination is chosen and confirmed on the map.
class cDia__FastTravel : public cDia {
public:
    static constexpr int FASTTRAVEL_ACTIONINDEX = 760;
    static constexpr int64_t FASTTRAVEL_PRICE = 2000;
    void diaConstruct_Entry() override;
};
