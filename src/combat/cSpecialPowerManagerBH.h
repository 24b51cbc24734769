#pragma once

#include "combat/cSpecialPowerManager.h"

// Registered for the engine layer; it has no behaviour in this game.
class cSpecialPowerManagerBH : public cSpecialPowerManager {
public:
    cSpecialPowerManagerBH() { mInstance = this; }
};
