// The run's save block: a round trip keeps seeds, coins, fog and chests; broken blocks fail the load and odd but
// readable ones are read the way older runs wrote them.
#include <algorithm>
#include <functional>
#include <string>

#include "RogueFixture.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"
#include "support/LogCapture.h"

namespace {
using testsupport::LogCapture;

class RogueSave : public RogueTest {
protected:
    // The values are picked so that a mix-up shows. Each floor has its own seed, the largest being
    // 100,000,307, which fits 32 bits. Fog block [10][20] has no mirrored twin, so swapped axes
    // are noticed, and floor 100's [89][0] lies at the edge of the array. Chest 1 is left absent,
    // chests 0 and 3 are unopened with a seed, one of them negative, and chest 2 is claimed and
    // emptied.
    void fillRun() {
        cRogueManager::mHighestFloorFound = 37;
        cRogueManager::mIsNewGame = false;
        for (int f = 0; f < cRogueManager::MAX_FLOORS; ++f)
            cRogueManager::mFloorSeeds[static_cast<size_t>(f)] = 1000003 * f + 7;
        for (int i = 0; i < cRogueManager::MAX_ABILITYCOINS; i += 3)
            cRogueManager::mAbilityCoin_HasBeenClaimed[static_cast<size_t>(i)] = true;
        cRogueFogOfWar::mFloor[3].mVisible[10][20] = true;
        cRogueFogOfWar::mFloor[100].mVisible[89][0] = true;
        cRogueManager::mSavedTreasures.resize(4);
        cRogueManager::mSavedTreasures[0] = {true, false, 555, false, nullptr};
        cRogueManager::mSavedTreasures[2] = {true, true, 0, true, nullptr};
        cRogueManager::mSavedTreasures[3] = {true, false, -8, false, nullptr};
    }
    // Writes the block alone from the current statics, so its offsets count from 0.
    static std::vector<uint8_t> write() {
        pf::BinaryWriter w;
        cRogueManager::toSaveString(w);
        return w.bytes();
    }
    // Loads into the same statics that write() reads, so a test that wants proof of loading must
    // change them in between.
    static bool read(const std::vector<uint8_t>& bytes) {
        pf::BinaryReader r(bytes);
        return cRogueManager::parseFromSaveString(r);
    }
};

// Header 11 bytes, seeds 4 + 4 x 101, coins 4 + 404, fog 8 + 101 x 8100, treasure count 4: 818,939 bytes.
constexpr size_t EMPTY_RUN_BYTES = 11 + 408 + 408 + 8 + 101 * 8100 + 4;

TEST_F(RogueSave, ARoundTripKeepsTheRun) {
    fillRun();
    const std::vector<uint8_t> bytes = write();
    // The chests add 16 bytes. The absent one takes a single flag; the two unopened ones take a
    // present flag, a claimed flag and a 4-byte seed; the claimed one takes the two flags and a
    // contents byte in place of the seed.
    EXPECT_EQ(bytes.size(), EMPTY_RUN_BYTES + 1 + (1 + 1 + 4) + (1 + 1 + 1) + (1 + 1 + 4));
    // Without this reset the checks below would find the values fillRun left and pass even if
    // nothing were read.
    cRogueManager::reset_ForNewGame_(false);
    ASSERT_TRUE(read(bytes));
    EXPECT_EQ(cRogueManager::mHighestFloorFound, 37);
    EXPECT_FALSE(cRogueManager::mIsNewGame);
    EXPECT_TRUE(cRogueManager::mHasJustLoaded);
    for (int f = 0; f < cRogueManager::MAX_FLOORS; ++f)
        EXPECT_EQ(cRogueManager::mFloorSeeds[static_cast<size_t>(f)], 1000003 * f + 7);
    for (int i = 0; i < cRogueManager::MAX_ABILITYCOINS; ++i)
        EXPECT_EQ(cRogueManager::mAbilityCoin_HasBeenClaimed[static_cast<size_t>(i)], i % 3 == 0) << i;
    EXPECT_TRUE(cRogueFogOfWar::mFloor[3].mVisible[10][20]);
    // The mirrored block must stay covered, which fails if rows and columns are swapped on the
    // way.
    EXPECT_FALSE(cRogueFogOfWar::mFloor[3].mVisible[20][10]);
    EXPECT_TRUE(cRogueFogOfWar::mFloor[100].mVisible[89][0]);
    ASSERT_EQ(cRogueManager::mSavedTreasures.size(), 4u);
    EXPECT_FALSE(cRogueManager::mSavedTreasures[1].mPresent);
    EXPECT_EQ(cRogueManager::mSavedTreasures[0].mSeed, 555);
    EXPECT_TRUE(cRogueManager::mSavedTreasures[2].mClaimed);
    EXPECT_TRUE(cRogueManager::mSavedTreasures[2].mEmptied);
    EXPECT_EQ(cRogueManager::mSavedTreasures[3].mSeed, -8);
    // Writing again must give the same bytes, which also covers fields not checked one by one
    // above.
    EXPECT_EQ(write(), bytes);
}

TEST_F(RogueSave, WhereTheSaveWasMadeDecidesTheFirstLoad) {
    struct Case {
        const char* where;
        int floor, recordIndex;
        bool boss, hub;
        int firstLoad;
    };
    // The arena sets both the boss and the hub flag and still leads to 200, so the boss flag takes
    // precedence. The hub flag alone leads to 250, and with neither flag the index passed in, 3,
    // comes back unchanged.
    for (const Case& c : {Case{"arena", 0, 51, true, true, 200}, Case{"hub", 0, 0, false, true, 250},
                          Case{"floor 3", 3, 3, false, false, 3}}) {
        SCOPED_TRACE(c.where);
        cRogueManager::mCurrentFloor = c.floor;
        cRogueManager::mMapData->mIndexInDatabase = c.recordIndex;
        const std::vector<uint8_t> bytes = write();
        // The version and one more 32-bit number fill bytes 0 to 7, so the boss flag is byte 8 and
        // the hub flag byte 9.
        EXPECT_EQ(bytes[8], c.boss ? 1 : 0);
        EXPECT_EQ(bytes[9], c.hub ? 1 : 0);
        ASSERT_TRUE(read(bytes));
        EXPECT_EQ(cRogueManager::mLoadTemp_IsOnBossFloor, c.boss);
        EXPECT_EQ(cRogueManager::mLoadTemp_IsOnHubWorld, c.hub);
        EXPECT_EQ(cRogueManager::enterGame_FirstMapIndex(3), c.firstLoad);
        // Asking for the first map uses the flags up, so a later map change is not sent to the
        // arena or the hub again.
        EXPECT_FALSE(cRogueManager::mLoadTemp_IsOnBossFloor || cRogueManager::mLoadTemp_IsOnHubWorld);
    }
}

// With the mode off the block takes no bytes in either direction. The load still succeeds and the
// reader stays at position 0, although the 3 bytes given could not even hold a version.
TEST_F(RogueSave, WithoutTheModeNothingIsWrittenOrRead) {
    cGameSettings::MODE_ROGUELIKE = false;
    EXPECT_TRUE(write().empty());
    const std::vector<uint8_t> junk{1, 2, 3};
    pf::BinaryReader r(junk);
    EXPECT_TRUE(cRogueManager::parseFromSaveString(r));
    EXPECT_EQ(r.position(), 0u);
}

// Where the fields of an unknown version lie is unknown: the reader stops right after the version.
TEST_F(RogueSave, AnUnknownVersionIsRefusedWithNothingReadPastIt) {
    fillRun();
    for (int32_t v : {0, 2, 99, -1}) {
        SCOPED_TRACE(v);
        std::vector<uint8_t> bytes = write();
        pf::BinaryWriter version;
        version.writeInt32(v);
        // The first four bytes alone are replaced. The rest stays a well-formed block, so the
        // refusal can come from nothing but the version.
        std::copy(version.bytes().begin(), version.bytes().end(), bytes.begin());
        LogCapture log;
        pf::BinaryReader r(bytes);
        EXPECT_FALSE(cRogueManager::parseFromSaveString(r));
        EXPECT_EQ(r.position(), 4u);
        EXPECT_EQ(log.countHolding("The roguelike block has version " + std::to_string(v)), 1u);
        // On the first pass the statics still hold the 37 from fillRun when the read starts, so a
        // refused load must also clear what was there.
        EXPECT_NE(cRogueManager::mHighestFloorFound, 37) << "nothing of the block was taken";
    }
}

// A block edited at one place: what the reader makes of it.
struct Edit {
    const char* name;
    std::function<void(pf::BinaryWriter&)> write;
    // The expected return value of the load, not whether the block is well formed: some damaged
    // chest lists still load.
    bool ok;
};

// Makes the 11 bytes that open a block: version, a number and three flags. The default, 1, is the
// version the reader accepts.
void header(pf::BinaryWriter& w, int32_t version = 1) {
    w.writeInt32(version);
    w.writeInt32(4);
    w.writeBool(false);
    w.writeBool(false);
    w.writeBool(false);
}
void seeds(pf::BinaryWriter& w, int32_t n) {
    w.writeInt32(n);
    // Floor i gets seed i + 1, so a seed read from the wrong place shows up as a wrong number.
    for (int32_t i = 0; i < n; ++i)
        w.writeInt32(i + 1);
}
void coins(pf::BinaryWriter& w, int32_t n) {
    w.writeInt32(n);
    // Of the 404 coins that are kept, just the last one, 403, is set, along with any extras. A
    // list shifted by one would set 402 or clear 403.
    for (int32_t i = 0; i < n; ++i)
        w.writeBool(i == 403 || i >= 404);
}
void fog(pf::BinaryWriter& w, int32_t floors, int32_t side) {
    w.writeInt32(floors);
    w.writeInt32(side);
    // The blocks are written for sizes the reader takes, at most 101 floors with side 90. For
    // other sizes the two counts stand alone, since the load is meant to fail on them. The 64-bit
    // product keeps the bound from overflowing.
    for (int64_t i = 0; i < int64_t(floors) * side * side && floors <= 101 && side == 90; ++i)
        w.writeBool(false);
}
void runUpToTreasures(pf::BinaryWriter& w) {
    header(w);
    seeds(w, 101);
    coins(w, 404);
    fog(w, 101, 90);
}

TEST_F(RogueSave, BrokenBlocksFailAndOddOnesAreReadAsWritten) {
    const std::vector<Edit> edits = {
        {"more seeds and coins than floors",
         [](pf::BinaryWriter& w) {
             // Longer seed and coin lists are accepted, and the surplus must be read past, or the
             // fog counts would be taken from the middle of the coins.
             header(w);
             seeds(w, 105);
             coins(w, 410);
             fog(w, 101, 90);
             w.writeInt32(0);
         },
         true},
        {"fewer fog floors",
         [](pf::BinaryWriter& w) {
             header(w);
             seeds(w, 101);
             coins(w, 404);
             fog(w, 3, 90);
             w.writeInt32(0);
         },
         true},
        {"version 0 is refused", [](pf::BinaryWriter& w) { header(w, 0); }, false},
        {"version 2 is refused", [](pf::BinaryWriter& w) { header(w, 2); }, false},
        {"version 99 is refused", [](pf::BinaryWriter& w) { header(w, 99); }, false},
        {"fog side 89",
         [](pf::BinaryWriter& w) {
             header(w);
             seeds(w, 101);
             coins(w, 404);
             fog(w, 101, 89);
         },
         false},
        {"102 fog floors",
         [](pf::BinaryWriter& w) {
             // Fog is stricter than seeds and coins: fewer floors than 101 load, but one more is
             // refused.
             header(w);
             seeds(w, 101);
             coins(w, 404);
             fog(w, 102, 90);
         },
         false},
        {"a negative seed count",
         [](pf::BinaryWriter& w) {
             header(w);
             w.writeInt32(-1);
         },
         false},
        {"506 chests",
         [](pf::BinaryWriter& w) {
             runUpToTreasures(w);
             w.writeInt32(506);
             // All 506 flags are present, so the load fails because of the count and not because
             // the data runs out.
             for (int i = 0; i < 506; ++i)
                 w.writeBool(false);
         },
         false},
        {"cut inside the seeds",
         [](pf::BinaryWriter& w) {
             header(w);
             // The count promises 101 seeds and a single one follows.
             w.writeInt32(101);
             w.writeInt32(5);
         },
         false},
        {"cut inside the fog",
         [](pf::BinaryWriter& w) {
             header(w);
             seeds(w, 101);
             coins(w, 404);
             w.writeInt32(101);
             w.writeInt32(90);
             w.writeBool(true);
         },
         false},
        {"cut before an opened chest's contents",
         [](pf::BinaryWriter& w) {
             // A cut within the chest list does not fail the load, unlike a cut in the seeds or
             // the fog. Two chests are announced, and the data ends after the first one's present
             // and claimed flags.
             runUpToTreasures(w);
             w.writeInt32(2);
             w.writeBool(true);
             w.writeBool(true);
         },
         true},
        {"an unknown contents byte reads nothing more",
         [](pf::BinaryWriter& w) {
             runUpToTreasures(w);
             w.writeInt32(2);
             w.writeBool(true);
             w.writeBool(true);
             w.writeByte(9);
             // These values would make a well-formed second chest, present and unclaimed with seed
             // 77, if reading went on after the unknown byte.
             w.writeBool(true);
             w.writeBool(false);
             w.writeInt32(77);
         },
         true},
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.name);
        pf::BinaryWriter w;
        e.write(w);
        LogCapture log;
        EXPECT_EQ(read(w.bytes()), e.ok);
    }
}

