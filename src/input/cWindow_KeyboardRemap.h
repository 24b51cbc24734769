#pragma once

#include <array>
#include <string>

#include "input/cWindow_KeyboardRemap_Sub.h"

class cPlayer;
namespace pf {
class BinaryReader;
class BinaryWriter;
} // namespace pf

// The keyboard remap wizard's state: which binding it asks for and how long clicks and keys are
// still held off. A window drives it (opens it, forwards its clicks, advances its delay each frame)
// and shows promptText(); the key detection itself runs from the main seat's input flow.
class cWindow_KeyboardRemap_Wizard {
public:
    static constexpr float DELAY_ON_OPEN = 0.5f;
    static constexpr float DELAY_AFTER_ASSIGN = 0.2f;

    // The buttons of the wizard window; Other stands for any click the wizard does not own.
    enum class Button { Close, Default, Other };

    bool mIsOpen = false;
    cPlayer* mLinkedPlayer = nullptr;
    int mCurrentlyAssigningIndex = 0;
    float mDelaySinceActiveBeforeAcceptingClicks = DELAY_ON_OPEN;
    // What the prompt shows now; sync() rebuilds it.
    std::string mTextMain;
    // Bumped by every sync(), so the window knows to restart the prompt's fade-in.
    int mPromptVersion = 0;

    void request(cPlayer* p);
    void detectButtonPressAndAssign();
    void detectButtonPressAndAssign_SetToNext();
    void resetDelay(bool justStarted);
    void sync(bool unused = false);
    // True when the click was claimed.
    bool button_HandleClick(Button b);
    void processClose();
    // The window's per-frame step while open.
    void update(float dt);

private:
    void setActive(bool on);
};

// The 23 keyboard bindings both seats read every frame, the binding file "defaultKeyboard.txt" and
// the wizard that rebinds them. The bindings exist from start-up, window or not.
class cWindow_KeyboardRemap {
public:
    static constexpr int BINDING_COUNT = 23;
    static constexpr int FILE_VERSION = 2;
    static constexpr const char* FILE_NAME = "defaultKeyboard.txt";
    // The keyboard's key numbers; everything above is mouse or joypad.
    static constexpr int KEYCODE_FIRST = 8;
    static constexpr int KEYCODE_LAST = 319;
    // More entries than this is no binding file at all, whatever its version says.
    static constexpr int FILE_MAX_COUNT = 1000;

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

    // A user binding exists (read from a version 2 file, or saved by the wizard or the default
    // button); the movement keys then come from the bindings, not the platform's Horizontal and
    // Vertical axes.
    inline static bool mHasLoadedAUserSetting = false;
    // The file is tried once per run, even if it appears later.
    inline static bool mHasAttemptedToLoadedAUserSetting = false;
    inline static cWindow_KeyboardRemap_Wizard mWizard;

    cWindow_KeyboardRemap() = delete;

    // The bindings in file order.
    static std::array<cWindow_KeyboardRemap_Sub*, BINDING_COUNT> allBindings();
    // On desktops the first initialisation puts every binding on its default, so a file read after
    // it overrides the defaults and nothing else.
    static void fullyInit();
    // Every binding's key becomes its default.
    static void preset_AsDefaultPC();

    static void request(cPlayer* p) { mWizard.request(p); }
    static bool isRemapping() { return mWizard.mIsOpen; }
    static void detectButtonPressAndAssign() { mWizard.detectButtonPressAndAssign(); }

    // The persistent data folder plus "/".
    static std::string getPath();
    static bool saveDefaultMapping();
    static bool loadRemap();
    static void saveDefaultControllerMapping_BinaryContent(pf::BinaryWriter& w);
    // False with one log line on a file that ends early or holds an impossible count; bindings
    // read before the failure keep their new keys.
    static bool loadRemap_BinaryContent(pf::BinaryReader& r);

    static void resetAllForTest();

private:
    inline static bool mHasBeenFullyInit = false;
};
