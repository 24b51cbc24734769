// The card match requests and statistics, and what a landed fish records, on a real seat, collection
// and fish row.
#include <gtest/gtest.h>

#include "ItemsFixture.h"
#include "combat/cFormulaManagerBH.h"
#include "entities/cCharacterData.h"
#include "items/trade/cReward.h"
#include "items/trade/cWindow_Shop.h"
#include "menus/MenusFixture.h"
#include "menus/cWindow_Inventory_Player.h"
#include "minigames/cards/DBCard.h"
#include "minigames/cards/cCardData.h"
#include "minigames/cards/cCardGameManager.h"
#include "minigames/cards/cCardGamePlayer.h"
#include "minigames/cards/cCardInventory_Player.h"
#include "minigames/fishing/cFishingAreaData.h"
#include "saves/cGameSaveManager.h"
#include "world/cFadeManager.h"

namespace {
// A plain card row at the next id.
cCardData* cardRow() {
    cCardData* row = nullptr;
    return DBCard::cr(row, "card", "de_Card", nullptr, 4, cCardData::RARITY_BASE, {1, 1, 1});
}

using itemsfixture::ItemWorld;

// Each test gets its own ItemWorld, but the match manager and the two-player flag are static and
// outlive it. TearDown puts both back, even when a test stops at a failed check, and it also runs
// after tests that never started a match.
class CardRequests : public ::testing::Test {
protected:
    ItemWorld world;
    void TearDown() override {
        cCardGameManager::request_Quit_Fulfil();
        cPlayer::m2PlayerModeActive = false;
    }
};

TEST_F(CardRequests, AMatchAgainstACharacterSeatsThePlayerAndTheCharacter) {
    cCharacterData rival;
    cGameChanger::cardGame_Request(world.seat, &rival);
    // The match starts once the screen is black.
    for (int i = 0; i < 600 && !cCardGameManager::isActive(); i++)
        cFadeManager::updateManualWithDelta(1.0f / 60);
    // The loop gives the fade at most 600 steps of 1/60 s, ten seconds, and leaves as soon as the
    // match is active. If the time runs out, the failure shows here.
    EXPECT_TRUE(cCardGameManager::isActive());
    EXPECT_EQ(cCardGameManager::mPlayer1.mBelongTo_Player, world.data());
    EXPECT_EQ(cCardGameManager::mPlayer2.mBelongTo_Character, &rival);
    EXPECT_TRUE(cCardGameManager::mPlayer2.isAI());
    // mPlayer2 holds the address of the local rival, so the match is ended while rival still
    // exists. TearDown runs only after the locals of the test body are gone.
    cCardGameManager::request_Quit_Fulfil();
    EXPECT_FALSE(cCardGameManager::isActive());
}

TEST_F(CardRequests, TheTwoPlayerMatchNeedsTwoPlayerMode) {
    // The two-player flag is not set here. The test leans on it being false, the value TearDown
    // leaves behind.
    cGameChanger::cardGame_Request2Player();
    EXPECT_FALSE(cCardGameManager::isActive());
}

TEST_F(CardRequests, OnlyAPlayerSideKeepsAMatchRecord) {
    cCardGamePlayer human, character;
    // Both sides get the same four calls, but only human is tied to player data. If the calls for
    // character were booked to this player too, the counts below would be 2 instead of 1.
    human.mBelongTo_Player = world.data();
    for (cCardGamePlayer* side : {&human, &character}) {
        cGameChanger::cardGame_Stat_NumberGamesPlayedIncrease(side);
        cGameChanger::cardGame_Stat_GamesWonIncrease(side);
        cGameChanger::cardGame_Stat_GamesLostIncrease(side);
        cGameChanger::cardGame_Stat_GamesDrawIncrease(side);
    }
    // A null side is accepted and books nothing: the wins below are still 1.
    cGameChanger::cardGame_Stat_GamesWonIncrease(nullptr);
    const cCardInventory_Player& c = *world.data()->mCardInventory;
    EXPECT_EQ(c.mStat_NumberOfGamesPlayed, 1);
    EXPECT_EQ(c.mStat_TotalGamesWon, 1);
    EXPECT_EQ(c.mStat_TotalGamesLost, 1);
    EXPECT_EQ(c.mStat_TotalGamesDrawn, 1);
}

TEST_F(CardRequests, GivingAndTakingACardRefusesWithoutACollection) {
    // The card rows are static, so the table is reset before the test row is made and again at the
    // end. Otherwise the made-up card would reach later tests.
    DBCard::resetAllForTest();
    cCardData& card = *cardRow();
    cCardInventory_Player& c = *world.data()->mCardInventory;
    EXPECT_TRUE(cGameChanger::cardGame_GiveCard(&c, &card));
    EXPECT_EQ(c.getQuantityOwned(&card), 1);
    EXPECT_TRUE(cGameChanger::cardGame_RemoveCard(&c, &card));
    EXPECT_FALSE(cGameChanger::cardGame_RemoveCard(&c, &card)) << "none left";
    // The card is valid in both calls, so the refusal comes from the missing collection alone.
    EXPECT_FALSE(cGameChanger::cardGame_GiveCard(nullptr, &card));
    EXPECT_FALSE(cGameChanger::cardGame_RemoveCard(nullptr, &card));
    DBCard::resetAllForTest();
}

// A match closes the seat's windows for the card table.
class CardRequestWindows : public menusfixture::MenusFixture {
protected:
    // Ends the match first and then calls the base TearDown, which this override would otherwise
    // replace.
    void TearDown() override {
        cCardGameManager::request_Quit_Fulfil();
        menusfixture::MenusFixture::TearDown();
    }
};

TEST_F(CardRequestWindows, AMatchAgainstACharacterClosesTheSeatsWindows) {
    set->requestWindow_Shop();
    // Both windows must be open before the request, or the checks after it would hold for windows
    // that never opened.
    ASSERT_TRUE(own->mIsActive);
    ASSERT_TRUE(set->mWindow_Shop->mIsActive);
    cCharacterData rival;
    cGameChanger::cardGame_Request(world.seat, &rival);
    // No fade step runs between the request and these checks, so the windows have to close with
    // the request itself, before the match starts.
    EXPECT_FALSE(own->mIsActive);
    EXPECT_FALSE(set->mWindow_Shop->mIsActive);
}

class FishCaught : public ::testing::Test {
protected:
    ItemWorld world;
    cItemData* fish = ItemWorld::kind(cItemData::BASETYPE_CONSUMABLE, "Test perch");
    cReward reward{std::shared_ptr<cAction>(nullptr)};
    cFishingAreaData area;

