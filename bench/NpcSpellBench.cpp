// A non-player cast of each way a spell ends, from warm pools: the fire bolt, the five-bolt spread, two areas at
// the caster, three quake stones round the target and a heal of three hurt friends.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "AllocCounter.h"
#include "combat/cFactionData.h"
#include "combat/cProjectile.h"
#include "combat/cProjectileTemplates.h"
#include "content/DBElementBH.h"
#include "content/DBProjectileBH.h"
#include "content/DBStatusBH.h"
#include "core/cGameSettings.h"
#include "core/cUniquePrefabData.h"
#include "entities/GridFixture.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Physics.h"
#include "platform/Resources.h"
#include "support/ResetAll.h"
#include "world/cMapManager.h"
#include "world/cMapPresenter.h"

namespace {
using P = DBProjectileBH;

void clear() {
    testsupport::resetAll();
    pf::Object::destroyAllNow();
    pf::Physics::reset(false);
}

void BM_NpcSpellCastFromWarmPools(benchmark::State& state) {
    pf::setLogToStderr(false);
    clear();
    // The projectiles' skeletons come from the resource pack, as in the game: their start animations are part of
    // the cast, and a run after another benchmark that set the pack's root must measure the same cast.
    pf::Resources::setRoot(LORWYCK_RESOURCES_DIR);
    cGameSettings::ORMET_TILEW = cGameSettings::ORMET_TILEH = 1;
    // Open grass all round, so the stones near the target find their ground.
    GridFixture::draw(std::vector<std::string>(64, std::string(100, '.')));
    cMapPresenter::mSync_LastSyncedCameraTile_MinX = cMapPresenter::mSync_LastSyncedCameraTile_MinY = -1000;
    cMapPresenter::mSync_LastSyncedCameraTile_MaxX = cMapPresenter::mSync_LastSyncedCameraTile_MaxY = 1000;
    cMapPresenter::mTilesOnShowMidpointX = 12;
    cMapPresenter::mTilesOnShowMidpointY = 7;
    {
        DBElementBH elements;
        DBStatusBH statuses;
        DBProjectileBH projectiles;
        elements.loadDatabase();
        statuses.loadDatabase();
        cProjectileTemplates::registerAll();
        projectiles.loadDatabase();
        // Two sides, each friendly with itself.
        cFactionData players, monsters;
        players.mIndexInDatabase = 0;
        monsters.mIndexInDatabase = 1;
        for (cFactionData* f : {&players, &monsters}) {
            f->mRelationshipWithOtherFaction_Current.assign(2, cFactionData::RELATIONSHIP_HOSTILE);
            f->mRelationshipWithOtherFaction_Current[static_cast<size_t>(f->mIndexInDatabase)] = 1;
        }
        cEntityData casterBody, heroBody;
        casterBody.mFaction = &monsters;
        heroBody.mFaction = &players;
        auto place = [](cEntity& e, cEntityData* body, float x, float y, float hp) {
            e.mIsActive = true;
            e.mEntityData = body;
            e.mStatTHP = 100;
            e.mStatHP_ = hp;
            e.mMapPosition->set(x, y, 0);
            e.mPosition = e.mMapPosition->getOrmetPosition();
        };
        cEntity caster, hero;
        std::vector<cEntity> friends(4);
        place(caster, &casterBody, 50, 50, 100);
        place(hero, &heroBody, 53, 50, 100);
        caster.mAI_CombatTarget = &hero;
        cEntity::mStaticArray.assign(8, nullptr);
        cEntity::mStaticArray[0] = &caster;
        cEntity::mStaticArray[1] = &hero;
        for (size_t i = 0; i < friends.size(); ++i) {
            place(friends[i], &casterBody, 51 + static_cast<float>(i), 51, 40);
            cEntity::mStaticArray[2 + i] = &friends[i];
        }
        cEntity::mStaticArrayTotal = 6;

        cProjectileData* row = DBProjectile::get(static_cast<int>(state.range(0)));
        P::SpellSchool& school = P::de_NPCSpells_Fire;
        school = {cProjectileData_Container({row}), cProjectileData_Container({row}), cProjectileData_Container({row})};
        auto endAll = [row] {
            for (cProjectile* p : row->mUniquePrefabData->mMapPresenter_Projectile)
                if (p && p->mIsActive) p->setActive(false);
        };
        // Warmed the way the loop casts: four at once fill the pool, then casts into reused projectiles give each
        // one's animation the entries a cast over its last one takes.
        for (int i = 0; i < 4; ++i)
            P::scriptedAttack_Process_NPC(&caster, &casterBody, P::SPELLS_FIRE, {1, 0});
        endAll();
        for (int i = 0; i < 16; ++i) {
            P::scriptedAttack_Process_NPC(&caster, &casterBody, P::SPELLS_FIRE, {1, 0});
            endAll();
        }
        pf::Physics::step(0.02f);
        AllocCounter allocs;
        int casts = 0, steps = 0;
        // Counted round the cast alone, so the harness's own allocations cannot hide one made by a cast.
        uint64_t castAllocs = 0;
        for (auto _ : state) {
            const uint64_t before = AllocCounter::total();
            casts += P::scriptedAttack_Process_NPC(&caster, &casterBody, P::SPELLS_FIRE, {1, 0});
            castAllocs += AllocCounter::total() - before;
            state.PauseTiming();
            endAll();
            if (++steps == 16) {
                steps = 0;
                pf::Physics::step(0.02f);
            }
            state.ResumeTiming();
        }
        allocs.report(state);
        state.counters["cast"] = static_cast<double>(casts) / static_cast<double>(state.iterations());
        state.counters["cast_allocs"] = static_cast<double>(castAllocs);
        if (castAllocs > 0) state.SkipWithError("a cast from warm pools allocated");
        if (casts != state.iterations()) state.SkipWithError("a cast was not made");
        cEntity::mStaticArray.assign(8, nullptr);
        cEntity::mStaticArrayTotal = 0;
    }
    clear();
    cGameSettings::ORMET_TILEW = cGameSettings::ORMET_TILEH = 0;
    pf::setLogToStderr(true);
}
// Rows: fire bolt 237, fire spread of five 248, two earth areas at the caster 279, two ice areas near the target
// at once 266, three quake stones near the target 0.3 s apart 281, a heal of up to three 366.
BENCHMARK(BM_NpcSpellCastFromWarmPools)->Arg(237)->Arg(248)->Arg(279)->Arg(266)->Arg(281)->Arg(366);
} // namespace
