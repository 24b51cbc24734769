// Card decks in the save file: the player's deck presets and the characters' decks written and read by the real
// blocks over the whole loaded game, older versions without presets, and damaged records.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SaveWorld.h"
#include "content/DBCardBH.h"
#include "content/DBCharacterBH.h"
#include "entities/DBCharacter.h"
#include "entities/cCharacterData.h"
#include "minigames/cards/cCardInventory_CharacterUnique.h"
#include "minigames/cards/cCardInventory_Player.h"
#include "platform/BinaryWriter.h"
#include "story/cDia.h"
#include "support/LogCapture.h"
#include "tools/respack/cSaveFileWriter.h"

namespace {
using savesfixture::SaveWorld;

// Sets up card decks in a freshly started game, turns them into save bytes, and checks what
// reading those bytes gives back. Two tests go through the whole file with SaveWorld, starting a
// new game between writing and loading so that a matching value can only have come from the bytes.
// The others build a single record by hand with BinaryWriter and give it straight to the
// inventory's own parser, mostly to see damage refused. The card table, the player and the
// characters are shared static state, so a test begins with newGame, and decks are compared by
// card row numbers rather than by pointers.
class CardDeckSave : public ::testing::Test {
protected:
    // Declared before the world, so it is constructed first and destroyed last.
    testsupport::LogCapture mLog;
    SaveWorld world;

