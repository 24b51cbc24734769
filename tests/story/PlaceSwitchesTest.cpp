// A town's or dungeon's completion through its switches: rows that name a place are announced while the switch
// table is built and listed with the place once it is complete, in row order at exactly the announced size; the
// game's coin and orb rows count for the dungeons they lie in; and an orb used in the world moves its place
// toward complete, marking it once every switch of the place is on.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../items/ItemsFixture.h"
#include "content/DBPOIBH.h"
#include "content/DBSwitchBH.h"
#include "core/cFlag.h"
#include "platform/Object.h"
#include "rules/cGameChanger.h"
#include "story/DBSwitch.h"
#include "story/cPOIData.h"
#include "story/cProsperityData.h"
#include "story/cSwitchData.h"
#include "world/DBMapObject.h"
#include "world/cMapObject.h"
#include "world/cMapObjectData.h"
#include "world/cMapObjectPlaceholder.h"

namespace {

std::vector<int> listed(const cPOIData& p) {
    std::vector<int> rows;
    for (const cSwitchData* s : p.mProsperityData->mSwitchData)
        rows.push_back(s ? s->mIndexInDatabase : -1);
    return rows;
}

class PlaceSwitches : public ::testing::Test {
protected:
    cPOIData mine, vault, town;
    void SetUp() override {
        DBSwitch::resetAllForTest();
        mine.mProsperityData = std::make_unique<cProsperityData>();
        mine.mProsperityData->mLinkedPOIData = &mine;
        vault.mProsperityData = std::make_unique<cProsperityData>();
        vault.mProsperityData->mLinkedPOIData = &vault;
    }
    void TearDown() override { DBSwitch::resetAllForTest(); }
};

TEST_F(PlaceSwitches, RowsNamingAPlaceAreListedOnceInRowOrderAtTheAnnouncedSize) {
    // Row 0 reserved, then the mine's rows around a vault row, a row of no place and one of a place without a
    // tracker (which counts nowhere).
    cPOIData* places[] = {nullptr, &mine, &vault, &mine, nullptr, &town, &mine};
    for (int i = 0; i < 7; i++)
        DBSwitch::cr(i, true, nullptr, nullptr, "", nullptr, nullptr, places[i]);
    EXPECT_EQ(mine.mProsperityData->mSwitch_INITDATABASEPRECOUNT, 3);
    EXPECT_EQ(vault.mProsperityData->mSwitch_INITDATABASEPRECOUNT, 1);
    EXPECT_TRUE(mine.mProsperityData->mSwitchData.empty()) << "listed only when the table is complete";
    DBSwitch::completeLoadDatabase();
    EXPECT_EQ(listed(mine), (std::vector<int>{1, 3, 6}));
    EXPECT_EQ(mine.mProsperityData->mSwitch_Total, 3);
    EXPECT_EQ(mine.mProsperityData->mSwitchData.capacity(), 3u);
    EXPECT_EQ(listed(vault), (std::vector<int>{2}));
    EXPECT_EQ(DBSwitch::getSafe(5)->mBelongsToPOIData, &town);
}

TEST_F(PlaceSwitches, AnOrbUsedInTheWorldMovesItsPlaceAndTheLastSwitchCompletesIt) {
    cFlag buff;
    buff.mInt1 = DBMapObject::FLAGTYPE_ORB_STATUSBUFF;
    DBSwitch::cr(0, true, nullptr, nullptr, "", nullptr, nullptr, nullptr);
    DBSwitch::cr(1, true, nullptr, nullptr, "", nullptr, &buff, &mine);
    DBSwitch::cr(2, true, nullptr, nullptr, "", nullptr, &buff, &mine);
    DBSwitch::completeLoadDatabase();
    cProsperityData& tracker = *mine.mProsperityData;
    tracker.recalcProsperity();
    EXPECT_FLOAT_EQ(tracker.getProsperityValue(), 0.0f);

    cMapObjectData orbType;
    orbType.mBaseType = DBMapObject::BASETYPE_ORB;
    cMapObjectPlaceholder placed;
    auto* orb = pf::Object::create("orb")->addComponent<cMapObject>();
    orb->mMapObjectData = &orbType;
    orb->mLinkedPlaceholder = &placed;
    for (int row : {1, 2}) {
        placed.mFlag = cFlag();
        placed.mFlag->mInt1 = row;
        cGameChanger::orb_Process(nullptr, orb);
        EXPECT_TRUE(DBSwitch::getSafe(row)->mIsActive) << row;
        EXPECT_FLOAT_EQ(tracker.getProsperityValue(), row == 1 ? 0.5f : 1.0f) << row;
        EXPECT_EQ(tracker.mHasBeenMarkedAsComplete, row == 2) << row;
    }
    orb->mMapObjectData = nullptr;
    orb->mLinkedPlaceholder = nullptr;
}

// The game's table with its places standing in for the place table's rows.
class PlaceSwitchContent : public PlaceSwitches {
protected:
    static constexpr int PLACES = 8;
    cPOIData stands[PLACES];
    cPOIData** fields[PLACES] = {&DBPOIBH::rDungeon_AshwickSewer, &DBPOIBH::rDungeon_YorgunMine,
                                 &DBPOIBH::rDungeon_Sinrock,      &DBPOIBH::rDungeon_BlacksteelFortress,
                                 &DBPOIBH::rDungeon_Torjunn,      &DBPOIBH::rDungeon_FeinhallRuin,
                                 &DBPOIBH::rDungeon_TinkersCave,  &DBPOIBH::rSettlement_HouseOfVazi};
    cPOIData* saved[PLACES] = {};
    std::unique_ptr<itemsfixture::ItemWorld> world;
    std::unique_ptr<DBSwitchBH> table;
    void SetUp() override {
        PlaceSwitches::SetUp();
        for (int i = 0; i < PLACES; i++) {
            saved[i] = *fields[i];
            stands[i].mProsperityData = std::make_unique<cProsperityData>();
            *fields[i] = &stands[i];
        }
        world = std::make_unique<itemsfixture::ItemWorld>();
        table = std::make_unique<DBSwitchBH>();
        table->loadDatabase();
    }
    void TearDown() override {
        table.reset();
        world.reset();
        for (int i = 0; i < PLACES; i++)
            *fields[i] = saved[i];
        PlaceSwitches::TearDown();
    }
};

TEST_F(PlaceSwitchContent, TheCoinsAndOrbsCountForTheDungeonsTheyLieIn) {
    const std::vector<int> expected[PLACES] = {{11, 12, 13}, {76, 77}, {147}, {212, 213}, {263}, {277}, {509}, {606}};
    for (int i = 0; i < PLACES; i++) {
        EXPECT_EQ(listed(stands[i]), expected[i]) << i;
        EXPECT_EQ(stands[i].mProsperityData->mSwitch_INITDATABASEPRECOUNT, static_cast<int>(expected[i].size())) << i;
    }
    // The orbs and coins of no place count nowhere.
    for (int row : {2, 378, 389, 390, 671, 720})
        EXPECT_EQ(DBSwitch::getSafe(row)->mBelongsToPOIData, nullptr) << row;
    // The status-buff orb of the puzzle yard.
    ASSERT_NE(DBSwitch::getSafe(390)->mFlagData, nullptr);
    EXPECT_EQ(DBSwitch::getSafe(390)->mFlagData->mInt1, DBMapObject::FLAGTYPE_ORB_STATUSBUFF);
    EXPECT_TRUE(DBSwitch::getSafe(390)->mIsPermanent);
}

} // namespace
