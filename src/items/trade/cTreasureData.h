#pragma once

#include <memory>

#include "items/cInventory.h"

// One treasure chest row: its default content and what it holds in the current game.
class cTreasureData {
public:
    int mIndexInDatabase = -1;
    bool mHasBeenClaimed = false;
    // The content a new game starts with (none for a chest that starts empty).
    std::unique_ptr<cInventory> mReward_Inventory_Default;
    std::unique_ptr<cInventory> mReward_Inventory_CurrentGame;
    // A loaded game set the current content; the default must not overwrite it.
    bool mReward_Inventory_CurrentGame_FromLoadedGame = false;
};
