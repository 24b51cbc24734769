// The places: completion trackers as one table of cases, the reward paid once through the reward road, the places
// save block, the nearest place for fast travel, and the game's 150 rows with their types, names, cursors and
// behaviours.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "ambience/cAudioMusicBH.h"
#include "ambience/cWeatherManager.h"
#include "content/DBPOIBH.h"
#include "entities/DBCharacter.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cEntityPlaceholder.h"
#include "entities/cPlayerData.h"
#include "items/trade/cReward.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"
#include "rules/cAction.h"
#include "rules/cGameChanger.h"
#include "saves/cGameSaveManager.h"
#include "story/DBQuest.h"
#include "story/cQuestData.h"
#include "story/cSwitchData.h"
#include "text/cLanguage.h"

namespace {

// ---- Completion --------------------------------------------------------------------------------------------------

struct Requirements {
    // What a test place asks for and how much of it is already met. Cases fill it by position, so
    // {6, 6, false, 4, 1} means six residents, all met, no boss, and one of four quests done.
    // Adding or moving a field changes the meaning of those lists.
    int residents = 0, residentsMet = 0;
    bool boss = false; // the first resident is a boss, met when dead
    int quests = 0, questsMet = 0;
    int switches = 0, switchesMet = 0;
};

// Builds places with chosen requirements and one active player to receive rewards. The records are
// owned here while the trackers are handed plain pointers, so tests can change a state afterwards
// and recalculate.
class Completion : public ::testing::Test {
protected:
    DBPOI table;
    // Held through unique_ptr so that a record keeps its address when the vector grows; trackers
    // filled earlier still point to it.
    std::vector<std::unique_ptr<cCharacterData>> characters;
    std::vector<std::unique_ptr<cQuestData>> quests;
    std::vector<std::unique_ptr<cSwitchData>> switches;
    cEntity hero;

    void SetUp() override {
        DBPOI::resetAllForTest();
        hero.setAsPlayer();
        hero.mIsActive = true;
        // A reward is filed with the players of the save, so the hero has to occupy a slot before
        // any place completes.
        cGameSaveManager::mPlayerEntitiesInGameSave[0] = &hero;
    }
    void TearDown() override {
        // The slot points at a member of this fixture, so it is emptied before the hero is
        // destroyed.
        cGameSaveManager::mPlayerEntitiesInGameSave[0] = nullptr;
        // Pending rewards are pointers to rewards owned by the place rows, so they are dropped
        // before those rows are cleared below. Player data is tested first because it may be
        // absent.
        if (hero.mPlayerData) hero.mPlayerData->rewardsPending_ResetToEmpty();
        DBPOI::resetAllForTest();
    }

