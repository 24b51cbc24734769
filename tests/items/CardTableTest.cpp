// The card table built in code (families, stats from the fixed seed, generic level groups) and the character
// decks the dialogue registry gives from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/DBCardBH.h"
#include "content/DBCharacterBH.h"
#include "content/DBDialogueBH.h"
#include "content/DBElementBH.h"
#include "entities/cCharacterData.h"
#include "minigames/cards/cCardInventory_CharacterUnique.h"
#include "platform/Random.h"
#include "support/LogCapture.h"
#include "support/ResetAll.h"

namespace {

// Loads elements before cards, because each card row refers to an element. The log is captured
// from the start, so the tests can read what the load wrote. The tables are static and are cleared
// after each test.
class CardTable : public ::testing::Test {
protected:
    testsupport::LogCapture mLog;
    DBElementBH elements;
    DBCardBH cards;

    void SetUp() override {
        elements.loadDatabase();
        cards.loadDatabase();
    }
    void TearDown() override { testsupport::resetAll(); }
};

TEST_F(CardTable, HoldsEveryFamilyInOrderWithSharedRowsAndSafeGetters) {
    EXPECT_EQ(DBCard::mTotal, 540);
    // The summary has to be the last line of the load, so a message logged after it would fail
    // here too.
    EXPECT_EQ(mLog.lines.back().second, "Database card BH loaded! Total=540");
    const cCardData* first = DBCard::getSafe(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->mSprite_ArtworkName_ToLoad, "de_Pibble");
    EXPECT_EQ(first->mBaseRarity, cCardData::RARITY_BASE);
    EXPECT_EQ(first->mBaseLevel, 4);
    const cCardData* last = DBCard::getSafe(539);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->mSprite_ArtworkName_ToLoad, "de_Valchist_King");
    EXPECT_EQ(last->mBaseRarity, cCardData::RARITY_SHINY);
    EXPECT_EQ(last->mElement, DBElementBH::rDark);
    for (int i : {540, 599, 600, -1})
        EXPECT_EQ(DBCard::getSafe(i), nullptr) << i;

    // Family k is rows 3k..3k+2 and its field points at them.
    EXPECT_EQ(DBCardBH::de_Crab[0], DBCard::getSafe(33));
    // The lookup by name gives the address of the family's own field, and null for an unknown
    // name.
    EXPECT_EQ(DBCardBH::family("de_Crab"), &DBCardBH::de_Crab);
    EXPECT_EQ(DBCardBH::family("de_Nothing"), nullptr);
    for (int k = 0; k < 180; k++) {
        const cCardData* n = DBCard::getSafe(3 * k);
        for (int r = 0; r < 3; r++) {
            const cCardData* c = DBCard::getSafe(3 * k + r);
            ASSERT_NE(c, nullptr);
            // The place within the family is the rarity: 0 base, 1 framed, 2 shiny. Name, element
            // and level are the same across all three.
            EXPECT_EQ(c->mBaseRarity, r);
            EXPECT_EQ(c->mName, n->mName);
            EXPECT_EQ(c->mElement, n->mElement);
            EXPECT_EQ(c->mBaseLevel, n->mBaseLevel);
            for (int32_t s : c->mStat) {
                EXPECT_GE(s, 0);
                EXPECT_LE(s, DBCardBH::MAX_STAT_VALUE);
            }
        }
    }
    // The name comes out without the de_ prefix and with a space for the underscore, and the
    // framed row carries no tier word in it.
    EXPECT_EQ(DBCardBH::de_Spider_Dark[1]->mName, "Spider Dark");
}

