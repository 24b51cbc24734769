// The bounds of what a save carries and play raises: the played-time clocks stop where the reader still takes them
// back, every count read from a save is refused outside its bound and saturates there when raised, and a position
// on a map the game cannot load fails the load like any damaged block.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "SaveWorld.h"
#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "entities/DBEntity.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "entities/cPlayerData.h"
#include "items/cItemData.h"
#include "menus/cWindow_SpeedRunWindow.h"
#include "minigames/cards/DBCard.h"
#include "minigames/cards/cCardData.h"
#include "minigames/cards/cCardGamePlayer.h"
#include "minigames/cards/cCardInventory_Player.h"
#include "minigames/fishing/cFishingGameManager.h"
#include "platform/BinaryWriter.h"
#include "platform/Files.h"
#include "rogue/cRogueManager.h"
#include "rules/cGameChanger.h"
#include "saves/cGameSaveDataBH.h"
#include "support/LogCapture.h"
#include "world/DBMap.h"
#include "world/cMapPosition.h"

namespace {

using savesfixture::SaveWorld;
constexpr int INT_MAXIMUM = std::numeric_limits<int32_t>::max();

class SaveBounds : public ::testing::Test {
protected:
    testsupport::LogCapture log;
    SaveWorld world;

    void SetUp() override { SaveWorld::newGame(); }
    // These are statics that outlive the fixture, so a raised tick flag or a speed-run clock at
    // its bound has to be put back by hand.
    void TearDown() override {
        cUtil::mUniversalTimeLeft_ActiveThisFrame = {};
        cGameSettings::SPEEDRUN_TIME_H = cGameSettings::SPEEDRUN_TIME_M = 0;
        cGameSettings::SPEEDRUN_TIME_S = 0;
    }

