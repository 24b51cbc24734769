// Creature members' own statistics and the soul-binding of worn items.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "combat/cFormulaManagerBH.h"
#include "core/cGameSettings.h"
#include "core/cGameTimer.h"
#include "core/cUtil.h"
#include "entities/cCreatureParty.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "entities/cPlayerData.h"
#include "entities/cSoulBindData.h"
#include "items/DBItem.h"
#include "items/cItemData.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"
#include "platform/Time.h"

namespace {

// Makes a creature that is not linked to an entity, so its health is the one stored in the record.
// The body is only borrowed and must outlive the result.
cCreatureParty stored(cEntityData* body, int level, int genetics) {
    cCreatureParty c(nullptr);
    c.mEntityData = body;
    c.mLevel = level;
    c.mCombatPower_FromGenetics = genetics;
    return c;
}

} // namespace

TEST(CreatureMemberTest, RecalculationTotalsCombatPowerAfterHealth) {
    cEntityData body;
    body.mLevel = 10;
    cCreatureParty c = stored(&body, 4, 7);
    // Far above any maximum, so the recalculation cuts it down and the stored health can then be
    // read as the maximum.
    c.mStatHP_Stored = 1e9f;
    c.recalcAsCreature();
    // Body level 10, creature level 4 and genetics 7 add up to 21.
    EXPECT_EQ(c.mCombatPower_CalculatedTotal, 21);
    // The first recalculation's health saw a total of 0; the second sees 21.
    const float first = c.mStatHP_Stored;
    // The health has to be raised again, because a recalculation only lowers it. Without this the
    // second, higher maximum would not show and the difference would be 0.
    c.mStatHP_Stored = 1e9f;
    c.recalcAsCreature();
    // Health is worked out before the total is updated, so a change in combat power reaches the
    // maximum one recalculation later. Here that is 21 * 1.4 * 1.6 = 47.04 more health.
    EXPECT_NEAR(c.mStatHP_Stored - first, 21 * 1.4f * 1.6f, 0.01f);
    EXPECT_FLOAT_EQ(c.mEXPTNL, 30 + 4 * 4 * 20);
}

TEST(CreatureMemberTest, StoredHealthIsOnlyLoweredToTheNewMaximum) {
    cEntityData body;
    cCreatureParty c = stored(&body, 1, 0);
    // The attributes are set before the maximum is calculated, so the expected value and the
    // recalculation start from the same numbers.
    c.attribute_ResetToEmpty_ForLoading();
    const float max = cFormulaManagerBH::calcTHP_CreatureParty(&c);
    struct Case {
        float before, after;
    };
    // The case that reaches the maximum comes first, because each recalculation also updates the
    // combat power that the next maximum is based on. The other two show that missing health is
    // not refilled and that 0 stays 0.
    for (Case k : {Case{max + 500, max}, Case{max - 1, max - 1}, Case{0, 0}}) {
        c.mStatHP_Stored = k.before;
        c.recalcAsCreature();
        EXPECT_FLOAT_EQ(c.mStatHP_Stored, k.after) << k.before;
    }
}

TEST(CreatureMemberTest, ALiveCreatureTakesTheMaximumOnItsEntity) {
    cEntityData body;
    cEntity e;
    cCreatureParty c = stored(&body, 2, 3);
    c.mLinkedEntity = &e;
    e.mStatHP_ = 1e9f;
    c.mStatHP_Stored = 5;
    // Calculated before the recalculation, while the combat power total is still the one its
    // health step will use. Afterwards the result could be higher.
    const float want = cFormulaManagerBH::calcTHP_CreatureParty(&c);
    c.recalcAsCreature();
    EXPECT_FLOAT_EQ(e.mStatTHP, want);
    EXPECT_FLOAT_EQ(e.mStatHP_, e.mStatTHP);
    EXPECT_FLOAT_EQ(c.mStatHP_Stored, 5) << "the stored health belongs to the record without an entity";
}

TEST(CreatureMemberTest, ResetForLoadingForgetsLeaderNameAndAttributes) {
    cEntity leader;
    cCreatureParty c(nullptr);
    EXPECT_FLOAT_EQ(c.mLoyalty, 0.3f);
    c.mCreatureParty_BelongToPartyLeader = &leader;
    c.mName = "RATTY";
    c.mSpecialPower_IsActive = true;
    c.mAttribute_ManuallyAdded[0] = 90;
    c.resetToEmpty_ForLoading();
    EXPECT_EQ(c.mCreatureParty_BelongToPartyLeader, nullptr);
    EXPECT_TRUE(c.mName.empty());
    EXPECT_FALSE(c.mSpecialPower_IsActive);
    // Attributes return to their new-game value, not to zero.
    EXPECT_EQ(c.mAttribute_ManuallyAdded[0], cGameSettings::ATTRIBUTE_NEWGAMEVAL[0]);
    c.mLevel = 2;
    c.attribute_RecalcPointsLeft();
    // At level 2 this comes to 10 points: 5 for each level, while the two 25s cancel out because
    // the attributes are at their new-game values.
    EXPECT_EQ(c.mAttribute_PointsToSpend, 2 * 5 + 25 - 25);
}

