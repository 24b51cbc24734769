#pragma once

#include <cstdint>
#include <string>

#include "combat/DBProjectile.h"
#include "combat/cProjectileTemplates.h"
#include "content/DBElementBH.h"
#include "core/cGameSettings.h"
#include "platform/Random.h"
#include "world/cMapPresenter.h"

namespace combattest {

// A world of one-unit tiles, every one in view, with the elements and the projectile table sized and templated as
// the game loads them, so a shot can be spawned, flown and land.
inline void projectileStage(DBElementBH& elementsIn, int32_t seedIn) {
    elementsIn.loadDatabase();
    pf::Random::global().seed(seedIn);
    cGameSettings::ORMET_TILEW = cGameSettings::ORMET_TILEH = 1;
    cMapPresenter::mSync_LastSyncedCameraTile_MinX = cMapPresenter::mSync_LastSyncedCameraTile_MinY = -100;
    cMapPresenter::mSync_LastSyncedCameraTile_MaxX = cMapPresenter::mSync_LastSyncedCameraTile_MaxY = 100;
    cProjectileTemplates::registerAll();
    DBProjectile::setArraySize(
        430, 100, std::string("Prefab/VM3/projectile/") + std::string(cProjectileTemplates::TEMPLATE_DEFAULT));
}

} // namespace combattest
