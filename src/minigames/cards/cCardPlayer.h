#pragma once

class cCardInventory;
class cPlayer;

// One side of a card duel: the seat it belongs to (none for a computer opponent) and its deck.
class cCardPlayer {
public:
    cPlayer* mBelongTo_Player = nullptr;
    cCardInventory* mDeck = nullptr;
};
