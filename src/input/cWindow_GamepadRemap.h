#pragma once

#include <array>
#include <memory>
#include <string>

#include "input/cWindow_GamepadRemap_Sub.h"

class cInputManagerButton;
class cJoypadDevice;
class cPlayer;
namespace pf {
class BinaryReader;
class BinaryWriter;
} // namespace pf

// The gamepad remap wizard's state: whose set it edits, which control it asks for, how long it holds
// off and whether it waits for every axis to come back to rest. A window drives it (opens it,
// forwards its clicks, advances its delay each frame) and shows promptText and the highlights; the
// joypad assigner feeds it every connected slot each frame.
class cWindow_GamepadRemap_Wizard {
public:
    static constexpr float DELAY_ON_OPEN = 0.5f;
    static constexpr float DELAY_AFTER_ASSIGN = 0.2f;

    enum class Button { Close, Skip, PresetPS4, PresetXboxOne, Other };

    bool mIsOpen = false;
    cPlayer* mLinkedPlayer = nullptr;
    cPlayer* mTargetPlayer = nullptr;
    int mCurrentlyAssigningIndex = 0;
    float mDelaySinceActiveBeforeAcceptingClicks = DELAY_ON_OPEN;
    bool mIgnoreAllUntilAxisCleared = true;
    std::string mTextMain;
    int mPromptVersion = 0;

    void request(cPlayer* controllingPlayer, cPlayer* targetPlayer);
    void detectButtonPressAndAssign(int joypadIndexIn);
    void detectButtonPressAndAssign_SetToNext();
    void resetDelay(bool justStarted);
    void sync(bool unused = false);
    bool button_HandleClick(Button b);
    void processClose();
    void update(float dt);
    void setActive(bool on);
};

// The two seats' joypad binding sets, the controller mapping file "defaultControllerMapping.txt",
// the PlayStation 4 and Xbox One presets and the wizard that edits the sets. The sets are made by
// the first full initialisation and kept for the run.
class cWindow_GamepadRemap {
public:
    static constexpr int FILE_VERSION = 2;
    static constexpr const char* FILE_NAME = "defaultControllerMapping.txt";
    static constexpr int FILE_MAX_COUNT = 1000;
    static constexpr int BUTTON_INDEX_MAX = 19;
    // Shown after the PlayStation 4 preset on Android, where such a pad over Bluetooth lags.
    static constexpr const char* PS4_ANDROID_WARNING =
        "Warning: Playstation 4 controller on Android may experience some lag if you are using wireless Bluetooth. "
        "It is best to use a wire, or look up Bluetooth PS4 compatibility solutions.";

    // Which platform's row of a preset table fills a set.
    enum class PresetPlatform { Android, Linux, OtherDesktop };
    enum class Preset { PS4, XboxOne };
    // One control of a preset: a joypad key number, or an axis number with its direction.
    struct PresetEntry {
        bool isKey;
        int number;
        bool positive;
    };
    using PresetTable = std::array<PresetEntry, cWindow_GamepadRemap_PlayerCollection::CONTROL_COUNT>;

    inline static std::unique_ptr<cWindow_GamepadRemap_PlayerCollection> mData_P1;
    inline static std::unique_ptr<cWindow_GamepadRemap_PlayerCollection> mData_P2;
    inline static bool mHasAttemptedToLoadedAUserSetting = false;
    // A user setting exists: read from a file of version 1 or more, a finished wizard or a preset.
    inline static bool mHasLoadedAUserSetting = false;
    inline static cWindow_GamepadRemap_Wizard mWizard;

    cWindow_GamepadRemap() = delete;

    static void fullyInit();
    // The sets exist (so a pad bound to a seat can take its set).
    static bool exists() { return mData_P1 != nullptr; }
    static bool isRemapping() { return mWizard.mIsOpen; }
    static void request(cPlayer* controllingPlayer, cPlayer* targetPlayer) {
        mWizard.request(controllingPlayer, targetPlayer);
    }
    static void detectButtonPressAndAssign(int joypadIndexIn) { mWizard.detectButtonPressAndAssign(joypadIndexIn); }
    static void setAllHighlightsInactive();
    // The main seat's set for the main seat, the second seat's for anyone else.
    static cWindow_GamepadRemap_PlayerCollection* setOf(const cPlayer* p);

    static cJoypadDevice* resolveJoypadDevice(cPlayer* p);
    static void detection_Apply_(cPlayer* p);
    static void detection_Apply_FromJoined(cPlayer* p);
    // Applies every assigned control of the set to the pad, in table order.
    static void detection_Apply_ToPad(cJoypadDevice* jp, const cWindow_GamepadRemap_PlayerCollection& set);
    static void detection_Apply_Sub(cJoypadDevice* jp, cInputManagerButton* b, const cWindow_GamepadRemap_Sub& s,
                                    int updateTypePositive, int updateTypeNegative);
    static void detection_Apply_Sub(cJoypadDevice* jp, std::string& axisName, float& sign,
                                    const cWindow_GamepadRemap_Sub& s);
    static std::string detection_Apply_ReplaceJoypadIndex(const std::string& nameIn, const cJoypadDevice* jp);

    static const PresetTable& presetTable(Preset preset, PresetPlatform platform);
    // This build's joypads report raw keys and axes in the Linux joystick order.
    static PresetPlatform presetPlatform() { return PresetPlatform::Linux; }
    static void presetFill(cWindow_GamepadRemap_PlayerCollection& set, const PresetTable& table, int joypadSlot);
    static void presetSetup_PS4(cPlayer* p);
    static void presetSetup_XboxOne(cPlayer* p);

    static std::string getPath();
    static bool saveDefaultControllerMapping();
    static bool loadRemap();
    static void saveDefaultControllerMapping_BinaryContent(pf::BinaryWriter& w);
    static void saveDefaultControllerMapping_BinaryContent_Sub(pf::BinaryWriter& w,
                                                               const cWindow_GamepadRemap_PlayerCollection& set);
    // False with a log line on a damaged file; records read before the damage keep their values.
    // isUserSettingOut tells whether the file holds a user setting at all (version 1 or more).
    static bool loadRemap_BinaryContent(pf::BinaryReader& r, bool& isUserSettingOut);
    static void loadRemap_BinaryContent_Sub(pf::BinaryReader& r, cWindow_GamepadRemap_PlayerCollection& set);
    // "JoypadCore_" 1..8 "_Axis_" 1..28.
    static bool isValidAxisName(const std::string& name);

    static void resetAllForTest();

private:
    static void presetSetup(cPlayer* p, Preset preset);
};
