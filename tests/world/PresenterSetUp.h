#pragma once
// The map presenter as the game scene makes it, for tests and benchmarks without the scene: the
// world templates registered, the spawn manager pointed at them, a 16:9 view 12 tiles high, and the
// game state flagged as in the game.
#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "app/cCore.h"
#include "core/cSpawnManager.h"
#include "core/cUniquePrefabData.h"
#include "core/cUtil.h"
#include "platform/App.h"
#include "platform/Resources.h"
#include "world/DBMapObject.h"
#include "world/cCamera.h"
#include "world/cLOSManager.h"
#include "world/cMapHPBar.h"
#include "world/cMapItem.h"
#include "world/cMapObjectPlaceholder.h"
#include "world/cMapPresenter.h"
#include "world/cMapText.h"
#include "world/cWorldTemplates.h"

inline void startPresenterForTest() {
    cWorldTemplates::registerAll();
    const auto misc = [](const char* name) { return fmt::format("{}{}", cSpawnManager::RESOURCEPATH_MAPMISC, name); };
    cSpawnManager::mPrefab_MapTile = misc(cWorldTemplates::TEMPLATE_MAPTILE);
    cSpawnManager::mPrefab_MapLOSShadow = misc(cWorldTemplates::TEMPLATE_MAPLOSSHADOW);
    cSpawnManager::mPrefab_MapWallShadow = misc(cWorldTemplates::TEMPLATE_MAPWALLSHADOW);
    cUtil::setOrmetCameraWH(12 * 16 / 9.0f, 12);
    cMapPresenter::createInScene();
    cMapPresenter::init();
    cCore::mAppState_QuickBool_IsInGame = true;
}

// Live map objects of an earlier world went with its scene, but the map object table's pools and the placed
// objects' records still name them: forget them before a new world is shown.
inline void dropLiveMapObjectsForTest() {
    for (cUniquePrefabData* u : DBMapObject::mUniquePrefabData) {
        u->mMapPresenterTotal = u->mMapPresenterTotalInUse = 0;
        std::fill(u->mMapPresenter_MapObject.begin(), u->mMapPresenter_MapObject.end(), nullptr);
    }
    for (cMapObjectPlaceholder* p : cMapObjectPlaceholder::mStaticArray)
        if (p) p->mLinkedMapObject = nullptr;
}

// The headless platform over the resource pack, whose skeletons the object templates load.
inline void startHeadlessPlatformForTest() {
    pf::Resources::setRoot(LORWYCK_RESOURCES_DIR);
    pf::App::initHeadlessForTest();
}

// A fresh presenter with live map objects, their texts, health bars and items, on the platform started above.
inline void startLiveMapForTest() {
    cMapPresenter::resetAllForTest();
    cCamera::resetAllForTest();
    cLOSManager::resetAllForTest();
    dropLiveMapObjectsForTest();
    cMapText::resetAllForTest();
    cMapHPBar::resetAllForTest();
    cMapItem::resetAllForTest();
    startPresenterForTest();
}
