/*
 * Fires single projectiles from hand-built entities into cCombatManager::processHitEntity and
 * checks what the hit leaves behind: healing, skill experience, the on-death action and the kill
 * counts. The fixture loads the elements, registers the projectile templates and sets up two
 * hostile sides; a test then fills a hit record, starts a projectile from it and passes both shot
 * and victim to the combat manager, with no game frames in between. Two recorders stand in for the
 * global game changer and action manager while they are in scope. Much of the state is static and
 * outlives a test, so it is set again before use.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HostileSides.h"
#include "combat/DBProjectile.h"
#include "combat/cCombatManager.h"
#include "combat/cCombat_WeaponHitData.h"
#include "combat/cFactionData.h"
#include "combat/cProjectile.h"
#include "combat/cProjectileData.h"
#include "combat/cProjectileTemplates.h"
#include "content/DBElementBH.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "entities/cRandomMiniBoss.h"
#include "entities/cSkillData.h"
#include "items/cItemData.h"
#include "platform/Random.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "rules/cGameChanger.h"
#include "world/cMapPresenter.h"

namespace {
const std::string FOLDER = "Prefab/VM3/projectile/";

// What the skill family was asked to give, as its stand-in hands it on.
struct RecordingGameChanger : cGameChanger {
    // One notify_SkillGiveExp call, without its entity and last number. The skill is a borrowed
    // pointer, compared by address.
    struct Gift {
        cSkillData* skill;
        float amount;
    };
    std::vector<Gift> gifts;
    // Read before the constructor body overwrites mInstance, so the destructor can put the earlier
    // instance back. Recorders that overlap must therefore end in reverse order, as locals do.
    cGameChanger* mPrevious = mInstance;
    RecordingGameChanger() { mInstance = this; }
    ~RecordingGameChanger() override { mInstance = mPrevious; }
    void notify_SkillGiveExp(cEntity*, cSkillData* s, float amount, float) override { gifts.push_back({s, amount}); }
};

// The game layer's answers to action indexes the engine layer does not know.
struct RecordingActionManager : cActionManager {
    // Pairs of action index and the entity passed along, which may be null; the on-death test
    // looks for just that.
    std::vector<std::pair<int, cEntity*>> seen;
    cActionManager* mPrevious = mInstance;
    RecordingActionManager() { mInstance = this; }
    ~RecordingActionManager() override { mInstance = mPrevious; }
    bool processAction_GameSpecific(const cAction* a, cEntity* e, cPlayer*) override {
        seen.emplace_back(a->mActionIndex, e);
        return true;
    }
};

class HitEffects : public ::testing::Test {
protected:
    DBElementBH elements;
    cFactionData players, monsters;
    cEntityData playerBody, monsterBody;
    // Declared after the bodies and factions they point to, so they are destroyed before them.
    cEntity player, monster, friendOfPlayer;

    void SetUp() override {
        elements.loadDatabase();
        // The same seed before each test keeps draws from the global generator independent of the
        // order in which tests run.
        pf::Random::global().seed(5);
        // Opens the synced camera window from tile -100 to 100 on both axes, which takes in the
        // point (10, 10) where start() sets its projectiles.
        cMapPresenter::mSync_LastSyncedCameraTile_MinX = cMapPresenter::mSync_LastSyncedCameraTile_MinY = -100;
        cMapPresenter::mSync_LastSyncedCameraTile_MaxX = cMapPresenter::mSync_LastSyncedCameraTile_MaxY = 100;
        cProjectileTemplates::registerAll();
        DBProjectile::setArraySize(430, 100, FOLDER + std::string(cProjectileTemplates::TEMPLATE_DEFAULT));
        combattest::makeHostileSides(players, monsters, playerBody, monsterBody);
        player.setAsPlayer();
        live(player, &playerBody, 100);
        live(monster, &monsterBody, 1000);
        // Shares the player's body, and so its faction, but is not made a player; the last test
        // needs a victim that is no player on that side.
        live(friendOfPlayer, &playerBody, 100);
    }
    static void live(cEntity& e, cEntityData* body, float hp) {
        e.mIsActive = true;
        e.mEntityData = body;
        // Current and full health start equal, so a test of healing must first lower mStatHP_ to
        // leave room.
        e.mStatHP_ = e.mStatTHP = hp;
    }
    static cProjectileData* row() {
        cProjectileData* r = nullptr;
        DBProjectile::cr(r, "", DBProjectile::BASETYPE_ITEMBASED, false, 1, false, true, true, 1, 0, 1, 0, 0, 0, false,
                         0, false, false, false, false, false, "com_Melee1", nullptr, nullptr, false);
        return r;
    }
    // The row is set by hand first, since initFromNewData_ is not passed it. Callers declare the
    // hit record before the projectile, so the record outlives the shot that was given its
    // address.
    static void start(cProjectile& p, cProjectileData* d, cEntity* source, const cCombat_WeaponHitData_Sub* hit,
                      cEntity* homing, float strength) {
        p.mProjectileData = d;
        cMapPosition at(10, 10, 0);
        p.initFromNewData_(nullptr, &at, {1, 0}, source, nullptr, 1, 1, 1, 1, nullptr, hit, 0, homing, false, strength,
                           nullptr, false);
    }
};
} // namespace

TEST_F(HitEffects, OnHitActionsRunAtFourTenthsOfTheStrength) {
    // A healing bolt aimed at a friend: no damage, only its actions, each scaled by 0.4 x the shot's strength.
    cCombat_WeaponHitData_Sub heal;
    heal.addOnHitAction(cAction(cActionManager::GAME_HPMOD, 0, 10, nullptr, 0, 1, nullptr));
    heal.addOnHitAction(cAction(cActionManager::GAME_HPMOD, 0, 5, nullptr, 0, 1, nullptr));
    struct Case {
        float strength, want;
    };
    // The two actions heal 10 + 5 = 15. Strength 1 gives 50 + 0.4 x 15 = 56 and strength 2.5 gives
    // 50 + 0.4 x 2.5 x 15 = 65, both well under the friend's full 100, so no cap can hide an
    // error.
    for (const Case& c : {Case{1, 50 + 0.4f * 15}, Case{2.5f, 50 + 0.4f * 2.5f * 15}}) {
        SCOPED_TRACE(c.strength);
        // Both rounds heal the same entity, so its health goes back to 50 each time.
        friendOfPlayer.mStatHP_ = 50;
        cProjectile p;
        start(p, row(), &player, &heal, &friendOfPlayer, c.strength);
        cCombatManager::processHitEntity(&p, &friendOfPlayer);
        EXPECT_NEAR(friendOfPlayer.mStatHP_, c.want, 1e-4);
    }
}

TEST_F(HitEffects, ThePlayersItemGivesItsSkillsAShareOfTheDamageDealt) {
    RecordingGameChanger recorder;
    cSkillData sword, combat;
    cItemData blade;
    blade.mSkillData = &sword;
    blade.mSkillData_CombatCollective = &combat;
    cCombat_WeaponHitData_Sub hit;
    hit.addElementStat(DBElementBH::rPhysical->mIndexInDatabase, 40);
    hit.mItemDataBasedOn = &blade;
    cProjectile p;
    start(p, row(), &player, &hit, nullptr, 1);
    cCombatManager::processHitEntity(&p, &monster);
    // Measured from the monster's starting 1000 instead of predicted, so the shares below hold
    // whatever the damage formula makes of the 40 physical.
    const float dealt = 1000 - monster.mStatHP_;
    // With no damage both shares would be 0 and prove nothing, so the test stops here.
    ASSERT_GT(dealt, 0);
    ASSERT_EQ(recorder.gifts.size(), 2u);
    // The order matters: the item's own skill comes first, then the collective one. A hit for 100
    // would give them 30 and 7.2.
    EXPECT_EQ(recorder.gifts[0].skill, &sword);
    EXPECT_NEAR(recorder.gifts[0].amount, 0.3f * dealt, 1e-3);
    EXPECT_EQ(recorder.gifts[1].skill, &combat);
    EXPECT_NEAR(recorder.gifts[1].amount, 0.072f * dealt, 1e-3);
    // A monster's shot teaches the player nothing of the weapon's skills (being hit trains defence instead).
    recorder.gifts.clear();
    // The hit still names the blade, so only the change of source from player to monster can keep
    // the sword's skills from gaining.
    cProjectile bite;
    start(bite, row(), &monster, &hit, nullptr, 1);
    cCombatManager::processHitEntity(&bite, &player);
    // Checks each gift and not for an empty list, because other skills may gain when the player is
    // hit.
    for (const auto& g : recorder.gifts) {
        EXPECT_NE(g.skill, &sword);
        EXPECT_NE(g.skill, &combat);
    }
}

TEST_F(HitEffects, AKillRunsTheBodysOnDeathActionWithoutATarget) {
    RecordingActionManager actions;
    // An index the engine layer has no case for, so it ends up in processAction_GameSpecific,
    // where the recorder sees it.
    constexpr int GAME_SPECIFIC = 424242;
    // The action hangs on the body row, not on the entity, and is reached through
    // monster.mEntityData.
    monsterBody.mAction_OnDeath = std::make_shared<cAction>(GAME_SPECIFIC, 0, 0, nullptr, 0, 1, nullptr);
    monster.mStatHP_ = 5;
    cCombat_WeaponHitData_Sub hit;
    hit.addElementStat(DBElementBH::rPhysical->mIndexInDatabase, 400);
    cProjectile p;
    start(p, row(), &player, &hit, nullptr, 1);
    cCombatManager::processHitEntity(&p, &monster);
    ASSERT_TRUE(monster.mIsDead);
    ASSERT_EQ(actions.seen.size(), 1u);
    // The recorder got a null entity: the action ran once, with nobody as its target.
    EXPECT_EQ(actions.seen[0], std::make_pair(GAME_SPECIFIC, static_cast<cEntity*>(nullptr)));
    monsterBody.mAction_OnDeath.reset();
}

// A player's legitimate kill reaches the kill's bookkeeping: the mini-boss countdown and the hunting journal
// count it; a kill between non-players does not.
TEST_F(HitEffects, APlayersKillCountsTheMiniBossCountdownAndAMonstersDoesNot) {
    // Both are static and survive from test to test. With no mini-boss active and the count at 50,
    // one counted kill must leave 49.
    cRandomMiniBoss::mGeneratedMiniBoss_Active = false;
    cRandomMiniBoss::mCountdownToSpawningMiniboss = 50;
    ASSERT_NE(monster.mEntityData, nullptr);
    ASSERT_NE(friendOfPlayer.mEntityData, nullptr);
    // Two separate rows in this fixture, each put in the journal with a count of 0, so the kills
    // on either side can be told apart.
    for (cEntityData* body : {monster.mEntityData, friendOfPlayer.mEntityData}) {
        body->mHuntingJournal_IncludedInHuntingJournal = true;
        body->mHuntingJournal_NumberKilled = 0;
    }
    cCombat_WeaponHitData_Sub hit;
    hit.addElementStat(DBElementBH::rPhysical->mIndexInDatabase, 400);
    monster.mStatHP_ = 5;
    cProjectile p;
    start(p, row(), &player, &hit, nullptr, 1);
    cCombatManager::processHitEntity(&p, &monster);
    ASSERT_TRUE(monster.mIsDead);
    EXPECT_EQ(cRandomMiniBoss::mCountdownToSpawningMiniboss, 49);
    EXPECT_EQ(monster.mEntityData->mHuntingJournal_NumberKilled, 1);

    friendOfPlayer.mStatHP_ = 5;
    cProjectile bite;
    start(bite, row(), &monster, &hit, nullptr, 1);
    // The first shot killed the monster; it is marked alive again so that it can be the source of
    // the second.
    monster.mIsDead = false;
    cCombatManager::processHitEntity(&bite, &friendOfPlayer);
    EXPECT_EQ(cRandomMiniBoss::mCountdownToSpawningMiniboss, 49);
    // Were both entities of one row, its count would still hold the first kill, so the zero is
    // asked for only when the rows differ.
    if (friendOfPlayer.mEntityData != monster.mEntityData) {
        EXPECT_EQ(friendOfPlayer.mEntityData->mHuntingJournal_NumberKilled, 0);
    }
}
