#pragma once
// The map presenter as the game scene makes it, for tests and benchmarks without the scene: the
// world templates registered, the spawn manager pointed at them, a 16:9 view 12 tiles high, and the
// game state flagged as in the game.
#include <string>

#include "core/cCore.h"
#include "core/cSpawnManager.h"
#include "core/cUtil.h"
#include "world/cMapPresenter.h"
#include "world/cWorldTemplates.h"

inline void startPresenterForTest() {
    cWorldTemplates::registerAll();
    const std::string mm(cSpawnManager::RESOURCEPATH_MAPMISC);
    cSpawnManager::mPrefab_MapTile = mm + cWorldTemplates::TEMPLATE_MAPTILE;
    cSpawnManager::mPrefab_MapLOSShadow = mm + cWorldTemplates::TEMPLATE_MAPLOSSHADOW;
    cSpawnManager::mPrefab_MapWallShadow = mm + cWorldTemplates::TEMPLATE_MAPWALLSHADOW;
    cUtil::setOrmetCameraWH(12 * 16 / 9.0f, 12);
    cMapPresenter::createInScene();
    cMapPresenter::init();
    cCore::mAppState_QuickBool_IsInGame = true;
}
