#pragma once

class cJoypadDevice;

// Stands in for the joypad assignment window until the window framework brings it: a pad that
// asks to join is confirmed at once (the main seat if it has no pad, else the second seat), and
// the seats are then bound to the pads of their columns.
class cJoypadAssignStandIn {
public:
    cJoypadAssignStandIn() = delete;

    static void confirmJoinAtOnce(cJoypadDevice* jp);
    // Binds every detected pad to the seat of its column; a second seat left without a pad
    // leaves, one that got a pad joins; a seat whose pad was lost is released.
    static void finalSyncAllJoypadAssignments();
    // A detected pad was lost while in game.
    static void joypadDisconnected(cJoypadDevice* jp);
};