namespace {

// A player with one soul-bound book kind worn or not.
class SoulBindTest : public ::testing::Test {
protected:
    void SetUp() override {
        DBItem::resetAllForTest();
        // The book must be soul-binding before the player data is built, since the record for it
        // is expected right after construction.
        book.setSoulBindActive(2.0f, nullptr);
        data = std::make_unique<cPlayerData>(&hero);
        hero.mPlayerData = data.get();
        ASSERT_EQ(data->mSoulBindData.size(), 1u);
        bind = data->mSoulBindData[0].get();
    }
    void TearDown() override {
        // The hero only borrows the player data, which is destroyed before the hero, so the
        // pointer is cleared first.
        hero.mPlayerData = nullptr;
        DBItem::resetAllForTest();
        // The pause test sets this static multiplier to 0. Left there, it would stop progress in
        // later tests.
        cGameTimer::mTimerMult_Player = 1;
    }
    // One 5-second tick's gain at ITL 5 (bonus 1.05).
    static float tickGain() { return pf::Time::fixedDeltaTime() * 0.24f * 2.0f * 1.05f; }

    // Members are destroyed in reverse order, so the book and the hero outlive the player data
    // that refers to them.
    cItemData book;
    cEntity hero;
    std::unique_ptr<cPlayerData> data;
    cSoulBindData* bind = nullptr;
};

} // namespace

TEST_F(SoulBindTest, ProgressGrowsOnlyWhileWornAndUnpaused) {
    EXPECT_EQ(bind->mLinkedItemData, &book);
    bind->mCurrentlyHasThisEquipped = true;
    bind->update_Every5S();
    EXPECT_NEAR(bind->mProgress, tickGain(), 1e-6f);
    bind->mCurrentlyHasThisEquipped = false;
    bind->update_Every5S();
    EXPECT_NEAR(bind->mProgress, tickGain(), 1e-6f) << "taken off: no progress";
    bind->mCurrentlyHasThisEquipped = true;
    cGameTimer::mTimerMult_Player = 0;
    bind->update_Every5S();
    EXPECT_NEAR(bind->mProgress, tickGain(), 1e-6f) << "paused: no progress";
    cGameTimer::mTimerMult_Player = 1;
    bind->update_Every5S();
    EXPECT_NEAR(bind->mProgress, 2 * tickGain(), 1e-6f) << "worn again: it goes on from where it stopped";
}

TEST_F(SoulBindTest, FullProgressRewardsOnceAndThenStops) {
    bind->mCurrentlyHasThisEquipped = true;
    // Half a tick short of full, so a single update is enough to pass 1 and give the reward.
    bind->mProgress = 1 - tickGain() / 2;
    bind->update_Every5S();
    EXPECT_TRUE(bind->mHasGivenReward);
    const float at = bind->mProgress;
    bind->update_Every5S();
    EXPECT_FLOAT_EQ(bind->mProgress, at);
    bind->resetForNewGame();
    EXPECT_FALSE(bind->mHasGivenReward);
    EXPECT_FLOAT_EQ(bind->mProgress, 0);
}

TEST_F(SoulBindTest, TheFiveSecondStepOfThePlayerAdvancesIt) {
    bind->mCurrentlyHasThisEquipped = true;
    // The player's update advances soul-binding only in a step where the shared five-second flag
    // is set, so the flag is switched by hand here.
    cUtil::mUniversalTimeLeft_FIXED_UPDATE_ActiveThisFrame[cUtil::mUniversalTimeLeft_5000ms] = false;
    data->update_Fixed(0.02f);
    EXPECT_FLOAT_EQ(bind->mProgress, 0);
    cUtil::mUniversalTimeLeft_FIXED_UPDATE_ActiveThisFrame[cUtil::mUniversalTimeLeft_5000ms] = true;
    data->update_Fixed(0.02f);
    // The flag is static and is cleared again so that later tests do not start inside an active
    // step.
    cUtil::mUniversalTimeLeft_FIXED_UPDATE_ActiveThisFrame[cUtil::mUniversalTimeLeft_5000ms] = false;
    EXPECT_GT(bind->mProgress, 0);
}

