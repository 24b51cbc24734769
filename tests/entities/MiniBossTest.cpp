// The random mini-boss countdown: which kills count, which enemy is promoted, and its save block.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/cGameSettings.h"
#include "entities/cAIManager.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "entities/cEntityPlaceholder.h"
#include "entities/cRandomMiniBoss.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"
#include "platform/Random.h"
#include "support/LogCapture.h"

namespace {

// Drives cRandomMiniBoss through its static state: a countdown, an active flag and a fraction that
// picks a place in the placeholder list. Kills are reported through notify_EnemyKilled, which
// lowers the countdown and, when it runs out, marks one placeholder as the mini-boss. The tests
// fill the static placeholder container with bodies and look for that mark, and the last two write
// the three values to bytes and read them back. The container and the game settings outlive a
// test, so the fixture cleans them around each one.
class MiniBossTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed seed makes the random draws the same on every run.
        pf::Random::global().seed(11);
        cEntityPlaceholder::container_ClearAll();
        // The body meets the conditions for promotion: an enemy AI type, a journal entry and a
        // capture defence above zero. The qualification test breaks these one at a time.
        enemy.mAIType = cAIManager::AITYPE_ENEMY_GENERIC;
        enemy.mHuntingJournal_IncludedInHuntingJournal = true;
        enemy.mCreature_CaptureDefence = 0.5f;
        enemy.mStatTHP = 100;
        killer.mPlayerData = nullptr;
    }
    void TearDown() override {
        cEntityPlaceholder::container_ClearAll();
        cGameSettings::MODE_ROGUELIKE = false;
        cGameSettings::CHEAT_IMMORTAL = false;
    }
    // Adds a living placeholder to the static container. The order of calls fixes its index in
    // mStaticArray, which some tests rely on.
    cEntityPlaceholder* place(cEntityData* body) {
        cEntityPlaceholder* p = cEntityPlaceholder::container_SpawnNew();
        p->setEntityData(body);
        p->mCurrentHP = 100;
        return p;
    }
    // Counts the marked placeholders by adding each flag as 0 or 1, over the first
    // mStaticArrayTotal entries only.
    static int promoted() {
        int n = 0;
        for (int i = 0; i < cEntityPlaceholder::mStaticArrayTotal; ++i)
            n += cEntityPlaceholder::mStaticArray[static_cast<size_t>(i)]->mIsRandomMiniBoss;
        return n;
    }
    cEntityData enemy;
    cEntity dead, killer;
};

} // namespace

TEST_F(MiniBossTest, CountdownsDrawnForNewGamesAndAfterAKill) {
    struct Case {
        bool rogue;
        // Both ends of each range are allowed values. In roguelike mode a new game draws 0 to 19
        // but a later reset draws 20 to 49; otherwise both draw 70 to 149.
        int newGameMin, newGameMax, counterMin, counterMax;
    };
    for (Case c : {Case{false, 70, 149, 70, 149}, Case{true, 0, 19, 20, 49}}) {
        cGameSettings::MODE_ROGUELIKE = c.rogue;
        // The values are random, so many draws are checked against the bounds rather than one
        // against a fixed number.
        for (int i = 0; i < 300; ++i) {
            cRandomMiniBoss::resetToEmpty_ForNewGame();
            EXPECT_GE(cRandomMiniBoss::mCountdownToSpawningMiniboss, c.newGameMin);
            EXPECT_LE(cRandomMiniBoss::mCountdownToSpawningMiniboss, c.newGameMax);
            EXPECT_FALSE(cRandomMiniBoss::mGeneratedMiniBoss_Active);
            // -1 lies outside the 0 to 1 fractions and stands for no place drawn.
            EXPECT_FLOAT_EQ(cRandomMiniBoss::mGeneratedMiniBoss_PlaceholderIndex, -1);
            cRandomMiniBoss::resetCounter();
            EXPECT_GE(cRandomMiniBoss::mCountdownToSpawningMiniboss, c.counterMin);
            EXPECT_LE(cRandomMiniBoss::mCountdownToSpawningMiniboss, c.counterMax);
        }
    }
}

