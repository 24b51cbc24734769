#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class cCardData;
class cCardDeck_GameObject;
class cCharacterData;
class cPlayerData;
namespace pf {
class BinaryReader;
class BinaryWriter;
} // namespace pf

// What one side of a card match can play and how its nine cards are drawn: a player's collection, a
// character's own cards, or a generic level group. The base answers as a side that owns nothing.
class cCardInventory {
public:
    cPlayerData* mBelongTo_PlayerData = nullptr;
    cCharacterData* mBelongTo_Character = nullptr;

    virtual ~cCardInventory() = default;

    virtual void resetForNewGame() {}
    virtual bool hasEnoughCardsForMatch() const { return true; }
    virtual int32_t getQuantityOwned(const cCardData*) const { return 0; }
    // Where a card came from: won from the player, or one of the character's own.
    virtual void getInformationAboutCard(const cCardData*, bool& originallyBelongedToPlayerOut,
                                         bool& isAnNPCUniqueCardOut) const {
        originallyBelongedToPlayerOut = false;
        isAnNPCUniqueCardOut = false;
    }
    virtual void randomCard_InitForNewCardGame() {}
    // The next card for that deck, or none.
    virtual cCardData* randomCard_GetNext(const cCardDeck_GameObject*) { return nullptr; }
    virtual bool modify_AddCard(cCardData* cardIn);
    virtual bool modify_RemoveCard(cCardData*) { return true; }
    virtual void toSaveString(pf::BinaryWriter&) const {}
    virtual bool parseFromSaveString_(pf::BinaryReader&, int32_t) { return true; }

protected:
    cCardInventory() = default;
};

// The normal and framed cards of one level tier, filled once by the card table: a bottomless pile that
// hands out any of its cards, repeats allowed.
class cCardInventory_GenericLevelGroup : public cCardInventory {
public:
    std::vector<cCardData*> mContainer_Card;

    cCardInventory_GenericLevelGroup() = default;
    explicit cCardInventory_GenericLevelGroup(int sizeIn) { mContainer_Card.reserve(static_cast<size_t>(sizeIn)); }
    void resetForNewGame() override {}
    cCardData* randomCard_GetNext(const cCardDeck_GameObject*) override;
    // The pile never changes.
    bool modify_AddCard(cCardData*) override { return true; }
    bool modify_RemoveCard(cCardData*) override { return false; }
};