    static cCardInventory_Player& cards() { return *SaveWorld::player(0)->mPlayerData->mCardInventory; }
    static cCardData* card(int i) { return DBCard::getSafe(i); }
    // Fills the preset's fields directly, without going through the inventory's own methods. The
    // nine slots start out null and only the first rows.size() get a card, so rows may hold nine
    // entries at most: {12, 13} gives a count of 2 and seven null slots.
    static void setPreset(int i, std::vector<int> rows) {
        cDeckPlayerPreset& p = cards().mDeckPreset[static_cast<size_t>(i)];
        p.mHasData = true;
        p.mCardData.assign(9, nullptr);
        p.mCardsInDeck = static_cast<int32_t>(rows.size());
        for (size_t k = 0; k < rows.size(); k++)
            p.mCardData[k] = card(rows[k]);
    }
    // Walks mCardsInDeck entries, not the whole vector, so the null padding behind the deck is
    // left out. A null inside the count shows up as -1 instead of being skipped.
    static std::vector<int> rowsOf(const cDeckPlayerPreset& p) {
        std::vector<int> out;
        for (int32_t k = 0; k < p.mCardsInDeck; k++)
            out.push_back(p.mCardData[static_cast<size_t>(k)] ? p.mCardData[static_cast<size_t>(k)]->mIndexInDatabase
                                                              : -1);
        return out;
    }
    // The same for a character's containers, whose count is kept in a separate field. totalIn must
    // not exceed the vector's size.
    static std::vector<int> rowsOf(const std::vector<cCardData*>& cs, int32_t totalIn) {
        std::vector<int> out;
        for (int32_t k = 0; k < totalIn; k++)
            out.push_back(cs[static_cast<size_t>(k)] ? cs[static_cast<size_t>(k)]->mIndexInDatabase : -1);
        return out;
    }
};

TEST_F(CardDeckSave, PresetsAndCharacterDecksComeBackFromTheFileAndANewGameClearsThem) {
    SaveWorld::newGame();
    // The row numbers and sizes used below rest on this table size, so a changed table stops the
    // test here.
    ASSERT_EQ(DBCard::mTotal, 540);
    cards().modify_AddCard(card(3));
    // The same card a second time: the quantity becomes 2 while the list of owned cards still has
    // one entry, which tells the two counts apart after the load.
    cards().modify_AddCard(card(3));
    setPreset(0, {3, 4, 5, 6, 7, 8, 9, 10, 11});
    // Preset 1 is left empty on purpose, so the reader has to get past a preset without data to
    // find this one.
    setPreset(2, {12, 13});
    cCardInventory_CharacterUnique* ghenril = DBCharacterBH::rAshwick_Ghenril->mCardInventory;
    cCardInventory_CharacterUnique* john = DBCharacterBH::rAshwick_MediumJohn->mCardInventory;
    ASSERT_NE(ghenril, nullptr);
    ASSERT_NE(john, nullptr);
    ghenril->mHasBeenBeaten = true;
    // Cards added to a character's deck are expected in its collected-from-player container, apart
    // from its own cards.
    ghenril->modify_AddCard(card(3));
    ghenril->modify_AddCard(card(30));
    // Makes John's deck differ from his new-game one, so a load that merely left the new-game deck
    // in place would be noticed.
    ASSERT_TRUE(john->modify_RemoveCard(john->mContainer_Card_[1]));
    // Kept as plain row numbers because the new game below refills the container itself.
    const std::vector<int> johnsCards = rowsOf(john->mContainer_Card_, john->mContainer_Card_Total);
    const std::vector<uint8_t> first = SaveWorld::bytes();

    // Wipes what was set up above; the checks that follow prove the wipe, without which the later
    // comparisons would show nothing about the file.
    SaveWorld::newGame();
    EXPECT_FALSE(cards().mDeckPreset[0].mHasData);
    EXPECT_FALSE(ghenril->mHasBeenBeaten);
    EXPECT_EQ(ghenril->mContainer_Card_CollectedFromPlayer_Total, 0);
    EXPECT_EQ(john->mContainer_Card_Total, 5);

    EXPECT_FALSE(cDia::card_HasBeaten(DBCharacterBH::rAshwick_Ghenril));
    ASSERT_TRUE(SaveWorld::loadBytes(first));
    // The dialogue reads the loaded deck's beaten flag.
    EXPECT_TRUE(cDia::card_HasBeaten(DBCharacterBH::rAshwick_Ghenril));
    EXPECT_FALSE(cDia::card_HasBeaten(DBCharacterBH::rAshwick_MediumJohn));
    // Every row of the table has its quantity in the file, and the owned list is in row order.
    EXPECT_EQ(cards().mCardQuantities.size(), 540u);
    EXPECT_EQ(cards().mCardsIDoHaveTotal, 1);
    EXPECT_EQ(cards().getQuantityOwned(card(3)), 2);
    EXPECT_EQ(rowsOf(cards().mDeckPreset[0]), (std::vector<int>{3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_FALSE(cards().mDeckPreset[1].mHasData);
    EXPECT_TRUE(cards().mDeckPreset[2].mHasData);
    EXPECT_EQ(rowsOf(cards().mDeckPreset[2]), (std::vector<int>{12, 13}));
    EXPECT_TRUE(ghenril->mHasBeenBeaten);
    EXPECT_EQ(rowsOf(ghenril->mContainer_Card_CollectedFromPlayer, ghenril->mContainer_Card_CollectedFromPlayer_Total),
              (std::vector<int>{3, 30}));
    EXPECT_EQ(rowsOf(john->mContainer_Card_, john->mContainer_Card_Total), johnsCards);
    // What a new game gives back is the deck's own, never the file's.
    EXPECT_EQ(john->mContainer_Card_CharacterOnly_NewGameDefault.size(), 5u);
    // Writing the loaded game again must give the same bytes, which also covers saved values that
    // no check above names.
    EXPECT_EQ(SaveWorld::bytes(), first);
}

TEST_F(CardDeckSave, AFileOlderThanPresetsLoadsItsCardsWithEmptyPresets) {
    SaveWorld::newGame();
    EXPECT_EQ(cards().mCardQuantities.size(), 540u) << "a new game's collection has a quantity for every row";
    cards().modify_AddCard(card(6));
    setPreset(1, {6});
    DBCharacterBH::rAshwick_Ghenril->mCardInventory->mHasBeenBeaten = true;
    // Both files are written from the same state before the loop, since the new game inside it
    // clears that state.
    const std::vector<uint8_t> v14 = respack::cSaveFileWriter::write(14);
    const std::vector<uint8_t> v15 = respack::cSaveFileWriter::write(15);
    for (const auto& [v, b] : {std::pair{14, &v14}, std::pair{15, &v15}}) {
        SaveWorld::newGame();
        ASSERT_TRUE(SaveWorld::loadBytes(*b)) << v;
        EXPECT_EQ(cards().getQuantityOwned(card(6)), 1) << v;
        // The one expectation that depends on the version: preset 1 is empty after loading 14 and
        // filled after loading 15, while the card and the beaten flag come back from both.
        EXPECT_EQ(cards().mDeckPreset[1].mHasData, v >= 15) << v;
        EXPECT_TRUE(DBCharacterBH::rAshwick_Ghenril->mCardInventory->mHasBeenBeaten) << v;
    }
}

// The player's card record read on its own: what a damaged or odd record gives.
TEST_F(CardDeckSave, APlayersCardRecordRefusesDamageAndKeepsWhatWasThere) {
    struct Preset {
        bool hasData;
        std::vector<int32_t> ids;
    };
    struct Case {
        const char* what;
        // Written as it stands, whatever the size of presets, so a case can claim a million
        // presets and supply none.
        int32_t presetCount; // as written
        std::vector<Preset> presets;
        bool ok;
        std::vector<int> want0; // preset 0 after reading; empty when it has no data
    };
    const std::vector<Case> cases = {
        {"three presets", 3, {{true, {1, 2}}, {false, {}}, {true, {5}}}, true, {1, 2}},
        {"a fourth preset lands in the first",
         4,
         {{true, {1}}, {false, {}}, {false, {}}, {true, {7, 8}}},
         true,
         {7, 8}},
        {"cards past the ninth are dropped",
         1,
         {{true, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}}},
         true,
         {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"a row past the table is dropped", 1, {{true, {4, 9000, 5}}}, true, {4, 5}},
        {"a negative card row", 1, {{true, {4, -2}}}, false, {}},
        {"a preset count past the bytes", 1000000, {}, false, {}},
        {"a card count past the bytes", 1, {{true, {}}}, false, {}},
    };
    SaveWorld::newGame();
    for (const Case& c : cases) {
        cards().resetForNewGame();
        // Row 20 lies beyond the three quantities written below, so it serves as a marker for both
        // outcomes: neither an accepted nor a refused record may change it.
        cards().modify_AddCard(card(20));
        pf::BinaryWriter w;
        // Of these four numbers the last, 3, is the one expected back as the games drawn.
        for (int i = 0; i < 4; i++)
            w.writeInt32(i);
        w.writeInt32(1);
        // The quantity count: the three values after it belong to rows 0, 1 and 2, so card 1 is
        // owned twice.
        w.writeInt32(3);
        for (int32_t q : {0, 2, 0})
            w.writeInt32(q);
        w.writeInt32(c.presetCount);
        for (const Preset& p : c.presets) {
            w.writeBool(p.hasData);
            // A preset without data is its flag alone, with no count or ids behind it.
            if (!p.hasData) continue;
            // An empty id list stands for a count that no bytes follow.
            w.writeInt32(p.ids.empty() ? 50 : static_cast<int32_t>(p.ids.size()));
            for (int32_t id : p.ids)
                w.writeInt32(id);
        }
        const std::vector<uint8_t> bytes = w.take();
        pf::BinaryReader r(bytes);
        EXPECT_EQ(cards().parseFromSaveString_(r, 18), c.ok) << c.what;
        if (c.ok) {
            EXPECT_EQ(cards().getQuantityOwned(card(1)), 2) << c.what;
            // Rows past the stored count keep what they had (0 after the reset before a real load).
            EXPECT_EQ(cards().getQuantityOwned(card(20)), 1) << c.what;
            EXPECT_EQ(cards().mStat_TotalGamesDrawn, 3) << c.what;
            EXPECT_EQ(rowsOf(cards().mDeckPreset[0]), c.want0) << c.what;
        } else {
            // A refused record changes nothing.
            EXPECT_EQ(cards().getQuantityOwned(card(20)), 1) << c.what;
            // Holds for the negative row case too, where card 4 was readable before the bad id: a
            // preset is not left half filled.
            EXPECT_FALSE(cards().mDeckPreset[0].mHasData) << c.what;
        }
    }
}

// Quantities that no table of this game has: one line, false, the collection as it was.
TEST_F(CardDeckSave, APlayersRecordRefusesQuantitiesNoTableHas) {
    struct Case {
        const char* what;
        int32_t count;
        std::vector<int32_t> quantities;
        // A part of the one log line the refusal must write.
        const char* said;
    };
    const std::vector<Case> cases = {
        {"more rows than the table", 541, std::vector<int32_t>(541, 1), "quantity count 541 for 540 card rows"},
        {"a negative count", -3, {}, "quantity count -3"},
        {"a negative quantity", 3, {1, -1, 1}, "a negative quantity"},
        {"a count past the bytes", 400, {1, 1}, "quantity count past the end"},
    };
    SaveWorld::newGame();
    for (const Case& c : cases) {
        cards().resetForNewGame();
        cards().modify_AddCard(card(20));
        // Differs from the 9s written into the record, so a statistic taken over before the
        // quantities were checked would show.
        cards().mStat_TotalGamesWon = 6;
        pf::BinaryWriter w;
        for (int i = 0; i < 5; i++)
            w.writeInt32(9);
        // 541 is one more than the table has. 400 is within the table, so only the bytes left can
        // refuse it: two quantities and the closing zero make 12 bytes where 1600 are claimed.
        w.writeInt32(c.count);
        for (int32_t q : c.quantities)
            w.writeInt32(q);
        w.writeInt32(0);
        const std::vector<uint8_t> bytes = w.take();
        pf::BinaryReader r(bytes);
        const size_t before = mLog.lines.size();
        EXPECT_FALSE(cards().parseFromSaveString_(r, 18)) << c.what;
        // Exactly one new line, and an assertion because the next check reads the last line.
        ASSERT_EQ(mLog.lines.size(), before + 1) << c.what;
        EXPECT_NE(mLog.lines.back().second.find(c.said), std::string::npos) << mLog.lines.back().second;
        EXPECT_EQ(cards().getQuantityOwned(card(20)), 1) << c.what;
        // Three of the cases carry a 1 for row 0, so a zero here shows that not even the leading
        // good quantities were applied.
        EXPECT_EQ(cards().getQuantityOwned(card(0)), 0) << c.what;
        EXPECT_EQ(cards().mStat_TotalGamesWon, 6) << c.what;
        EXPECT_EQ(cards().mCardQuantities.size(), 540u) << c.what;
    }
}

TEST_F(CardDeckSave, ADamagedCharacterDeckFailsTheLoadAndAnUnknownDeckIsReadPast) {
    SaveWorld::newGame();
    // A deck local to this test, with card 2 as its own; it is not put in the character's place,
    // so the table's deck stays out of these checks.
    cCardInventory_CharacterUnique deck(DBCharacterBH::rAshwick_Ghenril, 3, {card(2)});
    struct Case {
        const char* what;
        std::vector<int32_t> unique;
        int32_t collectedCount;
        bool ok;
    };
    // Rows no table has, negative ones too, are dropped one line each and not counted.
    for (const Case& c :
         {Case{"whole", {5, 8}, 0, true}, Case{"rows no table has", {5, -1, 9000, 8}, 0, true},
          Case{"a count past the bytes", {5}, 70000, false}, Case{"a negative count", {5}, -1, false}}) {
        // Brings the deck back to card 2 and unbeaten, or a refused case would be compared with
        // the cards of the case before it.
        deck.resetForNewGame();
        pf::BinaryWriter w;
        w.writeBool(true);
        w.writeInt32(static_cast<int32_t>(c.unique.size()));
        for (int32_t id : c.unique)
            w.writeInt32(id);
        // In the failing cases this count is the damage: it comes after a readable flag and card
        // list, so the refusal must also hold back those earlier parts.
        w.writeInt32(c.collectedCount);
        const std::vector<uint8_t> bytes = w.take();
        pf::BinaryReader r(bytes);
        // The log keeps growing over the cases, so both counts are taken beforehand and only the
        // difference is compared.
        const size_t dropped = mLog.countHolding("is no card row, dropped");
        const size_t refused = mLog.countHolding("Character deck record not loaded");
        EXPECT_EQ(deck.parseFromSaveString_(r, 18), c.ok) << c.what;
        // For {5, -1, 9000, 8} this gives 2, one for the negative row and one for the row past the
        // table, leaving {5, 8}.
        const size_t badRows = static_cast<size_t>(
            std::count_if(c.unique.begin(), c.unique.end(), [](int32_t id) { return id < 0 || id >= DBCard::mTotal; }));
        EXPECT_EQ(mLog.countHolding("is no card row, dropped") - dropped, c.ok ? badRows : 0u) << c.what;
        EXPECT_EQ(mLog.countHolding("Character deck record not loaded") - refused, c.ok ? 0u : 1u) << c.what;
        EXPECT_EQ(deck.mHasBeenBeaten, c.ok) << c.what;
        EXPECT_EQ(rowsOf(deck.mContainer_Card_, deck.mContainer_Card_Total),
                  (c.ok ? std::vector<int>{5, 8} : std::vector<int>{2}))
            << c.what;
    }

    // A file whose character holds a deck this build does not give it still loads: the deck is read past.
    cCharacterData* banker = DBCharacterBH::rAshwick_Bluhndihr;
    ASSERT_EQ(banker->mCardInventory, nullptr);
    cCardInventory_CharacterUnique bankersDeck(banker, 1, {card(2)});
    // Linked only while the file is written, so that the banker's record contains a deck.
    banker->mCardInventory = &bankersDeck;
    cCharacterData* last = DBCharacter::getSafe(DBCharacter::mTotal - 1);
    ASSERT_NE(last, banker);
    // A marker in the table's last record: if the banker's deck were not read past to its exact
    // end, the records behind it would be read out of step and this value would not come back.
    last->mRelationship_WithPlayer_Current = 0.9f;
    const std::vector<uint8_t> b = SaveWorld::bytes();
    // Unlinked before the new game and the load, so the reader meets a deck record for a character
    // without a deck, and the table keeps no pointer to a local object.
    banker->mCardInventory = nullptr;
    SaveWorld::newGame();
    ASSERT_TRUE(SaveWorld::loadBytes(b));
    EXPECT_FLOAT_EQ(last->mRelationship_WithPlayer_Current, 0.9f);
    EXPECT_EQ(banker->mCardInventory, nullptr);
}

} // namespace
