// The AI's costs: one worst-case path request on the live window, one physics step of fifty fighting
// entities, and sixty skeletons animated and handed to their sprite renderers.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "AllocCounter.h"
#include "app/cCore.h"
#include "combat/cProjectileData.h"
#include "combat/cProjectileData_Container.h"
#include "content/DBEntityBH.h"
#include "content/DBTerrainBH.h"
#include "core/cGameSettings.h"
#include "core/cSpawnManager.h"
#include "core/cUtil.h"
#include "entities/DBEntity.h"
#include "entities/GridFixture.h"
#include "entities/cAIManagerBH.h"
#include "entities/cEntity.h"
#include "entities/cEntityPlaceholder.h"
#include "entities/cEntityTemplates.h"
#include "entities/cPathFinding_2DTopDown.h"
#include "entities/cPathFinding_2DTopDown_ResolvedPath.h"
#include "entities/cPlayer.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Physics.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/SkeletonAnimation.h"
#include "platform/Time.h"
#include "saves/cGameSaveManager.h"

namespace {

// The live window of a 16:9 screen (25 by 15 cells plus its margin) with a wall that the search cannot get
// round in 81 expansions: every request expands the most it may and fails.
void BM_PathFinding_WorstCaseRequest(benchmark::State& state) {
    // Log output stays off for the whole run, so no time goes into writing to stderr, and it is
    // switched back on at the end.
    pf::setLogToStderr(false);
    std::vector<std::string> rows(17, std::string(27, '.'));
    // The wall fills column 14 in rows 1 to 15 and leaves the margin rows 0 and 16 open. Start
    // (12.5, 8.5) and target (16.5, 8.5) are only four cells apart on either side of it, at its
    // middle, so both ends of the wall are equally far away.
    for (int y = 1; y < 16; ++y)
        rows[static_cast<size_t>(y)][14] = '#';
    GridFixture::draw(rows);
    cGameSettings::ORMET_TILEW = cGameSettings::ORMET_TILEH = 1.0f;
    cPathFinding_2DTopDown::resetAllForTest();
    cEntity e;
    e.mMapPosition->set(12.5f, 8.5f, 0);
    const cMapPosition target(16.5f, 8.5f, 0);
    // Built after the grid, the reset and the entity, so that their allocations stay out of the
    // count.
    const AllocCounter allocs;
    for (auto _ : state) {
        // Runs before every request and inside the timed region, so its cost is part of the
        // reported figure here and in the open-field benchmark.
        cPathFinding_2DTopDown::updateManual();
        benchmark::DoNotOptimize(
            cPathFinding_2DTopDown::request(&e, target, 1, cPathFinding_2DTopDown::BEHAVIOUR_NPC_CHASINGCOMBATTARGET));
    }
    allocs.report(state);
    pf::setLogToStderr(true);
}
BENCHMARK(BM_PathFinding_WorstCaseRequest)->Unit(benchmark::kMicrosecond);

// A found path across the open window (the common case), for comparison.
void BM_PathFinding_OpenFieldRequest(benchmark::State& state) {
    GridFixture::draw(std::vector<std::string>(17, std::string(27, '.')));
    cGameSettings::ORMET_TILEW = cGameSettings::ORMET_TILEH = 1.0f;
    cPathFinding_2DTopDown::resetAllForTest();
    cEntity e;
    // The path runs from (3.5, 3.5) to (22.5, 12.5), 19 columns and 9 rows with nothing in the
    // way.
    e.mMapPosition->set(3.5f, 3.5f, 0);
    const cMapPosition target(22.5f, 12.5f, 0);
    const AllocCounter allocs;
    for (auto _ : state) {
        cPathFinding_2DTopDown::updateManual();
        benchmark::DoNotOptimize(
            cPathFinding_2DTopDown::request(&e, target, 1, cPathFinding_2DTopDown::BEHAVIOUR_NPC_CHASINGCOMBATTARGET));
    }
    allocs.report(state);
}
BENCHMARK(BM_PathFinding_OpenFieldRequest)->Unit(benchmark::kMicrosecond);

// A fighting scene of one player and a number of rats, built in the constructor and taken down in
// the destructor. It writes to many statics, so only one may exist at a time. Entities and
// placeholders are given the addresses of its members, so it must not be copied or moved.
struct Arena {
    // Declared first and therefore destroyed last, after the copied row and the projectile data
    // below.
    std::unique_ptr<DBEntityBH> bodies;
    cAIManagerBH ai;
    cProjectileData bite;
    cProjectileData_Container bites;
    cEntityData body;
    // hero and rats are borrowed pointers. The entities come from cEntity's container, and the
    // destructor here does not delete them one by one.
    cEntity* hero = nullptr;
    std::vector<cEntity*> rats;