    // A place whose tracker holds the requirements, registered in the two passes of loading.
    cPOIData* place(const Requirements& r, int type = DBPOI::BASETYPE_SETTLEMENT) {
        // Using the current total as the label makes it match the position the new row gets. The
        // reward here is 1000 experience.
        cPOIData* p = DBPOI::cr(DBPOI::mTotal, type, false, std::make_unique<cProsperityData>(), nullptr,
                                std::make_unique<cReward>(cAction::crPlayerExp(1000, true, false, nullptr)));
        cProsperityData* t = p->mProsperityData.get();
        // The expected counts are set before anything is added, and the loops below add exactly
        // that many of each kind.
        t->mCharacter_Residents_INITDATABASEPRECOUNT = r.residents;
        t->mQuest_INITDATABASEPRECOUNT = r.quests;
        t->mSwitch_INITDATABASEPRECOUNT = r.switches;
        for (int i = 0; i < r.residents; i++) {
            characters.push_back(std::make_unique<cCharacterData>());
            cCharacterData* c = characters.back().get();
            const bool boss = r.boss && i == 0;
            if (boss) c->mType = DBCharacter::BASETYPE_BOSS;
            // The first residentsMet residents are met and the rest are not: 4 with 3 met leaves
            // the last one dead.
            const bool met = i < r.residentsMet;
            // Being met means opposite things: a boss counts when dead, a townsman when alive. So
            // a met boss is made dead, and an unmet townsman is made dead too.
            const bool dead = boss ? met : !met;
            c->mEntityState_Current = dead ? cEntityPlaceholder::STATE_DEAD : cEntityPlaceholder::STATE_ALIVE;
            t->addCharacterToArray(c);
        }
        for (int i = 0; i < r.quests; i++) {
            quests.push_back(std::make_unique<cQuestData>());
            // 1 is simply a state that does not count as done.
            quests.back()->mState = i < r.questsMet ? DBQuest::STATE_COMPLETE : 1;
            t->addQuestToArray(quests.back().get());
        }
        for (int i = 0; i < r.switches; i++) {
            switches.push_back(std::make_unique<cSwitchData>());
            switches.back()->mIsActive = i < r.switchesMet;
            t->addSwitchToArray(switches.back().get());
        }
        return p;
    }
    // Gives -1 when the hero has no player data, so a check for 0 also proves that the data
    // exists.
    int rewardsFiled() const { return hero.mPlayerData ? hero.mPlayerData->mRewardsPending_Total : -1; }
};

// Each kind that has requirements counts equally, however many entries it holds, and a kind
// without any is left out of the mean.
TEST_F(Completion, ThePercentageIsTheMeanOfTheKindsAndOnlyAllMetMarksComplete) {
    struct Case {
        const char* what;
        Requirements r;
        int type;
        // The value times 100 with the fraction cut off, not rounded.
        int percent;
        bool complete;
    };
    // Six of six residents and one of four quests make (1 + 0.25) / 2 = 0.625, shown as 62. A dead
    // boss with two of three coins makes 0.833, shown as 83. Nine of twelve expects 74 because the
    // float result falls just short of 0.75, while three of four gives 75; changing the order or
    // precision of the sums can move such cases.
    const Case cases[] = {
        {"no requirements: 100 % and never complete", {}, DBPOI::BASETYPE_SETTLEMENT, 100, false},
        {"6 residents alive, 1 of 4 quests", {6, 6, false, 4, 1}, DBPOI::BASETYPE_SETTLEMENT, 62, false},
        {"a dead boss and 2 of 3 coins", {1, 1, true, 0, 0, 3, 2}, DBPOI::BASETYPE_DUNGEON_COMPLETEABLE, 83, false},
        {"9 of 12 in one kind: single precision", {0, 0, false, 0, 0, 12, 9}, DBPOI::BASETYPE_SETTLEMENT, 74, false},
        {"residents alive, no quest done", {3, 3, false, 2, 0}, DBPOI::BASETYPE_SETTLEMENT, 50, false},
        {"a living boss is not met", {1, 0, true}, DBPOI::BASETYPE_DUNGEON_COMPLETEABLE, 0, false},
        {"a dead townsman lowers the town", {4, 3}, DBPOI::BASETYPE_SETTLEMENT, 75, false},
        {"every kind met", {2, 2, false, 1, 1, 1, 1}, DBPOI::BASETYPE_SETTLEMENT, 100, true},
    };
    for (const Case& c : cases) {
        // The places pile up in one table across the cases, but each has its own tracker and its
        // own records, so they do not affect one another.
        cPOIData* p = place(c.r, c.type);
        p->mProsperityData->recalcProsperity();
        EXPECT_EQ(static_cast<int>(p->mProsperityData->getProsperityValue() * 100.0f), c.percent) << c.what;
        // Completion is not the same as 100 %: the place with no requirements shows 100 and is
        // still not marked.
        EXPECT_EQ(p->mProsperityData->mHasBeenMarkedAsComplete, c.complete) << c.what;
        // The first computation after a reset jumps; the shown value needs no animation.
        EXPECT_EQ(p->mProsperityData->getProsperityValue_Shown(), p->mProsperityData->getProsperityValue()) << c.what;
    }
}

// Follows one place through completion, a later setback, a new game and a second completion,
// counting the rewards filed along the way.
TEST_F(Completion, ACompletedPlacePaysItsRewardThroughTheRewardRoadOncePerGame) {
    // Both residents are met and the one switch is off, so the place is a single step from
    // complete.
    cPOIData* p = place({2, 2, false, 0, 0, 1, 0});
    cProsperityData* t = p->mProsperityData.get();
    t->recalcProsperity();
    EXPECT_EQ(rewardsFiled(), 0);
    switches.back()->mIsActive = true;
    // Nothing watches the switch itself; the change counts only when the tracker is recalculated.
    t->recalcProsperity();
    ASSERT_EQ(rewardsFiled(), 1);
    // The pending entry is the place's own reward object, not a copy.
    EXPECT_EQ(hero.mPlayerData->mRewardsPending[0], p->mRewardOnComplete.get());
    // A resident dying afterwards leaves the mark and the value; meeting everything again pays nothing.
    characters[0]->mEntityState_Current = cEntityPlaceholder::STATE_DEAD;
    t->recalcProsperity();
    // Once marked, the value stays at 1 even though one of the two residents is dead.
    EXPECT_EQ(t->getProsperityValue(), 1.0f);
    characters[0]->mEntityState_Current = cEntityPlaceholder::STATE_ALIVE;
    t->recalcProsperity();
    // Marking directly, past the tracker, pays nothing either, since the place already carries its
    // mark.
    cGameChanger::poi_MarkAsComplete(p);
    EXPECT_EQ(rewardsFiled(), 1);
    // Changes made while the players are inside animate at 0.3 a second, never past the target.
    table.resetToEmpty_ForNewGame();
    // The new game has cleared the mark, so the value can fall again: residents 2 of 2 and
    // switches 0 of 1 give 0.5. It is the first computation after a reset, so the shown value
    // jumps there at once.
    switches.back()->mIsActive = false;
    t->recalcProsperity();
    EXPECT_FLOAT_EQ(t->getProsperityValue_Shown(), 0.5f);
    switches.back()->mIsActive = true;
    t->recalcProsperity();
    // The reward is filed as soon as the real value reaches 1, while the shown value is still at
    // 0.5.
    EXPECT_EQ(rewardsFiled(), 2) << "a new game pays again";
    t->updateManual(1.0f);
    // One second moves the shown value from 0.5 to 0.8. A second step would reach 1.1 and is held
    // at the target, 1.
    EXPECT_FLOAT_EQ(t->getProsperityValue_Shown(), 0.8f);
    t->updateManual(1.0f);
    EXPECT_EQ(t->getProsperityValue_Shown(), 1.0f);
    // A place without a tracker, or none, is never completed.
    cGameChanger::poi_MarkAsComplete(nullptr);
    cGameChanger::poi_MarkAsComplete(DBPOI::cr(DBPOI::mTotal, DBPOI::BASETYPE_PORTAL, false, nullptr));
    EXPECT_EQ(rewardsFiled(), 2);
}

// A change made while the players were away should not be seen creeping up when they arrive.
TEST_F(Completion, EnteringAPlaceShowsItsNewValueAtOnce) {
    // The area starts at tile 10, 10 on map 0 and is 5 by 5, so the position 12, 12 used below
    // lies inside it.
    cPOIData* p = place({0, 0, false, 2, 0})->discovery_AddXYWHArea(0, 10, 10, 5, 5, false);
    table.otherList_CanBeDiscoveredByBoundaryList_AfterInit();
    // This first computation settles both values at 0, so the later jump cannot be the one that
    // follows a reset.
    p->mProsperityData->recalcProsperity();
    // The state changes without a recalculation here; the sync below has to bring it in.
    quests[0]->mState = DBQuest::STATE_COMPLETE;
    DBPOI::discovery_SyncFromMapPosition(cMapPosition(12, 12, 0), true, false, false);
    // One of two quests gives 0.5, reached without any call to updateManual.
    EXPECT_FLOAT_EQ(p->mProsperityData->getProsperityValue_Shown(), 0.5f);
}

// ---- Save block --------------------------------------------------------------------------------------------------

class PlacesBlock : public ::testing::Test {
protected:
    // Four small places for the save block and the lookups. Rows 1 and 3 have a tracker and rows 0
    // and 2 have none, so both lengths of entry occur in a block.
    DBPOI table;
    void SetUp() override {
        DBPOI::resetAllForTest();
        for (int i = 0; i < 4; i++)
            DBPOI::cr(i, DBPOI::BASETYPE_SETTLEMENT, false, i % 2 ? std::make_unique<cProsperityData>() : nullptr)
                ->discovery_AddExtraMapIndexes({i});
    }
    void TearDown() override { DBPOI::resetAllForTest(); }
    // Writes the current state of the rows into a fresh buffer.
    static std::vector<uint8_t> written() {
        pf::BinaryWriter w;
        DBPOIBH::toSaveString(w);
        return w.bytes();
    }
};

// Reads a shorter block, then the full one, then damaged ones. The rows the shorter block does not
// cover must end up clear, not keep what they held before.
TEST_F(PlacesBlock, ASaveWithFewerPlacesLeavesTheRestUndiscoveredAndBadCountsFail) {
    DBPOI::get(1)->mDiscovery_HasDiscovered = true;
    DBPOI::get(1)->mProsperityData->mHasBeenMarkedAsComplete = true;
    DBPOI::get(2)->mDiscovery_HasDiscovered = true;
    const std::vector<uint8_t> full = written();
    // Four bytes of count, four discovered flags and two completion flags, ten in all.
    EXPECT_EQ(full.size(), 4u + 4u + 2u) << "one byte a place and one a tracker";
    // An older save with two places.
    pf::BinaryWriter older;
    // A count of two, then one byte for row 0 and two for row 1, because row 1 has a tracker.
    older.writeInt32(2);
    older.writeBool(true);
    older.writeBool(true);
    older.writeBool(true);
    table.resetToEmpty_ForNewGame();
    // Set on purpose after the reset: reading the two-place block has to clear it, which shows
    // that the rows past the count are reset by the read itself.
    DBPOI::get(3)->mDiscovery_HasDiscovered = true;
    pf::BinaryReader r(older.bytes());
    ASSERT_TRUE(DBPOIBH::parseFromSaveString_(r));
    EXPECT_TRUE(DBPOI::get(0)->mDiscovery_HasDiscovered);
    EXPECT_TRUE(DBPOI::get(1)->mProsperityData->mHasBeenMarkedAsComplete);
    EXPECT_FALSE(DBPOI::get(2)->mDiscovery_HasDiscovered);
    EXPECT_FALSE(DBPOI::get(3)->mDiscovery_HasDiscovered);
    EXPECT_FALSE(DBPOI::get(3)->mProsperityData->mHasBeenMarkedAsComplete);
    // The whole block reads back; a count past the rows, a negative one or one past the bytes fails.
    pf::BinaryReader back(full);
    ASSERT_TRUE(DBPOIBH::parseFromSaveString_(back));
    EXPECT_TRUE(DBPOI::get(2)->mDiscovery_HasDiscovered);
    // With four rows in the table, 5 is the first count too many. The huge one would also run far
    // past the ten bytes of the block.
    for (int32_t count : {5, -1, 1 << 30}) {
        std::vector<uint8_t> bad = full;
        // Overwrites the count at the front of the block, lowest byte first, so 5 becomes 5, 0, 0,
        // 0. The remaining bytes stay valid, leaving the count as the only reason to fail.
        for (int k = 0; k < 4; k++)
            bad[size_t(k)] = uint8_t(uint32_t(count) >> (8 * k));
        pf::BinaryReader br(bad);
        EXPECT_FALSE(DBPOIBH::parseFromSaveString_(br)) << count;
    }
    // The count is right here, but the last byte, which belongs to row 3, is missing.
    pf::BinaryReader cut(full.data(), full.size() - 1);
    EXPECT_FALSE(DBPOIBH::parseFromSaveString_(cut));
}

// ---- Lookups ----------------------------------------------------------------------------------------------------

TEST_F(PlacesBlock, TheNearestPlaceKeepsTheEarlierOnTiesAndOnlyLooksOnTheSameMap) {
    // Drops the four fixture rows, so that only the places made below can be found.
    DBPOI::resetAllForTest();
    auto at = [](float x, float y, int map) {
        cPOIData* p = DBPOI::cr(DBPOI::mTotal, DBPOI::BASETYPE_FASTTRAVEL, false, nullptr);
        p->mMapPosition_NonDiscovery.set(x, y, map);
        // The position counts only together with this flag, so both are set.
        p->mMapPosition_NonDiscovery_IsSet = true;
        return p;
    };
    cPOIData* west = at(10, 10, 0);
    cPOIData* east = at(14, 10, 0);
    cPOIData* below = at(12, 10, 3);
    // The limit is compared with the squared distance. Both places on map 0 are two tiles away, 4
    // each, and the earlier row wins.
    EXPECT_EQ(DBPOI::findNearest(cMapPosition(12, 10, 0), 25), west) << "a tie keeps the earlier row";
    // East is one tile away and west three, 1 against 9.
    EXPECT_EQ(DBPOI::findNearest(cMapPosition(13, 10, 0), 25), east);
    // Two tiles across and six down make 4 + 36 = 40, more than 25.
    EXPECT_EQ(DBPOI::findNearest(cMapPosition(12, 16, 0), 25), nullptr) << "40 is over the limit";
    // Five tiles straight down from west is exactly 25, and the limit is inclusive.
    EXPECT_EQ(DBPOI::findNearest(cMapPosition(10, 15, 0), 25), west) << "the limit itself is near enough";
    // The same tile on another map: only that map's place is near, so a trip from there is never "already there".
    EXPECT_EQ(DBPOI::findNearest(cMapPosition(12, 10, 3), 25), below);
    // This is west's own tile, but on map 5, where no place lies.
    EXPECT_EQ(DBPOI::findNearest(cMapPosition(10, 10, 5), 25), nullptr);
}

// ---- The game's rows --------------------------------------------------------------------------------------------

class PlaceRows : public ::testing::Test {
protected:
    // The game's place table loaded without the item table, so tests on this fixture look only at
    // the experience part of a dungeon's reward. Static rows, names and music are cleared before
    // and after, as they outlive the table object.
    std::unique_ptr<DBPOIBH> table;
    void SetUp() override {
        DBPOI::resetAllForTest();
        DBPOIBH::resetNamedRowsForTest();
        cAudioMusicBH::resetAllForTest();
        // The music records have to exist before the rows that refer to them are built.
        cAudioMusicBH::init();
        table = std::make_unique<DBPOIBH>();
        table->loadDatabase();
    }
    void TearDown() override {
        table.reset();
        DBPOI::resetAllForTest();
        DBPOIBH::resetNamedRowsForTest();
        cAudioMusicBH::resetAllForTest();
    }
};

// Checks the table as a whole by counting: how many rows of each type, how many trackers, and the
// save length that follows from both.
TEST_F(PlaceRows, The150RowsHaveTheirTypesTrackersAndSaveBlockLength) {
    ASSERT_EQ(DBPOI::mTotal, DBPOIBH::ROW_COUNT);
    // The first index past the end gives null.
    EXPECT_EQ(DBPOI::getSafe(150), nullptr);
    std::map<int, int> types;
    int trackers = 0;
    for (int i = 0; i < DBPOI::mTotal; i++) {
        const cPOIData* p = DBPOI::get(i);
        EXPECT_EQ(p->mIndexInDatabase, i);
        ++types[p->mType];
        // The comparison adds 1 for a row with a tracker and 0 otherwise.
        trackers += p->mProsperityData != nullptr;
        EXPECT_FALSE(p->mDiscovery_HasDiscovered) << i;
        if (p->mProsperityData) {
            // The tracker points back to its own row.
            EXPECT_EQ(p->mProsperityData->mLinkedPOIData, p);
        }
    }
    const std::map<int, int> want{{DBPOI::BASETYPE_MYLOCATION, 1},
                                  {DBPOI::BASETYPE_DUNGEON, 2},
                                  {DBPOI::BASETYPE_FASTTRAVEL, 10},
                                  {DBPOI::BASETYPE_SETTLEMENT, 10},
                                  {DBPOI::BASETYPE_DUNGEON_COMPLETEABLE, 52},
                                  {DBPOI::BASETYPE_PORTAL, 54},
                                  {DBPOI::BASETYPE_WEATHERREGION, 2},
                                  {DBPOI::BASETYPE_BLOODSPAWN, 19}};
    // Comparing whole maps also fails on a type that is not listed. The counts add up to 150.
    EXPECT_EQ(types, want);
    // The 52 completable dungeons, the 10 settlements and row 146.
    EXPECT_EQ(trackers, 63);
    pf::BinaryWriter w;
    DBPOIBH::toSaveString(w);
    // 4 bytes of count, 150 discovered flags and 63 completion flags.
    EXPECT_EQ(w.bytes().size(), 217u);
    // Rows 0 and 126 have no world-map position; the weather regions do.
    EXPECT_EQ(DBPOI::mTotal_YSorted, 148);
    EXPECT_NE(DBPOI::get(148)->getMapPositionForWorldMap(), nullptr);
}

// Samples the named rows, then the behaviours, then which region wins for a given position.
TEST_F(PlaceRows, NamedRowsCursorsAndBehavioursAreTheTables) {
    using B = DBPOIBH;
    struct Named {
        cPOIData* row;
        int id;
        const char* name;
        float cx, cy;
    };
    // Town cursors are the middle of their first area with halves dropped: Coulstell is 433 + 45 /
    // 2 = 455 and 83 + 47 / 2 = 106. Dungeon cursors are given outright and may end in .5.
    const Named named[] = {
        {B::rSettlement_Ashwick, 11, "阿什维克", 386, 606},
        {B::rDungeon_AshwickSewer, 14, "阿什维克下水道", 399.5f, 607.5f},
        {B::rDungeon_Sinrock, 81, "罪石", 825, 448},
        {B::rDungeon_VundilPass, 123, "文迪尔通道", 331, 695},
        {B::rShadowGuild, 146, "暗影公会", 699, 707},
        {B::rPlace_Torghul_FastTravel, 8, "托古尔运载点", 562.5f, 360.5f},
        {B::rSettlement_Coulstell, 77, "库尔斯特", 455, 106},
        {B::rPlace_LorwyckLibrary, 125, "洛维克图书馆", 191, 463},
    };
    for (const Named& n : named) {
        ASSERT_NE(n.row, nullptr) << n.name;
        EXPECT_EQ(n.row->mIndexInDatabase, n.id) << n.name;
        EXPECT_EQ(n.row->getName(), n.name);
        // The lookup returns this very row, so an earlier row with the same name would make it
        // fail.
        EXPECT_EQ(DBPOI::getFromName(n.name), n.row) << n.name;
        const cMapPosition* at = n.row->getMapPositionForWorldMap();
        ASSERT_NE(at, nullptr) << n.name;
        EXPECT_EQ(at->mX, n.cx) << n.name;
        EXPECT_EQ(at->mY, n.cy) << n.name;
    }
    // Cursor animations by type, the spawn points' shared record, no message where the rows say so.
    EXPECT_EQ(DBPOI::get(0)->mAnimationName, "mapCursor_UpAndDown");
    EXPECT_EQ(DBPOI::get(11)->mAnimationName, "mapCursor_FlickerSlow");
    // Compares addresses: spawn points share one static text record and do not own a copy.
    EXPECT_EQ(DBPOI::get(130)->mLanguage, &cLanguage::poi_LanguageDefault_SpawnPoint);
    EXPECT_TRUE(DBPOI::get(130)->mIsSpawnPoint);
    EXPECT_FALSE(B::rDungeon_AshwickSewer->mDiscovery_ShowMessageOnDiscovery);
    EXPECT_TRUE(B::rDungeon_LuppiRuins->mDiscovery_ShowMessageOnDiscovery);
    // Whole maps: the fort's two, the guild's and Vazi's house's second map.
    for (auto [row, map] : {std::pair{B::rDungeon_FortHinuol, 4},
                            {B::rDungeon_FortHinuol, 5},
                            {B::rShadowGuild, 49},
                            {B::rSettlement_HouseOfVazi, 47}})
        EXPECT_TRUE(row->discovery_IsHere(cMapPosition(3, 3, map))) << row->getName() << " " << map;
    // Behaviours.
    const cPOIData* marsh = B::rDungeon_PoisonMarsh;
    EXPECT_TRUE(marsh->mBehaviour_WeatherOverrideEnabled);
    EXPECT_EQ(marsh->mBehaviour_WeatherOverrideState, cWeatherManager::STATE_RAINING);
    EXPECT_EQ(marsh->mBehaviour_LightingDarknessVal, 0.6f);
    EXPECT_EQ(marsh->mBehaviour_MusicOverride, cAudioMusicBH::mMusic_AboveGroundDungeon);
    EXPECT_EQ(B::rSettlement_Ashwick->mBehaviour_MusicOverride, cAudioMusicBH::rSettlement_Ashwick);
    EXPECT_EQ(DBPOI::get(148)->mBehaviour_WeatherOverrideState, cWeatherManager::STATE_SNOWING);
    EXPECT_EQ(B::rSettlement_Firlun->mFullMapIcon_TileOffsetX, -10);
    // Overlaps resolve by row: inside Coulstell where it meets the snow region, Coulstell is the region.
    DBPOI::discovery_SyncFromMapPosition(cMapPosition(440, 130, 0), true, true, true);
    // Coulstell's area ends at 83 + 47 = 130, so this point is on its bottom edge, which counts as
    // inside. It is also in the second area of the snow region, and row 77 goes before row 148.
    EXPECT_EQ(DBPOI::mCurrentlyInsideRegion, B::rSettlement_Coulstell);
    DBPOI::discovery_SyncFromMapPosition(cMapPosition(400, 200, 0), true, true, true);
    // At 400, 200 only the first snow area applies, 258 to 449 across and 137 to 224 down.
    EXPECT_EQ(DBPOI::mCurrentlyInsideRegion, DBPOI::get(148));
    // A dungeon with a map is the region anywhere on it.
    DBPOI::discovery_SyncFromMapPosition(cMapPosition(50, 50, 1), false, true, true);
    // Map 1 belongs to the sewer as a whole, so the tile does not matter.
    EXPECT_EQ(DBPOI::mCurrentlyInsideRegion, B::rDungeon_AshwickSewer);
}

// Compares the first reward action with one built by crPlayerExp, so the two agree in kind,
// amount, message and receivers.
TEST_F(PlaceRows, ADungeonsRewardStartsWithItsLevelInThousandsOfExperience) {
    // Turns the four fields that matter into floats, so that one comparison covers them and a
    // failure prints them all.
    auto fields = [](const cAction& a) {
        return std::vector<float>{float(a.mActionIndex), float(a.mCustomInt1), a.mCustomFloat1, float(a.mCustomInt2)};
    };
    const cReward* sewer = DBPOIBH::rDungeon_AshwickSewer->mRewardOnComplete.get();
    ASSERT_NE(sewer, nullptr);
    ASSERT_GE(sewer->mRewardActionArray.size(), 1u);
    // The sewer is level 4 and the ruins below are level 7, at 1000 experience a level.
    EXPECT_EQ(fields(*sewer->mRewardActionArray[0]), fields(*cAction::crPlayerExp(4000, true, false, nullptr)));
    const cReward* ruins = DBPOIBH::rDungeon_LuppiRuins->mRewardOnComplete.get();
    EXPECT_EQ(fields(*ruins->mRewardActionArray[0]), fields(*cAction::crPlayerExp(7000, true, false, nullptr)));
    // The guild pays experience alone.
    EXPECT_EQ(DBPOIBH::rShadowGuild->mRewardOnComplete->mRewardActionArray.size(), 1u);
    // The guild has a tracker and a reward like the completable dungeons, yet keeps the plain
    // dungeon type.
    EXPECT_EQ(DBPOIBH::rShadowGuild->mType, DBPOI::BASETYPE_DUNGEON);
}

} // namespace