TEST_F(SoulBindTest, SaveFormRoundTripsAndAShortRecordChangesNothing) {
    bind->mProgress = 0.625f;
    bind->mHasGivenReward = true;
    pf::BinaryWriter w;
    bind->toSaveString(w);
    // Four bytes for the progress and one for the reward flag.
    ASSERT_EQ(w.size(), 5u);
    cSoulBindData back(data.get(), &book);
    pf::BinaryReader r(w.bytes());
    ASSERT_TRUE(back.parseFromString(r));
    EXPECT_FLOAT_EQ(back.mProgress, 0.625f);
    EXPECT_TRUE(back.mHasGivenReward);
    // Each shorter length from 0 to 4 bytes must be refused. At 4 the progress is complete and
    // only the flag is missing, yet the record keeps its 0.25, so nothing may be stored until both
    // values have been read.
    for (size_t cut = 0; cut < w.size(); ++cut) {
        std::vector<uint8_t> part(w.bytes().begin(), w.bytes().begin() + static_cast<long>(cut));
        pf::BinaryReader pr(part);
        cSoulBindData fresh(data.get(), &book);
        fresh.mProgress = 0.25f;
        EXPECT_FALSE(fresh.parseFromString(pr)) << cut;
        EXPECT_FLOAT_EQ(fresh.mProgress, 0.25f) << cut;
    }
}

TEST_F(SoulBindTest, ThePlayersRecordsRoundTripAndOlderOrDamagedPartsChangeNothing) {
    bind->mProgress = 0.5f;
    bind->mHasGivenReward = true;
    pf::BinaryWriter w;
    data->soulBind_ToSaveString(w);
    // One byte for the leading flag, four for the number of records and five for the single record
    // make 10.
    EXPECT_EQ(w.size(), 1u + 4u + 5u);
    // Cleared so that the values checked below can only come from the saved bytes.
    bind->resetForNewGame();
    {
        pf::BinaryReader r(w.bytes());
        ASSERT_TRUE(data->soulBind_ParseFromSaveString(r, 18));
        EXPECT_EQ(r.remaining(), 0u);
        EXPECT_FLOAT_EQ(bind->mProgress, 0.5f);
        EXPECT_TRUE(bind->mHasGivenReward);
    }
    {
        // Before version 16 the block has no records and reads nothing.
        bind->resetForNewGame();
        pf::BinaryReader r(w.bytes());
        ASSERT_TRUE(data->soulBind_ParseFromSaveString(r, 15));
        // The position must stay at 0, because in an older save these bytes belong to whatever
        // follows.
        EXPECT_EQ(r.position(), 0u);
        EXPECT_FLOAT_EQ(bind->mProgress, 0);
    }
    {
        // A save from a build with two soul-bound kinds: the second record is read and dropped.
        pf::BinaryWriter two;
        two.writeBool(true);
        two.writeInt32(2);
        two.writeFloat(0.25f);
        two.writeBool(false);
        two.writeFloat(0.75f);
        two.writeBool(true);
        two.writeInt32(99); // what follows in the save
        pf::BinaryReader r(two.bytes());
        ASSERT_TRUE(data->soulBind_ParseFromSaveString(r, 18));
        EXPECT_FLOAT_EQ(bind->mProgress, 0.25f);
        // Reading 99 shows that the unused second record was skipped in full. Had its five bytes
        // been left, everything after it in the save would be read from the wrong place.
        EXPECT_EQ(r.readInt32(), 99);
    }
    for (size_t cut = 0; cut < w.size(); ++cut) {
        // Set anew for each length to a value other than the saved 0.5, so even a partly applied
        // record would show.
        bind->mProgress = 0.125f;
        std::vector<uint8_t> part(w.bytes().begin(), w.bytes().begin() + static_cast<long>(cut));
        pf::BinaryReader r(part);
        EXPECT_FALSE(data->soulBind_ParseFromSaveString(r, 18)) << cut;
        EXPECT_FLOAT_EQ(bind->mProgress, 0.125f) << cut;
    }
    pf::BinaryWriter huge;
    huge.writeBool(true);
    // The count claims 2147483647 records and none follow. At five bytes each that is more than a
    // 32-bit size can hold, so the count cannot be relied on before the records are read.
    huge.writeInt32(0x7fffffff);
    pf::BinaryReader r(huge.bytes());
    EXPECT_FALSE(data->soulBind_ParseFromSaveString(r, 18));
}
