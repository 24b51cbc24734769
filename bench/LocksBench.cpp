// The lock road's and the chest search's costs: a two-pass request on a chain of three locks that all pass
// (both passes run and every lock opens), and the chest-close search over the nine chunks round the camera,
// crowded with placed objects, for a container that none of them holds (the longest search).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "content/DBMapObjectBH.h"
#include "content/DBSkillBH.h"
#include "content/DBTerrainBH.h"
#include "core/cGameSettings.h"
#include "entities/cEntity.h"
#include "entities/cPlayerData.h"
#include "items/cInventory.h"
#include "items/trade/DBTreasure.h"
#include "items/trade/cTreasureData.h"
#include "platform/Log.h"
#include "rules/cGameChanger.h"
#include "story/cLock.h"
#include "tools/respack/StandInMaps.h"
#include "tools/respack/cMapFileWriter.h"
#include "world/cCamera.h"
#include "world/cChunkManager.h"
#include "world/cMapManager.h"

static void BM_LockTwoPassRequest_ThreeLockChain(benchmark::State& state) {
    static DBSkillBH skills;
    static bool built = false;
    if (!built) {
        skills.loadDatabase();
        built = true;
    }
    cEntity hero;
    hero.setAsPlayer();
    cPlayerData* p = hero.mPlayerData;
    p->mLevel = 20;
    p->mAttribute_Total[cGameSettings::ATTRIBUTE_DEX] = 30;
    p->skill_Get(DBSkillBH::rCraft_Mining)->mLevel = 10;
    cLock* attribute = cLock::cr_Attribute_DEX(25, nullptr);
    cLock* skill = cLock::cr_SkillReq(DBSkillBH::rCraft_Mining, 8, attribute);
    cLock* level = cLock::cr_PlayerLevel(15, nullptr, skill, "", "");
    std::string reasons;
    for (auto _ : state) {
        level->setAllLocked();
        reasons.clear();
        benchmark::DoNotOptimize(
            cGameChanger::lock_RequestUnlock_ReturnTrueForUnlocked(level, &hero, false, false, reasons));
    }
    if (level->mIsLocked || attribute->mIsLocked) state.SkipWithError("the chain did not open");
}
BENCHMARK(BM_LockTwoPassRequest_ThreeLockChain);

static void BM_ChestCloseSearch_NineCrowdedChunks(benchmark::State& state) {
    respack::loadWorldTablesForTools();
    cMapManager::init();
    cChunkManager::init();
    while (DBTreasure::mTotal < 8)
        DBTreasure::cr(DBTreasure::mTotal, nullptr, 1, nullptr, nullptr, "");
    for (int i = 1; i < 8; i++)
        if (!DBTreasure::getSafe(i)->mReward_Inventory_CurrentGame)
            DBTreasure::getSafe(i)->mReward_Inventory_CurrentGame = std::make_unique<cInventory>(nullptr, false, 8);
    using O = DBMapObjectBH;
    cMapFileWriter w(100, static_cast<uint8_t>(DBTerrainBH::rGrass->mIndexInContainer));
    // The nine chunks round (45, 45): 39 by 39 tiles from 26 to 64, an object on every other tile, a chest in
    // every fourth of them.
    for (int y = 26; y <= 64; y += 2)
        for (int x = 26; x <= 64; x += 2) {
            const bool chest = (x + y) % 8 == 0;
            w.addObject(chest ? O::rChest_Wooden_1->mIndexInContainer : O::rBarrel_S->mIndexInContainer, x + 0.5f,
                        y + 0.5f, false, -1, chest ? 1 + (x % 7) : -1);
        }
    const std::vector<uint8_t> bytes = w.toBytes();
    pf::setLogToStderr(false);
    cMapManager::reset_PrepareForNewMapLoad_MapData();
    const bool loaded =
        cMapManager::loadMap_FromBytes(1, bytes.data(), bytes.size()) == cMapManager::LoadResult::Loaded;
    pf::setLogToStderr(true);
    if (!loaded) {
        state.SkipWithError("the map did not load");
        return;
    }
    cCamera::mMapPosition.set(45.5f, 45.5f);
    cInventory elsewhere(nullptr, false, 8);
    for (auto _ : state)
        cGameChanger::mapObject_NotifyInventoryClosed(&elsewhere);
    cMapManager::reset_PrepareForNewMapLoad_MapData();
}
BENCHMARK(BM_ChestCloseSearch_NineCrowdedChunks);
