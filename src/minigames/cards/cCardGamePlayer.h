#pragma once

#include <string>

class cCardInventory;
class cCharacterData;
class cPlayerData;

// One side of a card duel: a human's player data, or the character met across the table (the computer
// opponent), and the deck it plays from.
// LATER(minigames/cards): turns, score and the picking state come with the card game's rules.
class cCardGamePlayer {
public:
    cPlayerData* mBelongTo_Player = nullptr;
    cCharacterData* mBelongTo_Character = nullptr;
    cCardInventory* mDeck = nullptr;

    // The computer opponent is the side without player data.
    bool isAI() const { return mBelongTo_Player == nullptr; }
    // The human's name, else the character's, else "Null name".
    std::string getName() const;
};