TEST_F(MiniBossTest, TheLastCountedKillPromotesAnEnemyAtOnce) {
    for (int i = 0; i < 5; ++i)
        place(&enemy);
    // With 2 left, the first kill only lowers the count to 1; the second brings it to 0 and
    // promotes within the same call.
    cRandomMiniBoss::mCountdownToSpawningMiniboss = 2;
    cRandomMiniBoss::notify_EnemyKilled(&dead, &killer);
    EXPECT_EQ(cRandomMiniBoss::mCountdownToSpawningMiniboss, 1);
    EXPECT_EQ(promoted(), 0);
    // Capturing starts after the first kill, so the lines come from the promoting one.
    testsupport::LogCapture log;
    cRandomMiniBoss::notify_EnemyKilled(&dead, &killer);
    EXPECT_TRUE(cRandomMiniBoss::mGeneratedMiniBoss_Active);
    const float f = cRandomMiniBoss::mGeneratedMiniBoss_PlaceholderIndex;
    EXPECT_GE(f, 0);
    EXPECT_LE(f, 1);
    ASSERT_EQ(promoted(), 1);
    // The fraction is scaled by the list length and cut to an integer: 0.5 gives 2.5 and so index
    // 2. A fraction of exactly 1 would give 5, past the end, hence the cap at 4.
    const int at = std::min(static_cast<int>(f * 5), 4);
    const cEntityPlaceholder* boss = cEntityPlaceholder::mStaticArray[static_cast<size_t>(at)];
    EXPECT_TRUE(boss->mIsRandomMiniBoss) << "the one at the drawn fraction of the list";
    // 450 is 4.5 times the 100 that both the body and the placeholder started with.
    EXPECT_FLOAT_EQ(boss->mCurrentHP, 450);
    ASSERT_FALSE(log.lines.empty());
    EXPECT_NE(log.lines.back().second.find("MiniBoss spawned! Location= "), std::string::npos);

    // While it lives, kills do not count.
    cRandomMiniBoss::notify_EnemyKilled(&dead, &killer);
    EXPECT_EQ(cRandomMiniBoss::mCountdownToSpawningMiniboss, 0);
    EXPECT_EQ(promoted(), 1);
}

TEST_F(MiniBossTest, KillingTheMiniBossStartsANewCountdownWithoutCounting) {
    cEntityPlaceholder* boss = place(&enemy);
    boss->mIsRandomMiniBoss = true;
    // The link from the dead entity to the marked placeholder is what makes this the mini-boss's
    // own death and not an ordinary kill.
    dead.mLinkedPlaceholder = boss;
    cRandomMiniBoss::mGeneratedMiniBoss_Active = true;
    cRandomMiniBoss::mCountdownToSpawningMiniboss = 0;
    testsupport::LogCapture quiet; // the special drop has no item kinds yet and says so
    cRandomMiniBoss::notify_EnemyKilled(&dead, &killer);
    EXPECT_FALSE(cRandomMiniBoss::mGeneratedMiniBoss_Active);
    EXPECT_GE(cRandomMiniBoss::mCountdownToSpawningMiniboss, 70);
    EXPECT_LE(cRandomMiniBoss::mCountdownToSpawningMiniboss, 149);
    // TearDown empties the container before the fixture's entities are destroyed, so the link is
    // cut first.
    dead.mLinkedPlaceholder = nullptr;
}

TEST_F(MiniBossTest, ARoguelikeCountdownOfZeroPromotesOnTheFirstKillAndTheCheatForcesIt) {
    place(&enemy);
    // Zero is the lowest new-game draw in roguelike mode. It is set directly here, without turning
    // the mode on.
    cRandomMiniBoss::mCountdownToSpawningMiniboss = 0;
    cRandomMiniBoss::notify_EnemyKilled(&dead, &killer);
    EXPECT_EQ(promoted(), 1);

    cEntityPlaceholder::container_ClearAll();
    place(&enemy);
    // The first mini-boss was never killed, so the flag is dropped by hand; while it is set, kills
    // do not count.
    cRandomMiniBoss::mGeneratedMiniBoss_Active = false;
    // 90 is far from running out, so the promotion below is the cheat's doing.
    cRandomMiniBoss::mCountdownToSpawningMiniboss = 90;
    cGameSettings::CHEAT_IMMORTAL = true;
    cRandomMiniBoss::notify_EnemyKilled(&dead, &killer);
    EXPECT_TRUE(cRandomMiniBoss::mGeneratedMiniBoss_Active);
    EXPECT_EQ(promoted(), 1);
}

