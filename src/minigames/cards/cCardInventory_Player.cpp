/*
 * Tracks a player's collection in two structures that must agree: a quantity per card row, and a
 * packed list of the distinct cards owned at least once. modify_AddCard puts a card on the list
 * when its quantity goes from 0 to 1, and modify_RemoveCard takes it off when the last copy goes.
 * Random draws walk the list and use the quantities to limit copies against the deck being built.
 * Deck presets are copied from a deck on the table and are emptied with the collection's
 * statistics at a new game.
 */
#include "minigames/cards/cCardInventory_Player.h"

#include <algorithm>

#include "core/cUtil.h"
#include "minigames/cards/DBCard.h"
#include "minigames/cards/cCardData.h"
#include "minigames/cards/cCardDeck_GameObject.h"

void cDeckPlayerPreset::copyFrom(const cCardDeck_GameObject* deckIn, bool useTotalAsPickingCardsTotal) {
    mCardsInDeck = 0;
    mHasData = false;
    if (mCardData.size() < static_cast<size_t>(cCardGameManager::MAX_CARDS_IN_DECK))
        mCardData.resize(cCardGameManager::MAX_CARDS_IN_DECK, nullptr);
    // The flags are already cleared here, so a null deck leaves the preset marked as holding
    // nothing.
    if (!deckIn) return;
    // The clamp keeps the copy inside the preset: 12 picked cards copy 9, and a negative count
    // copies none.
    const int32_t n = useTotalAsPickingCardsTotal ? std::clamp<int32_t>(deckIn->mPickingCards_TotalPicked, 0,
                                                                        cCardGameManager::MAX_CARDS_IN_DECK)
                                                  : cCardGameManager::MAX_CARDS_IN_DECK;
    for (int32_t i = 0; i < n; i++)
        mCardData[static_cast<size_t>(i)] = deckIn->mCards[static_cast<size_t>(i)].mCardData;
    mHasData = true;
    // Slots from n on keep whatever they held before, so this count decides which entries belong
    // to the preset.
    mCardsInDeck = n;
}

cCardInventory_Player::cCardInventory_Player(cPlayerData* ownerIn)
    : mCardQuantities(static_cast<size_t>(std::max(DBCard::mTotal, 0)), 0), mCardsIDoHave(OWNED_LIST_STEP, nullptr) {
    mBelongTo_PlayerData = ownerIn;
}

void cCardInventory_Player::resetForNewGame() {
    // Without an owner the cards stay, while the statistics and presets below are still reset.
    if (mBelongTo_PlayerData) {
        std::fill(mCardQuantities.begin(), mCardQuantities.end(), 0);
        // A collection made before the card table loaded still writes a quantity for every row.
        if (mCardQuantities.size() < static_cast<size_t>(std::max(DBCard::mTotal, 0)))
            mCardQuantities.resize(static_cast<size_t>(DBCard::mTotal), 0);
        // Zeroing the total is enough, as entries past it are not read.
        mCardsIDoHaveTotal = 0;
    }
    mStat_NumberOfGamesPlayed = mStat_TotalGamesWon = mStat_TotalGamesLost = mStat_TotalGamesDrawn = 0;
    for (cDeckPlayerPreset& p : mDeckPreset)
        p.resetForNewGame();
}

// The pointer leads into the vector and holds only until the next resize, so use it at once.
int32_t* cCardInventory_Player::quantityOf(const cCardData* cardIn) {
    if (!cardIn || cardIn->mIndexInDatabase < 0) return nullptr;
    const size_t i = static_cast<size_t>(cardIn->mIndexInDatabase);
    // A collection made before the card table loaded (tools, tests) takes the table's length on first use.
    if (i >= mCardQuantities.size()) mCardQuantities.resize(std::max(i + 1, static_cast<size_t>(DBCard::mTotal)), 0);
    return &mCardQuantities[i];
}

int32_t cCardInventory_Player::getQuantityOwned(const cCardData* cardIn) const {
    if (!cardIn || cardIn->mIndexInDatabase < 0) return 0;
    const size_t i = static_cast<size_t>(cardIn->mIndexInDatabase);
    // Being const, this does not grow the vector; a row past its end counts as none owned.
    return i < mCardQuantities.size() ? mCardQuantities[i] : 0;
}

