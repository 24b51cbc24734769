#pragma once

#include <array>

#include "input/cWindow_KeyboardRemap_Sub.h"

// The keyboard remap wizard. For now it holds only the 23 static bindings shared by both seats;
// the wizard window and the binding file arrive with the window framework.
class cWindow_KeyboardRemap {
public:
    static constexpr int BINDING_COUNT = 23;

    // Key numbers of the defaults (letters as lower-case ASCII, F5 286).
    static constexpr int KEY_TAB = 9;
    static constexpr int KEY_ESCAPE = 27;
    static constexpr int KEY_SPACE = 32;
    static constexpr int KEY_F5 = 286;

    inline static cWindow_KeyboardRemap_Sub mButtonKB_Inventory{'c', "Player Menu", "C"};
    inline static cWindow_KeyboardRemap_Sub mButtonKB_Interact{'e', "Interact", "E"};
    inline static cWindow_KeyboardRemap_Sub mButtonKB_Interact_Alternative{'f', "Interact - Fyued", "F"};
    inline static cWindow_KeyboardRemap_Sub mButtonKB_InteractionToggle{'q', "Toggle Interaction", "Q"};
    inline static cWindow_KeyboardRemap_Sub mButtonKB_ToggleCharacter{KEY_TAB, "Toggle Companion", "TAB"};
    inline static cWindow_KeyboardRemap_Sub mButtonKB_Escape{KEY_ESCAPE, "Pause/Settings", "ESC"};
    inline static cWindow_KeyboardRemap_Sub mButtonKB_RollJump{KEY_SPACE, "Roll", "Space"};
    inline static cWindow_KeyboardRemap_Sub mButtonKB_Map{'m', "Map", "M"};
    inline static cWindow_KeyboardRemap_Sub mButtonKB_QuickSave{KEY_F5, "Quick Save", "F5"};
    inline static cWindow_KeyboardRemap_Sub mButtonKB_Up{'w', "Move Up", "W"};
    inline static cWindow_KeyboardRemap_Sub mButtonKB_Down{'s', "Move Down", "S"};
    inline static cWindow_KeyboardRemap_Sub mButtonKB_Left{'a', "Move Left", "A"};
    inline static cWindow_KeyboardRemap_Sub mButtonKB_Right{'d', "Move Right", "D"};
    inline static cWindow_KeyboardRemap_Sub mButton_Hotbar_0{'1', "Hotbar Slot #1", "1"};
    inline static cWindow_KeyboardRemap_Sub mButton_Hotbar_1{'2', "Hotbar Slot #2", "2"};
    inline static cWindow_KeyboardRemap_Sub mButton_Hotbar_2{'3', "Hotbar Slot #3", "3"};
    inline static cWindow_KeyboardRemap_Sub mButton_Hotbar_3{'4', "Hotbar Slot #4", "4"};
    inline static cWindow_KeyboardRemap_Sub mButton_Hotbar_4{'5', "Hotbar Slot #5", "5"};
    inline static cWindow_KeyboardRemap_Sub mButton_Hotbar_5{'6', "Hotbar Slot #6", "6"};
    inline static cWindow_KeyboardRemap_Sub mButton_Hotbar_6{'7', "Hotbar Slot #7", "7"};
    inline static cWindow_KeyboardRemap_Sub mButton_Hotbar_7{'8', "Hotbar Slot #8", "8"};
    inline static cWindow_KeyboardRemap_Sub mButton_Hotbar_8{'9', "Hotbar Slot #9", "9"};
    inline static cWindow_KeyboardRemap_Sub mButton_Hotbar_9{'0', "Hotbar Slot #10", "0"};

    // A user binding file was read (the movement keys then come from the bindings, not the
    // platform's Horizontal and Vertical axes).
    inline static bool mHasLoadedAUserSetting = false;
    inline static bool mHasAttemptedToLoadedAUserSetting = false;

    cWindow_KeyboardRemap() = delete;

    // The bindings in file order.
    static std::array<cWindow_KeyboardRemap_Sub*, BINDING_COUNT> allBindings();
    // Every binding's key becomes its default.
    static void preset_AsDefaultPC();
    // The wizard window does not exist yet, so nothing is remapping.
    static bool isRemapping() { return false; }
    static void detectButtonPressAndAssign() {}
};