TEST_F(CardTable, StatsFollowTheTierTotalsAndTheLoadLeavesTheGeneratorAlone) {
    // Families with a fixed level multiplier have known totals per tier: the third stat takes what the first
    // two leave, so the sum is the total unless that rest fell below 0 (a 0 stat) or above 18 (an 18 stat).
    struct Case {
        const DBCardBH::Family* family;
        int totals[3];
    };
    const Case cases[] = {
        {&DBCardBH::de_Dragon_Golden, {40, 42, 45}}, // 48 before the cap of 40
        {&DBCardBH::de_Wyvern, {37, 39, 42}},
        {&DBCardBH::de_BennyFish, {28, 30, 33}},
    };
    for (const Case& c : cases)
        for (int r = 0; r < 3; r++) {
            const cCardData* row = (*c.family)[static_cast<size_t>(r)];
            // The sum need not equal the total, because the third stat is held between 0 and 18
            // after the first two are taken off. The two checks below accept a difference only
            // where such a limit explains it.
            const int sum = row->mStat[0] + row->mStat[1] + row->mStat[2];
            const bool hasZero = std::count(row->mStat.begin(), row->mStat.end(), 0) > 0;
            const bool hasMax = std::count(row->mStat.begin(), row->mStat.end(), DBCardBH::MAX_STAT_VALUE) > 0;
            // For example, 18 and 18 out of a total of 28 would leave -8. The third stat becomes 0
            // and the sum is 36, above the total.
            if (sum > c.totals[r]) {
                EXPECT_TRUE(hasZero) << row->mName << " " << r;
            }
            // The other way round, 5 and 6 out of 37 would leave 26. The third stat stops at 18
            // and the sum is 29, below the total.
            if (sum < c.totals[r]) {
                EXPECT_TRUE(hasMax) << row->mName << " " << r;
            }
        }
    // The tiers share one fill order and weights, so a higher tier never scores below the one under it.
    auto sum = [](const cCardData* c) { return c->mStat[0] + c->mStat[1] + c->mStat[2]; };
    for (int k = 0; k < 180; k++)
        for (int r = 1; r < 3; r++)
            EXPECT_GE(sum(DBCard::getSafe(3 * k + r)), sum(DBCard::getSafe(3 * k + r - 1))) << k << " " << r;

    // A second build from the same seed is the same table, and neither build moves the game's generator.
    std::vector<std::array<int32_t, 3>> stats;
    // The stats are copied out by value, since the rows are reset before the second build.
    for (int i = 0; i < DBCard::mTotal; i++)
        stats.push_back(DBCard::getSafe(i)->mStat);
    pf::Random::global().seed(77);
    // The state is taken right after seeding and compared after the second load. A single number
    // drawn from the global generator in between would change it.
    const pf::Random::State before = pf::Random::global().state();
    DBCardBH::resetAllForTest();
    cards.loadDatabase();
    EXPECT_EQ(pf::Random::global().state(), before);
    for (int i = 0; i < DBCard::mTotal; i++)
        EXPECT_EQ(DBCard::getSafe(i)->mStat, stats[static_cast<size_t>(i)]) << i;
}

TEST_F(CardTable, GenericGroupsHoldEachTiersNormalAndFramedRowsOnly) {
    const auto& groups = DBCard::mCardInventory_GenericLevelGroups_NoShinies;
    ASSERT_EQ(groups.size(), 9u);
    // The sizes add up to 360, two rows for each of the 180 families.
    const size_t want[9] = {30, 46, 20, 50, 44, 42, 50, 40, 38};
    // Runs on from group to group without a restart, so the groups must follow the table in order
    // with no gap and no overlap.
    int row = 0;
    for (size_t t = 0; t < 9; t++) {
        ASSERT_EQ(groups[t].mContainer_Card.size(), want[t]) << t;
        for (const cCardData* c : groups[t].mContainer_Card) {
            EXPECT_NE(c->mBaseRarity, cCardData::RARITY_SHINY);
            // Normal, framed, then the next family: the shiny row between is skipped.
            EXPECT_EQ(c->mIndexInDatabase, row);
            // Row 0 is base and leads to 1; row 1 is framed and leads to 3, past the shiny row 2.
            row += c->mBaseRarity == cCardData::RARITY_BASE ? 1 : 2;
        }
    }
    // The last framed row is 538, and its step of 2 ends exactly at the table's total.
    EXPECT_EQ(row, 540);
}