    void SetUp() override {
        // The 2 is where the count of catches stops: the third and fourth fish in the table below
        // still expect 2. The data is given the address of the fixture's reward, not a reward of
        // its own.
        fish->createFishingData()->setFishingData(60.0f, 1.0f, 2, &reward);
        cGameSaveManager::mPlayerEntitiesInGameSave = {&world.hero, nullptr, nullptr};
    }
    // The save's slots are static and point at the hero inside this fixture, so they are emptied
    // before world is destroyed.
    void TearDown() override { cGameSaveManager::mPlayerEntitiesInGameSave = {}; }
    void land(float cm, float scale, bool& record, bool& huge) {
        cGameChanger::fishing_NotifyCaught(world.seat, &area, fish, cm, scale, record, huge);
    }
    int pending() const { return world.hero.mPlayerData->mRewardsPending_Total; }
};

TEST_F(FishCaught, CatchesCountUpToTheJournalTotalAndRecordsTheLargest) {
    struct Case {
        float cm, scale;
        bool wantRecord, wantHuge;
        int wantCaught;
        int wantRewards;
    };
    // Two catches complete the entry's count (0.9); the huge one completes it (1) and gives the reward once.
    const Case cases[] = {
        {20.0f, 0.3f, true, false, 1, 0},
        {15.0f, 0.2f, false, false, 2, 0},
        {55.0f, 0.95f, true, true, 2, 1},
        {58.0f, 0.99f, true, true, 2, 1},
    };
    // The cases share one fish and build on each other, so their order matters. 20 cm is a record
    // because nothing came before it, 15 is not, 55 beats 20 and 58 beats 55. Scales 0.95 and 0.99
    // both count as huge, yet the pending rewards stay at 1 after the second.
    for (const Case& c : cases) {
        bool record = false, huge = false;
        land(c.cm, c.scale, record, huge);
        EXPECT_EQ(record, c.wantRecord) << c.cm;
        EXPECT_EQ(huge, c.wantHuge) << c.cm;
        EXPECT_EQ(fish->mFishingData->mNumberCaught, c.wantCaught) << c.cm;
        EXPECT_EQ(pending(), c.wantRewards) << c.cm;
    }
    EXPECT_FLOAT_EQ(fish->mFishingData->mLargestFoundCM, 58.0f);
    EXPECT_TRUE(area.mHasCaughtFishHere);
    EXPECT_EQ(cFormulaManagerBH::journal_Fishing_CalcCompletion(fish->mFishingData.get()), 1.0f);
}

TEST_F(FishCaught, AFishWithoutJournalDataOnlyMarksTheArea) {
    cItemData* plain = ItemWorld::kind(cItemData::BASETYPE_CONSUMABLE, "Old boot");
    // Both flags start true, so the checks prove that the call clears them and does not merely
    // leave them alone.
    bool record = true, huge = true;
    cGameChanger::fishing_NotifyCaught(world.seat, &area, plain, 30.0f, 1.0f, record, huge);
    EXPECT_FALSE(record);
    EXPECT_FALSE(huge);
    EXPECT_TRUE(area.mHasCaughtFishHere);
    // With neither an area nor a kind there is nothing to check afterwards; the call only has to
    // return.
    cGameChanger::fishing_NotifyCaught(world.seat, nullptr, nullptr, 30.0f, 1.0f, record, huge);
}

} // namespace
