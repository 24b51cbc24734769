#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "minigames/cards/cCardGameManager.h"
#include "minigames/cards/cCardInventory.h"

class cCardData;
class cCardDeck_GameObject;
class cPlayerData;

// A deck a player keeps to pick again: up to nine cards in deck order.
class cDeckPlayerPreset {
public:
    bool mHasData = false;
    int32_t mCardsInDeck = 0;
    // Nine entries once used; an entry past mCardsInDeck means nothing.
    std::vector<cCardData*> mCardData;
    // No data; the entries stay as they were.
    void resetForNewGame() {
        mHasData = false;
        mCardsInDeck = 0;
    }
    // The deck's cards in deck order: the ones picked so far, or all nine.
    void copyFrom(const cCardDeck_GameObject* deckIn, bool useTotalAsPickingCardsTotal);
};

// A player's card collection, empty for a new game: the copies owned of each card row, the rows owned in the
// order their first copy came, the match record and the deck presets.
class cCardInventory_Player : public cCardInventory {
public:
    static constexpr int PRESET_COUNT = cCardGameManager::MAX_DECK_PLAYERPRESETS;
    // The owned list's room at creation and its growth step.
    static constexpr int OWNED_LIST_STEP = 40;

    // Copies owned, one entry per card row of the table when the collection was made.
    std::vector<int32_t> mCardQuantities;
    // Entries 0 to mCardsIDoHaveTotal-1: every row owned at least once, once each.
    std::vector<cCardData*> mCardsIDoHave;
    int32_t mCardsIDoHaveTotal = 0;
    std::array<cDeckPlayerPreset, PRESET_COUNT> mDeckPreset;
    int32_t mStat_NumberOfGamesPlayed = 0;
    int32_t mStat_TotalGamesWon = 0;
    int32_t mStat_TotalGamesLost = 0;
    int32_t mStat_TotalGamesDrawn = 0;

    explicit cCardInventory_Player(cPlayerData* ownerIn);

    void resetForNewGame() override;
    int32_t getQuantityOwned(const cCardData* cardIn) const override;
    // The card itself when a copy is owned, else the first owned row of its family (normal, framed, shiny).
    bool hasAtLeast1_OfAnyTier(cCardData* cardIn, cCardData*& tierFoundOut) const;
    // More copies owned than the deck already holds of that row.
    bool canUseAnotherCardOfThisType(const cCardData* cardIn, const cCardDeck_GameObject* deckIn) const;
    // Nine copies in all.
    bool hasEnoughCardsForMatch() const override;
    // The copies summed row by row, stopping at the row where the sum reaches quantityIn (so it may pass it).
    int32_t getTotalCards_UpTo(int32_t quantityIn) const;
    // From a random place of the owned list, the first row the deck can take another copy of; none when none.
    cCardData* randomCard_GetNext(const cCardDeck_GameObject* deckIn) override;
    // One more copy; false without a card row.
    bool modify_AddCard(cCardData* cardIn) override;
    // One copy fewer; false when none was owned, so a failed take is not reported as done.
    bool modify_RemoveCard(cCardData* cardIn) override;

    // ---- Save record (the player's save block) ----
    // The deck presets a save holds from this version on.
    static constexpr int32_t SAVE_PRESETS_FIRSTVERSION = 15;
    // int32 games played, won, lost, drawn, int32 owned-list total, int32 quantity count and an int32 per row,
    // int32 preset count and per preset bool has data (+ int32 card count and int32 card row per card).
    void toSaveString(pf::BinaryWriter& writer) const override;
    // False with one log line on a read failure, a quantity count above the table's rows or a negative
    // quantity or card id, and then nothing is changed. Presets are read from SAVE_PRESETS_FIRSTVERSION on: a
    // fourth or later preset lands in preset 0, cards past the ninth are dropped, and so is a card row this
    // table does not have.
    bool parseFromSaveString_(pf::BinaryReader& reader, int32_t vNum) override;

private:
    // The quantity entry of a row, the array grown to the table when the row is newer than it; none without a row.
    int32_t* quantityOf(const cCardData* cardIn);
    void ownedList_Append(cCardData* cardIn);
};
