/*
 * Keeps a character's own cards and the cards it has won in two lists, and draws a match deck from
 * them and from the generic level groups. randomCard_InitForNewCardGame fills the deck and rewinds
 * its cursor, and randomCard_GetNext then hands the cards out one by one, so the draw must run
 * before each match. Each working list is a vector that may end in spare null slots, with a
 * separate total that says how many entries count. Adding, removing, loading or resetting changes
 * the lists but not a deck already drawn.
 */
#include "minigames/cards/cCardInventory_CharacterUnique.h"

#include <algorithm>
#include <exception>
#include <string>

#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "minigames/cards/DBCard.h"
#include "minigames/cards/cCardGameManager.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"

namespace {

// Removes the first occurrence from entries 0 to totalInOut-1, closing the gap; false when absent.
bool removeFrom(std::vector<cCardData*>& listIn, int32_t& totalInOut, const cCardData* cardIn) {
    // The search stops at the total, so spare null slots never match. Removing A from A, B, C
    // leaves B, C, null with a total of 2; the vector keeps its size and the order survives.
    auto begin = listIn.begin();
    auto end = begin + totalInOut;
    auto at = std::find(begin, end, cardIn);
    if (at == end) return false;
    std::move(at + 1, end, at);
    listIn[static_cast<size_t>(--totalInOut)] = nullptr;
    return true;
}

// The total must not exceed the vector's size. Cards are compared by pointer, and a total of 0
// gives false.
bool holds(const std::vector<cCardData*>& listIn, int32_t totalIn, const cCardData* cardIn) {
    return std::find(listIn.begin(), listIn.begin() + totalIn, cardIn) != listIn.begin() + totalIn;
}

void writeCards(pf::BinaryWriter& writer, const std::vector<cCardData*>& cards, int32_t totalIn) {
    writer.writeInt32(totalIn);
    for (int32_t i = 0; i < totalIn; i++) {
        const cCardData* c = cards[static_cast<size_t>(i)];
        // An empty entry still writes a row, so the number of rows matches the count written
        // before them.
        writer.writeInt32(c ? c->mIndexInDatabase : 0);
    }
}

// Throws on a short read; false on a count the bytes left cannot hold. Room for one more than read.
bool readCards(pf::BinaryReader& reader, std::vector<cCardData*>& out, int32_t& totalOut) {
    const int32_t n = reader.readInt32();
    // Tested before the allocation, so a corrupt count cannot ask for a huge vector; each row
    // takes 4 bytes.
    if (!reader.countFits(n, 4)) return false;
    out.assign(static_cast<size_t>(n) + 1, nullptr);
    totalOut = 0;
    for (int32_t i = 0; i < n; i++) {
        const int32_t id = reader.readInt32();
        // The total moves only for a known card, which keeps the list packed: three rows with an
        // unknown middle one give a total of 2. All rows are still consumed, so the next list
        // starts at the right place.
        if (cCardData* c = DBCard::getSafe(id))
            out[static_cast<size_t>(totalOut++)] = c;
        else
            cUtil::log("Character deck: card " + std::to_string(id) + " is no card row, dropped");
    }
    return true;
}

} // namespace

// Members initialise in the order the class declares them, so the copy and the size are taken from
// cardsIn before the last use moves it away. Declaring the default list ahead of those two fields
// would leave them reading an emptied vector.
cCardInventory_CharacterUnique::cCardInventory_CharacterUnique(cCharacterData* ownerIn, int aiLevelIn,
                                                               std::vector<cCardData*> cardsIn)
    : mAILevel(aiLevelIn), mContainer_Card_(cardsIn), mContainer_Card_Total(static_cast<int32_t>(cardsIn.size())),
      mContainer_Card_CharacterOnly_NewGameDefault(std::move(cardsIn)),
      mContainer_Card_CollectedFromPlayer(COLLECTED_START, nullptr) {
    mBelongTo_Character = ownerIn;
}

void cCardInventory_CharacterUnique::resetForNewGame() {
    mHasBeenBeaten = false;
    mContainer_Card_ = mContainer_Card_CharacterOnly_NewGameDefault;
    mContainer_Card_Total = static_cast<int32_t>(mContainer_Card_.size());
    // Only the contents are cleared; room gained by earlier growth stays for the new game.
    std::fill(mContainer_Card_CollectedFromPlayer.begin(), mContainer_Card_CollectedFromPlayer.end(), nullptr);
    mContainer_Card_CollectedFromPlayer_Total = 0;
}

