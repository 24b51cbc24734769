#pragma once

#include "minigames/cards/cCardInventory.h"

class cPlayerData;

// A player's card collection, empty for a new game.
class cCardInventory_Player : public cCardInventory {
public:
    cPlayerData* mOwner = nullptr;
    explicit cCardInventory_Player(cPlayerData* ownerIn) : mOwner(ownerIn) {}
};
