/*
 * Turns keys, mouse buttons, axes and raw joypad buttons into the same three flags: held, freshly
 * pressed and freshly released. Sources with their own edges are copied as they are, while axes
 * give only a level, whose edges come from comparing it with the previous update. For that reason
 * a button should be updated once per frame: a second update would turn an axis press into a plain
 * hold before anyone had read it. Consumers can then take a press with isFreshPress(true), which
 * hides it from later readers.
 */
#include "input/cInputManagerButton.h"

#include <cmath>
#include <fmt/format.h>

#include "core/cUtil.h"
#include "input/cInputManager.h"
#include "input/cWindow_KeyboardRemap_Sub.h"
#include "platform/Input.h"
#include "platform/Time.h"

namespace {

// The platform reads an empty or "NULL" name as 0 too; we do not even ask it.
float readAxis(const std::string& name) {
    if (name.empty() || name == "NULL") return 0.0f;
    return pf::Input::getAxis(name);
}

} // namespace

// The joypad slot is stored whatever the update type is, so a later setMapping_AsKeyIndex needs
// only the button number.
cInputManagerButton::cInputManagerButton(int joypadIndex, cInputManager* inputManagerIn, std::string inputNameIn,
                                         cDataContainer* containerIn, int updateTypeIn)
    : mUpdateType(updateTypeIn), mLinkedInputManager(inputManagerIn), mInputName(std::move(inputNameIn)),
      mHardCoded_JoypadKey_JoypadIndex(joypadIndex) {
    if (containerIn) containerIn->add(this, 50);
}

// No manager is linked here, so such a button never reports an input method, and if it is remapped
// to a menu direction it reads the stick without the cursor check.
cInputManagerButton::cInputManagerButton(int joypadIndex, cDataContainer* containerIn, int hardcoded_JoypadKey_KeyIndex)
    : mUpdateType(UPDATETYPE_HARDCODED_JOYPADKEY), mHardCoded_JoypadKey_JoypadIndex(joypadIndex),
      mHardCoded_JoypadKey_KeyIndex(hardcoded_JoypadKey_KeyIndex) {
    if (containerIn) containerIn->add(this, 50);
}

void cInputManagerButton::setFromEngineEdges(bool held, bool down, bool up) {
    mIsHeldDown = held;
    mIsFreshPress = down;
    mIsFreshRelease = up;
}

// Each edge is worked out from mIsHeldDown before that flag is overwritten, so the order of the
// assignments matters. The levels up, down, down, up give a press at the second update, a plain
// hold at the third and a release at the fourth.
void cInputManagerButton::setFromLevel(bool isDownNow) {
    if (isDownNow) {
        mIsFreshPress = !mIsHeldDown;
        mIsHeldDown = true;
        mIsFreshRelease = false;
    } else {
        mIsFreshRelease = mIsHeldDown;
        mIsHeldDown = false;
        mIsFreshPress = false;
    }
}

// With neither flag set the time is left alone, so after a release it still tells how long the
// press lasted. At 0.02 seconds per frame, a press followed by two held frames leaves 0.04 until
// the next press.
void cInputManagerButton::advanceTime() {
    if (mIsFreshPress)
        mTimeSincePress = 0.0f;
    else if (mIsHeldDown)
        mTimeSincePress += pf::Time::deltaTime();
}

