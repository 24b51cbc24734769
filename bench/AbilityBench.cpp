// Abilities under load: a best-match target search over the general entity list and ten template pools
// (300 slots, 60 live), and a tier-3 dagger burst spawned from warm pools.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "AllocCounter.h"
#include "combat/cAbilityTargetingData.h"
#include "combat/cFactionData.h"
#include "combat/cProjectile.h"
#include "combat/cProjectileTemplates.h"
#include "content/DBElementBH.h"
#include "content/DBProjectileBH.h"
#include "content/DBSkillBH.h"
#include "core/cGameSettings.h"
#include "core/cUniquePrefabData.h"
#include "entities/DBEntity.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "entities/cPlayerData.h"
#include "items/cItemData.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Physics.h"
#include "support/ResetAll.h"
#include "world/cMapManager.h"
#include "world/cMapPresenter.h"

namespace {
// Puts the game's statics, the scene's objects and the physics world back to empty, in that order.
// Both benchmarks here start from it.
void clear() {
    testsupport::resetAll();
    pf::Object::destroyAllNow();
    pf::Physics::reset(false);
}

// A player among 300 entity slots: 100 in the general list, 20 in each of ten template pools; one in five
// is live, hostile, spread over the screen.
struct Crowd {
    // The entities hold pointers to these bodies, and the bodies to these factions, so all of them
    // live as long as the crowd.
    cFactionData players, monsters;
    cEntityData playerBody, monsterBody;
    cEntity user;
    std::vector<std::unique_ptr<cEntity>> entities;
    std::vector<std::unique_ptr<cUniquePrefabData>> prefabs;
    Crowd() {
        pf::setLogToStderr(false);
        clear();
        cGameSettings::ORMET_TILEW = cGameSettings::ORMET_TILEH = 1;
        cMapManager::init();
        players.mIndexInDatabase = 0;
        monsters.mIndexInDatabase = 1;
        // The relationship list is indexed by the other faction's mIndexInDatabase. Players end up
        // with {1, hostile} and monsters with {hostile, 1}: each side is hostile to the other and
        // not to itself. The indices must be set before this loop.
        for (cFactionData* f : {&players, &monsters}) {
            f->mRelationshipWithOtherFaction_Current.assign(2, cFactionData::RELATIONSHIP_HOSTILE);
            f->mRelationshipWithOtherFaction_Current[static_cast<size_t>(f->mIndexInDatabase)] = 1;
        }
        playerBody.mFaction = &players;
        monsterBody.mFaction = &monsters;
        user.setAsPlayer();
        user.mIsActive = true;
        user.mEntityData = &playerBody;
        user.mMapPosition->set(50, 50, 0);
        user.mPosition = user.mMapPosition->getOrmetPosition();
        // Makes entity i, keeps ownership in entities and returns a borrowed pointer for a slot.
        // Columns repeat every 20 and rows advance every 25 by integer division, so 300 entities
        // cover x 40 to 59 and y 44 to 55 around the user at (50, 50). Entity 150 is live, since
        // 150 % 5 is 0, and lands at (50, 50) itself.
        auto make = [&](int i) {
            entities.push_back(std::make_unique<cEntity>());
            cEntity* e = entities.back().get();
            e->mEntityData = &monsterBody;
            e->mIsActive = i % 5 == 0;
            e->mMapPosition->set(40.0f + static_cast<float>(i % 20), 44.0f + static_cast<float>(i / 25), 0);
            e->mPosition = e->mMapPosition->getOrmetPosition();
            return e;
        };
        cEntity::mStaticArray.assign(100, nullptr);
        for (int i = 0; i < 100; ++i)
            cEntity::mStaticArray[static_cast<size_t>(i)] = make(i);
        cEntity::mStaticArrayTotal = 100;
        DBEntity::mUniquePrefabData.clear();
        // Pool t takes entities 100 + 20t to 119 + 20t, so the last pool ends at 299 and no entity
        // sits in two lists.
        for (int t = 0; t < 10; ++t) {
            prefabs.push_back(std::make_unique<cUniquePrefabData>(t));
            cUniquePrefabData* u = prefabs.back().get();
            u->init_AsEntity(20);
            for (int i = 0; i < 20; ++i)
                u->mMapPresenter_Entity[static_cast<size_t>(i)] = make(100 + t * 20 + i);
            // The in-use total counts all 20 slots, including the 16 whose entity is inactive.
            u->mMapPresenterTotal = u->mMapPresenterTotalInUse = 20;
            DBEntity::mUniquePrefabData.push_back(u);
        }
        DBEntity::mUniquePrefabData_Total = 10;
    }
    // The static lists hold raw pointers to entities and prefabs owned by this object, so they are
    // emptied here, before the members are destroyed.
    ~Crowd() {
        DBEntity::mUniquePrefabData.clear();
        DBEntity::mUniquePrefabData_Total = 0;
        cEntity::mStaticArray.assign(50, nullptr);
        cEntity::mStaticArrayTotal = 0;
        cGameSettings::ORMET_TILEW = cGameSettings::ORMET_TILEH = 0;
    }
};

void BM_AbilityBestMatchSearch(benchmark::State& state) {
    Crowd c;
    // The fireball's rule set: the nearest living enemy within 2.8 units.
    cAbilityTargetingData nearestEnemy(false, true, false, false, false, 1, 1, 0.16f, true, false, nullptr, false, 0,
                                       2.8f);
    std::vector<cEntity*>* found = nullptr;
    // One search before the counter starts, so that anything allocated on first use is left out.
    nearestEnemy.getTargetEntities(found, &c.user);
    AllocCounter allocs;
    for (auto _ : state) {
        // Reset to null each time, so every pass starts the same way as the first. The list that
        // comes back is not freed here.
        found = nullptr;
        nearestEnemy.getTargetEntities(found, &c.user);
        benchmark::DoNotOptimize(found);
    }
    allocs.report(state);
    state.counters["found"] = found ? static_cast<double>(found->size()) : 0;
}
BENCHMARK(BM_AbilityBestMatchSearch);

void BM_Tier3DaggerBurstFromWarmPools(benchmark::State& state) {
    pf::setLogToStderr(false);
    clear();
    cGameSettings::ORMET_TILEW = cGameSettings::ORMET_TILEH = 1;
    // The synced camera range is made far wider than the scene, so the hero at (50, 50) and the
    // daggers round him fall well inside it.
    cMapPresenter::mSync_LastSyncedCameraTile_MinX = cMapPresenter::mSync_LastSyncedCameraTile_MinY = -1000;
    cMapPresenter::mSync_LastSyncedCameraTile_MaxX = cMapPresenter::mSync_LastSyncedCameraTile_MaxY = 1000;
    cMapPresenter::mTilesOnShowMidpointX = 12;
    cMapPresenter::mTilesOnShowMidpointY = 7;
    {
        // The tables, the hero and the dagger live in this inner block, so they are gone before
        // the final clear. rDaggers and mScriptedAttack_WeaponBurst are read only after their
        // tables have loaded.
        DBElementBH elements;
        DBSkillBH skills;
        DBProjectileBH projectiles;
        elements.loadDatabase();
        skills.loadDatabase();
        cProjectileTemplates::registerAll();
        projectiles.loadDatabase();
        cEntity hero;
        hero.setAsPlayer();
        hero.mIsActive = true;
        hero.mMapPosition->set(50, 50, 0);
        cItemData dagger;
        dagger.mSubType = cItemData::SUBTYPE_WEAPON;
        dagger.mSkillData = DBSkillBH::rDaggers;
        // Holds the address of the local dagger, which therefore has to stay in scope for as long
        // as the hero attacks.
        hero.mPlayerData->mCurrentWeaponHitData.mWeapon_Main.mItemDataBasedOn = &dagger;
        const cProjectileData* row = DBProjectileBH::mScriptedAttack_WeaponBurst.resolve(2);
        // Switches off the live projectiles in the row's pool without deleting them, so their
        // slots can serve the next burst. Empty slots are skipped.
        auto endAll = [row] {
            for (cProjectile* p : row->mUniquePrefabData->mMapPresenter_Projectile)
                if (p && p->mIsActive) p->setActive(false);
        };
        std::string error;
        // Warm the pool past the largest burst (3 volleys of up to 34).
        for (int i = 0; i < 4; ++i)
            DBProjectileBH::scriptedAttack_Process(&hero, hero.mPlayerData, nullptr, 3, error, 1);
        // The four warming bursts were live together until this point, so the pool had to hold all
        // of them at once, more than any single timed burst needs.
        endAll();
        // Room for a message of up to 256 characters, so writing one in the loop does not
        // allocate.
        error.reserve(256);
        AllocCounter allocs;
        int steps = 0;
        for (auto _ : state) {
            DBProjectileBH::scriptedAttack_Process(&hero, hero.mPlayerData, nullptr, 3, error, 1);
            // Pausing stops the clock but not AllocCounter: what endAll and the physics step
            // allocate through operator new still shows in allocs_per_iter.
            state.PauseTiming();
            endAll();
            // One physics step after every 16 bursts, outside the measured time, lets the physics
            // world process the projectiles switched off since the last one.
            if (++steps == 16) {
                steps = 0;
                pf::Physics::step(0.02f);
            }
            state.ResumeTiming();
        }
        allocs.report(state);
    }
    clear();
    cGameSettings::ORMET_TILEW = cGameSettings::ORMET_TILEH = 0;
}
BENCHMARK(BM_Tier3DaggerBurstFromWarmPools);
} // namespace
