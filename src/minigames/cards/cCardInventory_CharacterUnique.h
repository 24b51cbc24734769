#pragma once

#include <cstdint>
#include <vector>

#include "minigames/cards/cCardInventory.h"

class cCharacterData;

// A character's own cards with its opponent level: the unique cards it still holds and the cards it has won from
// the player. A new game gives back the unique cards and forgets the won ones.
class cCardInventory_CharacterUnique : public cCardInventory {
public:
    // The collected list's room at creation and its growth step.
    static constexpr int COLLECTED_START = 5;
    static constexpr int COLLECTED_STEP = 10;

    int mAILevel = 4;
    bool mHasBeenBeaten = false;
    // Entries 0 to mContainer_Card_Total-1: the unique cards still held.
    std::vector<cCardData*> mContainer_Card_;
    int32_t mContainer_Card_Total = 0;
    // The unique cards at a new game (1 to 5); never changes.
    std::vector<cCardData*> mContainer_Card_CharacterOnly_NewGameDefault;
    // Entries 0 to mContainer_Card_CollectedFromPlayer_Total-1: won from the player, each card row at most once.
    std::vector<cCardData*> mContainer_Card_CollectedFromPlayer;
    int32_t mContainer_Card_CollectedFromPlayer_Total = 0;
    // The deck drawn for the coming match and how far it has been handed out.
    std::vector<cCardData*> mCalculatedCardsToUseThisCardGame;
    int32_t mCalculatedCardsToUseThisCardGame_Total = 0;
    int32_t mCalculatedCardsToUseThisCardGame_CurrentGettingIndex = 0;

    cCardInventory_CharacterUnique(cCharacterData* ownerIn, int aiLevelIn, std::vector<cCardData*> cardsIn);

    void resetForNewGame() override;
    void getInformationAboutCard(const cCardData* cardIn, bool& originallyBelongedToPlayerOut,
                                 bool& isAnNPCUniqueCardOut) const override;
    // Draws the nine cards of the coming match: some won cards, some unique ones, the rest from the generic
    // group of the character's level.
    void randomCard_InitForNewCardGame() override;
    // The drawn cards in order, whatever the deck holds.
    cCardData* randomCard_GetNext(const cCardDeck_GameObject* deckIn) override;
    // False for a card row already collected.
    bool modify_AddCard(cCardData* cardIn) override;
    // From the collected list, else from the unique cards; false when held in neither.
    bool modify_RemoveCard(cCardData* cardIn) override;

    // ---- Save record (the named-character block, after its has-deck flag) ----
    // bool beaten, int32 unique count and a card row per card, int32 collected count and a card row per card.
    void toSaveString(pf::BinaryWriter& writer) const override;
    // False on a read failure or a count the bytes left cannot hold, and then nothing is changed; a row this
    // table does not have is dropped with a log line. The save version is not used.
    bool parseFromSaveString_(pf::BinaryReader& reader, int32_t vNum) override;

private:
    // The next card of the draw; none sends the next attempt to the next source.
    cCardData* randomCard_CalculateNext(int& fromCollectedInOut, int& fromUniqueInOut);
    cCardData* randomCard_CalculateNext_GrabRandomFromArray(const std::vector<cCardData*>& listIn,
                                                            int32_t countIn) const;
    bool randomCard_HasAlreadyPickedThisCard(const cCardData* cardIn) const;
};