void cCardInventory_CharacterUnique::getInformationAboutCard(const cCardData* cardIn,
                                                             bool& originallyBelongedToPlayerOut,
                                                             bool& isAnNPCUniqueCardOut) const {
    originallyBelongedToPlayerOut = false;
    isAnNPCUniqueCardOut = false;
    // The won list is asked first, so a card in both lists counts as the player's. A card in
    // neither, such as one from a generic group, leaves both flags false.
    if (holds(mContainer_Card_CollectedFromPlayer, mContainer_Card_CollectedFromPlayer_Total, cardIn))
        originallyBelongedToPlayerOut = true;
    else if (holds(mContainer_Card_, mContainer_Card_Total, cardIn))
        isAnNPCUniqueCardOut = true;
}

void cCardInventory_CharacterUnique::randomCard_InitForNewCardGame() {
    mCalculatedCardsToUseThisCardGame_Total = 0;
    mCalculatedCardsToUseThisCardGame_CurrentGettingIndex = 0;
    if (mCalculatedCardsToUseThisCardGame.size() < static_cast<size_t>(cCardGameManager::MAX_CARDS_IN_DECK))
        mCalculatedCardsToUseThisCardGame.resize(cCardGameManager::MAX_CARDS_IN_DECK, nullptr);
    // Draw order is fixed: the chances first, then one card per entry.
    int fromCollected = 0;
    // An empty list skips the roll altogether. Otherwise the share is cut to a whole number and
    // clamped: 1 card gives 0, raised to 1; 5 give 2.25, so 2; 20 are capped at 4.
    if (mContainer_Card_CollectedFromPlayer_Total > 0 && cUtil::randomChance(0.7f))
        fromCollected =
            std::clamp(static_cast<int>(static_cast<float>(mContainer_Card_CollectedFromPlayer_Total) * 0.45f), 1, 4);
    int fromUnique = 0;
    // Same scheme with a smaller share: 4 cards give 1.6, so 1, and the cap is 3.
    if (mContainer_Card_Total > 0 && cUtil::randomChance(0.4f))
        fromUnique = std::clamp(static_cast<int>(static_cast<float>(mContainer_Card_Total) * 0.4f), 1, 3);
    // Replaces both the roll and the cap, asking for each unique card still held. At most four won
    // cards go before them, so five unique ones still fit in a deck of nine.
    if (cGameSettings::MODE_SPEEDRUN) fromUnique = mContainer_Card_Total;
    for (int i = 0; i < cCardGameManager::MAX_CARDS_IN_DECK; i++) {
        cCardData* c = nullptr;
        // A none moves on to the next source, and the generic groups always answer once the sources run dry.
        for (int attempt = 0; !c && attempt < 64; attempt++)
            c = randomCard_CalculateNext(fromCollected, fromUnique);
        // Found cards stay packed, so if an entry finds none the total ends below the deck size
        // and randomCard_GetNext runs out sooner.
        if (c) mCalculatedCardsToUseThisCardGame[static_cast<size_t>(mCalculatedCardsToUseThisCardGame_Total++)] = c;
    }
}

// Won cards go first, then unique ones, then generic ones. With requests of 2 and 1, entries 0 and
// 1 are normally won cards, entry 2 is unique and the remaining six are generic.
cCardData* cCardInventory_CharacterUnique::randomCard_CalculateNext(int& fromCollectedInOut, int& fromUniqueInOut) {
    if (fromCollectedInOut > 0) {
        // Lowered before the grab, so a grab that finds nothing still uses up a request and the
        // caller's retries move on instead of repeating the same source.
        fromCollectedInOut--;
        return randomCard_CalculateNext_GrabRandomFromArray(mContainer_Card_CollectedFromPlayer,
                                                            mContainer_Card_CollectedFromPlayer_Total);
    }
    if (fromUniqueInOut > 0) {
        fromUniqueInOut--;
        return randomCard_CalculateNext_GrabRandomFromArray(mContainer_Card_, mContainer_Card_Total);
    }
    auto& groups = DBCard::mCardInventory_GenericLevelGroups_NoShinies;
    if (groups.empty()) return nullptr;
    // The roll of 0 to 9 shifts the level by -3 to +6 before the division by ten. Level 25 gives
    // 22 to 31, so tier 2 for most rolls and tier 3 for the top two; the clamp keeps low levels at
    // 0 and high ones at the last group.
    const int tier = std::clamp(static_cast<int>(static_cast<float>(mAILevel + cUtil::randomInt(10) - 3) * 0.1f), 0,
                                static_cast<int>(groups.size()) - 1);
    // The group ignores the deck argument, so null will do. Its cards skip the already-picked test
    // and may repeat within a deck.
    return groups[static_cast<size_t>(tier)].randomCard_GetNext(nullptr);
}

