#pragma once

class cPlayer;

// The roguelike floor chooser a hub portal opens: the player picks the floor to start from, and the choice goes
// to the roguelike manager's portal_ProcessChoose.
// LATER(menus): the chooser window comes with the game menus; until then opening it refuses.
class cWindow_RogueFloorChooser {
public:
    cWindow_RogueFloorChooser() = delete;
    // Links the chooser to the player and opens it; false while the window does not exist.
    static bool open_LinkedToPlayer(cPlayer* playerIn);
};