TEST_F(CardTable, TheRegistryGivesDecksOfShinyCardsWithTheirLevelsAndANewGameRestoresThem) {
    // The characters are loaded first because the registry hangs its decks on their rows.
    DBCharacterBH characters;
    characters.loadDatabase();
    DBDialogueBH registry;
    registry.loadDatabase();
    struct Case {
        cCharacterData* character;
        std::vector<const DBCardBH::Family*> families;
        int aiLevel;
    };
    const std::vector<Case> cases = {
        {DBCharacterBH::rAshwick_Ghenril, {&DBCardBH::de_Crab}, 10},
        {DBCharacterBH::rAshwick_Wolten, {&DBCardBH::de_Pibble}, 0},
        {DBCharacterBH::rAshwick_MediumJohn,
         {&DBCardBH::de_Dragon_Light, &DBCardBH::de_Dragon_Dark, &DBCardBH::de_Dragon_Earth, &DBCardBH::de_Dragon_Ice,
          &DBCardBH::de_Dragon_Fire},
         97},
        {DBCharacterBH::rLorwyck_FeastMaker, {&DBCardBH::de_Orijaw_Dark, &DBCardBH::de_Orijaw}, 62},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.character, nullptr);
        ASSERT_NE(c.character->mCardInventory, nullptr) << c.character->mName;
        const cCardInventory_CharacterUnique& deck = *c.character->mCardInventory;
        EXPECT_EQ(deck.mBelongTo_Character, c.character);
        EXPECT_EQ(deck.mAILevel, c.aiLevel) << c.character->mName;
        // One card per family: the deck takes the shiny row and leaves the other two tiers out.
        ASSERT_EQ(static_cast<size_t>(deck.mContainer_Card_Total), c.families.size());
        for (size_t i = 0; i < c.families.size(); i++)
            EXPECT_EQ(deck.mContainer_Card_[i], (*c.families[i])[cCardData::RARITY_SHINY]);
        // The list for a new game starts out equal to the current one; it is what the reset
        // further down restores.
        EXPECT_EQ(deck.mContainer_Card_CharacterOnly_NewGameDefault, deck.mContainer_Card_);
    }
    // The banker plays no cards.
    ASSERT_NE(DBCharacterBH::rAshwick_Bluhndihr, nullptr);
    // A character without cards has a null inventory, not an empty one, so code that reads it has
    // to check.
    EXPECT_EQ(DBCharacterBH::rAshwick_Bluhndihr->mCardInventory, nullptr);

    cCharacterData* ghenril = DBCharacterBH::rAshwick_Ghenril;
    cCardInventory_CharacterUnique* deck = ghenril->mCardInventory;
    // The deck is moved away from its starting state first, or the reset would have nothing to
    // undo.
    deck->mHasBeenBeaten = true;
    deck->mContainer_Card_Total = 0;
    ASSERT_TRUE(deck->modify_AddCard(DBCard::getSafe(0)));
    // The reset is called on the character and must reach the deck through it.
    ghenril->resetToEmpty_ForNewGame_();
    EXPECT_FALSE(deck->mHasBeenBeaten);
    EXPECT_EQ(deck->mContainer_Card_, std::vector<cCardData*>{DBCardBH::de_Crab[cCardData::RARITY_SHINY]});
    EXPECT_EQ(deck->mContainer_Card_CollectedFromPlayer_Total, 0);
}

TEST(CharacterDeck, FamiliesWithoutRowsGiveNoDeck) {
    testsupport::LogCapture log;
    cCharacterData tamsin("Tamsin");
    // One family without rows and one null pointer: crCard has to pass over both and still find
    // nothing to build a deck from.
    cCharacterData::CardFamily empty{};
    tamsin.crCard(-1, {&empty, nullptr});
    EXPECT_EQ(tamsin.mCardInventory, nullptr);
    // An assertion, because reading the last line of an empty log would be undefined.
    ASSERT_FALSE(log.lines.empty());
    EXPECT_EQ(log.lines.back().second, "crCard: Tamsin gets no deck, none of its card families has rows");
}

} // namespace
