// The starter cards on a real card collection and card table, and the bank request's refusals.
#include <gtest/gtest.h>

#include <numeric>

#include "ItemsFixture.h"
#include "minigames/cards/DBCard.h"
#include "minigames/cards/cCardInventory_Player.h"
#include "platform/Random.h"

namespace {
// A plain card row at the next id.
cCardData* cardRow() {
    cCardData* row = nullptr;
    return DBCard::cr(row, "card", "de_Card", nullptr, 4, cCardData::RARITY_BASE, {1, 1, 1});
}

using itemsfixture::ItemWorld;

// Builds a card table with a single level group of 20 cards and a hero whose collection the tests
// fill by row number. The card tables are static, so they are reset on both sides of each test.
class StarterCards : public ::testing::Test {
protected:
    ItemWorld world;

    void SetUp() override {
        DBCard::resetAllForTest();
        DBCard::mCardInventory_GenericLevelGroups_NoShinies.resize(1);
        for (int i = 0; i < 20; i++) {
            cCardData* c = cardRow();
            // Rows 0, 3, 6 and so on to 18 are framed: 7 framed cards against 13 base ones.
            c->mBaseRarity = i % 3 == 0 ? cCardData::RARITY_FRAMED : cCardData::RARITY_BASE;
            DBCard::mCardInventory_GenericLevelGroups_NoShinies[0].mContainer_Card.push_back(c);
        }
    }
    void TearDown() override { DBCard::resetAllForTest(); }
    cCardInventory_Player& cards() { return *world.hero.mPlayerData->mCardInventory; }
    // Counts copies, not different cards: three copies each of four cards make 12.
    int total() { return std::accumulate(cards().mCardQuantities.begin(), cards().mCardQuantities.end(), 0); }
};

TEST_F(StarterCards, AnOfferTopsTheCollectionUpToThirteen) {
    struct Case {
        const char* what;
        std::vector<int> copies; // per card row, from row 0
        int wantGiven;
    };
    // The wanted number is 13 less the copies held, and never below zero: five singles leave 8,
    // four rows of three leave 1, and 20 copies leave 0. In the fifth case eight singles and a row
    // of five make exactly 13.
    const std::vector<Case> cases = {
        {"none", {}, 13},
        {"five singles", {1, 1, 1, 1, 1}, 8},
        {"nine singles", {1, 1, 1, 1, 1, 1, 1, 1, 1}, 4},
        {"twelve", {3, 3, 3, 3}, 1},
        {"the sum jumps from 8 to 13 on one row", {1, 1, 1, 1, 1, 1, 1, 1, 5}, 0},
        {"more than thirteen", {20}, 0},
    };
    for (const auto& c : cases) {
        // All cases use the same hero, so the cards from the case before are removed first.
        cards().resetForNewGame();
        for (size_t row = 0; row < c.copies.size(); row++)
            for (int k = 0; k < c.copies[row]; k++)
                cards().modify_AddCard(DBCard::getSafe(int(row)));
        // Taken after the case's own cards are added, so the difference below is only what the
        // offer gave.
        const int before = total();
        pf::Random::global().seed(3);
        cGameChanger::cardGame_GiveStarterCards(&world.hero);
        EXPECT_EQ(total() - before, c.wantGiven) << c.what;
    }
}

TEST_F(StarterCards, NineSingleCopiesEarnFourCardsOnceNotAtEveryOffer) {
    for (int row = 0; row < 9; row++)
        cards().modify_AddCard(DBCard::getSafe(row));
    cGameChanger::cardGame_GiveStarterCards(&world.hero);
    EXPECT_EQ(total(), 13);
    // The first offer brought 9 up to 13, so a second one finds nothing missing and must add no
    // card.
    cGameChanger::cardGame_GiveStarterCards(&world.hero);
    EXPECT_EQ(total(), 13);
}

TEST_F(StarterCards, ALowLevelCardIsABaseCardOrSometimesAFramedOne) {
    auto& group = DBCard::mCardInventory_GenericLevelGroups_NoShinies[0];
    int framed = 0;
    // A fresh seed for each draw gives 300 separate but repeatable draws; framed cards must turn
    // up, but in fewer than half of them.
    for (int seed = 1; seed <= 300; seed++) {
        pf::Random::global().seed(seed);
        const cCardData* c = cGameChanger::cardGame_GiveStarterCards_GetARandomLowLevelCard(&group);
        ASSERT_NE(c, nullptr);
        framed += c->mBaseRarity == cCardData::RARITY_FRAMED;
    }
    EXPECT_GT(framed, 0);
    EXPECT_LT(framed, 150);
    // A group of framed and shiny cards only: a framed card at 0.34 a visit, else the fallback draw.
    cCardInventory_GenericLevelGroup rare;
    for (int i = 0; i < 2; i++) {
        rare.mContainer_Card.push_back(cardRow());
        rare.mContainer_Card.back()->mBaseRarity = i == 0 ? cCardData::RARITY_FRAMED : cCardData::RARITY_SHINY;
    }
    int shiny = 0;
    for (int seed = 1; seed <= 400; seed++) {
        pf::Random::global().seed(seed);
        shiny += cGameChanger::cardGame_GiveStarterCards_GetARandomLowLevelCard(&rare)->mBaseRarity ==
                 cCardData::RARITY_SHINY;
    }
    // Only the fallback (0.66 of the time, then one in two) gives the shiny card: about a third.
    EXPECT_GT(shiny, 80);
    // 0.66 x 0.5 is 0.33, or about 132 of the 400 draws; the limits of 80 and 190 leave room for
    // chance on both sides.
    EXPECT_LT(shiny, 190);
    EXPECT_EQ(cGameChanger::cardGame_GiveStarterCards_GetARandomLowLevelCard(nullptr), nullptr);
}

TEST_F(StarterCards, RequestsWithoutACollectionOrAGroupDoNothing) {
    cEntity creature;
    cGameChanger::cardGame_GiveStarterCards(&creature);
    cGameChanger::cardGame_GiveStarterCards(nullptr);
    // The hero holds no cards and so is due 13, but with no group to draw from the collection must
    // stay empty.
    DBCard::mCardInventory_GenericLevelGroups_NoShinies.clear();
    cGameChanger::cardGame_GiveStarterCards(&world.hero);
    EXPECT_EQ(total(), 0);
    // The bank: nothing without an entity, player data, bank or window set.
    cGameChanger::bank_Request(nullptr);
    cGameChanger::bank_Request(&creature);
    // The hero still has player data, so this request gets past the creature's case and meets the
    // missing bank. The bank calls have no result to compare; the test only needs them to return.
    world.hero.mPlayerData->mInventoryBank.reset();
    cGameChanger::bank_Request(&world.hero);
}

} // namespace
