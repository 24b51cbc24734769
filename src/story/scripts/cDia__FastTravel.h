#pragma once

#include "story/cDia.h"

// The travel master: offers fast travel to a player holding at least the fast-travel cost in currency.
class cDia__FastTravel : public cDia {
public:
    static constexpr int FASTTRAVEL_ACTIONINDEX = 760;
};