TEST_F(MiniBossTest, OnlyOrdinaryLiveCapturableJournalEnemiesWithoutAnEntityQualify) {
    cCharacterData named;
    cEntity live;
    struct Case {
        const char* what;
        // Each row alters one thing about an otherwise valid candidate. The lambdas capture
        // nothing, which lets them convert to this plain function pointer, so whatever they need
        // is passed in.
        void (*change)(cEntityPlaceholder*, cEntityData*, cCharacterData*, cEntity*);
        bool valid;
    };
    const Case cases[] = {
        {"an ordinary enemy", [](cEntityPlaceholder*, cEntityData*, cCharacterData*, cEntity*) {}, true},
        {"a ranged enemy",
         [](cEntityPlaceholder*, cEntityData* d, cCharacterData*, cEntity*) {
             // A second accepted AI type, so the check must not compare with the generic one
             // alone.
             d->mAIType = cAIManager::AITYPE_ENEMY_RANGED;
         },
         true},
        {"a summon",
         [](cEntityPlaceholder* p, cEntityData*, cCharacterData*, cEntity*) { p->mSummon_IsASummon = true; }, false},
        {"not a legitimate kill",
         [](cEntityPlaceholder* p, cEntityData*, cCharacterData*, cEntity*) { p->mLegitimateKill = false; }, false},
        {"a named character",
         [](cEntityPlaceholder* p, cEntityData*, cCharacterData* c, cEntity*) { p->mCharacterData = c; }, false},
        {"live near the camera",
         [](cEntityPlaceholder* p, cEntityData*, cCharacterData*, cEntity* e) { p->mLinkedEntity = e; }, false},
        {"dead",
         [](cEntityPlaceholder* p, cEntityData*, cCharacterData*, cEntity*) {
             p->mCurrentState = cEntityPlaceholder::STATE_DEAD;
         },
         false},
        {"a passive animal",
         [](cEntityPlaceholder*, cEntityData* d, cCharacterData*, cEntity*) {
             d->mAIType = cAIManager::AITYPE_INACTIVE;
         },
         false},
        {"not in the hunting journal",
         [](cEntityPlaceholder*, cEntityData* d, cCharacterData*, cEntity*) {
             d->mHuntingJournal_IncludedInHuntingJournal = false;
         },
         false},
        {"no capture defence",
         [](cEntityPlaceholder*, cEntityData* d, cCharacterData*, cEntity*) { d->mCreature_CaptureDefence = 0; },
         false},
        {"no body", [](cEntityPlaceholder* p, cEntityData*, cCharacterData*, cEntity*) { p->mEntityData = nullptr; },
         false},
    };
    for (const Case& c : cases) {
        // Every case gets a fresh copy of the body and a new placeholder, so changes do not pile
        // up from row to row.
        cEntityData body = enemy;
        cEntityPlaceholder p;
        p.setEntityData(&body);
        // The change comes after setEntityData, since the row without a body clears the very link
        // that call sets.
        c.change(&p, &body, &named, &live);
        EXPECT_EQ(cRandomMiniBoss::isPlaceholderValidCandidateForMiniBoss(&p), c.valid) << c.what;
    }
    EXPECT_FALSE(cRandomMiniBoss::isPlaceholderValidCandidateForMiniBoss(nullptr));
}

TEST_F(MiniBossTest, APendingMiniBossWaitsForAMapWithAValidEnemy) {
    cEntityData animal = enemy;
    animal.mAIType = cAIManager::AITYPE_INACTIVE;
    // An active flag with no marked placeholder is a request still pending, and it has to survive
    // maps that offer no candidate.
    cRandomMiniBoss::mGeneratedMiniBoss_Active = true;
    cRandomMiniBoss::mGeneratedMiniBoss_PlaceholderIndex = 0.5f;
    cRandomMiniBoss::spawn_MiniBoss_Request(); // a map without placeholders
    for (int i = 0; i < 4; ++i)
        place(&animal);
    cRandomMiniBoss::spawn_MiniBoss_Request(); // none valid within the ten tries
    EXPECT_EQ(promoted(), 0);
    EXPECT_TRUE(cRandomMiniBoss::mGeneratedMiniBoss_Active);
    // The next map: the one at the fraction is an animal, a random try finds the enemy.
    cEntityPlaceholder::container_ClearAll();
    place(&animal);
    place(&animal);
    place(&enemy);
    place(&animal);
    pf::Random::global().seed(3);
    cRandomMiniBoss::spawn_MiniBoss_Request();
    EXPECT_TRUE(cEntityPlaceholder::mStaticArray[2]->mIsRandomMiniBoss);
}

