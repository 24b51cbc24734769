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
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "support/ResetAll.h"
#include "world/cMapPresenter.h"

namespace {
const std::string FOLDER = "Prefab/VM3/projectile/";

cProjectileData* row(const std::string& prefab, float spin, float growth, bool homing) {
    cProjectileData* r = nullptr;
    DBProjectile::cr(r, prefab, DBProjectile::BASETYPE_ITEMBASED, true, 1, false, true, true, 1e6f, 0.5f, 1, growth,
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
        testsupport::resetAll();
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
    ~World() { testsupport::resetAll(); }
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
    for (auto _ : state) {
        cProjectile* p = w.fire(d, 1);
        p->setActive(false);
    }
    allocs.report(state);
}
BENCHMARK(BM_SpawnFromAWarmPool);

void BM_PhysicsStepOf200Projectiles(benchmark::State& state) {
    World w;
    const std::string missile = FOLDER + std::string(cProjectileTemplates::TEMPLATE_MISSILE);
    cProjectileData* rows[] = {row(missile, 0, 0, true), row(missile, 3, 0, false), row(missile, 0, 0.1f, false)};
    std::vector<cProjectile*> live;
    for (int i = 0; i < 200; ++i)
        live.push_back(w.fire(rows[i % 3], i));
    for (auto _ : state)
        for (cProjectile* p : live)
            p->update_Fixed(0.02f);
}
BENCHMARK(BM_PhysicsStepOf200Projectiles)->Unit(benchmark::kMicrosecond);
} // namespace