TEST_F(RogueSave, ExtraSeedsAndCoinsAreDroppedAndACutChestListIsLogged) {
    pf::BinaryWriter w;
    header(w);
    seeds(w, 105);
    coins(w, 410);
    fog(w, 101, 90);
    w.writeInt32(2);
    w.writeBool(true);
    w.writeBool(true);
    LogCapture log;
    ASSERT_TRUE(read(w.bytes()));
    // Of the 105 seeds, numbered 1 to 105, floors 0 to 100 keep 1 to 101 and the last four are
    // dropped.
    EXPECT_EQ(cRogueManager::mFloorSeeds[100], 101);
    EXPECT_EQ(cRogueManager::mFloorSeeds.size(), 101u);
    EXPECT_TRUE(cRogueManager::mAbilityCoin_HasBeenClaimed[403]);
    EXPECT_FALSE(cRogueManager::mAbilityCoin_HasBeenClaimed[402]);
    EXPECT_EQ(log.countExactly("loading treasures, total=2, expected = "), 1u) << log.text();
    EXPECT_EQ(log.countExactly("Treasure rogue bug..."), 1u) << log.text();
    // What was read of the first chest before the data ended is kept.
    EXPECT_TRUE(cRogueManager::mSavedTreasures[0].mClaimed);
}

