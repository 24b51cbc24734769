// The fight under load: the damage formula, a spawn from a warm pool, and one physics step of 200 live
// projectiles (homing, spinning and growing mixed) among 20 entities.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "AllocCounter.h"
#include "combat/DBProjectile.h"
#include "combat/cFactionData.h"
#include "combat/cFormulaManagerBH.h"
#include "combat/cProjectile.h"
#include "combat/cProjectileData.h"
#include "combat/cProjectileTemplates.h"
#include "content/DBElementBH.h"
#include "core/cGameSettings.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Physics.h"
#include "support/ResetAll.h"
#include "world/cMapPresenter.h"

namespace {
const std::string FOLDER = "Prefab/VM3/projectile/";

// A flight that only ends by its life: it neither ends on touching another projectile nor leaves the scope.
cProjectileData* row(const std::string& prefab, float spin, float growth, bool homing) {
    cProjectileData* r = nullptr;
    DBProjectile::cr(r, prefab, DBProjectile::BASETYPE_ITEMBASED, true, 1, false, true, false, 1e6f, 0.5f, 1, growth,
                     spin, 0, false, 0, homing, homing, false, true, true, "", nullptr, nullptr, false);
    if (r) r->crHitData(DBElementBH::rFire, 30, 0.2f);
    return r;
}

struct World {
    DBElementBH elements;
    cEntityData body;
    std::vector<cEntity> entities = std::vector<cEntity>(20);
    World() {
        pf::setLogToStderr(false);
        clear();
        // As in the game, projectiles do not touch one another.
        cGameSettings::LAYER_PROJECTILE = 9;
        // What the map presenter measures in the game: a tile is a scene unit.
        cGameSettings::ORMET_TILEW = cGameSettings::ORMET_TILEH = 1;
        pf::Physics::setLayerCollision(9, 9, false);
        elements.loadDatabase();
        cProjectileTemplates::registerAll();
        DBProjectile::setArraySize(430, 100, FOLDER + std::string(cProjectileTemplates::TEMPLATE_DEFAULT));
        cMapPresenter::mSync_LastSyncedCameraTile_MinX = cMapPresenter::mSync_LastSyncedCameraTile_MinY = -1000;
        cMapPresenter::mSync_LastSyncedCameraTile_MaxX = cMapPresenter::mSync_LastSyncedCameraTile_MaxY = 1000;
        for (size_t i = 0; i < entities.size(); ++i) {
            entities[i].mIsActive = true;
            entities[i].mEntityData = &body;
            entities[i].mStatHP_ = entities[i].mStatTHP = 1e9f;
        }
    }
    ~World() {
        clear();
        cGameSettings::ORMET_TILEW = cGameSettings::ORMET_TILEH = 0;
        cGameSettings::LAYER_PROJECTILE = 0;
    }
    // The pools and their objects go, so the next run starts from an empty physics world.
    static void clear() {
        testsupport::resetAll();
        pf::Object::destroyAllNow();
        pf::Physics::reset(false);
    }
    cProjectile* fire(cProjectileData* d, int i) {
        cProjectile* p = cProjectile::container_SpawnNew(d);
        if (!p) return nullptr;
        cMapPosition at(static_cast<float>(i % 20), static_cast<float>(i / 20), 0);
        cEntity* target = d->mBehaviour_Homing_Enabled ? &entities[static_cast<size_t>(i) % entities.size()] : nullptr;
        p->initFromNewData_(nullptr, &at, {1, 0}, nullptr, nullptr, 1, 1, 1, 1, nullptr, nullptr, 0, target, false, 1,
                            nullptr, false);
        return p;
    }
};

void BM_CalcDamageFromProjectile(benchmark::State& state) {
    World w;
    cProjectileData* d = row("", 0, 0, false);
    cProjectile* p = w.fire(d, 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(cFormulaManagerBH::combat_CalcDamageFromProjectile(p, &w.entities[0], nullptr, 1));
}
BENCHMARK(BM_CalcDamageFromProjectile);

void BM_SpawnFromAWarmPool(benchmark::State& state) {
    World w;
    cProjectileData* d = row(FOLDER + std::string(cProjectileTemplates::TEMPLATE_MISSILE), 0, 0, false);
    w.fire(d, 0)->setActive(false);
    AllocCounter allocs;
    int sinceStep = 0;
    for (auto _ : state) {
        cProjectile* p = w.fire(d, 1);
        p->setActive(false);
        // In the game a physics step comes between spawns and clears the broad phase's list of moved bodies; a
        // list that only grows would measure Box2D's scan of it instead of the spawn.
        if (++sinceStep == 64) {
            sinceStep = 0;
            state.PauseTiming();
            pf::Physics::step(0.02f);
            state.ResumeTiming();
        }
    }
    allocs.report(state);
}
BENCHMARK(BM_SpawnFromAWarmPool);

// The game's physics step for the projectiles: the world step with their 200 bodies, the contact dispatch, then
// each projectile's own step. None ends during the run (the "alive" counter shows it).
void BM_PhysicsStepOf200Projectiles(benchmark::State& state) {
    World w;
    for (size_t i = 0; i < w.entities.size(); ++i)
        w.entities[i].mPosition = {static_cast<float>(i % 5) * 4.0f, static_cast<float>(i / 5) * 2.5f};
    const std::string missile = FOLDER + std::string(cProjectileTemplates::TEMPLATE_MISSILE);
    cProjectileData* rows[] = {row(missile, 0, 0, true), row(missile, 3, 0, false), row(missile, 0, 0.1f, false)};
    std::vector<cProjectile*> live;
    for (int i = 0; i < 200; ++i)
        live.push_back(w.fire(rows[i % 3], i));
    // Growth is capped by restarting the growers now and then outside the timing, so their colliders stay sane.
    int steps = 0;
    for (auto _ : state) {
        pf::Physics::step(0.02f);
        pf::Physics::dispatchContacts();
        for (cProjectile* p : live)
            p->update_Fixed(0.02f);
        if (++steps == 500) {
            steps = 0;
            state.PauseTiming();
            for (cProjectile* p : live)
                if (p->mProjectileData == rows[2] && p->object()) p->object()->setLocalScale({1, 1});
            state.ResumeTiming();
        }
    }
    int alive = 0;
    for (cProjectile* p : live)
        alive += p->mIsActive ? 1 : 0;
    state.counters["alive"] = alive;
}
BENCHMARK(BM_PhysicsStepOf200Projectiles)->Unit(benchmark::kMicrosecond);
} // namespace
