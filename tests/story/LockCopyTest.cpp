// A copied lock is a new record with its own chain: what happens to one chain never reaches the other.
#include <gtest/gtest.h>

#include <memory>

#include "story/cLock.h"

namespace {

TEST(LockCopy, CopiesEveryFieldAndSharesTheAction) {
    cLock* child = cLock::cr_Attribute_DEX(12, nullptr);
    cLock* src = cLock::cr_PlayerLevel(20, nullptr, child, "Gate", "Twenty...");
    src->mIndexInDatabase = 7;
    src->mRequirementFloat1 = 1.5f;
    src->mRequirementFloat2 = 2.5f;
    src->mAlwaysCheckLock_IsUnlockedStoredElsewhereInGame = true;
    src->mPermanentlyUnlockedWhenFirstUnlocked = false;
    src->mIsLocked = false;
    src->mActionWhenUnlocked = std::shared_ptr<cAction>(reinterpret_cast<cAction*>(0x10), [](cAction*) {});

    const cLock copy(*src);
    EXPECT_EQ(copy.mIndexInDatabase, 7);
    EXPECT_EQ(copy.mName, "Gate");
    EXPECT_EQ(copy.mDescription_, "Twenty...");
    EXPECT_EQ(copy.mLockType, cLock::LOCKTYPE_PLAYER_LEVEL);
    EXPECT_EQ(copy.mRequirementInt1, 20);
    EXPECT_EQ(copy.mRequirementInt2, 0);
    EXPECT_EQ(copy.mRequirementFloat1, 1.5f);
    EXPECT_EQ(copy.mRequirementFloat2, 2.5f);
    EXPECT_TRUE(copy.mAlwaysCheckLock_IsUnlockedStoredElsewhereInGame);
    EXPECT_FALSE(copy.mPermanentlyUnlockedWhenFirstUnlocked);
    EXPECT_FALSE(copy.mIsLocked);
    EXPECT_EQ(copy.mActionWhenUnlocked.get(), src->mActionWhenUnlocked.get()) << "the action is shared";
    ASSERT_NE(copy.mChildLock, nullptr);
    EXPECT_NE(copy.mChildLock, child);
    EXPECT_EQ(copy.mChildLock->mLockType, cLock::LOCKTYPE_ATTRIBUTE_REQUIREMENT);
    EXPECT_EQ(copy.mChildLock->mRequirementInt1, 1);
    EXPECT_EQ(copy.mChildLock->mRequirementInt2, 12);
}

TEST(LockCopy, ChainsAreIndependentAtEveryDepth) {
    for (int depth : {1, 2, 3}) {
        SCOPED_TRACE(depth);
        cLock* top = cLock::cr_WaitGeneric();
        for (int d = 1; d < depth; d++)
            top = cLock::cr_AbilityCoinCost(d, top);
        cLock copy(*top);
        // Opening the copy's whole chain leaves every original lock closed.
        copy.setAll___UNLocked();
        int seen = 0;
        for (const cLock *o = top, *c = &copy; o || c; o = o->mChildLock, c = c->mChildLock, seen++) {
            ASSERT_TRUE(o && c) << "both chains have the same length";
            EXPECT_NE(o, c);
            EXPECT_TRUE(o->mIsLocked);
            EXPECT_FALSE(c->mIsLocked);
        }
        EXPECT_EQ(seen, depth);
        // And the other way round: closing the original again does not reach a copy of a copy.
        cLock second(copy);
        top->setAll___UNLocked();
        copy.setAllLocked();
        for (const cLock* c = &second; c; c = c->mChildLock)
            EXPECT_FALSE(c->mIsLocked);
    }
}

} // namespace