TEST_F(RogueTest, ACoinOutsideTheRunCountsAsClaimedAndSaysSoOnce) {
    struct Case {
        int index;
        bool claimable;
    };
    for (const Case& c : {Case{0, true}, Case{403, true}, Case{-1, false}, Case{404, false}, Case{100000, false}}) {
        SCOPED_TRACE(c.index);
        LogCapture log;
        // Asking without the second argument must not claim the coin, or the claim on the next
        // line would already find it taken. A claim returns the state from before it: false the
        // first time for coins 0 and 403, true from then on. Indexes outside 0 to 403 answer true
        // from the start.
        EXPECT_EQ(cRogueManager::abilityCoin_HasClaimed(c.index), !c.claimable);
        EXPECT_EQ(cRogueManager::abilityCoin_HasClaimed(c.index, true), !c.claimable);
        EXPECT_TRUE(cRogueManager::abilityCoin_HasClaimed(c.index, true)) << "claimed once, claimed for good";
        EXPECT_TRUE(cRogueManager::abilityCoin_HasClaimed(c.index));
        // The four calls above may log the message once at most, so repeated questions about a bad
        // index do not fill the log.
        EXPECT_LE(log.countHolding("counts as claimed"), 1u);
    }
}

TEST_F(RogueTest, ANewRunDrawsEveryFloorsSeedBelowTheBoundAndClearsTheRest) {
    // These are dirtied first so that the checks after the reset prove they were cleared.
    cRogueManager::mAbilityCoin_HasBeenClaimed[5] = true;
    cRogueFogOfWar::mFloor[2].mVisible[1][1] = true;
    cRogueManager::mHighestFloorFound = 9;
    cRogueManager::reset_ForNewGame_(false);
    EXPECT_EQ(cRogueManager::mFloorSeeds.size(), 101u);
    int distinct = 0;
    for (size_t i = 0; i < cRogueManager::mFloorSeeds.size(); ++i) {
        EXPECT_GE(cRogueManager::mFloorSeeds[i], 0);
        EXPECT_LT(cRogueManager::mFloorSeeds[i], cRogueManager::RANDOM_MAX_SEED_INT);
        // Counts the seeds that differ from the one before, with the first counted as well: 5, 5,
        // 8 gives 2. The most possible is 101, so the bound of more than 90 tolerates up to ten
        // chance repeats between neighbours while still catching a constant seed.
        distinct += i == 0 || cRogueManager::mFloorSeeds[i] != cRogueManager::mFloorSeeds[i - 1];
    }
    EXPECT_GT(distinct, 90);
    EXPECT_FALSE(cRogueManager::mAbilityCoin_HasBeenClaimed[5]);
    EXPECT_FALSE(cRogueFogOfWar::mFloor[2].mVisible[1][1]);
    EXPECT_EQ(cRogueManager::mHighestFloorFound, 0);
    EXPECT_TRUE(cRogueManager::mIsNewGame);
    EXPECT_EQ(cRogueManager::mCurrentFloor, 0);
}

} // namespace