bool cInputManagerButton::update(bool enabled) {
    bool timeDoneByDerivation = false;
    if (!enabled) {
        // Disabling drops a hold without reporting a release. Once enabled again, an axis that is
        // still pushed counts as a fresh press, because its edge is derived from the cleared flag,
        // whereas a key that is still down comes back as held only.
        setFromEngineEdges(false, false, false);
    } else if (mLinkedKeyBoardRemapButton) {
        // A linked binding takes precedence over mUpdateType, so the switch below is not reached
        // for such a button.
        const int code = mLinkedKeyBoardRemapButton->mResolvedKeycode;
        setFromEngineEdges(pf::Input::getKey(code), pf::Input::getKeyDown(code), pf::Input::getKeyUp(code));
    } else {
        switch (mUpdateType) {
        case UPDATETYPE_NORMAL:
            // The platform has no named buttons beyond keys and axes (the iOS pad names are the only
            // users), so a named button reads as never pressed; keyboard buttons come through their binding.
            if (cUtil::isIOS()) {
                update_AsAlreadyCalculated(false);
                // The calculated path advances the time itself where needed; a second call below
                // would count the frame twice.
                timeDoneByDerivation = true;
            } else {
                setFromEngineEdges(false, false, false);
            }
            break;
        case UPDATETYPE_AXIS: {
            if (mInputName.empty()) {
                setFromLevel(false);
                break;
            }
            // The sign is dropped, so -0.5 is held just as 0.5 is. A stick that jumps from one to
            // the other between two updates stays held and gives no new press.
            setFromLevel(std::fabs(readAxis(mInputName)) >= AXIS_PLAIN_DEADZONE);
            break;
        }
        case UPDATETYPE_AXIS_POSITIVE_IS_TRUE:
            // Only one direction counts, and the limit itself does not: 0.8 is down, while 0.7 and
            // -0.9 are up.
            setFromLevel(!mInputName.empty() && readAxis(mInputName) > AXIS_AS_BUTTON_DEADZONE);
            break;
        case UPDATETYPE_AXIS_NEGATIVE_IS_TRUE:
            setFromLevel(!mInputName.empty() && readAxis(mInputName) < -AXIS_AS_BUTTON_DEADZONE);
            break;
        case UPDATETYPE_AXIS_POSITIVE_IS_TRUE__ONLYIFGUINAVACTIVE:
        case UPDATETYPE_AXIS_NEGATIVE_IS_TRUE__ONLYIFGUINAVACTIVE: {
            // Menu directions of a seat's stick only count while its joypad cursor is shown; the
            // joypad devices build theirs without a seat, so they always read the stick.
            if (!mLinkedInputManager || mLinkedInputManager->isGUINavActive()) {
                const float v = mInputName.empty() ? 0.0f : readAxis(mInputName);
                const bool down = mUpdateType == UPDATETYPE_AXIS_POSITIVE_IS_TRUE__ONLYIFGUINAVACTIVE
                                      ? v > AXIS_AS_BUTTON_DEADZONE
                                      : v < -AXIS_AS_BUTTON_DEADZONE;
                setFromLevel(down);
            }
            break;
        }
        case UPDATETYPE_HARDCODED_JOYPADKEY:
            getHardcodedJoypadBools();
            break;
        case UPDATETYPE_INACTIVE:
            setFromEngineEdges(false, false, false);
            break;
        default:
            break;
        }
    }
    if (!timeDoneByDerivation) advanceTime();
    return mIsHeldDown || mIsFreshPress;
}

void cInputManagerButton::updateAsMouse(int buttonIndexIn) {
    setFromEngineEdges(pf::Input::getMouseButton(buttonIndexIn), pf::Input::getMouseButtonDown(buttonIndexIn),
                       pf::Input::getMouseButtonUp(buttonIndexIn));
    // Only the edges count as use of the mouse; a button that stays down changes nothing here.
    if (mLinkedInputManager && (mIsFreshPress || mIsFreshRelease))
        mLinkedInputManager->setMostRecentlyUsedInputMethod_MouseKB();
    advanceTime();
}

void cInputManagerButton::update_AsAlreadyCalculated(bool isDownIn) {
    update_AsAlreadyCalculated(isDownIn, mWorkingBool_Discard);
}

// Derives the edges from a level that the caller has worked out. After a press has been flagged
// down, a button that stays down is still held but gives no further press; the update that sees it
// up reports the release and lifts the block, and the next push counts as fresh again.
void cInputManagerButton::update_AsAlreadyCalculated(bool isDownIn, bool& detectedButtonPress) {
    mIsHeldDown = isDownIn;
    if (mHasBeenFlaggedDownSinceFreshPress_MANUALCALC) {
        mIsFreshPress = false;
        mIsFreshRelease = mIsHeldDown_Previous_MANUALCALC && !isDownIn;
        if (!isDownIn) mHasBeenFlaggedDownSinceFreshPress_MANUALCALC = false;
        detectedButtonPress = false;
    } else {
        mIsFreshPress = !mIsHeldDown_Previous_MANUALCALC && isDownIn;
        mIsFreshRelease = mIsHeldDown_Previous_MANUALCALC && !isDownIn;
        if (!isDownIn) {
            mIsHeldDown_Previous_MANUALCALC = false;
            // This path leaves detectedButtonPress as it was, so the caller has to initialise it.
            return;
        }
        // Set on every update while the button is down and not flagged, not just on the first one.
        detectedButtonPress = true;
    }
    mIsHeldDown_Previous_MANUALCALC = mIsHeldDown;
    advanceTime();
}

bool cInputManagerButton::isFreshPress(bool flagDown) {
    if (mIsFreshPress && flagDown) {
        // Flagging down clears mIsFreshPress, so the result has to be returned here and not read
        // from the member afterwards.
        flagDownFreshPressOrRelease();
        return true;
    }
    return mIsFreshPress;
}

