// The lock road: every kind in both modes and states, the all-or-nothing two-pass request with its reasons,
// the lock table and its save block, and the doors that share a table lock.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../items/ItemsFixture.h"
#include "content/DBElementBH.h"
#include "content/DBItemBH.h"
#include "content/DBLockBH.h"
#include "core/cGameSettings.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"
#include "story/DBLock.h"
#include "story/cLock.h"
#include "text/cLanguage.h"
#include "world/cMapObjectPlaceholder.h"

namespace {
using GC = cGameChanger;
using I = DBItemBH;

// Gives a test a hero with player data, loaded item rows and a red key to count, so lock requests
// run against real rows. The item tables are static and outlive a fixture, so they are reset both
// before and after a test; otherwise rows from one test would leak into the next.
class LockRequest : public ::testing::Test {
protected:
    std::unique_ptr<itemsfixture::ItemWorld> world;
    DBElementBH elements;
    std::unique_ptr<DBItemBH> items;
    itemsfixture::RecordingActionManager actions;
    cEntity* hero = nullptr;
    cPlayerData* p = nullptr;
    cItemData* key = nullptr;

    // The order matters. The static tables are cleared before anything is built, and key is read
    // after loadDatabase because it copies a static row pointer. The cheat flag is a global too,
    // so it is set explicitly instead of trusting what an earlier test left behind.
    void SetUp() override {
        DBItem::resetAllForTest();
        DBItemBH::resetAllForTest();
        world = std::make_unique<itemsfixture::ItemWorld>();
        elements.loadDatabase();
        items = std::make_unique<DBItemBH>();
        items->loadDatabase();
        hero = &world->hero;
        p = hero->mPlayerData;
        key = I::rQuestItem_HouseOfRyKey_Red;
        cGameSettings::CHEAT_IMMORTAL = false;
    }
    // The item table goes before the world and the static reset comes last, so the next SetUp
    // starts without rows.
    void TearDown() override {
        items.reset();
        world.reset();
        DBItem::resetAllForTest();
        DBItemBH::resetAllForTest();
    }
    // Counts the hero's own inventory and leaves the bank out, which the bank key test depends on.
    int64_t carried(const cItemData* d) const { return hero->mInventory->getQuantity(d); }
};

// One requirement kind: the lock, and how to make the player meet it or not.
struct Kind {
    const char* name;
    std::function<cLock*()> make;
    // With true it puts the player exactly on the requirement, with false one below it: level 5
    // against 4, or 2 keys against 1. A comparison that is off by one therefore shows up. The
    // kinds that cannot pass ignore the flag.
    std::function<void(cEntity*, bool)> meet;
    // Kinds that only another rule opens never pass.
    bool canPass = true;
};

// The table holds functions instead of finished locks because a request can open a lock, so a
// round needs a fresh one. The lambdas also read the static item and skill rows when they run,
// after the fixture has loaded the tables.
std::vector<Kind> kinds() {
    return {
        {"level", [] { return cLock::cr_PlayerLevel(5, nullptr, nullptr, "", ""); },
         [](cEntity* e, bool met) { e->mPlayerData->mLevel = met ? 5 : 4; }},
        {"item", [] { return cLock::cr_ItemReq(I::rQuestItem_HouseOfRyKey_Red, 2, "", "", nullptr); },
         [](cEntity* e, bool met) {
             e->mInventory->addItem(I::rQuestItem_HouseOfRyKey_Red, met ? 2 : 1, false, false);
         }},
        {"skill", [] { return cLock::cr_SkillReq(DBSkillBH::rCraft_Mining, 3, nullptr); },
         [](cEntity* e, bool met) { e->mPlayerData->skill_Get(DBSkillBH::rCraft_Mining)->mLevel = met ? 3 : 2; }},
        {"coins", [] { return cLock::cr_AbilityCoinCost(2, nullptr); },
         [](cEntity* e, bool met) { e->mPlayerData->mAbilityCoins_ = met ? 2 : 1; }},
        {"attribute", [] { return cLock::cr_Attribute_ITL(7, nullptr); },
         [](cEntity* e, bool met) { e->mPlayerData->mAttribute_Total[cGameSettings::ATTRIBUTE_ITL] = met ? 7 : 6; }},
        {"quest wait", [] { return cLock::cr_Quest_WaitForUnlock(nullptr); }, [](cEntity*, bool) {}, false},
        {"craft experiment", [] { return cLock::cr_CraftExperiment(); }, [](cEntity*, bool) {}, false},
        {"generic wait", [] { return cLock::cr_WaitGeneric(); }, [](cEntity*, bool) {}, false},
    };
}

// Runs 8 kinds, met and unmet, checking and unlocking, in 3 states: 96 rounds, each with its own
// new lock. The expected values are worked out from the loop variables, so a new kind needs just a
// row in kinds().
TEST_F(LockRequest, EveryKindInBothModesAndStates) {
    for (const Kind& k : kinds()) {
        for (bool met : {false, true}) {
            for (bool checking : {true, false}) {
                for (int state : {0, 1, 2}) { // 0 locked, 1 open, 2 open but always evaluated
                    SCOPED_TRACE(std::string(k.name) + (met ? " met" : " unmet") +
                                 (checking ? " checking" : " unlocking") + " state " + std::to_string(state));
                    // Meeting the item kind adds keys on top of those already carried. Without
                    // this reset the second unmet round would hold 1 + 1 = 2 keys and pass by
                    // mistake.
                    hero->mInventory->resetToEmpty_ForLoading();
                    k.meet(hero, met);
                    cLock* l = k.make();
                    l->mIsLocked = state == 0;
                    // State 2 has mIsLocked false like state 1, and this flag alone makes the
                    // request evaluate the requirement again.
                    l->mAlwaysCheckLock_IsUnlockedStoredElsewhereInGame = state == 2;
                    // Both counts are taken after meet has run, because meet itself changes coins
                    // and keys.
                    const int coinsBefore = p->mAbilityCoins_;
                    const int64_t keysBefore = carried(key);
                    const bool passes = met && k.canPass;
                    // A plainly open lock answers true whatever the player has, while states 0 and
                    // 2 follow the requirement. For the level kind at level 4, state 1 gives true
                    // and states 0 and 2 give false.
                    const bool want = state == 1 || passes;
                    EXPECT_EQ(GC::lock_RequestUnlock_ReturnTrueForUnlocked(l, hero, checking, false), want);
                    const bool opens = state == 0 && passes && !checking;
                    // A lock in state 2 starts open and must still read open after a failed
                    // evaluation: the request answers false but does not close it.
                    EXPECT_EQ(l->mIsLocked, state == 0 && !opens);
                    // Coins go only when an evaluated coin lock passes in unlocking mode; item locks take nothing.
                    const bool paid = std::string(k.name) == "coins" && passes && !checking && state != 1;
                    // In the met coin rounds the purse starts at 2. Unlocking brings it to 0 in
                    // states 0 and 2, so an always evaluated coin lock charges again on a passing
                    // request; checking and state 1 leave it at 2.
                    EXPECT_EQ(p->mAbilityCoins_, coinsBefore - (paid ? 2 : 0));
                    EXPECT_EQ(carried(key), keysBefore);
                }
            }
        }
    }
}

// The request without reasons gives every kind the same answer and opens the same locks, and builds no reason
// (the crafting window's match over every recipe row asks it).
TEST_F(LockRequest, TheRequestWithoutReasonsAnswersAndOpensAsTheFullOne) {
    for (const Kind& k : kinds()) {
        for (bool met : {false, true}) {
            SCOPED_TRACE(std::string(k.name) + (met ? " met" : " unmet"));
            hero->mInventory->resetToEmpty_ForLoading();
            k.meet(hero, met);
            // Two equal locks are needed because the first request may open its lock, and the
            // second would then answer from the open state instead of the requirement.
            cLock* quiet = k.make();
            cLock* full = k.make();
            const int coinsBefore = p->mAbilityCoins_;
            const bool answer = GC::lock_RequestUnlock_ReturnTrueForUnlocked_WithoutReasons(quiet, hero);
            // The string is shared by all requests. The full request of an unmet round can leave a
            // reason in it, so this also shows that the quiet request clears old text as well as
            // adding none.
            EXPECT_TRUE(GC::mLock_WorkingErrorString.empty());
            const int coinsQuiet = p->mAbilityCoins_;
            // The quiet request may already have paid, so the purse is refilled before the full
            // one. With 2 coins both go from 2 to 0; without the refill the full request would
            // find 0 and fail.
            p->mAbilityCoins_ = coinsBefore;
            EXPECT_EQ(GC::lock_RequestUnlock_ReturnTrueForUnlocked(full, hero, false, false), answer);
            EXPECT_EQ(quiet->mIsLocked, full->mIsLocked);
            EXPECT_EQ(coinsQuiet, p->mAbilityCoins_);
        }
    }
    // The reasons come back for the next full request.
    cLock* level = cLock::cr_PlayerLevel(10, nullptr, nullptr, "", "");
    p->mLevel = 9;
    EXPECT_FALSE(GC::lock_RequestUnlock_ReturnTrueForUnlocked(level, hero, true, false));
    EXPECT_EQ(GC::mLock_WorkingErrorString, cLanguage::ABILITY_LOCK_CHECKING_ERROR__NOT_HIGH_ENOUGH_LEVEL(10));
}

// The edge inputs: no lock counts as unlocked, a null entity is refused without a reason, and a
// lock type no kind uses stays shut even for a level 50 player.
TEST_F(LockRequest, NoLockAndNoPlayerData) {
    EXPECT_TRUE(GC::lock_RequestUnlock_ReturnTrueForUnlocked(nullptr, hero, false, false));
    cLock* l = cLock::cr_PlayerLevel(1, nullptr, nullptr, "", "");
    EXPECT_FALSE(GC::lock_RequestUnlock_ReturnTrueForUnlocked(l, nullptr, false, false));
    EXPECT_TRUE(GC::mLock_WorkingErrorString.empty()) << "no player data: no level reason";
    cLock* odd = cLock::cr_WaitGeneric();
    odd->mLockType = 99;
    p->mLevel = 50;
    EXPECT_FALSE(GC::lock_RequestUnlock_ReturnTrueForUnlocked(odd, hero, false, false));
    EXPECT_TRUE(GC::mLock_WorkingErrorString.empty());
}

TEST_F(LockRequest, TheTwoPassRequestIsAllOrNothing) {
    // Coins with a level child: enough coins, too low a level.
    cLock* level = cLock::cr_PlayerLevel(10, nullptr, nullptr, "", "");
    cLock* coins = cLock::cr_AbilityCoinCost(3, level);
    // 5 coins cover the cost of 3, so the level child is the sole obstacle. If the request paid
    // while walking the chain, the purse would drop to 2 before the refusal.
    p->mAbilityCoins_ = 5;
    p->mLevel = 9;
    EXPECT_FALSE(GC::lock_RequestUnlock_ReturnTrueForUnlocked(coins, hero, false, false));
    EXPECT_EQ(p->mAbilityCoins_, 5);
    EXPECT_TRUE(coins->mIsLocked);
    EXPECT_EQ(GC::mLock_WorkingErrorString, cLanguage::ABILITY_LOCK_CHECKING_ERROR__NOT_HIGH_ENOUGH_LEVEL(10));
    // The single unlocking pass has no such guard: the coin lock opens and is paid for while the chain fails.
    EXPECT_FALSE(GC::lock_RequestUnlock_ReturnTrueForUnlocked_FASTASPOSSIBLE_DIRTY_NO_CHECKING(coins, hero));
    EXPECT_FALSE(coins->mIsLocked);
    EXPECT_EQ(p->mAbilityCoins_, 2);
    // An open lock answers at once, without its chain or another payment.
    EXPECT_TRUE(GC::lock_RequestUnlock_ReturnTrueForUnlocked(coins, hero, false, false));
    // The player is still at level 9 and the child needs 10, so a walk down the chain would have
    // answered false here.
    EXPECT_TRUE(level->mIsLocked);
    EXPECT_EQ(p->mAbilityCoins_, 2);
}

// The chain is coins, then skill, then attribute, and the texts come out in reverse. The coin
// requirement is met with 1 coin and adds no line. The test relies on the hero starting below
// strength 9 and mining 4.
TEST_F(LockRequest, ReasonsComeDeepestFirstOnTheirOwnLines) {
    cLock* attribute = cLock::cr_Attribute_STR(9, nullptr);
    cLock* skill = cLock::cr_SkillReq(DBSkillBH::rCraft_Mining, 4, attribute);
    cLock* coins = cLock::cr_AbilityCoinCost(1, skill);
    p->mAbilityCoins_ = 1;
    // The starting text shows that this overload appends to the caller's string. A newline
    // separates a reason from text already there; a lone reason in mLock_WorkingErrorString has
    // none in front.
    std::string reasons = "before";
    EXPECT_FALSE(GC::lock_RequestUnlock_ReturnTrueForUnlocked(coins, hero, true, false, reasons));
    EXPECT_EQ(reasons,
              "before\n" + cLanguage::lock_GetLockString(attribute) + "\n" + cLanguage::lock_GetLockString(skill));
    // The skill reason names the skill row and the level: requirement 1 the row, requirement 2 the level.
    EXPECT_EQ(skill->mRequirementInt1, DBSkillBH::rCraft_Mining->mIndexInDatabase);
    EXPECT_EQ(skill->mRequirementInt2, 4);
    EXPECT_NE(cLanguage::lock_GetLockString(skill).find("4 "), std::string::npos);
}

// The second unlocking request finds the lock open and answers before reaching the action, so one
// entry is recorded for two successful requests.
TEST_F(LockRequest, AnUnlockActionRunsOnceWhenTheLockOpens) {
    cLock* l = cLock::cr_PlayerLevel(1, itemsfixture::RecordingActionManager::act(actions.ACT_YES), nullptr, "", "");
    p->mLevel = 1;
    EXPECT_TRUE(GC::lock_RequestUnlock_ReturnTrueForUnlocked(l, hero, true, false));
    EXPECT_TRUE(actions.mSeen.empty()) << "checking runs nothing";
    EXPECT_TRUE(GC::lock_RequestUnlock_ReturnTrueForUnlocked(l, hero, false, false));
    EXPECT_TRUE(GC::lock_RequestUnlock_ReturnTrueForUnlocked(l, hero, false, false));
    EXPECT_EQ(actions.mSeen, std::vector<int>{actions.ACT_YES});
}

class LockTableRows : public LockRequest {
protected:
    std::unique_ptr<DBLockBH> table;
    // The base comes first because the lock rows refer to item rows by their index, so the items
    // must be loaded before the lock table.
    void SetUp() override {
        LockRequest::SetUp();
        DBLock::resetAllForTest();
        table = std::make_unique<DBLockBH>();
        table->loadDatabase();
    }
    // Undoes SetUp in reverse: the lock table goes while the item rows it refers to still exist.
    void TearDown() override {
        table.reset();
        DBLock::resetAllForTest();
        LockRequest::TearDown();
    }
};

TEST_F(LockTableRows, ElevenLocksNamedByIndex) {
    EXPECT_EQ(DBLock::mTotal, 11);
    const cLock* l0 = DBLock::getSafe(0);
    ASSERT_NE(l0, nullptr);
    EXPECT_EQ(l0->mLockType, cLock::LOCKTYPE_PLAYER_LEVEL);
    EXPECT_EQ(l0->mRequirementInt1, 1);
    const cItemData* keys[] = {I::rQuestItem_AshwickSewerKey,         I::rQuestItem_HouseOfRyKey_Red,
                               I::rQuestItem_HouseOfRyKey_Green,      I::rQuestItem_HouseOfRyKey_Blue,
                               I::rQuestItem_CalsTunnelKey,           I::rQuestItem_HalstormCastle_GateKey1,
                               I::rQuestItem_HalstormCastle_GateKey2, I::rQuestItem_HouseOfVazi_CellarKey,
                               I::rQuestItem_BigJohn_HouseKey,        I::rQuestItem_ScornOfHellKey};
    // Row 0 is the level lock, so the key for lock i sits at keys[i - 1]: lock 1 pairs with the
    // sewer key, lock 10 with the last entry. Requirement 1 is the item's index and requirement 2
    // the quantity.
    for (int i = 1; i <= 10; i++) {
        const cLock* l = DBLock::getSafe(i);
        ASSERT_NE(l, nullptr) << i;
        EXPECT_EQ(l->mIndexInDatabase, i);
        EXPECT_EQ(l->mLockType, cLock::LOCKTYPE_ITEM_REQUIREMENT);
        EXPECT_EQ(l->mRequirementInt1, keys[i - 1]->mIndexInDatabase) << i;
        EXPECT_EQ(l->mRequirementInt2, 1);
        EXPECT_TRUE(l->mIsLocked);
        EXPECT_EQ(l->mChildLock, nullptr);
        ASSERT_NE(l->mActionWhenUnlocked, nullptr) << i;
    }
    EXPECT_EQ(DBLock::getSafe(2)->mDescription_, "Red...");
    EXPECT_EQ(DBLock::getSafe(4)->mDescription_, "Blue...");
    EXPECT_TRUE(DBLock::getSafe(1)->mDescription_.empty());
    // 11 is the first index past the table and -1 lies below it; getSafe answers null for both, so
    // callers can pass an index straight from data and test the result.
    for (int bad : {11, 38, 39, -1})
        EXPECT_EQ(DBLock::getSafe(bad), nullptr) << bad;
}

TEST_F(LockTableRows, LockZeroOpensForAnyPlayerAtTheFirstUnlockingRequest) {
    cLock* l0 = DBLock::getSafe(0);
    p->mLevel = 0;
    EXPECT_FALSE(GC::lock_RequestUnlock_ReturnTrueForUnlocked(l0, hero, false, false));
    p->mLevel = 1;
    EXPECT_TRUE(GC::lock_RequestUnlock_ReturnTrueForUnlocked(l0, hero, true, false));
    EXPECT_TRUE(l0->mIsLocked);
    EXPECT_TRUE(GC::lock_RequestUnlock_ReturnTrueForUnlocked(l0, hero, false, false));
    EXPECT_FALSE(l0->mIsLocked);
    p->mLevel = 0;
    EXPECT_TRUE(GC::lock_RequestUnlock_ReturnTrueForUnlocked(l0, hero, false, false)) << "and stays open";
    // The reset closes the existing row in place: l0, fetched before it, still points to the live
    // lock. Doors holding such a pointer stay valid across a new game.
    table->resetToEmpty_ForNewGame();
    EXPECT_TRUE(l0->mIsLocked);
}

TEST_F(LockTableRows, DoorsOfOneColourShareTheirLockAndTakeTheKeyOnce) {
    // Two placed doors naming lock 2, as the map reader gives them their lock.
    cMapObjectPlaceholder outer, inner;
    // Both doors hold the same pointer, not copies, so opening through one is seen through the
    // other.
    outer.mLock = DBLock::getSafe(2);
    inner.mLock = DBLock::getSafe(2);
    EXPECT_FALSE(GC::lock_RequestUnlock_ReturnTrueForUnlocked(outer.mLock, hero, false, false));
    world->give(I::rQuestItem_HouseOfRyKey_Green);
    EXPECT_FALSE(GC::lock_RequestUnlock_ReturnTrueForUnlocked(outer.mLock, hero, false, false));
    // Two red keys are given so that a second payment would be visible. The request itself takes
    // no items; opening the lock runs the row's action, which takes one, so 2 becomes 1 and stays
    // 1 at the inner door.
    world->give(I::rQuestItem_HouseOfRyKey_Red, 2);
    EXPECT_TRUE(GC::lock_RequestUnlock_ReturnTrueForUnlocked(outer.mLock, hero, false, false));
    EXPECT_EQ(carried(I::rQuestItem_HouseOfRyKey_Red), 1);
    EXPECT_FALSE(inner.mLock->mIsLocked) << "the second door of the colour is already open";
    EXPECT_TRUE(GC::lock_RequestUnlock_ReturnTrueForUnlocked(inner.mLock, hero, false, false));
    EXPECT_EQ(carried(I::rQuestItem_HouseOfRyKey_Red), 1);
    EXPECT_EQ(carried(I::rQuestItem_HouseOfRyKey_Green), 1);
    EXPECT_TRUE(DBLock::getSafe(3)->mIsLocked);
}

TEST_F(LockTableRows, TheSewerAndHouseKeysStayAndOnlyCarriedKeysCount) {
    // In the bank the key does nothing.
    ASSERT_NE(p->mInventoryBank, nullptr);
    p->mInventoryBank->addItem(I::rQuestItem_AshwickSewerKey, 1, false, false);
    EXPECT_FALSE(GC::lock_RequestUnlock_ReturnTrueForUnlocked(DBLock::getSafe(1), hero, false, false));
    // Locks 1 and 9 open with a quest action instead of one that takes the key, so the count stays
    // 1. The action index is compared with a freshly built quest action, which avoids a fixed
    // number here.
    for (int lock : {1, 9}) {
        cItemData* k = lock == 1 ? I::rQuestItem_AshwickSewerKey : I::rQuestItem_BigJohn_HouseKey;
        world->give(k);
        EXPECT_TRUE(GC::lock_RequestUnlock_ReturnTrueForUnlocked(DBLock::getSafe(lock), hero, false, false));
        EXPECT_EQ(carried(k), 1) << lock;
        EXPECT_EQ(DBLock::getSafe(lock)->mActionWhenUnlocked->mActionIndex,
                  cAction::crQuest_Set(nullptr, 0, nullptr)->mActionIndex);
    }
}

TEST_F(LockTableRows, SaveBlockRoundTripsAndRefusesMoreFlagsThanLocks) {
    DBLock::getSafe(2)->mIsLocked = false;
    DBLock::getSafe(10)->mIsLocked = false;
    pf::BinaryWriter w;
    DBLockBH::toSaveString(w);
    const std::vector<uint8_t> bytes = w.bytes();
    // The block is a four byte count followed by one byte per lock holding mIsLocked, so false
    // means open.
    ASSERT_EQ(bytes.size(), 4u + 11u);
    // Closes locks 2 and 10 again, so the flags checked below can only come from parsing.
    table->resetToEmpty_ForNewGame();
    {
        pf::BinaryReader r(bytes.data(), bytes.size());
        EXPECT_TRUE(DBLockBH::parseFromSaveString_(r));
    }
    for (int i = 0; i < 11; i++)
        EXPECT_EQ(DBLock::getSafe(i)->mIsLocked, i != 2 && i != 10) << i;
    table->resetToEmpty_ForNewGame();
    // A count above the table fails before any flag is set, even with the bytes there.
    {
        pf::BinaryWriter big;
        // 12 flags for 11 locks, with all 12 bytes present, so the table size is the one reason to
        // refuse. The flags are all false, so any that was applied would show as an open lock.
        big.writeInt32(12);
        for (int i = 0; i < 12; i++)
            big.writeBool(false);
        pf::BinaryReader r(big.bytes().data(), big.bytes().size());
        EXPECT_FALSE(DBLockBH::parseFromSaveString_(r));
        for (int i = 0; i < 11; i++)
            EXPECT_TRUE(DBLock::getSafe(i)->mIsLocked) << i;
    }
    // A count the bytes left cannot hold fails the same way; a negative one too.
    for (int32_t count : {5, -1}) {
        pf::BinaryWriter cut;
        cut.writeInt32(count);
        cut.writeBool(false);
        pf::BinaryReader r(cut.bytes().data(), cut.bytes().size());
        EXPECT_FALSE(DBLockBH::parseFromSaveString_(r)) << count;
        // Lock 0 is the one to look at: the single flag written is false and would open it first
        // if parsing began before the count was checked.
        EXPECT_TRUE(DBLock::getSafe(0)->mIsLocked) << count;
    }
    // Fewer flags than locks set only those; the rest keep the new game's state.
    {
        pf::BinaryWriter few;
        // Two false flags open locks 0 and 1, and lock 2 is the first one left closed. A block
        // with a smaller count than the table is therefore accepted.
        few.writeInt32(2);
        few.writeBool(false);
        few.writeBool(false);
        pf::BinaryReader r(few.bytes().data(), few.bytes().size());
        EXPECT_TRUE(DBLockBH::parseFromSaveString_(r));
        EXPECT_FALSE(DBLock::getSafe(1)->mIsLocked);
        EXPECT_TRUE(DBLock::getSafe(2)->mIsLocked);
    }
}

} // namespace
