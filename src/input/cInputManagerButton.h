#pragma once

#include <string>

#include "core/cDataContainer.h"

class cInputManager;
class cWindow_KeyboardRemap_Sub;
namespace pf {
class Sprite;
}

// One logical input that the game asks about by role: a keyboard key, a mouse button, a named
// button or axis of the platform, or a raw button of one of the eight joypad slots. Its owner
// updates it once per frame; consumers read the flags in the same frame.
class cInputManagerButton : public cData {
public:
    static constexpr int UPDATETYPE_NORMAL = 0;
    static constexpr int UPDATETYPE_AXIS = 1;
    static constexpr int UPDATETYPE_AXIS_POSITIVE_IS_TRUE = 2;
    static constexpr int UPDATETYPE_AXIS_NEGATIVE_IS_TRUE = 3;
    static constexpr int UPDATETYPE_AXIS_POSITIVE_IS_TRUE__ONLYIFGUINAVACTIVE = 4;
    static constexpr int UPDATETYPE_AXIS_NEGATIVE_IS_TRUE__ONLYIFGUINAVACTIVE = 5;
    static constexpr int UPDATETYPE_HARDCODED_JOYPADKEY = 6;
    static constexpr int UPDATETYPE_INACTIVE = 100;

    static constexpr float AXIS_AS_BUTTON_DEADZONE = 0.7f;
    // A plain axis counts as held from this magnitude on (0.2 itself is held).
    static constexpr float AXIS_PLAIN_DEADZONE = 0.2f;

    // Raw joypad keys: button b of slot s is key code 350 + 20 * s + b.
    static constexpr int JOYPADKEY_FIRSTCODE = 350;
    static constexpr int JOYPADKEY_BUTTONSPERSLOT = 20;
    static constexpr int JOYPADKEY_SLOTS = 8;
    static int joypadKeyCode(int slot, int button) {
        return JOYPADKEY_FIRSTCODE + JOYPADKEY_BUTTONSPERSLOT * slot + button;
    }

    int mUpdateType = UPDATETYPE_NORMAL;
    cInputManager* mLinkedInputManager = nullptr;
    bool mIsHeldDown = false;
    bool mIsHeldDown_Previous_MANUALCALC = false;
    bool mIsFreshPress = false;
    bool mIsFreshRelease = false;
    bool mHasBeenFlaggedDownSinceFreshPress_MANUALCALC = false;
    std::string mInputName;
    int mHardCoded_JoypadKey_JoypadIndex = 0;
    int mHardCoded_JoypadKey_KeyIndex = 0;
    float mTimeSincePress = 0.0f;
    pf::Sprite* mKeySprite = nullptr;
    cWindow_KeyboardRemap_Sub* mLinkedKeyBoardRemapButton = nullptr;

    inline static bool mWorkingBool_Discard = false;

    // A button on a named source (button or axis).
    cInputManagerButton(int joypadIndex, cInputManager* inputManagerIn, std::string inputNameIn,
                        cDataContainer* containerIn, int updateTypeIn);
    // A raw joypad button of the given slot.
    cInputManagerButton(int joypadIndex, cDataContainer* containerIn, int hardcoded_JoypadKey_KeyIndex);

    bool update(bool enabled);
    void updateAsMouse(int buttonIndexIn);
    void update_AsAlreadyCalculated(bool isDownIn);
    void update_AsAlreadyCalculated(bool isDownIn, bool& detectedButtonPress);

    bool isFreshPress(bool flagDown);
    void flagDownFreshPressOrRelease();
    void resetButton();

    void setMappingName(const std::string& inputNameIn, int updateTypeIn);
    void setMapping_AsAxis(const std::string& axisName, int updateTypeOverride);
    void setMapping_AsKeyIndex(int keyIndexIn);
    void setMapping_AsEmpty();

    void getHardcodedJoypadBools();

    static bool getHardcodedJoypadBools_ForDetection(int joypadIndexIn, int& joypadKeyIndex);
    static bool getAxis_ForDetection(std::string& axisName, bool& isPositive, bool checkingForCleared);
    static bool getAxis_ForDetection_Sub(int joypadIndexIn, const std::string& axisNameIn, std::string& axisName,
                                         bool& isPositive, bool checkingForCleared);

private:
    void setFromEngineEdges(bool held, bool down, bool up);
    void setFromLevel(bool isDownNow);
    void advanceTime();
};
