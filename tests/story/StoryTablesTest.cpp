/*
 * These tests drive the switch, lock and quest tables through their static functions: cr appends a
 * row and getSafe reads it back by position, with null for an index that has no row. The lock
 * builders are checked on the fields they fill and on the child they link to. The two new-game
 * tests change a row by hand first, so the reset has something to undo.
 */
#include <gtest/gtest.h>

#include "story/DBLock.h"
#include "story/DBQuest.h"
#include "story/DBSwitch.h"
#include "story/cLock.h"
#include "core/cGameSettings.h"

TEST(SwitchTable, SafeGettersRefuseBadIndexesAndSwitchZero) {
    cSwitchData* s0 = DBSwitch::cr();
    cSwitchData* s1 = DBSwitch::cr();
    struct Case {
        int index;
        cSwitchData* safe;
        cSwitchData* mustNotBe0;
    };
    // Two rows exist, so -1 and 2 fall just outside on either side. Row 0 is real, and only the
    // stricter getter hides it.
    for (Case c : {Case{-1, nullptr, nullptr}, Case{0, s0, nullptr}, Case{1, s1, s1}, Case{2, nullptr, nullptr}}) {
        EXPECT_EQ(DBSwitch::getSafe(c.index), c.safe) << c.index;
        EXPECT_EQ(DBSwitch::getSafe_MustNotBe0(c.index), c.mustNotBe0) << c.index;
    }
    EXPECT_EQ(DBSwitch::getSafe_LevelTemporary(0), nullptr);
    cSwitchData* t0 = DBSwitch::cr_LevelTemporary();
    EXPECT_EQ(DBSwitch::getSafe_LevelTemporary(0), t0);
    EXPECT_EQ(DBSwitch::getSafe_LevelTemporary(1), nullptr);
}

TEST(SwitchTable, NewGameResetTurnsEverySwitchOff) {
    DBSwitch table;
    DBSwitch::cr()->mIsActive = true;
    DBSwitch::cr_LevelTemporary()->mIsActive = true;
    table.resetToEmpty_ForNewGame();
    EXPECT_FALSE(DBSwitch::getSafe(0)->mIsActive);
    EXPECT_FALSE(DBSwitch::getSafe_LevelTemporary(0)->mIsActive);
}

TEST(Locks, BuildersSetTypeRequirementAndChain) {
    cLock* coins = cLock::cr_AbilityCoinCost(3, nullptr);
    cLock* wis = cLock::cr_Attribute_WIS(12, coins);
    // The chain is built from its innermost lock outwards, because each builder takes a finished
    // child: lvl leads to wis, and wis to coins.
    cLock* lvl = cLock::cr_PlayerLevel(5, nullptr, wis, "n", "d");
    EXPECT_EQ(coins->mLockType, 7);
    EXPECT_EQ(coins->mRequirementInt1, 3);
    EXPECT_EQ(wis->mLockType, 8);
    // An attribute lock keeps the attribute in the first integer and the amount in the second,
    // whereas the coin lock keeps its amount in the first.
    EXPECT_EQ(wis->mRequirementInt1, cGameSettings::ATTRIBUTE_WIS);
    EXPECT_EQ(wis->mRequirementInt2, 12);
    EXPECT_EQ(wis->mChildLock, coins);
    EXPECT_EQ(lvl->mLockType, 1);
    EXPECT_EQ(lvl->mChildLock, wis);
    EXPECT_TRUE(lvl->mIsLocked);
}

TEST(LockTable, NewGameResetLocksEveryRowAgain) {
    DBLock table;
    DBLock::cr()->mIsLocked = false;
    table.resetToEmpty_ForNewGame();
    EXPECT_TRUE(DBLock::getSafe(0)->mIsLocked);
    EXPECT_EQ(DBLock::getSafe(1), nullptr);
}

TEST(QuestTable, NameOfAMissingRowIsTheNullText) {
    cQuestData* q = nullptr;
    DBQuest::cr(nullptr, q, "q", "", nullptr, false);
    EXPECT_NE(DBQuest::getSafe(0), nullptr);
    for (int index : {-1, 1, 80, 150})
        EXPECT_EQ(DBQuest::getNameSafe(index), "Null Quest") << index;
    EXPECT_EQ(DBQuest::getNameSafe(0), DBQuest::getSafe(0)->getName());
}