    // Looked up on each call, so no test keeps a pointer to the data of a game that newGame has
    // replaced.
    static cPlayerData* hero() { return SaveWorld::player(0)->mPlayerData; }
    static cCardInventory_Player& cards() { return *hero()->mCardInventory; }
    // The copies owned of a card row, the collection grown to the table as the game grows it.
    static int32_t& copiesOf(const cCardData* cardIn) {
        // The vector may be shorter than the card table, so it is grown with zeros before
        // indexing. The returned reference points into it and lasts only until the vector is next
        // resized.
        std::vector<int32_t>& q = cards().mCardQuantities;
        const size_t i = static_cast<size_t>(cardIn->mIndexInDatabase);
        if (i >= q.size()) q.resize(std::max(i + 1, static_cast<size_t>(DBCard::mTotal)), 0);
        return q[i];
    }
    // Null when the journal is empty or its first entry is missing; the count test asserts against
    // that before using it.
    static cItemData_FishingData* firstFish() {
        const auto& fish = cFishingGameManager::mFishingJournal_TotalFish_ItemDataArray;
        return fish.empty() || !fish[0] ? nullptr : fish[0]->mFishingData.get();
    }
    static cEntityData* firstJournalCreature() {
        for (int i = 0; i < DBEntity::mTotal; i++)
            if (cEntityData* d = DBEntity::getSafe(i); d && d->mHuntingJournal_IncludedInHuntingJournal) return d;
        return nullptr;
    }
    // One tick of the played-time clock of slot 0.
    static void tick() {
        // Raises the one-second flag by hand, so each call moves the clock on by one second
        // without any frame running.
        cUtil::mUniversalTimeLeft_ActiveThisFrame[cUtil::mUniversalTimeLeft_1000ms] = true;
        auto* s = SaveWorld::slot(0);
        cUtil::updateTimePlayedGame(s->mTimePlayed_H, s->mTimePlayed_M, s->mTimePlayed_S);
    }
};

TEST_F(SaveBounds, ThePlayedClocksStopWhereTheReaderStillTakesThemBack) {
    // Start time, number of ticks and expected time. In the second case nine ticks take the clock
    // from 59:50 to 59:59 and the other eleven leave it there. The last case shows that the
    // bound's own hour is still counted through: one second after 59:59 of the hour before, it
    // starts at 00:00.
    struct Case {
        const char* what;
        int h, m, s, ticks;
        int wantH, wantM, wantS;
    } cases[] = {
        {"an hour carries", 4, 59, 59, 1, 5, 0, 0},
        {"ten seconds before the bound, twenty on", cUtil::PLAYED_TIME_HOURS_MAX, 59, 50, 20,
         cUtil::PLAYED_TIME_HOURS_MAX, 59, 59},
        {"at the bound", cUtil::PLAYED_TIME_HOURS_MAX, 59, 59, 3, cUtil::PLAYED_TIME_HOURS_MAX, 59, 59},
        {"the bound's hour starts", cUtil::PLAYED_TIME_HOURS_MAX - 1, 59, 59, 1, cUtil::PLAYED_TIME_HOURS_MAX, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* s = SaveWorld::slot(0);
        s->mTimePlayed_H = c.h;
        s->mTimePlayed_M = c.m;
        s->mTimePlayed_S = c.s;
        for (int i = 0; i < c.ticks; i++)
            tick();
        EXPECT_EQ(s->mTimePlayed_H, c.wantH);
        EXPECT_EQ(s->mTimePlayed_M, c.wantM);
        EXPECT_EQ(s->mTimePlayed_S, c.wantS);
        // Written back and read at the next start.
        ASSERT_TRUE(SaveWorld::loadBytes(SaveWorld::bytes())) << log.text();
        EXPECT_EQ(s->mTimePlayed_H, c.wantH);
    }
    // The speed-run clock, which the save keeps too, stops at the same bound.
    cGameSettings::SPEEDRUN_TIME_H = cUtil::PLAYED_TIME_HOURS_MAX;
    cGameSettings::SPEEDRUN_TIME_M = 59;
    cGameSettings::SPEEDRUN_TIME_S = 50.0f;
    // An hour added at 59:50 of the last hour would pass the bound, so hour and minute must stay
    // as they are.
    cWindow_SpeedRunWindow::addTime(3600.0f);
    EXPECT_EQ(cGameSettings::SPEEDRUN_TIME_H, cUtil::PLAYED_TIME_HOURS_MAX);
    EXPECT_EQ(cGameSettings::SPEEDRUN_TIME_M, 59);
    // Only the limit matters here: the reader takes seconds below sixty, and the exact fraction
    // the clock stops at is left open.
    EXPECT_LT(cGameSettings::SPEEDRUN_TIME_S, 60.0f);
    EXPECT_TRUE(SaveWorld::loadBytes(SaveWorld::bytes())) << log.text();
}

// Each count a save carries and play raises, set to a value, written and read.
TEST_F(SaveBounds, CountsAreBoundedOnReadAndSaturateWhenRaised) {
    ASSERT_NE(firstFish(), nullptr) << "the fishing journal lists its fish";
    ASSERT_NE(firstJournalCreature(), nullptr);
    cCardData* card = DBCard::getSafe(0);
    ASSERT_NE(card, nullptr);
    // field is a function rather than a stored reference, because the loop starts a new game for
    // every value and the counter must be found in the current one. failure is the text the load
    // logs when it refuses the count.
    struct Count {
        const char* what;
        std::function<int32_t&()> field;
        int32_t bound;
        const char* failure;
    };
    // Creatures killed has a bound of its own, 10000; the others share COUNTER_MAX.
    const std::vector<Count> counts = {
        {"matches played", []() -> int32_t& { return cards().mStat_NumberOfGamesPlayed; }, cUtil::COUNTER_MAX,
         "Card collection failed to parse"},
        {"matches won", []() -> int32_t& { return cards().mStat_TotalGamesWon; }, cUtil::COUNTER_MAX,
         "Card collection failed to parse"},
        {"matches lost", []() -> int32_t& { return cards().mStat_TotalGamesLost; }, cUtil::COUNTER_MAX,
         "Card collection failed to parse"},
        {"matches drawn", []() -> int32_t& { return cards().mStat_TotalGamesDrawn; }, cUtil::COUNTER_MAX,
         "Card collection failed to parse"},
        {"copies of a card", [card]() -> int32_t& { return copiesOf(card); }, cUtil::COUNTER_MAX,
         "Card collection failed to parse"},
        {"fish caught", []() -> int32_t& { return firstFish()->mNumberCaught; }, cUtil::COUNTER_MAX,
         "cGameChangerBH.parseFromSaveString_Journals failed to parse"},
        {"creatures killed", []() -> int32_t& { return firstJournalCreature()->mHuntingJournal_NumberKilled; }, 10000,
         "cGameChangerBH.parseFromSaveString_Journals failed to parse"},
    };
    for (const Count& c : counts) {
        // Three values the reader must refuse and the two ends of the range it must accept. For
        // creatures killed these are 2147483647, 10001, -1, 10000 and 0. The bound itself has to
        // lie below the largest int, or bound + 1 would overflow.
        for (const auto& [value, ok] : {std::pair{INT_MAXIMUM, false}, std::pair{c.bound + 1, false},
                                        std::pair{-1, false}, std::pair{c.bound, true}, std::pair{0, true}}) {
            SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(value));
            SaveWorld::newGame();
            // Taken before the count is changed, to bring the game back to its untouched state
            // below.
            const std::vector<uint8_t> good = SaveWorld::bytes();
            c.field() = value;
            const std::vector<uint8_t> written = SaveWorld::bytes();
            // Puts the old count back in memory before the changed file is read. Without it the
            // value set above would still be there, and the check after an accepted load would
            // pass even if the reader ignored the field.
            ASSERT_TRUE(SaveWorld::loadBytes(good));
            // Drops the lines of the load above, so the count below covers just the changed file.
            log.clear();
            EXPECT_EQ(SaveWorld::loadBytes(written), ok);
            // A refusal is logged exactly once and names the block that failed; an accepted value
            // logs no such line.
            EXPECT_EQ(log.countHolding(std::string("Load game failed! Exception: ") + c.failure), ok ? 0u : 1u)
                << log.text();
            if (ok) {
                EXPECT_EQ(c.field(), value);
            }
        }
    }

    // Raised at the bound, each count stays there.
    SaveWorld::newGame();
    // The seat reaches the card statistics through its player, so it is linked after newGame, once
    // the hero it points to is the one being checked.
    cCardGamePlayer seat;
    seat.mBelongTo_Player = hero();
    cards().mStat_NumberOfGamesPlayed = cards().mStat_TotalGamesWon = cUtil::COUNTER_MAX;
    cards().mStat_TotalGamesLost = cards().mStat_TotalGamesDrawn = cUtil::COUNTER_MAX;
    // One more on any of these would give COUNTER_MAX + 1, a value the loop above has shown the
    // reader to refuse: the next load of that save would fail.
    cGameChanger::cardGame_Stat_NumberGamesPlayedIncrease(&seat);
    cGameChanger::cardGame_Stat_GamesWonIncrease(&seat);
    cGameChanger::cardGame_Stat_GamesLostIncrease(&seat);
    cGameChanger::cardGame_Stat_GamesDrawIncrease(&seat);
    EXPECT_EQ(cards().mStat_NumberOfGamesPlayed, cUtil::COUNTER_MAX);
    EXPECT_EQ(cards().mStat_TotalGamesWon, cUtil::COUNTER_MAX);
    EXPECT_EQ(cards().mStat_TotalGamesLost, cUtil::COUNTER_MAX);
    EXPECT_EQ(cards().mStat_TotalGamesDrawn, cUtil::COUNTER_MAX);
    copiesOf(card) = cUtil::COUNTER_MAX;
    // The gift still reports success when the count is full; only the number of copies stays put.
    EXPECT_TRUE(cGameChanger::cardGame_GiveCard(&cards(), card));
    EXPECT_EQ(cards().getQuantityOwned(card), cUtil::COUNTER_MAX);
    // Every row at the bound: the count of cards owned stops there too rather than wrapping.
    for (int i = 0; i < DBCard::mTotal; i++)
        if (const cCardData* c = DBCard::getSafe(i)) copiesOf(c) = cUtil::COUNTER_MAX;
    EXPECT_EQ(cards().getTotalCards_UpTo(INT_MAXIMUM), cUtil::COUNTER_MAX);
    cItemData_FishingData* fish = firstFish();
    // With the journal's goal at the largest int, the stop checked below can come only from the
    // counter's bound and not from the goal.
    fish->mTotalNeededForJournalCompletion = INT_MAXIMUM;
    fish->mNumberCaught = cUtil::COUNTER_MAX;
    bool record = false, huge = false;
    // The item passed is the first of the journal, the one firstFish takes its data from, so the
    // catch counts on the row set up above.
    cGameChanger::fishing_NotifyCaught(
        nullptr, nullptr, cFishingGameManager::mFishingJournal_TotalFish_ItemDataArray[0], 10.0f, 0.0f, record, huge);
    EXPECT_EQ(fish->mNumberCaught, cUtil::COUNTER_MAX);
}

TEST_F(SaveBounds, APositionOnAMapOutsideTheTableFailsTheLoad) {
    // With two maps or more, the first and the last row are different cases.
    ASSERT_GT(DBMap::mTotal, 1);
    // Valid rows run from 0 to mTotal - 1, so mTotal is the first index refused. A roguelike game
    // also accepts the index past the table that stands for its floors, but -1 is refused in
    // either mode.
    struct Case {
        const char* what;
        int32_t map;
        bool rogue;
        bool ok;
    } cases[] = {
        {"map -1", -1, false, false},
        {"one past the table", DBMap::mTotal, false, false},
        {"far past the table", INT_MAXIMUM, false, false},
        {"the table's last map", DBMap::mTotal - 1, false, true},
        {"the first map", 0, false, true},
        {"a roguelike floor past the table", cRogueManager::HUBWORLD_MAPINDEX_FAKE, true, true},
        {"a roguelike floor -1", -1, true, false},
    };
    for (const Case& c : cases) {
        // The save carries two positions for the hero, and a bad map in either must fail the load
        // by itself.
        for (bool spawn : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (spawn ? " (respawn point)" : " (where the hero stands)"));
            // Set on both sides of newGame: the game is built under the mode, and the mode holds
            // when the save is written whatever newGame does to it.
            cGameSettings::MODE_ROGUELIKE = c.rogue;
            SaveWorld::newGame();
            cGameSettings::MODE_ROGUELIKE = c.rogue;
            const std::vector<uint8_t> good = SaveWorld::bytes();
            cMapPosition& p = spawn ? hero()->mSpawnPosition : *SaveWorld::player(0)->mMapPosition;
            p.mMapIndex = c.map;
            const std::vector<uint8_t> written = SaveWorld::bytes();
            // Restores a valid position first, so the changed file is read over a sound game and
            // not over the one it was written from.
            ASSERT_TRUE(SaveWorld::loadBytes(good)) << log.text();
            log.clear();
            EXPECT_EQ(SaveWorld::loadBytes(written), c.ok);
            EXPECT_EQ(log.countHolding("Player entity position is on a map that does not exist"), c.ok ? 0u : 1u)
                << log.text();
            // The header the main menu reads fails the same way, so the slot is not offered as a game to enter.
            log.clear();
            EXPECT_EQ(SaveWorld::loadBytes(written, true), c.ok);
        }
    }
    cGameSettings::MODE_ROGUELIKE = false;
}

