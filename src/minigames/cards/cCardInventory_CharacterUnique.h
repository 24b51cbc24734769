#pragma once

#include <cstdint>
#include <vector>

#include "minigames/cards/cCardInventory.h"

class cCharacterData;
namespace pf {
class BinaryReader;
class BinaryWriter;
} // namespace pf

// A character's own deck with its opponent level: the unique cards it still holds and the cards it has won from
// the player. A new game gives back the unique cards and forgets the won ones.
class cCardInventory_CharacterUnique : public cCardInventory {
public:
    cCharacterData* mOwner = nullptr;
    int mAILevel = 4;
    bool mHasBeenBeaten = false;
    std::vector<cCardData*> mContainer_Card_;
    // The unique cards at a new game (1 to 5); never changes.
    std::vector<cCardData*> mContainer_Card_CharacterOnly_NewGameDefault;
    // Each card row at most once.
    std::vector<cCardData*> mContainer_Card_CollectedFromPlayer;

    cCardInventory_CharacterUnique(cCharacterData* ownerIn, int aiLevelIn, std::vector<cCardData*> cardsIn)
        : mOwner(ownerIn), mAILevel(aiLevelIn), mContainer_Card_(cardsIn),
          mContainer_Card_CharacterOnly_NewGameDefault(std::move(cardsIn)) {}
    void resetForNewGame() override {
        mHasBeenBeaten = false;
        mContainer_Card_ = mContainer_Card_CharacterOnly_NewGameDefault;
        mContainer_Card_CollectedFromPlayer.clear();
    }

    // ---- Save record (the named-character block, after its has-deck flag) ----
    // bool beaten, int32 unique count and a card row per card, int32 collected count and a card row per card.
    virtual void toSaveString(pf::BinaryWriter& writer) const;
    // False on a read failure or a count the bytes left cannot hold, and then nothing is changed; a row this
    // table does not have is dropped with a log line. The save version is not used.
    virtual bool parseFromSaveString_(pf::BinaryReader& reader, int32_t vNum);
};
