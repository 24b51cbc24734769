// Card rows' own operations (names, the family's base row, pictures loaded once from a pack) and the three
// kinds of card inventory: a player's collection with its presets, a character's drawn deck, the level groups.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "content/DBCardBH.h"
#include "content/DBElementBH.h"
#include "core/cGameSettings.h"
#include "core/cTextCol.h"
#include "minigames/cards/DBCard.h"
#include "minigames/cards/cCardDeck_GameObject.h"
#include "minigames/cards/cCardInventory_CharacterUnique.h"
#include "minigames/cards/cCardInventory_Player.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "support/LogCapture.h"
#include "support/ResetAll.h"
#include "tools/respack/PackAtlases.h"
#include "tools/respack/PackCardArt.h"

namespace {

// Loads the element table and then the card table for each test, since card rows refer to
// elements. The rows are static, so TearDown clears them for the next test.
class CardRecords : public ::testing::Test {
protected:
    testsupport::LogCapture mLog;
    DBElementBH elements;
    DBCardBH table;
    cCardInventory_Player collection{nullptr};

    void SetUp() override {
        elements.loadDatabase();
        table.loadDatabase();
        // The member was built before the tables were loaded, and a collection sizes its
        // quantities when it is made. Making it again here gives it a place for each of the 540
        // rows.
        collection = cCardInventory_Player(nullptr);
    }
    void TearDown() override {
        // The speed run switch is static. Turning it off here also covers a test that stops at a
        // failed assertion while it is on.
        cGameSettings::MODE_SPEEDRUN = false;
        testsupport::resetAll();
    }
    // Ids are row numbers: family k has rows 3k, 3k+1 and 3k+2 as base, framed and shiny. card(11)
    // is therefore the shiny row of family 3. An id outside 0 to 539 gives null.
    static cCardData* card(int idIn) { return DBCard::getSafe(idIn); }
    // The shiny row of family k: never in a level group, so a draw that holds it took it from a list.
    static cCardData* shiny(int familyIn) { return card(3 * familyIn + cCardData::RARITY_SHINY); }
    // The index is the row id and the value is the number of copies: {5, 0, 7, 3} gives five of
    // row 0, none of row 1, seven of row 2 and three of row 3.
    static void give(cCardInventory_Player& c, const std::vector<int>& quantitiesIn) {
        for (size_t i = 0; i < quantitiesIn.size(); i++)
            for (int q = 0; q < quantitiesIn[i]; q++)
                c.modify_AddCard(card(static_cast<int>(i)));
    }
    // Searches the level groups for the card and answers the index of the group that holds it. A
    // shiny row or a null card is in none of them and gives -1, so a stray draw shows up as a tier
    // no test expects.
    static int tierOf(const cCardData* c) {
        const auto& groups = DBCard::mCardInventory_GenericLevelGroups_NoShinies;
        for (size_t t = 0; t < groups.size(); t++)
            if (std::count(groups[t].mContainer_Card.begin(), groups[t].mContainer_Card.end(), c)) return int(t);
        return -1;
    }
};

TEST_F(CardRecords, TheTableCountsFamiliesAndEachRowKnowsItsBaseRowAndRarityWord) {
    EXPECT_EQ(DBCard::getTotalUniqueCards(), 180);
    EXPECT_EQ(DBCard::mCapacity, 600);
    EXPECT_EQ(DBCard::get(539), DBCardBH::de_Valchist_King[cCardData::RARITY_SHINY]);
    // 540 and 599 lie within the capacity of 600 but have no row; 600 and -1 lie outside it. All
    // four must give null.
    for (int id : {540, 599, 600, -1})
        EXPECT_EQ(DBCard::getSafe(id), nullptr) << id;
    // Rows 3 to 5 are one family, and the base row has to answer with itself.
    for (int id : {3, 4, 5})
        EXPECT_EQ(card(id)->getBaseCard_Rarity0(), card(3)) << id;
    struct Case {
        int rarity;
        std::string word;
    };
    for (const Case& c :
         {Case{0, cTextCol::goldDull("普通")}, Case{1, cTextCol::gold("Framed")}, Case{2, cTextCol::blueIce("Shiny")}})
        EXPECT_EQ(DBCardBH::de_Crab[static_cast<size_t>(c.rarity)]->getName_RarityOnly(), c.word);
    EXPECT_EQ(card(0)->getName(), "Pibble");
}

// A pack whose card pictures lack one family.
class CardArtwork : public CardRecords {
protected:
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folder.
    std::filesystem::path mFolder =
        std::filesystem::temp_directory_path() / ("lorwyck_card_art_test_" + std::to_string(::getpid()));
    std::string mOldRoot;
    void SetUp() override {
        CardRecords::SetUp();
        std::filesystem::create_directories(mFolder);
        // The argument names the family whose picture is left out of the atlas.
        ASSERT_TRUE(respack::writeAtlas(respack::cardArtAtlas("de_Dog"), mFolder.string()));
        // There is one resource root for the whole process, so the old one is kept for TearDown to
        // put back.
        mOldRoot = pf::Resources::root();
        pf::Resources::setRoot(mFolder.string());
    }
    void TearDown() override {
        // The root goes back before the folder is removed, so it never points at a folder that is
        // gone.
        pf::Resources::setRoot(mOldRoot);
        std::filesystem::remove_all(mFolder);
        CardRecords::TearDown();
    }
    // Counts only the message for de_Dog; a failure of another family does not change the number.
    size_t failures() const { return mLog.countHolding("ERROR! Card artwork could not be loaded! Name=de_Dog"); }
};

TEST_F(CardArtwork, APictureLoadsOnceAndAMissingOneIsLoggedOnce) {
    cCardData* pibble = card(0);
    EXPECT_EQ(pibble->mSprite_Artwork, nullptr) << "nothing loads before it is asked for";
    pf::Sprite* art = pibble->getSprite_Artwork();
    ASSERT_NE(art, nullptr);
    // The same pointer comes back, so the second request did not load a new sprite.
    EXPECT_EQ(pibble->getSprite_Artwork(), art);
    // The three rarities of a family share the picture.
    EXPECT_EQ(card(2)->getSprite_Artwork(), art);

    cCardData* dog = DBCardBH::de_Dog[0];
    for (int ask = 0; ask < 3; ask++)
        EXPECT_EQ(dog->getSprite_Artwork(), nullptr);
    // Three requests leave one line in the log: only the first one tried to load.
    EXPECT_EQ(failures(), 1u);
    // A null sprite alone cannot tell a failed load from one never tried. This flag does, and it
    // is what stops a further attempt.
    EXPECT_TRUE(dog->mSprite_Artwork_HasAttemptedLoad);
    // Letting go of a failed load changes nothing: still no second attempt.
    dog->destroySprite();
    EXPECT_EQ(dog->getSprite_Artwork(), nullptr);
    EXPECT_EQ(failures(), 1u);

    // A held picture let go is loaded again on the next request.
    DBCard::unloadAllCardArtworkSprites();
    EXPECT_EQ(pibble->mSprite_Artwork, nullptr);
    // Unloading clears the flag along with the sprite, which lets the next request load again. The
    // failed de_Dog kept its flag through destroySprite above.
    EXPECT_FALSE(pibble->mSprite_Artwork_HasAttemptedLoad);
    EXPECT_NE(pibble->getSprite_Artwork(), nullptr);
    // Every other family has its picture in the pack.
    for (int k = 0; k < DBCard::getTotalUniqueCards(); k++)
        if (k != 1) {
            // Family 1 is de_Dog and is skipped. The base row stands for its whole family because
            // the three tiers share the picture.
            EXPECT_NE(card(3 * k)->getSprite_Artwork(), nullptr) << card(3 * k)->mSprite_ArtworkName_ToLoad;
        }
    // The loop never asked for de_Dog, so its count stays at 1. A picture missing elsewhere fails
    // inside the loop, not here.
    EXPECT_EQ(failures(), 1u);
}

TEST_F(CardRecords, ACollectionNeedsNineCopiesAndCountsThemRowByRow) {
    EXPECT_EQ(collection.mCardQuantities.size(), 540u) << "sized to the table when made";
    struct Case {
        std::vector<int> quantities;
        bool enough;
        int32_t upTo9;
    };
    // Copies count, not different rows: nine of one card are enough, while eight different cards
    // are not.
    const Case cases[] = {
        {{8}, false, 8},
        {{9}, true, 9},
        {{1, 1, 1, 1, 1, 1, 1, 1}, false, 8},
        {{1, 1, 1, 1, 1, 1, 1, 1, 1}, true, 9},
        {{5, 0, 7, 3}, true, 12},
        {{}, false, 0},
    };
    // The count goes row by row and stops at the first row that reaches nine, but adds that row in
    // full. With {5, 0, 7, 3} it runs 5, 5, 12 and stops, so the answer is 12: neither 9 nor the
    // full 15.
    for (const Case& c : cases) {
        cCardInventory_Player p(nullptr);
        give(p, c.quantities);
        EXPECT_EQ(p.hasEnoughCardsForMatch(), c.enough) << c.upTo9;
        EXPECT_EQ(p.getTotalCards_UpTo(9), c.upTo9);
    }
}

TEST_F(CardRecords, TheOwnedListHoldsEachRowOnceWhileACopyIsLeft) {
    cCardData* a = card(7);
    cCardData* b = card(30);
    EXPECT_TRUE(collection.modify_AddCard(a));
    EXPECT_TRUE(collection.modify_AddCard(a));
    EXPECT_TRUE(collection.modify_AddCard(b));
    // Three copies but two different rows: the list counts rows, the quantities count copies.
    EXPECT_EQ(collection.mCardsIDoHaveTotal, 2);
    EXPECT_EQ(collection.getQuantityOwned(a), 2);
    EXPECT_TRUE(collection.modify_RemoveCard(a));
    // One copy of a is left, so its row stays in the list until the next removal.
    EXPECT_EQ(collection.mCardsIDoHaveTotal, 2);
    EXPECT_TRUE(collection.modify_RemoveCard(a));
    EXPECT_EQ(collection.mCardsIDoHaveTotal, 1);
    // The list closes the gap when a row leaves it: b moves to the front.
    EXPECT_EQ(collection.mCardsIDoHave[0], b);
    // Taking a card that is not there answers false and leaves 0.
    EXPECT_FALSE(collection.modify_RemoveCard(a));
    EXPECT_EQ(collection.getQuantityOwned(a), 0);
    EXPECT_FALSE(collection.modify_AddCard(nullptr));

    // Past the first room of 40 the list grows.
    for (int i = 0; i < 45; i++)
        collection.modify_AddCard(card(100 + i));
    // The 45 new rows, 100 to 144, join row 30, which was still there: 46 entries.
    EXPECT_EQ(collection.mCardsIDoHaveTotal, 46);
    for (int i = 0; i < collection.mCardsIDoHaveTotal; i++)
        EXPECT_EQ(collection.getQuantityOwned(collection.mCardsIDoHave[static_cast<size_t>(i)]), 1);

    // Any tier of the family answers, the card itself first.
    cCardData* found = nullptr;
    // Row 11 is the shiny card of family 3, rows 9 to 11. Asking with the base row 9 has to find
    // it although row 9 itself is not owned.
    collection.modify_AddCard(card(11));
    EXPECT_TRUE(collection.hasAtLeast1_OfAnyTier(card(9), found));
    EXPECT_EQ(found, card(11));
    // Row 12 starts family 4, of which nothing is owned. The answer also sets found back to null,
    // so the card of the earlier search does not linger there.
    EXPECT_FALSE(collection.hasAtLeast1_OfAnyTier(card(12), found));
    EXPECT_EQ(found, nullptr);

    collection.mStat_TotalGamesWon = 4;
    collection.mBelongTo_PlayerData = nullptr;
    collection.resetForNewGame();
    EXPECT_EQ(collection.mStat_TotalGamesWon, 0);
}

TEST_F(CardRecords, AutomaticPicksTakeOnlyRowsTheDeckHasRoomForAndPresetsCopyTheDeck) {
    cCardDeck_GameObject deck;
    EXPECT_EQ(collection.randomCard_GetNext(&deck), nullptr) << "nothing owned";
    collection.modify_AddCard(card(3));
    collection.modify_AddCard(card(3));
    collection.modify_AddCard(card(6));
    // A multiset, because one row may be picked as often as it is owned.
    std::multiset<const cCardData*> picked;
    for (int i = 0; i < 3; i++) {
        cCardData* c = collection.randomCard_GetNext(&deck);
        ASSERT_NE(c, nullptr) << i;
        // randomCard_GetNext only chooses. The caller has to place the card and raise the picked
        // total, or the next call would not see that this copy is taken.
        deck.mCards[static_cast<size_t>(deck.mPickingCards_TotalPicked++)].mCardData = c;
        picked.insert(c);
    }
    // The order of the picks is random, but after three of them the result is fixed: both copies
    // of row 3 and the one of row 6.
    EXPECT_EQ(picked.count(card(3)), 2u);
    EXPECT_EQ(picked.count(card(6)), 1u);
    EXPECT_FALSE(collection.canUseAnotherCardOfThisType(card(3), &deck));
    EXPECT_EQ(collection.randomCard_GetNext(&deck), nullptr) << "every copy is in the deck";

    struct Case {
        bool useTotal;
        int32_t want;
    };
    // With useTotal the preset counts the three cards picked so far; without it, all nine places
    // of the deck, filled or not. The list in the preset has nine places either way.
    for (const Case& c : {Case{true, 3}, Case{false, 9}}) {
        cDeckPlayerPreset preset;
        preset.copyFrom(&deck, c.useTotal);
        EXPECT_TRUE(preset.mHasData);
        EXPECT_EQ(preset.mCardsInDeck, c.want);
        ASSERT_EQ(preset.mCardData.size(), 9u);
        for (int32_t i = 0; i < c.want; i++)
            EXPECT_EQ(preset.mCardData[static_cast<size_t>(i)], deck.mCards[static_cast<size_t>(i)].mCardData);
        preset.resetForNewGame();
        EXPECT_FALSE(preset.mHasData);
    }
}

TEST_F(CardRecords, ACharactersDeckMixesWonUniqueAndLevelCardsWithoutRepeats) {
    struct Case {
        const char* what;
        int collected;
        int unique;
        bool speedRun;
        int fromCollected; // when the chance succeeds
        int fromUnique;
    };
    // Outside the speed run the wanted numbers are half the list rounded down, but at least one: 1
    // gives 1, 9 gives 4, 2 gives 1 and 5 gives 2. In the speed run all five unique cards are
    // wanted.
    const Case cases[] = {
        {"one won card", 1, 0, false, 1, 0},
        {"nine won cards", 9, 0, false, 4, 0},
        {"two unique cards", 0, 2, false, 0, 1},
        {"five unique cards", 0, 5, false, 0, 2},
        {"speed run plays every unique card", 0, 5, true, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cGameSettings::MODE_SPEEDRUN = c.speedRun;
        std::vector<cCardData*> own;
        // Won cards use families 0 to 8 and unique ones 100 to 104, so no card is on both lists.
        // All are shiny, which no level card is.
        for (int i = 0; i < c.unique; i++)
            own.push_back(shiny(100 + i));
        cCardInventory_CharacterUnique npc(nullptr, 40, own);
        for (int i = 0; i < c.collected; i++)
            ASSERT_TRUE(npc.modify_AddCard(shiny(i)));
        std::set<int> counts;
        for (uint32_t seed = 1; seed <= 200; seed++) {
            // Fixed seeds make the 200 decks the same on every run, so a failure can be repeated.
            pf::Random::global().seed(seed);
            // The whole deck of nine is settled here; randomCard_GetNext then hands it out card by
            // card and answers null when it is used up.
            npc.randomCard_InitForNewCardGame();
            ASSERT_EQ(npc.mCalculatedCardsToUseThisCardGame_Total, 9);
            std::vector<cCardData*> drawn;
            for (cCardData* d = npc.randomCard_GetNext(nullptr); d; d = npc.randomCard_GetNext(nullptr))
                drawn.push_back(d);
            ASSERT_EQ(drawn.size(), 9u);
            int won = 0, mine = 0;
            for (const cCardData* d : drawn) {
                bool fromPlayer = false, isUnique = false;
                npc.getInformationAboutCard(d, fromPlayer, isUnique);
                won += fromPlayer;
                mine += isUnique;
            }
            // Won and unique cards never repeat within one deck.
            std::set<const cCardData*> listed;
            // Level cards are left out of this check. insert answers false in second when the card
            // was already in the set.
            for (const cCardData* d : drawn)
                if (d->mBaseRarity == cCardData::RARITY_SHINY) {
                    EXPECT_TRUE(listed.insert(d).second);
                }
            // Each list takes part as a whole or not at all: a deck with two of nine won cards
            // would fail, since only 0 or 4 is right.
            EXPECT_TRUE(won == 0 || won == c.fromCollected) << won;
            EXPECT_TRUE(mine == 0 || mine == c.fromUnique) << mine;
            // The speed run leaves nothing to chance, so 0 is not accepted for the unique cards
            // here.
            if (c.speedRun) {
                EXPECT_EQ(mine, c.fromUnique);
            }
            // Packs both numbers into one: four won and no unique cards give 40, no won and two
            // unique give 2. Unique cards never pass five, so two outcomes cannot share a value.
            counts.insert(won * 10 + mine);
        }
        // Both outcomes of the chances turn up over the seeds.
        if (!c.speedRun) {
            EXPECT_GE(counts.size(), 2u);
        }
    }
}

TEST_F(CardRecords, ACharactersLevelCardsComeFromItsTier) {
    struct Case {
        int aiLevel;
        std::set<int> tiers;
    };
    // Level 4 draws from two neighbouring tiers, 73 from one. Levels past either end stay at the
    // outer tiers: 150 gives tier 8 like 100, and -20 gives tier 0.
    const Case cases[] = {{4, {0, 1}}, {73, {7}}, {100, {8}}, {150, {8}}, {-20, {0}}};
    for (const Case& c : cases) {
        // With no unique and no won cards, all nine cards of a deck are level cards.
        cCardInventory_CharacterUnique npc(nullptr, c.aiLevel, {});
        std::set<int> seen;
        for (uint32_t seed = 1; seed <= 60; seed++) {
            pf::Random::global().seed(seed);
            npc.randomCard_InitForNewCardGame();
            for (cCardData* d = npc.randomCard_GetNext(nullptr); d; d = npc.randomCard_GetNext(nullptr))
                seen.insert(tierOf(d));
        }
        // The sets must be equal, so each wanted tier has to turn up over the 60 decks and no
        // other tier may.
        EXPECT_EQ(seen, c.tiers) << c.aiLevel;
    }
}

TEST_F(CardRecords, ACharacterKeepsEachWonCardOnceAndGivesUpWonCardsFirst) {
    cCardInventory_CharacterUnique npc(nullptr, 10, {shiny(1), shiny(2)});
    // The character already has this card as its own and can still win a copy: only the won cards
    // are checked for repeats.
    EXPECT_TRUE(npc.modify_AddCard(shiny(2)));
    EXPECT_FALSE(npc.modify_AddCard(shiny(2))) << "already collected";
    for (int i = 0; i < 12; i++)
        EXPECT_TRUE(npc.modify_AddCard(card(30 + i)));
    // The won shiny card and the twelve rows 30 to 41 make 13; the refused repeat added nothing.
    EXPECT_EQ(npc.mContainer_Card_CollectedFromPlayer_Total, 13);
    // The won copy goes before the character's own.
    EXPECT_TRUE(npc.modify_RemoveCard(shiny(2)));
    // Both flags start at the opposite of the wanted answer, so the call has to set each of them.
    bool fromPlayer = true, isUnique = false;
    npc.getInformationAboutCard(shiny(2), fromPlayer, isUnique);
    EXPECT_FALSE(fromPlayer);
    EXPECT_TRUE(isUnique);
    // The won copy is gone, so this removal takes the character's own card, and the next one finds
    // nothing left.
    EXPECT_TRUE(npc.modify_RemoveCard(shiny(2)));
    EXPECT_FALSE(npc.modify_RemoveCard(shiny(2)));
    EXPECT_EQ(npc.mContainer_Card_Total, 1);
    npc.mHasBeenBeaten = true;
    npc.resetForNewGame();
    EXPECT_FALSE(npc.mHasBeenBeaten);
    // The new game brings back the two cards given at construction, including the removed one, and
    // drops everything won.
    EXPECT_EQ(npc.mContainer_Card_Total, 2);
    EXPECT_EQ(npc.mContainer_Card_CollectedFromPlayer_Total, 0);

    // A level group hands out any of its cards and never changes.
    cCardInventory_GenericLevelGroup& group = DBCard::mCardInventory_GenericLevelGroups_NoShinies[0];
    for (int i = 0; i < 20; i++)
        EXPECT_EQ(tierOf(group.randomCard_GetNext(nullptr)), 0);
    EXPECT_FALSE(group.modify_RemoveCard(group.mContainer_Card[0]));
    EXPECT_EQ(group.mContainer_Card.size(), 30u);
}

// A level group hands out any of its normal and framed cards, takes a gift and refuses a removal; a collection
// without an owner keeps its copies through a new game but not its statistics; the quoted names carry their tier;
// a card won from the player is known as such.
TEST_F(CardRecords, LevelGroupsOwnerlessCollectionsAndCharactersAnswerAsTheirKindsSay) {
    // A reference to the shared static group, not a copy: the calls below act on the table's own
    // group.
    cCardInventory_GenericLevelGroup& g = DBCard::mCardInventory_GenericLevelGroups_NoShinies[0];
    EXPECT_TRUE(g.modify_AddCard(card(0)));
    EXPECT_FALSE(g.modify_RemoveCard(card(0)));
    EXPECT_TRUE(g.hasEnoughCardsForMatch());
    // The gift was answered with true, yet the group never reports owning a copy.
    EXPECT_EQ(g.getQuantityOwned(card(0)), 0);
    for (int i = 0; i < 50; i++) {
        cCardData* c = g.randomCard_GetNext(nullptr);
        ASSERT_NE(c, nullptr);
        EXPECT_NE(c->mBaseRarity, cCardData::RARITY_SHINY);
    }
    // A collection without an owner: a new game clears its statistics only.
    cCardInventory_Player p(nullptr);
    p.modify_AddCard(card(0));
    p.mStat_TotalGamesWon = 3;
    p.resetForNewGame();
    EXPECT_EQ(p.getQuantityOwned(card(0)), 1) << "no owner: quantities kept";
    EXPECT_EQ(p.mStat_TotalGamesWon, 0);
    // The base tier is quoted without a tier word; framed and shiny put theirs in brackets before
    // the name, inside the quotes.
    EXPECT_EQ(card(0)->getName_WithRarity_ColorAndQuotes(), cTextCol::goldDull("'Pibble'"));
    EXPECT_EQ(card(1)->getName_WithRarity_ColorAndQuotes(), cTextCol::gold("'(Framed) Pibble'"));
    EXPECT_EQ(card(2)->getName_WithRarity_ColorAndQuotes(), cTextCol::blueIce("'(Shiny) Pibble'"));
    cCardInventory_CharacterUnique npc(nullptr, 10, {shiny(1)});
    npc.resetForNewGame();
    npc.modify_AddCard(card(3));
    bool fromPlayer = false, unique = false;
    npc.getInformationAboutCard(card(3), fromPlayer, unique);
    EXPECT_TRUE(fromPlayer);
    EXPECT_FALSE(unique);
    // Row 99 is on neither list. fromPlayer is still true from the call before, so this also
    // proves that the flag is cleared.
    npc.getInformationAboutCard(card(99), fromPlayer, unique);
    EXPECT_FALSE(fromPlayer);
    EXPECT_FALSE(unique);
}

} // namespace