void cInputManagerButton::flagDownFreshPressOrRelease() {
    // The held flags stay as they are, so the hold goes on after its press has been taken. This
    // mark is read only by update_AsAlreadyCalculated.
    mHasBeenFlaggedDownSinceFreshPress_MANUALCALC = true;
    mIsFreshPress = false;
    mIsFreshRelease = false;
}

void cInputManagerButton::resetButton() {
    // Keeps an input that is still down after the reset from counting as a new press on the
    // calculated path; it has to be seen up once first.
    mHasBeenFlaggedDownSinceFreshPress_MANUALCALC = true;
    mIsHeldDown = false;
    mIsHeldDown_Previous_MANUALCALC = false;
    mIsFreshPress = false;
    mIsFreshRelease = false;
}

void cInputManagerButton::setMappingName(const std::string& inputNameIn, int updateTypeIn) {
    mInputName = inputNameIn;
    mUpdateType = updateTypeIn;
}

void cInputManagerButton::setMapping_AsAxis(const std::string& axisName, int updateTypeOverride) {
    mInputName = axisName;
    // A negative override selects the plain axis type: -1 gives UPDATETYPE_AXIS, while 2 is stored
    // as the positive direction.
    mUpdateType = updateTypeOverride < 0 ? UPDATETYPE_AXIS : updateTypeOverride;
}

void cInputManagerButton::setMapping_AsKeyIndex(int keyIndexIn) {
    mUpdateType = UPDATETYPE_HARDCODED_JOYPADKEY;
    mHardCoded_JoypadKey_KeyIndex = keyIndexIn;
}

void cInputManagerButton::setMapping_AsEmpty() {
    mUpdateType = UPDATETYPE_INACTIVE;
}

void cInputManagerButton::getHardcodedJoypadBools() {
    const int slot = mHardCoded_JoypadKey_JoypadIndex;
    const int button = mHardCoded_JoypadKey_KeyIndex;
    // A slot or number outside the raw key range would read some other pad's button.
    if (slot < 0 || slot >= JOYPADKEY_SLOTS || button < 0 || button >= JOYPADKEY_BUTTONSPERSLOT) return;
    // Slot 1, button 3 is code 350 + 20 + 3 = 373. Without the range check, button 20 of slot 0
    // would give 370, which is button 0 of slot 1.
    const int code = joypadKeyCode(slot, button);
    setFromEngineEdges(pf::Input::getKey(code), pf::Input::getKeyDown(code), pf::Input::getKeyUp(code));
}

bool cInputManagerButton::getHardcodedJoypadBools_ForDetection(int joypadIndexIn, int& joypadKeyIndex) {
    joypadKeyIndex = 0;
    if (joypadIndexIn < 0 || joypadIndexIn >= JOYPADKEY_SLOTS) return false;
    for (int b = 0; b < JOYPADKEY_BUTTONSPERSLOT; ++b) {
        // Reacts to the release, so the press is already over when its number is returned. Index 0
        // is a valid button too, so only the return value tells whether one was found.
        if (pf::Input::getKeyUp(joypadKeyCode(joypadIndexIn, b))) {
            joypadKeyIndex = b;
            return true;
        }
    }
    return false;
}

// Stops at the first axis for which the helper returns true. When looking for input, that is an
// axis pushed past 0.8; when checking for cleared, it is one still at 0.6 or more, so false means
// that all axes are at rest. A stick at 0.7 is neither detected nor cleared, which keeps a slight
// wobble from flipping the answer.
bool cInputManagerButton::getAxis_ForDetection(std::string& axisName, bool& isPositive, bool checkingForCleared) {
    axisName.clear();
    isPositive = false;
    for (int joypad = 1; joypad <= 8; ++joypad) {
        for (int axis = 1; axis <= 28; ++axis) {
            const std::string name = fmt::format("JoypadCore_{}_Axis_{}", joypad, axis);
            // Joypad numbers in the axis names start at 1, slot indices at 0.
            if (getAxis_ForDetection_Sub(joypad - 1, name, axisName, isPositive, checkingForCleared)) return true;
        }
    }
    return false;
}

bool cInputManagerButton::getAxis_ForDetection_Sub(int /*joypadIndexIn*/, const std::string& axisNameIn,
                                                   std::string& axisName, bool& isPositive, bool checkingForCleared) {
    const float v = pf::Input::getAxisRaw(axisNameIn);
    const float valAbs = std::fabs(v);
    if (!checkingForCleared) {
        if (valAbs > 0.8f) {
            axisName = axisNameIn;
            isPositive = v > 0.0f;
            return true;
        }
        return false;
    }
    if (valAbs < 0.6f) {
        axisName = axisNameIn;
        return false;
    }
    cUtil::log(fmt::format("EHHH val={}, valAbs={}, axis?Name= {}", v, valAbs, axisName), false);
    return true;
}