    explicit Arena(int count) {
        pf::setLogToStderr(false);
        pf::App::initHeadlessForTest();
        pf::Physics::reset();
        pf::Resources::setRoot(LORWYCK_RESOURCES_DIR);
        GridFixture::draw(std::vector<std::string>(30, std::string(40, '.')));
        cGameSettings::ORMET_TILEW = cGameSettings::ORMET_TILEH = 1.0f;
        cEntityTemplates::registerAll();
        cSpawnManager::mPrefab_EntityDefault = fmt::format("{}entityDefault", cSpawnManager::RESOURCEPATH_ENTITIES);
        cSpawnManager::mPrefab_EntityPlayer = fmt::format("{}entityPlayer", cSpawnManager::RESOURCEPATH_ENTITIES);
        // The static containers are emptied before the new table is built, so nothing from an
        // earlier benchmark in the same process is left in them.
        DBEntity::resetAllForTest();
        cEntity::resetAllForTest();
        cEntityPlaceholder::container_ClearAll();
        bodies = std::make_unique<DBEntityBH>();
        bodies->loadDatabase();
        cCore::mAppState_QuickBool_IsInGame = true;
        cPathFinding_2DTopDown::resetAllForTest();
        bite.mAppearance_LinkedEntityAnimationName = "com_Melee1";
        bites.setData({&bite});
        // A copy of the table's row, so giving it the bite below does not alter the row itself. It
        // can only be taken after loadDatabase, which is when de_Rat_S is read.
        body = *DBEntityBH::de_Rat_S;
        body.mCombatData = &bites;
        cPlayer::staticContainer_Init();
        hero = cEntity::container_SpawnNew_AsPlayer(nullptr);
        hero->mMapPosition->set(20.5f, 15.5f, 0);
        hero->initFromNewData(nullptr, true, false);
        hero->setOrmetPosition(hero->mMapPosition->getOrmetPosition());
        // The save's first player slot points at the hero, and the destructor sets it back to null
        // before the entities are reset.
        cGameSaveManager::mPlayerEntitiesInGameSave[0] = hero;
        pf::Random rnd;
        // A fixed seed puts the rats in the same places on every run, which keeps the figures
        // comparable.
        rnd.seed(3);
        for (int i = 0; i < count; ++i) {
            cEntityPlaceholder* p = cEntityPlaceholder::container_SpawnNew();
            p->setEntityData(&body);
            // The ranges keep a border of at least three cells inside the 40 by 30 field. The
            // placeholder needs its data, position and health before initFromNewData reads it
            // below.
            p->mMapPosition.set(rnd.range(5.0f, 35.0f), rnd.range(3.0f, 27.0f), 0);
            p->mCurrentHP = 10;
            cEntity* e = cEntity::container_SpawnNew(body.mUniquePrefabData);
            e->initFromNewData(p, true, false);
            cAIManagerBH::setCombatTarget(e, hero);
            rats.push_back(e);
        }
        // Thirty frames of 0.02 s, 0.6 s of game time, let the fight get going before anything is
        // timed.
        for (int i = 0; i < 30; ++i)
            pf::App::runFrame(0.02f);
    }
    ~Arena() {
        cGameSaveManager::mPlayerEntitiesInGameSave[0] = nullptr;
        cPlayer::staticContainer_Clear();
        pf::App::shutdownForTest();
        pf::Physics::reset();
        cEntity::resetAllForTest();
        cEntityPlaceholder::container_ClearAll();
        DBEntity::resetAllForTest();
        cCore::mAppState_QuickBool_IsInGame = false;
        pf::setLogToStderr(true);
    }
};

// One frame holding one physics step: Box2D, every fighter's AI, and the skeletons' frame.
void BM_AI_PhysicsStepOf50InCombat(benchmark::State& state) {
    // The library may call this function several times while it looks for an iteration count, and
    // each call builds a fresh arena outside the timed loop.
    Arena a(static_cast<int>(state.range(0)));
    const AllocCounter allocs;
    for (auto _ : state)
        pf::App::runFrame(0.02f);
    // Counts the rats that are still active and still target the hero once the loop has ended. A
    // figure below the argument means that the later frames carried a lighter load than the name
    // says.
    int fighting = 0;
    for (cEntity* e : a.rats)
        fighting += e->mIsActive && e->mAI_CombatTarget == a.hero;
    state.counters["fighting"] = fighting;
    allocs.report(state);
}
BENCHMARK(BM_AI_PhysicsStepOf50InCombat)->Arg(50)->Unit(benchmark::kMicrosecond);

// Sixty human skeletons walking: each frame advances, poses and hands every slot to its sprite renderer.
void BM_Skeleton_UpdateAndSubmit60(benchmark::State& state) {
    pf::setLogToStderr(false);
    pf::App::initHeadlessForTest();
    pf::Resources::setRoot(LORWYCK_RESOURCES_DIR);
    pf::SkeletonData::clearCache();
    // Loaded once after the cache was cleared and shared by all the skeletons.
    pf::SkeletonData* human = pf::SkeletonData::load("Skeletons/human");
    std::vector<pf::SkeletonAnimation*> all;
    const char* clips[] = {"walk", "run", "idle"};
    for (int i = 0; i < state.range(0); ++i) {
        pf::Object* o = pf::Object::create("skeleton");
        // Ten to a row: skeleton 23 stands at (3, 2).
        o->setPosition({float(i % 10), float(i / 10)});
        auto* sa = o->addComponent<pf::SkeletonAnimation>(human);
        // The clips alternate, so sixty skeletons give twenty each of walk, run and idle.
        sa->state()->setAnimation(0, clips[i % 3], true);
        all.push_back(sa);
    }
    // No frame runs here to move the clock, so the frame time is fixed by hand at a sixtieth of a
    // second.
    pf::Time::setFrameTimesForTest(1.0f / 60.0f, 1);
    // 120 updates, two seconds of animation, come before the counter, so whatever the first
    // updates allocate is not reported.
    for (int i = 0; i < 120; ++i)
        for (auto* sa : all)
            sa->update();
    const AllocCounter allocs;
    for (auto _ : state)
        for (auto* sa : all)
            sa->update();
    allocs.report(state);
    // The scene goes before the cache, because its components were created with the cached
    // skeleton data.
    pf::App::shutdownForTest();
    pf::SkeletonData::clearCache();
    pf::setLogToStderr(true);
}
BENCHMARK(BM_Skeleton_UpdateAndSubmit60)->Arg(60)->Unit(benchmark::kMicrosecond);

} // namespace
