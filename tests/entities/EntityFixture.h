#pragma once
// Shared set-up of the entity tests: a headless app with physics, the body table built with the real
// entity templates, one tile a scene unit, and empty pools.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "content/DBEntityBH.h"
#include "app/cCore.h"
#include "core/cGameSettings.h"
#include "core/cGameTimer.h"
#include "core/cSpawnManager.h"
#include "core/cUniquePrefabData.h"
#include "core/cUtil.h"
#include "entities/DBEntity.h"
#include "entities/cEntity.h"
#include "entities/cEntityPlaceholder.h"
#include "entities/cEntityTemplates.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Physics.h"
#include "platform/Resources.h"
#include "platform/Rigidbody.h"
#include "platform/SkeletonData.h"
#include "platform/SortingGroup.h"
#include "platform/Templates.h"
#include "saves/cGameSaveManager.h"
#include "world/cMapPresenter.h"

class EntityTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::App::initHeadlessForTest();
        pf::Physics::reset();
        pf::setLogToStderr(false);
        // The real skeletons of the pack, loaded afresh for each test.
        pf::Resources::setRoot(LORWYCK_RESOURCES_DIR);
        pf::SkeletonData::clearCache();
        cGameSettings::ORMET_TILEW = cGameSettings::ORMET_TILEH = 1.0f;
        cGameSettings::MODE_SPEEDRUN = false;
        cEntityTemplates::registerAll();
        cSpawnManager::mPrefab_EntityDefault = fmt::format("{}entityDefault", cSpawnManager::RESOURCEPATH_ENTITIES);
        cSpawnManager::mPrefab_EntityPlayer = fmt::format("{}entityPlayer", cSpawnManager::RESOURCEPATH_ENTITIES);
        cEntityPlaceholder::container_ClearAll();
        bodies = std::make_unique<DBEntityBH>();
        bodies->loadDatabase();
        cCore::mAppState_QuickBool_IsInGame = true;
        // The live window covers the tests' tiles, so the AI keeps their entities live.
        setLiveWindow(-1, -1, 60, 60);
    }
    static void setLiveWindow(int minX, int minY, int maxX, int maxY) {
        cMapPresenter::mSync_LastSyncedCameraTile_MinX = minX;
        cMapPresenter::mSync_LastSyncedCameraTile_MinY = minY;
        cMapPresenter::mSync_LastSyncedCameraTile_MaxX = maxX;
        cMapPresenter::mSync_LastSyncedCameraTile_MaxY = maxY;
    }
    void TearDown() override {
        cPlayer::staticContainer_Clear();
        pf::App::shutdownForTest();
        pf::Physics::reset();
        cEntityPlaceholder::container_ClearAll();
        bodies.reset();
        cCore::mAppState_QuickBool_IsInGame = false;
        setLiveWindow(0, 0, 0, 0);
        cGameSettings::ORMET_TILEW = cGameSettings::ORMET_TILEH = 0.0f;
        pf::setLogToStderr(true);
    }

    // A placeholder of a body at a tile position, as the map reader makes them.
    static cEntityPlaceholder* placeholder(cEntityData* body, float x, float y, float hp = 30) {
        cEntityPlaceholder* p = cEntityPlaceholder::container_SpawnNew();
        p->setEntityData(body);
        p->mMapPosition.set(x, y, 0);
        p->mMapPosition_FromMapLoad.set(p->mMapPosition);
        p->mCurrentHP = hp;
        return p;
    }
    // What the presenter does for a placeholder inside the live window.
    static cEntity* spawnFor(cEntityPlaceholder* p) {
        cEntity* e = cEntity::container_SpawnNew(p->mEntityData ? p->mEntityData->mUniquePrefabData : nullptr);
        e->initFromNewData(p, true, false);
        return e;
    }
    // A 250 ms physics-step tick (the universal timers drive it in the game).
    static void setTick250(bool on) {
        cUtil::mUniversalTimeLeft_FIXED_UPDATE_ActiveThisFrame[cUtil::mUniversalTimeLeft_250ms] = on;
    }

    std::unique_ptr<DBEntityBH> bodies;
};
