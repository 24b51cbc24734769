/*
 * Sends attack requests for a player character through cCombatManager and checks what each one
 * leaves behind: cooldown, attack state, chosen row, arrows and log lines. The Request fixture
 * builds a player with an inventory, two sets of attack rows and an empty log; a test changes some
 * condition, sends a request and reads the entity back. The cooldown and the fishing set are
 * looked at before the ammunition, and the row is picked last, so arrows and log lines show how
 * far a request got. An accepted request also freezes the weapon's hit data in a snapshot, which
 * the projectile of that swing later carries.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "combat/DBProjectile.h"
#include "combat/cCombatManager.h"
#include "combat/cCombat_WeaponHitData.h"
#include "combat/cProjectile.h"
#include "combat/cProjectileData.h"
#include "combat/cProjectileData_Container.h"
#include "combat/cProjectileTemplates.h"
#include "content/DBElementBH.h"
#include "content/DBProjectileBH.h"
#include "core/cGameSettings.h"
#include "core/cVisualLogManager.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "items/cInventory.h"
#include "items/cItemData.h"
#include "minigames/fishing/cFishingGameLure.h"
#include "platform/Object.h"
#include "platform/Random.h"
#include "support/EntityStates.h"
#include "world/cMapPresenter.h"

namespace {
const std::string FOLDER = "Prefab/VM3/projectile/";

// Registers a row with probability 1 in the static DBProjectile table and returns the pointer that
// cr writes into its first argument. DBProjectile::setArraySize has to run before this, since it
// gives the table its places.
cProjectileData* attackRow(int baseType, bool ranged) {
    cProjectileData* r = nullptr;
    DBProjectile::cr(r, FOLDER + std::string(cProjectileTemplates::TEMPLATE_DEFAULT), baseType, ranged, 1, false, false,
                     true, 0.2f, 0, 1, 0, 0, 0, false, 0, false, false, false, false, false, "com_Melee1", nullptr,
                     nullptr, false);
    return r;
}

// Counts the slots marked active instead of taking the size of mData, because a slot can be
// present without showing a line.
int logLines() {
    int n = 0;
    for (const auto& line : cVisualLogManager::mData)
        n += line.mIsActive ? 1 : 0;
    return n;
}

// A player character holding a bow (or bare hands) with a quiver in a real inventory.
class Request : public ::testing::Test {
public:
    DBElementBH elements;
    cEntity player;
    // The bag gets the player's address, so player has to be declared above it: members are
    // constructed in declaration order and destroyed in reverse.
    cInventory bag{&player, false, 20};
    cItemData bow, arrows;
    // swings holds two melee rows, so a request can start an attack. shotsOnly holds a single
    // enemy-ranged row, which gives the set no melee default, so a player's request finds nothing
    // to swing in it.
    cProjectileData_Container swings;
    cProjectileData_Container shotsOnly;
    cPlayerData* pd = nullptr;

    void SetUp() override {
        elements.loadDatabase();
        // A fixed seed makes the random row picks and the AI shares below repeat from run to run.
        pf::Random::global().seed(11);
        // Opens the synced camera range to tiles -100 to 100 on both axes, which takes in the
        // positions used here, such as a target at {3, 4}.
        cMapPresenter::mSync_LastSyncedCameraTile_MinX = cMapPresenter::mSync_LastSyncedCameraTile_MinY = -100;
        cMapPresenter::mSync_LastSyncedCameraTile_MaxX = cMapPresenter::mSync_LastSyncedCameraTile_MaxY = 100;
        cProjectileTemplates::registerAll();
        // Sizes the table for 430 rows and 100 prefab pools. It has to come before the attackRow
        // calls that follow, which take their places in it.
        DBProjectile::setArraySize(430, 100, FOLDER + std::string(cProjectileTemplates::TEMPLATE_DEFAULT));
        swings.setData(
            {attackRow(DBProjectile::BASETYPE_ITEMBASED, false), attackRow(DBProjectile::BASETYPE_ITEMBASED, false)});
        shotsOnly.setData({attackRow(DBProjectile::BASETYPE_ENEMY_RANGED_UNIQUEPREFAB, true)});
        player.setAsPlayer();
        player.mIsActive = true;
        player.mStatHP_ = player.mStatTHP = 100;
        player.mInventory = &bag;
        // pd is a shortcut to the player's own data and is read only after setAsPlayer. Tests
        // change the weapon through pd and the request sees it through the player.
        pd = player.mPlayerData;
        pd->mCurrentWeapon_ResolvedProjectileDataContainer = &swings;
        // Makes the bow ask for ammunition. Index 0 is a real slot here, not a way of saying that
        // none is needed.
        bow.mRequiresAmmoInEquipSlotIndex = 0;
        cVisualLogManager::resetToEmpty_ForNewGame();
    }
    // The log is static and outlives the fixture, so it is emptied here too, and no line reaches
    // the next test.
    void TearDown() override { cVisualLogManager::resetToEmpty_ForNewGame(); }
    // Puts the bow in the main hand and names its ammunition, or none. With false it leaves the
    // arrows already in the bag alone, and each call with true adds 5000 more, so a test that
    // changes from one to the other calls fresh() in between.
    void holdBow(bool withArrows) {
        pd->mCurrentWeaponHitData.mWeapon_Main.mItemDataBasedOn = &bow;
        pd->mCurrentWeaponHitData.mWeapon_Main.mItemDataAmmo = withArrows ? &arrows : nullptr;
        if (withArrows) player.mInventory->addItem(&arrows, 5000, false, false);
    }
    // A character fit to attack, bare-handed, with an empty log and no arrows.
    void fresh() {
        // Puts back what the cases below change, since all cases of a table run on one fixture.
        // The resolved attack set and the fishing data are not touched: a test that swaps those
        // has to set them itself.
        ready();
        player.mIsActive = true;
        player.mIsDead = false;
        testsupport::setRiding(player, false);
        player.mAI_AttackCurrentData = nullptr;
        // Clears the held weapon and its ammunition along with the element values, which is what
        // makes the character bare-handed.
        pd->mCurrentWeaponHitData.reset_FromPlayerRecalc();
        // Removes exactly the quantity the bag reports, so a following holdBow(true) starts again
        // at 5000.
        bag.removeQuantity(&arrows, bag.getQuantity(&arrows), false, false);
        cVisualLogManager::resetToEmpty_ForNewGame();
    }
    // Between two attacks: the swing has ended and the cooldown has run out.
    void ready() {
        // Both have to be cleared, because a running attack and a running cooldown each refuse a
        // request on their own.
        player.mAI_IsAttacking = false;
        player.mCombat_CooldownMS = 0;
    }
};
} // namespace

// Runs a table of refusals. Each case spoils one condition of a character otherwise fit to attack,
// and the request must answer false without changing the attack state, the cooldown or the log.
TEST_F(Request, EachRefusalLeavesTheEntityAsItWas) {
    struct Case {
        const char* name;
        // Changes the fixture through a reference. The lambdas capture nothing and reach the
        // members from outside the class, which is why Request keeps them public.
        std::function<void(Request&)> setUp;
        pf::Vec2 direction;
    };
    const std::vector<Case> cases = {
        {"cooldown still running", [](Request& t) { t.player.mCombat_CooldownMS = 0.5f; }, {1, 0}},
        {"dead", [](Request& t) { t.player.mIsDead = true; }, {1, 0}},
        {"inactive", [](Request& t) { t.player.mIsActive = false; }, {1, 0}},
        {"no direction", [](Request&) {}, {0, 0}},
        {"riding a mount", [](Request& t) { testsupport::setRiding(t.player, true); }, {1, 0}},
        {"already attacking", [](Request& t) { t.player.mAI_IsAttacking = true; }, {1, 0}},
        // The first refusals come before the ammunition test: nothing is logged and no cooldown restarts.
        {"cooldown before a missing arrow",
         [](Request& t) {
             t.holdBow(false);
             t.player.mCombat_CooldownMS = 0.5f;
         },
         {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        c.setUp(*this);
        // Both values are read after the case's own setup, so they hold what the case put there:
        // 0.5 for the cooldown cases, true for the one already attacking. Comparing with fixed
        // values would fail those cases.
        const float cooldown = player.mCombat_CooldownMS;
        const bool attacking = player.mAI_IsAttacking;
        EXPECT_FALSE(cCombatManager::combat_PlayerRequestShoot(&player, c.direction));
        EXPECT_EQ(player.mAI_AttackCurrentData, nullptr);
        EXPECT_EQ(player.mAI_IsAttacking, attacking);
        EXPECT_FLOAT_EQ(player.mCombat_CooldownMS, cooldown);
        // For the case with no arrow this proves the order: had the ammunition been looked at
        // first, there would be one line here.
        EXPECT_EQ(logLines(), 0);
    }
}

// Without a resolved attack set the request falls back to the content table's two bare-handed
// rows. Six requests in alternating directions check the row, the facing and the damage frozen for
// the hit.
TEST_F(Request, BareHandsSwingTheirTwoRowsWithThePhysicalTenTowardsTheAttack) {
    // Drops the rows made in SetUp, so that loadDatabase fills the table from its start.
    DBProjectile::resetAllForTest();
    DBProjectileBH table;
    table.loadDatabase();
    pd->mCurrentWeapon_ResolvedProjectileDataContainer = nullptr;
    const cProjectileData_Container& noWeapon = DBProjectileBH::mCombatData_Player_DefaultNoWeaponFound;
    // Stops the test here if the count is wrong, because the loop resolves indices 0 and 1.
    ASSERT_EQ(noWeapon.mData.size(), 2u);
    const int physical = DBElementBH::rPhysical->mIndexInDatabase;
    const cProjectileData* last = nullptr;
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        // The previous round's attack is still marked as running and its cooldown is set; without
        // this the second request would be refused.
        ready();
        // Even rounds aim at {2, 1} and expect a flip target of -1, odd rounds aim at {-2, 0} and
        // expect 1. Neither vector has length 1, so a request has to accept directions that are
        // not normalised.
        const pf::Vec2 dir = i % 2 ? pf::Vec2{-2, 0} : pf::Vec2{2, 1};
        ASSERT_TRUE(cCombatManager::combat_PlayerRequestShoot(&player, dir));
        // Each row is taken half the times the pick reaches it; when both rolls fail the first is the default, so
        // only the second swing never comes twice in a row.
        EXPECT_TRUE(player.mAI_AttackCurrentData == noWeapon.resolve(0) ||
                    player.mAI_AttackCurrentData == noWeapon.resolve(1));
        // After row 1 the pick skips that row and rolls only for row 0, and a failed roll falls
        // back to row 0 as well, so the result is certain. After row 0 a failed roll for row 1
        // gives row 0 again, so nothing is asserted for that side.
        if (last == noWeapon.resolve(1)) {
            EXPECT_EQ(player.mAI_AttackCurrentData, noWeapon.resolve(0));
        }
        last = player.mAI_AttackCurrentData;
        // 1 faces left, -1 right.
        EXPECT_EQ(player.mPercChanger_Flip.mTarget, dir.x < 0 ? 1.0f : -1.0f);
        // Reads the snapshot taken at the request, not the live hit data, because the snapshot is
        // what the blow will use.
        EXPECT_FLOAT_EQ(
            pd->mCurrentWeaponHitData_SNAPSHOT_ATTIMEOFHITREQUEST.mWeapon_Main.mElementStats_Attack.mStat[physical],
            cPlayerData::BARE_HANDS_PHYSICAL_ATTACK);
    }
}

// Counts log lines over three requests without arrows: the first logs and starts the cooldown, the
// second is stopped by it, the third logs again once it is cleared.
TEST_F(Request, AMissingArrowLogsItsLineAndWaitsACooldown) {
    holdBow(false);
    EXPECT_FALSE(cCombatManager::combat_PlayerRequestShoot(&player, {1, 0}));
    EXPECT_EQ(logLines(), 1);
    EXPECT_GT(player.mCombat_CooldownMS, 0);
    EXPECT_FALSE(player.mAI_IsAttacking);
    // The held button asks again in the next step: refused by the cooldown, without a second line.
    EXPECT_FALSE(cCombatManager::combat_PlayerRequestShoot(&player, {1, 0}));
    EXPECT_EQ(logLines(), 1);
    // Clears the cooldown by hand so that the next request gets as far as the ammunition test,
    // taking the count from 1 to 2.
    ready();
    EXPECT_FALSE(cCombatManager::combat_PlayerRequestShoot(&player, {1, 0}));
    EXPECT_EQ(logLines(), 2);
}

// Follows the quiver from 5000 to 4999 with a normal attack and to 4998 with a set that has no row
// to swing. The second step shows that a true answer does not mean an attack has started.
TEST_F(Request, AnArrowIsSpentBeforeTheRowIsPicked) {
    holdBow(true);
    EXPECT_TRUE(cCombatManager::combat_PlayerRequestShoot(&player, {1, 0}));
    EXPECT_EQ(player.mInventory->getQuantity(&arrows), 4999);
    EXPECT_TRUE(player.mAI_IsAttacking);
    // A set with nothing to swing: the request answers true and no attack starts, but the arrow is gone.
    ready();
    pd->mCurrentWeapon_ResolvedProjectileDataContainer = &shotsOnly;
    // The first attack left its row here; clearing it lets the null check below show that this
    // request chose nothing.
    player.mAI_AttackCurrentData = nullptr;
    EXPECT_TRUE(cCombatManager::combat_PlayerRequestShoot(&player, {1, 0}));
    EXPECT_EQ(player.mInventory->getQuantity(&arrows), 4998);
    EXPECT_FALSE(player.mAI_IsAttacking);
    EXPECT_EQ(player.mAI_AttackCurrentData, nullptr);
    // Without arrows the same set is refused with the missing-arrow line, not waved through.
    fresh();
    holdBow(false);
    pd->mCurrentWeapon_ResolvedProjectileDataContainer = &shotsOnly;
    EXPECT_FALSE(cCombatManager::combat_PlayerRequestShoot(&player, {1, 0}));
    EXPECT_EQ(logLines(), 1);
}

// Covers three fishing situations: the fishing set on a character no player controls, a character
// already fishing, and the rod swing of a controlled character. All answer true without starting
// an attack.
TEST_F(Request, TheFishingSetCastsInsteadOfAttackingAndSpendsNothing) {
    holdBow(true);
    pd->mCurrentWeapon_ResolvedProjectileDataContainer = &DBProjectileBH::mCombatData_Player_Fishing;
    EXPECT_TRUE(cCombatManager::combat_PlayerRequestShoot(&player, {1, 0}));
    EXPECT_FALSE(player.mAI_IsAttacking);
    // The bow and its arrows are in place, so an untouched 5000 shows that the fishing set is
    // handled before ammunition is spent.
    EXPECT_EQ(player.mInventory->getQuantity(&arrows), 5000);
    // A character already fishing never attacks either.
    pd->mCurrentWeapon_ResolvedProjectileDataContainer = &swings;
    // Seats a player on the character, which the cast at the end needs. The list of players is
    // static and now points at this fixture's entity.
    cPlayer::staticContainer_CreateNewPlayer()->setCurrentlyControllingEntity(&player, false);
    testsupport::Fishing fishing;
    fishing.start(player);
    EXPECT_TRUE(cCombatManager::combat_PlayerRequestShoot(&player, {1, 0}));
    EXPECT_FALSE(player.mAI_IsAttacking);
    // A seated character's rod swing starts aiming the cast (its lure comes from the game's template).
    cFishingGameLure::registerTemplate();
    fishing.stop(player);
    // Forgets the earlier fishing data, so that the non-null check after the request can only be
    // met by data the cast itself created.
    player.mFishingData = nullptr;
    pd->mCurrentWeapon_ResolvedProjectileDataContainer = &DBProjectileBH::mCombatData_Player_Fishing;
    EXPECT_TRUE(cCombatManager::combat_PlayerRequestShoot(&player, {1, 0}));
    EXPECT_FALSE(player.mAI_IsAttacking);
    ASSERT_NE(player.mFishingData, nullptr);
    EXPECT_EQ(player.mFishingData->mCurrentState, cFishingGameManager::STATE_CASTING_ABOUTTOCAST);
    EXPECT_TRUE(player.isFishing());
    // Ends the cast while its data and the character still exist, then empties the player list and
    // destroys the created objects. Both are shared beyond this test, and the list would keep
    // pointing at an entity that dies with the fixture.
    cFishingGameManager::deactivate_Now(player.mFishingData);
    cPlayer::staticContainer_Clear();
    pf::Object::destroyAllNow();
}

TEST_F(Request, TheSnapshotSurvivesAnEquipmentChangeMidSwing) {
    // The weapon brings 40 fire and the character's own statistics 5. The snapshot adds them, so
    // the projectile is expected to carry 40 + 5 = 45.
    pd->mCurrentWeaponHitData.mWeapon_Main.addElementStat(DBElementBH::rFire->mIndexInDatabase, 40);
    pd->mElementStats_Attack.mStat[DBElementBH::rFire->mIndexInDatabase] = 5;
    ASSERT_TRUE(cCombatManager::combat_PlayerRequestShoot(&player, {0, 1}));
    // The recalculation after an equipment change, in the middle of the swing.
    pd->mCurrentWeaponHitData.reset_FromPlayerRecalc();
    // Ice is added only after the request. A projectile built from the live data would show 99 ice
    // and lose its fire; one built from the snapshot shows 0 and 45.
    pd->mCurrentWeaponHitData.mWeapon_Main.addElementStat(DBElementBH::rIce->mIndexInDatabase, 99);
    ASSERT_TRUE(cCombatManager::player_ProcessHitFromAnimation(&player, true));
    // Asked for only after the shot, so it must differ from the projectile in flight; the
    // comparison below is its only use.
    cProjectile* hit = cProjectile::container_FindFree(player.mAI_AttackCurrentData);
    // The pool's only projectile is flying, so a free one is a new one: find the flying one instead.
    const auto& pool = player.mAI_AttackCurrentData->mUniquePrefabData->mMapPresenter_Projectile;
    cProjectile* flying = nullptr;
    for (cProjectile* p : pool)
        if (p && p->mIsActive) flying = p;
    // Has to stop the test on failure, since the lines below read through this pointer.
    ASSERT_NE(flying, nullptr);
    EXPECT_NE(flying, hit);
    EXPECT_FLOAT_EQ(flying->mCombat_WeaponHitData->mElementStats_Attack.mStat[DBElementBH::rFire->mIndexInDatabase],
                    45);
    EXPECT_FLOAT_EQ(flying->mCombat_WeaponHitData->mElementStats_Attack.mStat[DBElementBH::rIce->mIndexInDatabase], 0);
    EXPECT_EQ(flying->mSourceEntity_PlayerOnly, &player);
}

// Measures random shares over 1000 requests for each case. With a tolerance of 0.04, 160 to 240
// missing-arrow lines or 560 to 640 spent arrows pass.
TEST_F(Request, AnAIDrivenPlayerLogsOneMissingArrowInFiveAndSpendsSixArrowsInTen) {
    cEntity target;
    target.mIsActive = true;
    target.mPosition = {3, 4};
    struct Case {
        bool arrows;
        double lineShare, arrowShare;
    };
    for (const Case& c : {Case{false, 0.2, 0}, Case{true, 0, 0.6}}) {
        SCOPED_TRACE(c.arrows);
        fresh();
        holdBow(c.arrows);
        constexpr int TRIES = 1000;
        int lines = 0;
        int attacks = 0;
        for (int i = 0; i < TRIES; ++i) {
            ready();
            // Emptied before each request, so that logLines() gives this request's line alone and
            // the sum does not count old ones again.
            cVisualLogManager::resetToEmpty_ForNewGame();
            const bool ok = cCombatManager::combat_PlayerRequestShoot_FromAI(&player, &target);
            lines += logLines();
            attacks += ok ? 1 : 0;
            // Both outcomes restart the cooldown: a refusal with factor 1, an attack with 0.2.
            EXPECT_GT(player.mCombat_CooldownMS, 0);
        }
        EXPECT_EQ(attacks, c.arrows ? TRIES : 0);
        EXPECT_NEAR(lines / double(TRIES), c.lineShare, 0.04);
        // At one arrow a request at most, 1000 requests cannot use up 5000, so the difference is
        // the number spent.
        const double spent = c.arrows ? double(5000 - player.mInventory->getQuantity(&arrows)) / TRIES : 0;
        EXPECT_NEAR(spent, c.arrowShare, 0.04);
    }
}

// With the player at the origin and the target at {3, 4}, the distance is 5 and the direction
// comes out normalised as {3/5, 4/5} = {0.6, 0.8}.
TEST_F(Request, AnAIDrivenAttackAimsAtItsTargetAndWaitsAFifthOfACooldown) {
    cEntity target;
    target.mIsActive = true;
    target.mPosition = {3, 4};
    struct Case {
        bool arrows;
        bool attacks;
        float cooldownFactor;
    };
    for (const Case& c : {Case{true, true, 0.2f}, Case{false, false, 1}}) {
        SCOPED_TRACE(c.arrows);
        fresh();
        holdBow(c.arrows);
        EXPECT_EQ(cCombatManager::combat_PlayerRequestShoot_FromAI(&player, &target), c.attacks);
        // The player character waits on the enemies' base cooldown when the AI drives it: a fifth
        // of it after an attack, all of it after a refusal for want of arrows.
        EXPECT_FLOAT_EQ(player.mCombat_CooldownMS, cGameSettings::COMBAT_COOLDOWNBASE_ENEMY * c.cooldownFactor);
        if (c.attacks) {
            EXPECT_FLOAT_EQ(player.mAI_AttackDirection.x, 0.6f);
            EXPECT_FLOAT_EQ(player.mAI_AttackDirection.y, 0.8f);
        }
    }
}
