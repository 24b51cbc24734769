// The journals: the kill and capture notices and the journals block on a real writer and reader, for old
// and new save versions and damaged blocks.
#include <gtest/gtest.h>

#include "content/DBItemBH.h"
#include "entities/DBEntity.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "items/DBItem.h"
#include "items/cItemData.h"
#include "minigames/fishing/DBFishingArea.h"
#include "minigames/fishing/cFishingGameManager.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "rules/cGameChangerBH.h"
#include "support/LogCapture.h"

namespace {

// Saves the hunting, item and fishing journals to bytes, reads them back under a chosen save
// version, and checks the kill, capture, catch and reward rules that feed them. The fixture builds
// small global tables of three creatures, four item rows, two fishing areas and one fish kind. A
// typical case fills them with play(), takes the bytes from written(), wipes the tables with
// clear() and calls read(), so what is checked afterwards can have come only from the bytes. The
// tables are static and shared between tests, so SetUp rebuilds them and TearDown empties them.
// Several tests patch bytes at fixed offsets, which depend on these table sizes.
class Journals : public ::testing::Test {
protected:
    testsupport::LogCapture mLog;
    // Points at item row 3, which the item table owns; SetUp sets it again for each test.
    cItemData* fishKind = nullptr;

    void SetUp() override {
        DBEntity::mData.clear();
        for (int i = 0; i < 3; i++) {
            DBEntity::mData.push_back(std::make_unique<cEntityData>());
            DBEntity::mData.back()->mIndexInContainer = i;
            // Creature 2 stays out of the hunting journal, so the notices must ignore it, yet it
            // still takes up a record in the saved block.
            DBEntity::mData.back()->mHuntingJournal_IncludedInHuntingJournal = i != 2;
        }
        DBEntity::mTotal = 3;
        // Creature 1 alone has drops. Its record therefore takes 12 bytes, where the other two
        // take 6, and the offsets in the damage tests count on that.
        DBEntity::mData[1]->mDropData.assign(2, cItemDrop{});
        DBItem::resetAllForTest();
        for (int i = 0; i < 4; i++) {
            cItemData* row = nullptr;
            DBItem::cr(row, "", cItemData::BASETYPE_CRAFTBUFF, nullptr, 0.5f, 10, nullptr, "row" + std::to_string(i),
                       std::nullopt, nullptr, nullptr, nullptr, 0, false);
            if (i == 3) fishKind = row;
        }
        fishKind->mFishingData = std::make_unique<cItemData_FishingData>(fishKind);
        cFishingGameManager::mFishingJournal_TotalFish_ItemDataArray = {fishKind};
        DBFishingArea::resetAllForTest();
        DBFishingArea::cr();
        DBFishingArea::cr();
    }
    void TearDown() override {
        // The list holds plain pointers to item rows, so it is emptied before the rows themselves
        // are reset.
        cFishingGameManager::mFishingJournal_TotalFish_ItemDataArray.clear();
        DBFishingArea::resetAllForTest();
        DBItem::resetAllForTest();
        DBEntity::mData.clear();
        DBEntity::mTotal = 0;
    }
    static cEntityData* body(int i) { return DBEntity::getSafe(i); }
    // Every field of the journals set to a recognisable value.
    void play() {
        body(0)->mHuntingJournal_NumberKilled = 7;
        body(1)->mHuntingJournal_HasBeenCaptured = true;
        body(1)->mDropData[1].mHuntingJournal_HasBeenFound = true;
        DBItem::getSafe(2)->mCurrentGame_HasFoundOne = true;
        DBFishingArea::getSafe(1)->mHasCaughtFishHere = true;
        fishKind->mFishingData->mNumberCaught = 4;
        fishKind->mFishingData->mLargestFoundCM = 31.5f;
        fishKind->mFishingData->mHasCaughtHugeOne = true;
    }
    // Takes back everything play() sets. Without it a reader that did nothing would still pass,
    // because the old values would remain in the tables.
    void clear() {
        for (auto& d : DBEntity::mData) {
            d->resetToEmpty_ForNewGame();
            for (auto& drop : d->mDropData)
                drop.resetToEmpty_ForNewGame();
        }
        for (int i = 0; i < DBItem::mTotal; i++)
            DBItem::getSafe(i)->mCurrentGame_HasFoundOne = false;
        for (int i = 0; i < DBFishingArea::mTotal; i++)
            DBFishingArea::getSafe(i)->mHasCaughtFishHere = false;
        fishKind->mFishingData->resetForNewGame_();
    }
    static std::vector<uint8_t> written() {
        pf::BinaryWriter w;
        cGameChangerBH::toSaveString_Journals(w);
        return w.bytes();
    }
    // The block starts directly with the creature count and carries no version of its own, so the
    // caller has to say which layout the bytes follow.
    static bool read(const std::vector<uint8_t>& bytes, int version) {
        pf::BinaryReader r(bytes);
        return cGameChangerBH::parseFromSaveString_Journals(r, version);
    }
};

TEST_F(Journals, TheBlockRoundTripsEveryJournal) {
    play();
    const auto bytes = written();
    clear();
    ASSERT_TRUE(read(bytes, 20));
    EXPECT_EQ(body(0)->mHuntingJournal_NumberKilled, 7);
    EXPECT_TRUE(body(1)->mHuntingJournal_HasBeenCaptured);
    // The neighbours of the set flags are checked too, which catches flags that come back shifted
    // by one or all set.
    EXPECT_FALSE(body(1)->mDropData[0].mHuntingJournal_HasBeenFound);
    EXPECT_TRUE(body(1)->mDropData[1].mHuntingJournal_HasBeenFound);
    EXPECT_TRUE(DBItem::getSafe(2)->mCurrentGame_HasFoundOne);
    EXPECT_FALSE(DBItem::getSafe(1)->mCurrentGame_HasFoundOne);
    EXPECT_TRUE(DBFishingArea::getSafe(1)->mHasCaughtFishHere);
    EXPECT_EQ(fishKind->mFishingData->mNumberCaught, 4);
    EXPECT_FLOAT_EQ(fishKind->mFishingData->mLargestFoundCM, 31.5f);
    EXPECT_TRUE(fishKind->mFishingData->mHasCaughtHugeOne);
}

// Files written while the fishing journal listed no kinds carry no fish records; they load with the fish
// journal as a new game leaves it.
TEST_F(Journals, ABlockWithoutFishKindsLoadsUnderAFullList) {
    play();
    // With the list empty the writer stores a fish count of 0. The list is filled again before
    // reading, so a count shorter than the table has to be accepted.
    cFishingGameManager::mFishingJournal_TotalFish_ItemDataArray.clear();
    const auto bytes = written();
    cFishingGameManager::mFishingJournal_TotalFish_ItemDataArray = {fishKind};
    clear();
    ASSERT_TRUE(read(bytes, 18));
    EXPECT_EQ(body(0)->mHuntingJournal_NumberKilled, 7);
    EXPECT_TRUE(DBFishingArea::getSafe(1)->mHasCaughtFishHere);
    EXPECT_EQ(fishKind->mFishingData->mNumberCaught, 0);
    EXPECT_FALSE(fishKind->mFishingData->mHasCaughtHugeOne);
}

// A version 12 block has no drop flags after each creature's kills.
TEST_F(Journals, AnOldSaveHasNoDropFlagsAndTheDropsKeepTheirResetState) {
    pf::BinaryWriter w;
    w.writeInt32(3);
    for (int i = 0; i < 3; i++) {
        w.writeBool(i == 1);
        // The kills are 0, 10 and 20. If the reader looked for a drop marker after them, it would
        // take the next creature's captured flag instead and every later value would shift.
        w.writeInt32(10 * i);
    }
    // Zero item flags, zero fishing areas and zero fish kinds: empty lists are valid and leave
    // their tables alone.
    w.writeInt32(0);
    w.writeInt32(0);
    w.writeInt32(0);
    ASSERT_TRUE(read(w.bytes(), 12));
    EXPECT_EQ(body(2)->mHuntingJournal_NumberKilled, 20);
    EXPECT_TRUE(body(1)->mHuntingJournal_HasBeenCaptured);
    EXPECT_FALSE(body(1)->mDropData[1].mHuntingJournal_HasBeenFound);
}

TEST_F(Journals, FlagsBeyondTheTablesAreReadAndDropped) {
    play();
    // A save from a build with more item rows and a longer drop list than this one.
    pf::BinaryWriter w;
    // Two creatures against a table of three: a shorter creature list loads as well.
    w.writeInt32(2);
    w.writeBool(false);
    w.writeInt32(1);
    w.writeBool(false);
    w.writeBool(true);
    w.writeInt32(1);
    w.writeBool(true);
    // Four drop flags for a creature with two drops. The last two must still be consumed, or the
    // item count after them would be read from the wrong place.
    w.writeInt32(4);
    for (bool f : {true, false, true, true})
        w.writeBool(f);
    // Six item flags for four rows: flags 0 to 3 land in the table, while 4 and 5, both true, have
    // no row to go to.
    w.writeInt32(6);
    for (bool f : {false, true, false, false, true, true})
        w.writeBool(f);
    w.writeInt32(0);
    w.writeInt32(0);
    clear();
    ASSERT_TRUE(read(w.bytes(), 20));
    EXPECT_TRUE(body(1)->mDropData[0].mHuntingJournal_HasBeenFound);
    EXPECT_TRUE(DBItem::getSafe(1)->mCurrentGame_HasFoundOne);
    EXPECT_FALSE(DBItem::getSafe(3)->mCurrentGame_HasFoundOne);
}

TEST_F(Journals, ADamagedBlockFailsWithALineAndNoCrash) {
    play();
    const auto good = written();
    std::vector<std::vector<uint8_t>> bad;
    // The cuts leave nothing at all, part of the creature count, creature 0 without its drop
    // marker, a block ending inside the creature list, and a block lacking just its last byte.
    for (size_t cut : {size_t(0), size_t(3), size_t(9), good.size() / 2, good.size() - 1})
        bad.emplace_back(good.begin(), good.begin() + long(cut));
    // More creatures than the table, and a drop count far beyond the bytes left.
    auto creatures = good;
    // The count is stored low byte first, so this turns 3 creatures into 9.
    creatures[0] = 9;
    bad.push_back(creatures);
    auto drops = good;
    // Skips the creature count (4), creature 0 (6) and creature 1's captured flag, kills and drop
    // marker (6), then goes to the fourth byte of the count. The 2 becomes 0x7f000002, still
    // positive as a signed number, so a check for negative counts would not catch it.
    drops[4 + 6 + 6 + 3] = 0x7f; // the top byte of creature 1's drop count
    bad.push_back(drops);
    for (const auto& b : bad) {
        mLog.lines.clear();
        EXPECT_FALSE(read(b, 20)) << b.size();
        bool logged = false;
        for (const auto& [level, line] : mLog.lines)
            logged |= line.find("parseFromSaveString_Journals failed") != std::string::npos;
        EXPECT_TRUE(logged) << b.size();
    }
}

TEST_F(Journals, KillsCountUpToTenThousandAndOnlyForJournalCreatures) {
    cEntity e;
    e.mEntityData = body(0);
    // One below the cap: the first kill reaches 10000 and the second must leave it there.
    body(0)->mHuntingJournal_NumberKilled = 9999;
    cGameChanger::journal_EntityHunting_NotifyKilled(&e);
    EXPECT_EQ(body(0)->mHuntingJournal_NumberKilled, 10000);
    cGameChanger::journal_EntityHunting_NotifyKilled(&e);
    EXPECT_EQ(body(0)->mHuntingJournal_NumberKilled, 10000);
    e.mEntityData = body(2);
    cGameChanger::journal_EntityHunting_NotifyKilled(&e);
    cGameChanger::journal_EntityHunting_NotifyCaptured(&e);
    EXPECT_EQ(body(2)->mHuntingJournal_NumberKilled, 0);
    EXPECT_FALSE(body(2)->mHuntingJournal_HasBeenCaptured);
    e.mEntityData = body(1);
    cGameChanger::journal_EntityHunting_NotifyCaptured(&e);
    EXPECT_TRUE(body(1)->mHuntingJournal_HasBeenCaptured);
    // A null entity must be tolerated; the test passes here simply by returning.
    cGameChanger::journal_EntityHunting_NotifyKilled(nullptr);
}

TEST_F(Journals, TheHuntingRewardIsCoinsForEveryTwentiethBodyFromTheFourthElseExperienceAndGold) {
    using AM = cActionManager;
    cItemData* gold = DBItem::getSafe(0);
    cItemData* before = DBItemBH::rGold;
    // The gold row is a shared static, so it points at a row of this fixture for the test and is
    // put back at the end.
    DBItemBH::rGold = gold;
    cEntityData b;
    b.mLevel = 4;
    // Rows count from 0, so the fourth body is row 3 and the next ones follow at 23 and 43.
    for (int row : {3, 23, 43}) {
        SCOPED_TRACE(row);
        b.mIndexInContainer = row;
        const cReward r = cGameChangerBH::reward_GenerateHuntingJournalRewardBasedOnEntityData(&b);
        ASSERT_EQ(r.mRewardActionArray.size(), 1u);
        EXPECT_EQ(r.mRewardActionArray[0]->mActionIndex, AM::GAME_ABILITY_GIVECOIN);
        EXPECT_EQ(r.mRewardActionArray[0]->mCustomInt1, 2);
    }
    // Rows 2 and 4 sit on either side of the coin row, 13 would expose a step of ten, and 0 and 20
    // would expose counting from the first body.
    for (int row : {0, 2, 4, 13, 20}) {
        SCOPED_TRACE(row);
        b.mIndexInContainer = row;
        const cReward r = cGameChangerBH::reward_GenerateHuntingJournalRewardBasedOnEntityData(&b);
        ASSERT_EQ(r.mRewardActionArray.size(), 2u);
        const cAction& exp = *r.mRewardActionArray[0];
        EXPECT_EQ(exp.mActionIndex, AM::GAME_EXPERIENCE_GIVE);
        EXPECT_FLOAT_EQ(exp.mCustomFloat1, 1200);
        EXPECT_EQ(exp.mCustomInt1, 0) << "no message";
        EXPECT_EQ(exp.mCustomInt2, 1) << "for all players";
        const cAction& coins = *r.mRewardActionArray[1];
        EXPECT_EQ(coins.mActionIndex, AM::GAME_ITEM_GIVE);
        EXPECT_EQ(coins.mCustomInt1, gold->mIndexInDatabase);
        EXPECT_EQ(coins.mCustomInt2, 600);
    }
    DBItemBH::rGold = before;
}

// The first version with drop flags reads them; more fishing areas or fish than this build knows fail the block,
// even when the bytes are there.
TEST_F(Journals, VersionThirteenReadsDropFlagsAndLongerAreaOrFishListsFail) {
    play();
    const auto good = written();
    clear();
    // The bytes that load as version 20 elsewhere load as 13 too, so this block has the same
    // layout under both.
    ASSERT_TRUE(read(good, 13));
    EXPECT_TRUE(body(1)->mDropData[1].mHuntingJournal_HasBeenFound);
    // Creatures (4 + 6 + 12 + 6 bytes), then the item flags (4 + 4): the area count, then after its two flags the
    // fish count.
    const size_t areaCount = 4 + 6 + 12 + 6 + 4 + 4;
    const size_t fishCount = areaCount + 4 + 2;
    auto areas = good;
    areas[areaCount] = 3;
    auto fish = good;
    fish[fishCount] = 2;
    // Nine zero bytes supply the second fish record, so the failure comes from the count exceeding
    // the one known kind and not from running out of data.
    fish.insert(fish.end(), 9, 0);
    for (const auto* b : {&areas, &fish}) {
        mLog.lines.clear();
        EXPECT_FALSE(read(*b, 20));
        // Exactly one line per failed read, which is why the log is emptied before each.
        EXPECT_EQ(mLog.countHolding("parseFromSaveString_Journals failed"), 1u);
    }
}

TEST_F(Journals, AFishOfScaleNinetyOneHundredthsIsAHugeOne) {
    fishKind->mFishingData->mTotalNeededForJournalCompletion = 5;
    struct Case {
        float cm, scale;
        bool wantRecord, wantHuge;
    };
    // The cases run in order on the same fish kind. 10.0 cm is a record at first, the same length
    // again is not, and 10.5 beats it. Scale 0.9099 falls just short of huge, while 0.91 itself
    // counts.
    const Case cases[] = {{10.0f, 0.9099f, true, false}, {10.0f, 0.91f, false, true}, {10.5f, 1.0f, true, true}};
    for (const Case& c : cases) {
        // Both outputs start as the opposite of the expected answer, so a call that leaves one
        // unwritten fails.
        bool record = !c.wantRecord, huge = !c.wantHuge;
        cGameChanger::fishing_NotifyCaught(nullptr, DBFishingArea::getSafe(0), fishKind, c.cm, c.scale, record, huge);
        EXPECT_EQ(record, c.wantRecord) << c.scale;
        EXPECT_EQ(huge, c.wantHuge) << c.scale;
    }
    EXPECT_TRUE(fishKind->mFishingData->mHasCaughtHugeOne);
    // Every catch counts, whether or not it was a record or a huge one.
    EXPECT_EQ(fishKind->mFishingData->mNumberCaught, 3);
    EXPECT_TRUE(DBFishingArea::getSafe(0)->mHasCaughtFishHere);
}

} // namespace
