// Whom each rule set of the ability table reaches in a fixed crowd.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AbilityPool.h"
#include "combat/cAbilityTargetingData.h"
#include "core/cUniquePrefabData.h"
#include "entities/DBEntity.h"
#include "platform/Random.h"

namespace {
using A = DBAbilityBH;

class AbilityTargeting : public ::testing::Test {
protected:
    abilitytest::AbilityPool pool;
    std::vector<cEntity*>* search(const cAbilityData* a, cEntity* user = nullptr) {
        std::vector<cEntity*>* out = nullptr;
        a->mTargetingData->getTargetEntities(out, user ? user : &pool.user);
        return out;
    }
};
} // namespace

TEST_F(AbilityTargeting, EachRuleSetOfTheTableFindsItsOrderedTargets) {
    auto& p = pool;
    struct Case {
        const char* label;
        cAbilityData* ability;
        std::vector<cEntity*> want;
    };
    const Case cases[] = {
        {"self", A::mHealthBoost1, {&p.user}},
        // The nearest living enemy in reach and in sight: the poisoned one at 0.8 beats the one at 1.
        {"enemy, best match", A::mProjectile_Fire1, {&p.poisonedEnemy}},
        {"unpoisoned enemy", A::mProjectilePoison_1, {&p.enemy}},
        // A maximum of 2 stops at two, in scan order, without sorting.
        {"enemy, two", A::mProjectile_Ice2, {&p.enemy, &p.poisonedEnemy}},
        {"enemy, three of two", A::mProjectile_Ice3, {&p.enemy, &p.poisonedEnemy}},
        // Lowest health with party priority: the named character at 30 % does not replace the creature.
        {"weakest friend", A::mCreatureHealthBoost1, {&p.partyCreature}},
        // The living party: its creatures, then the other living players, far or near.
        {"living party", A::mCreatureHealthBoostAll1, {&p.partyCreature, &p.companion}},
        {"dead friend", A::mRevive1, {&p.deadFriend}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::vector<cEntity*>* got = search(c.ability);
        ASSERT_NE(got, nullptr);
        EXPECT_EQ(*got, c.want);
    }
}

TEST_F(AbilityTargeting, SelfCastReturnsTheUserEvenDeadOrInTheDark) {
    pool.user.mIsDead = true;
    pool.user.mMapPosition->set(20.5f, 25);
    std::vector<cEntity*>* got = search(A::mAOE_Fire1);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(*got, std::vector<cEntity*>{&pool.user});
}

TEST_F(AbilityTargeting, NoTargetLeavesTheCallersListUntouched) {
    for (cEntity* e : {&pool.enemy, &pool.poisonedEnemy})
        e->mIsDead = true;
    std::vector<cEntity*> mine = {&pool.farEnemy};
    std::vector<cEntity*>* out = &mine;
    A::mProjectile_Fire1->mTargetingData->getTargetEntities(out, &pool.user);
    EXPECT_EQ(out, &mine);
    out = nullptr;
    A::mProjectile_Ice2->mTargetingData->getTargetEntities(out, &pool.user);
    EXPECT_EQ(out, nullptr);
    // Nobody living in the party: untouched as well.
    pool.partyCreature.mIsDead = true;
    cGameSaveManager::mPlayerEntitiesInGameSave = {&pool.user, nullptr, nullptr};
    A::mCreatureHealthBoostAll1->mTargetingData->getTargetEntities(out, &pool.user);
    EXPECT_EQ(out, nullptr);
}

TEST_F(AbilityTargeting, BestMatchTiesAndThePartyGate) {
    // Two enemies at the same distance: the one scanned first stays.
    cEntity twin;
    abilitytest::AbilityPool::place(twin, &pool.monsterBody, 21, 20, 100);
    pool.poisonedEnemy.mIsDead = true;
    abilitytest::AbilityPool::setSlots({&pool.enemy, &twin});
    std::vector<cEntity*>* got = search(A::mProjectile_Fire1);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->front(), &pool.enemy);
    abilitytest::AbilityPool::setSlots({&twin, &pool.enemy});
    EXPECT_EQ(search(A::mProjectile_Fire1)->front(), &twin);

    // Party priority with lowest health: a character at 10 % found first gives way to a creature at 5 % only.
    struct Case {
        float creatureHp;
        cEntity* want;
    };
    pool.namedCharacter.mStatHP_ = 10;
    for (const Case& c : {Case{20, &pool.namedCharacter}, Case{5, &pool.partyCreature}}) {
        SCOPED_TRACE(c.creatureHp);
        pool.partyCreature.mStatHP_ = c.creatureHp;
        abilitytest::AbilityPool::setSlots({&pool.namedCharacter, &pool.partyCreature});
        EXPECT_EQ(search(A::mCreatureHealthBoost1)->front(), c.want);
    }
    // Once a creature leads, a weaker non-party friend never replaces it.
    pool.partyCreature.mStatHP_ = 50;
    pool.namedCharacter.mStatHP_ = 1;
    abilitytest::AbilityPool::setSlots({&pool.partyCreature, &pool.namedCharacter});
    EXPECT_EQ(search(A::mCreatureHealthBoost1)->front(), &pool.partyCreature);
}

TEST_F(AbilityTargeting, NoMaximumReturnsEveryValidCandidateAndTemplatePoolsFollowTheList) {
    cAbilityTargetingData all(false, true, false, false, false, -1, 1, 0, true, false, nullptr, false, 0, 2.8f);
    std::vector<cEntity*>* got = nullptr;
    all.getTargetEntities(got, &pool.user);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(*got, (std::vector<cEntity*>{&pool.enemy, &pool.poisonedEnemy}));
    // A template pool's in-use slots come after the general list.
    cEntity pooled;
    abilitytest::AbilityPool::place(pooled, &pool.monsterBody, 20.3f, 20, 100);
    cUniquePrefabData prefab(0);
    prefab.init_AsEntity(3);
    prefab.mMapPresenter_Entity[0] = &pooled;
    prefab.mMapPresenterTotal = prefab.mMapPresenterTotalInUse = 1;
    DBEntity::mUniquePrefabData = {&prefab};
    DBEntity::mUniquePrefabData_Total = 1;
    got = nullptr;
    all.getTargetEntities(got, &pool.user);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(*got, (std::vector<cEntity*>{&pool.enemy, &pool.poisonedEnemy, &pooled}));
    DBEntity::mUniquePrefabData.clear();
    DBEntity::mUniquePrefabData_Total = 0;
}

TEST_F(AbilityTargeting, ReviveSendsTheRevivedCreatureNextToTheUser) {
    pf::Random::global().seed(3);
    for (int i = 0; i < 10; ++i) {
        pool.deadFriend.mMapPosition->set(19, 20, 0);
        std::vector<cEntity*>* got = search(A::mRevive3);
        ASSERT_NE(got, nullptr);
        const float dx = std::abs(pool.deadFriend.mMapPosition->mX - pool.user.mMapPosition->mX);
        const float dy = std::abs(pool.deadFriend.mMapPosition->mY - pool.user.mMapPosition->mY);
        EXPECT_GE(dx, 0.7f);
        EXPECT_LE(dx, 2.0f);
        EXPECT_GE(dy, 0.7f);
        EXPECT_LE(dy, 2.0f);
    }
    // A living creature is not found by a dead-only rule set.
    pool.deadFriend.mIsDead = false;
    EXPECT_EQ(search(A::mRevive1), nullptr);
}