// The run's block read inside a whole save: a version this game does not know fails the load of the game, and the
// file on disk is left as it was, still shown as a game in its slot.
TEST_F(SaveBounds, ARunBlockOfAnUnknownVersionFailsTheWholeLoadAndTheFileStays) {
    cGameSettings::MODE_ROGUELIKE = true;
    SaveWorld::newGame();
    cGameSettings::MODE_ROGUELIKE = true;
    cRogueManager::fullyInit();
    // 37 is a marker: the accepted load below is recognised by it.
    cRogueManager::mHighestFloorFound = 37;
    // Gives every floor a distinct seed, 7 then 1000010 and so on, to make the block easy to find
    // in the bytes. The product stays within an int up to floor 2147.
    for (int f = 0; f < cRogueManager::MAX_FLOORS; ++f)
        cRogueManager::mFloorSeeds[static_cast<size_t>(f)] = 1000003 * f + 7;
    const std::vector<uint8_t> good = SaveWorld::bytes();
    // The block opens with its version, the highest floor, three flags, then the floor count and the seeds.
    pf::BinaryWriter mark;
    // The floor count and the first two seeds, twelve bytes in a row, serve as the search pattern;
    // a single small number could match elsewhere in the save.
    mark.writeInt32(cRogueManager::MAX_FLOORS);
    mark.writeInt32(7);
    mark.writeInt32(1000010);
    const auto at = std::search(good.begin(), good.end(), mark.bytes().begin(), mark.bytes().end());
    ASSERT_NE(at, good.end()) << "the run's seeds are in the save";
    // The match starts at the floor count, so the version lies 11 bytes earlier: 4 for itself, 4
    // for the highest floor and 3 for the flags.
    const size_t versionAt = static_cast<size_t>(at - good.begin()) - (4 + 4 + 3);
    // The current version goes through the same patching as the unknown ones, which shows that a
    // refusal comes from the number and not from the rewritten bytes.
    for (int32_t v : {cRogueManager::SAVE_BLOCK_VERSION, 0, 2, 99, -1}) {
        SCOPED_TRACE(v);
        const bool known = v == cRogueManager::SAVE_BLOCK_VERSION;
        std::vector<uint8_t> bytes = good;
        pf::BinaryWriter version;
        version.writeInt32(v);
        // Replaces four bytes in place, so the length and all later offsets stay the same.
        std::copy(version.bytes().begin(), version.bytes().end(), bytes.begin() + static_cast<ptrdiff_t>(versionAt));
        cGameSaveDataBH* s = SaveWorld::slot(0);
        ASSERT_TRUE(pf::Files::writeAllBytesAtomic(s->getFilePath(), bytes));
        // Cleared before the load, so that 37 afterwards can only have come from the file.
        cRogueManager::mHighestFloorFound = 0;
        log.clear();
        EXPECT_EQ(s->load(false, false), known) << log.text();
        EXPECT_EQ(log.countHolding("The roguelike block has version " + std::to_string(v)), known ? 0u : 1u);
        if (known) {
            EXPECT_EQ(cRogueManager::mHighestFloorFound, 37);
        }
        std::vector<uint8_t> onDisk;
        ASSERT_TRUE(pf::Files::readAllBytes(s->getFilePath(), onDisk));
        // Compared with the patched bytes, not the good ones: a refused load must neither repair,
        // rewrite nor delete the file.
        EXPECT_EQ(onDisk, bytes) << "the file is kept as it was";
        EXPECT_TRUE(s->isValid()) << "the slot still holds its game";
    }
    // The mode is static and would otherwise still be on for whatever test runs next.
    cGameSettings::MODE_ROGUELIKE = false;
}

} // namespace
