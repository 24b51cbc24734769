#pragma once

class cPlayer;

// Entry points through which a console platform layer reports controllers joining and leaving.
// Nothing else in the game calls them.
class cJoypadDeviceAssigner_Console {
public:
    cJoypadDeviceAssigner_Console() = delete;

    static void joypad_HandleJoin(int joypadDeviceIndexIn, cPlayer* playerIn);
    static void joypad_HandleLeave(int joypadDeviceIndexIn);
    static void joypad_HandleLeave_ForcePlayer2();
};
