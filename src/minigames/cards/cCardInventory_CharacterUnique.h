#pragma once

#include "minigames/cards/cCardInventory.h"

class cCharacterData;

// A character's own deck with its opponent level; a new game restores the deck.
class cCardInventory_CharacterUnique : public cCardInventory {
public:
    cCharacterData* mOwner = nullptr;
    int mAILevel = 0;
    std::vector<cCardData*> mCards_Default;

    cCardInventory_CharacterUnique(cCharacterData* ownerIn, int aiLevelIn, std::vector<cCardData*> cardsIn)
        : mOwner(ownerIn), mAILevel(aiLevelIn), mCards_Default(cardsIn) {
        mCards = std::move(cardsIn);
    }
    void resetForNewGame() override { mCards = mCards_Default; }
};
