#pragma once

#include <cmath>
#include <functional>

#include "core/cUniquePrefabData.h"
#include "entities/DBEntity.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "world/cMapPosition.h"

namespace testsupport {

inline float entityDistance(const cEntity* a, const cEntity* b) {
    return std::hypot(a->mMapPosition->mX - b->mMapPosition->mX, a->mMapPosition->mY - b->mMapPosition->mY);
}

// The nearest live wild creature on the hero's map (neither a player's body nor a party member) that passes the
// test, among the loose entities and those the presenter keeps live.
inline cEntity* nearestWildEntityWhere(const cEntity* hero, const std::function<bool(const cEntity&)>& wanted) {
    cEntity* best = nullptr;
    auto consider = [&](cEntity* e) {
        if (!e || e == hero || !e->mIsActive || e->mIsDead || e->mPlayerData || e->mCreaturePartyData ||
            !e->mEntityData || !e->mMapPosition || e->mMapPosition->mMapIndex != hero->mMapPosition->mMapIndex ||
            !wanted(*e))
            return;
        if (!best || entityDistance(e, hero) < entityDistance(best, hero)) best = e;
    };
    for (cEntity* e : cEntity::mStaticArray)
        consider(e);
    for (cUniquePrefabData* u : DBEntity::mUniquePrefabData)
        if (u)
            for (cEntity* e : u->mMapPresenter_Entity)
                consider(e);
    return best;
}

// The same, by the creature's body row.
inline cEntity* nearestWildEntity(const cEntity* hero, const std::function<bool(const cEntityData&)>& wanted) {
    return nearestWildEntityWhere(hero, [&](const cEntity& e) { return wanted(*e.mEntityData); });
}

} // namespace testsupport
