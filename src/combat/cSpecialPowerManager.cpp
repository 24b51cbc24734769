/*
 * Clears the shared instance on destruction, unless another manager has replaced it.
 */
#include "combat/cSpecialPowerManager.h"

cSpecialPowerManager::~cSpecialPowerManager() {
    if (mInstance == this) mInstance = nullptr;
}
