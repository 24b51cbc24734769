#pragma once

#include <cmath>

#include "entities/cEntity.h"
#include "platform/Input.h"
#include "world/cMapPosition.h"

namespace testsupport {

// Holds one arrow key down (or none), as a player's hand on the keyboard would.
inline void holdOnly(int keyIn) {
    for (int k : {pf::keys::Up, pf::keys::Down, pf::keys::Left, pf::keys::Right})
        pf::Input::setKeyState(k, k == keyIn);
}

// The arrow key that walks from a toward b (along the longer axis).
inline int keyToward(const cEntity* a, const cEntity* b) {
    const float dx = b->mMapPosition->mX - a->mMapPosition->mX;
    const float dy = b->mMapPosition->mY - a->mMapPosition->mY;
    if (std::fabs(dx) > std::fabs(dy)) return dx > 0 ? pf::keys::Right : pf::keys::Left;
    return dy > 0 ? pf::keys::Down : pf::keys::Up;
}

inline int opposite(int keyIn) {
    if (keyIn == pf::keys::Up) return pf::keys::Down;
    if (keyIn == pf::keys::Down) return pf::keys::Up;
    return keyIn == pf::keys::Left ? pf::keys::Right : pf::keys::Left;
}

} // namespace testsupport