TEST_F(MiniBossTest, SaveBlockRoundTripsByteForByte) {
    cRandomMiniBoss::mCountdownToSpawningMiniboss = 0x01020304;
    cRandomMiniBoss::mGeneratedMiniBoss_Active = true;
    cRandomMiniBoss::mGeneratedMiniBoss_PlaceholderIndex = 0.75f;
    pf::BinaryWriter w;
    cRandomMiniBoss::toSaveString(w);
    // Nine bytes, low byte first: the countdown 0x01020304 as 04 03 02 01, the flag as 01, and
    // 0.75, which is 0x3F400000 as a float, as 00 00 40 3f.
    const std::vector<uint8_t> want = {0x04, 0x03, 0x02, 0x01, 0x01, 0x00, 0x00, 0x40, 0x3f};
    EXPECT_EQ(w.bytes(), want);
    // The state is wiped in between, so the second write can match only if parsing restored all
    // three values.
    cRandomMiniBoss::resetAllForTest();
    pf::BinaryReader r(w.bytes());
    ASSERT_TRUE(cRandomMiniBoss::parseFromSaveString_(r));
    EXPECT_EQ(r.remaining(), 0u);
    pf::BinaryWriter again;
    cRandomMiniBoss::toSaveString(again);
    EXPECT_EQ(again.bytes(), want);
}

TEST_F(MiniBossTest, ShortOrDamagedBlocksFailWithTheirLineAndKeepTheState) {
    pf::BinaryWriter good;
    cRandomMiniBoss::mCountdownToSpawningMiniboss = 12;
    cRandomMiniBoss::mGeneratedMiniBoss_Active = false;
    cRandomMiniBoss::mGeneratedMiniBoss_PlaceholderIndex = -1;
    cRandomMiniBoss::toSaveString(good);
    std::vector<std::vector<uint8_t>> bad;
    // Cuts of 0 to 8 bytes give every proper prefix of the nine-byte block, the empty one
    // included.
    for (size_t cut = 0; cut < good.size(); ++cut)
        bad.emplace_back(good.bytes().begin(), good.bytes().begin() + static_cast<long>(cut));
    // Builds a block of full length in the saved field order, so only the value of a field can
    // make it fail.
    auto damaged = [](uint8_t flag, float fraction) {
        pf::BinaryWriter w;
        w.writeInt32(5);
        w.writeUInt8(flag);
        w.writeFloat(fraction);
        return w.take();
    };
    bad.push_back(damaged(2, 0.5f));
    // NaN compares false with everything, so a test for below 0 or above 1 would let it through.
    bad.push_back(damaged(1, std::numeric_limits<float>::quiet_NaN()));
    bad.push_back(damaged(1, 3.0f));
    for (size_t i = 0; i < bad.size(); ++i) {
        // These values differ from those in the blocks. A cut of 4 bytes still holds a whole
        // countdown of 12, yet 33 must remain: nothing may be stored until the entire block has
        // been read and checked.
        cRandomMiniBoss::mCountdownToSpawningMiniboss = 33;
        cRandomMiniBoss::mGeneratedMiniBoss_Active = true;
        cRandomMiniBoss::mGeneratedMiniBoss_PlaceholderIndex = 0.25f;
        pf::BinaryReader r(bad[i]);
        // A new capture for each block lets the test demand exactly one line per failure.
        testsupport::LogCapture log;
        EXPECT_FALSE(cRandomMiniBoss::parseFromSaveString_(r)) << i;
        ASSERT_EQ(log.lines.size(), 1u) << i;
        EXPECT_EQ(log.lines[0].second, "cRandomMiniBoss failed to parse") << i;
        EXPECT_EQ(cRandomMiniBoss::mCountdownToSpawningMiniboss, 33) << i;
        EXPECT_TRUE(cRandomMiniBoss::mGeneratedMiniBoss_Active) << i;
        EXPECT_FLOAT_EQ(cRandomMiniBoss::mGeneratedMiniBoss_PlaceholderIndex, 0.25f) << i;
    }
}