bool cCardInventory_Player::hasAtLeast1_OfAnyTier(cCardData* cardIn, cCardData*& tierFoundOut) const {
    tierFoundOut = nullptr;
    if (!cardIn) return false;
    if (getQuantityOwned(cardIn) > 0) {
        tierFoundOut = cardIn;
        return true;
    }
    // Rows come in threes, and the integer division finds the first of the group: row 7 gives 6,
    // so rows 6, 7 and 8 are tried in that order.
    const int base = cardIn->mIndexInDatabase / 3 * 3;
    for (int r = 0; r < 3; r++) {
        cCardData* c = DBCard::getSafe(base + r);
        if (c && getQuantityOwned(c) > 0) {
            tierFoundOut = c;
            return true;
        }
    }
    return false;
}

bool cCardInventory_Player::canUseAnotherCardOfThisType(const cCardData* cardIn,
                                                        const cCardDeck_GameObject* deckIn) const {
    const int inDeck = deckIn ? deckIn->getHowManySameTypeCardCurrentlyInDeck(cardIn) : 0;
    // Two owned with two in the deck gives false; a third copy would be needed.
    return getQuantityOwned(cardIn) > inDeck;
}

bool cCardInventory_Player::hasEnoughCardsForMatch() const {
    // Copies count, so nine of a single card are enough.
    return getTotalCards_UpTo(cCardGameManager::MAX_CARDS_IN_DECK) >= cCardGameManager::MAX_CARDS_IN_DECK;
}

int32_t cCardInventory_Player::getTotalCards_UpTo(int32_t quantityIn) const {
    // Each row may hold up to the counter bound, so the sum is taken wide and stops at the bound.
    int64_t sum = 0;
    for (int32_t q : mCardQuantities) {
        sum += q;
        // Stops after the row that reaches the limit, so the result can exceed it: rows of 5 and 7
        // with a limit of 9 give 12.
        if (sum >= quantityIn || sum >= cUtil::COUNTER_MAX) break;
    }
    return static_cast<int32_t>(std::min<int64_t>(sum, cUtil::COUNTER_MAX));
}

cCardData* cCardInventory_Player::randomCard_GetNext(const cCardDeck_GameObject* deckIn) {
    const int32_t n = mCardsIDoHaveTotal;
    const int32_t start = cUtil::randomInt(n);
    if (n <= 0) return nullptr;
    // Each distinct card is tried once, wrapping at the end, and extra copies do not improve its
    // chance of being the start. Null means that every owned copy is already in the deck.
    for (int32_t k = 0; k < n; k++) {
        cCardData* c = mCardsIDoHave[static_cast<size_t>((start + k) % n)];
        if (canUseAnotherCardOfThisType(c, deckIn)) return c;
    }
    return nullptr;
}

// Does not look for duplicates; the caller must append only on a first copy.
void cCardInventory_Player::ownedList_Append(cCardData* cardIn) {
    if (mCardsIDoHaveTotal >= static_cast<int32_t>(mCardsIDoHave.size()))
        mCardsIDoHave.resize(mCardsIDoHave.size() + OWNED_LIST_STEP, nullptr);
    mCardsIDoHave[static_cast<size_t>(mCardsIDoHaveTotal++)] = cardIn;
}

bool cCardInventory_Player::modify_AddCard(cCardData* cardIn) {
    int32_t* q = quantityOf(cardIn);
    if (!q) return false;
    // A full counter reports success without counting the card.
    if (*q >= cUtil::COUNTER_MAX) return true;
    if (++*q == 1) ownedList_Append(cardIn);
    return true;
}

bool cCardInventory_Player::modify_RemoveCard(cCardData* cardIn) {
    int32_t* q = quantityOf(cardIn);
    if (!q || *q <= 0) return false;
    // Going from 3 to 2 leaves the list alone; only the step from 1 to 0 goes on to take the card
    // off it.
    if (--*q >= 1) return true;
    *q = 0;
    auto begin = mCardsIDoHave.begin();
    auto end = begin + mCardsIDoHaveTotal;
    auto at = std::find(begin, end, cardIn);
    if (at != end) {
        std::move(at + 1, end, at);
        mCardsIDoHave[static_cast<size_t>(--mCardsIDoHaveTotal)] = nullptr;
    }
    return true;
}