cCardData*
cCardInventory_CharacterUnique::randomCard_CalculateNext_GrabRandomFromArray(const std::vector<cCardData*>& listIn,
                                                                             int32_t countIn) const {
    if (countIn <= 0) return nullptr;
    if (countIn == 1) return listIn[0];
    // A random start with a wrapping walk visits each entry once: 4 cards from start 2 go 2, 3, 0,
    // 1. Null therefore means that the whole list is already in the deck.
    const int32_t start = cUtil::randomInt(countIn);
    for (int32_t k = 0; k < countIn; k++) {
        cCardData* c = listIn[static_cast<size_t>((start + k) % countIn)];
        if (!randomCard_HasAlreadyPickedThisCard(c)) return c;
    }
    return nullptr;
}

bool cCardInventory_CharacterUnique::randomCard_HasAlreadyPickedThisCard(const cCardData* cardIn) const {
    return holds(mCalculatedCardsToUseThisCardGame, mCalculatedCardsToUseThisCardGame_Total, cardIn);
}

cCardData* cCardInventory_CharacterUnique::randomCard_GetNext(const cCardDeck_GameObject*) {
    if (mCalculatedCardsToUseThisCardGame_CurrentGettingIndex >= mCalculatedCardsToUseThisCardGame_Total)
        return nullptr;
    return mCalculatedCardsToUseThisCardGame[static_cast<size_t>(
        mCalculatedCardsToUseThisCardGame_CurrentGettingIndex++)];
}

bool cCardInventory_CharacterUnique::modify_AddCard(cCardData* cardIn) {
    if (!cardIn) return false;
    if (holds(mContainer_Card_CollectedFromPlayer, mContainer_Card_CollectedFromPlayer_Total, cardIn)) return false;
    // Growth comes before the write below, so the slot at the total exists; a full list of 5
    // becomes 15.
    if (mContainer_Card_CollectedFromPlayer_Total >= static_cast<int32_t>(mContainer_Card_CollectedFromPlayer.size()))
        mContainer_Card_CollectedFromPlayer.resize(mContainer_Card_CollectedFromPlayer.size() + COLLECTED_STEP,
                                                   nullptr);
    mContainer_Card_CollectedFromPlayer[static_cast<size_t>(mContainer_Card_CollectedFromPlayer_Total++)] = cardIn;
    return true;
}

bool cCardInventory_CharacterUnique::modify_RemoveCard(cCardData* cardIn) {
    if (!cardIn) return false;
    // The second call runs only when the first finds nothing, so one call removes one entry, and a
    // card in both lists loses its won entry first.
    return removeFrom(mContainer_Card_CollectedFromPlayer, mContainer_Card_CollectedFromPlayer_Total, cardIn) ||
           removeFrom(mContainer_Card_, mContainer_Card_Total, cardIn);
}

// The order must match parseFromSaveString_. The drawn deck and the new-game default are not
// written.
void cCardInventory_CharacterUnique::toSaveString(pf::BinaryWriter& writer) const {
    writer.writeBool(mHasBeenBeaten);
    writeCards(writer, mContainer_Card_, mContainer_Card_Total);
    writeCards(writer, mContainer_Card_CollectedFromPlayer, mContainer_Card_CollectedFromPlayer_Total);
}

bool cCardInventory_CharacterUnique::parseFromSaveString_(pf::BinaryReader& reader, int32_t /*vNum*/) {
    try {
        const bool beaten = reader.readBool();
        // Both lists are read into locals, so an exception or a bad count in the second one leaves
        // the members as they were.
        std::vector<cCardData*> unique, collected;
        int32_t uniqueTotal = 0, collectedTotal = 0;
        if (!readCards(reader, unique, uniqueTotal) || !readCards(reader, collected, collectedTotal)) {
            cUtil::log("Character deck record not loaded: a card count past the end");
            return false;
        }
        mHasBeenBeaten = beaten;
        // Never smaller than the room the lists had, so a later add or a new game finds its room.
        if (unique.size() < mContainer_Card_.size()) unique.resize(mContainer_Card_.size(), nullptr);
        if (collected.size() < mContainer_Card_CollectedFromPlayer.size())
            collected.resize(mContainer_Card_CollectedFromPlayer.size(), nullptr);
        mContainer_Card_ = std::move(unique);
        mContainer_Card_Total = uniqueTotal;
        mContainer_Card_CollectedFromPlayer = std::move(collected);
        mContainer_Card_CollectedFromPlayer_Total = collectedTotal;
        return true;
    } catch (const std::exception& e) {
        cUtil::log(std::string("Character deck record not loaded: ") + e.what());
        return false;
    }
}
