/*
 * Represents one joypad: its stick axes, its buttons and its link to a seat. The constructor makes
 * the buttons and picks the platform's mapping; after that the readAxis and allButtons methods
 * supply input, whether a seat holds the pad or it still waits to join. The link has two ends,
 * mAssignedPlayer here and mJoypadDevice in the seat's wrapper, and set_BeingUsed changes both
 * together. mOwnedButtons keeps the buttons alive, while mButtonContainer is the list that updates
 * and resets walk.
 */
#include "input/cJoypadDevice.h"

#include <fmt/format.h>

#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "entities/cPlayer.h"
#include "input/cInputManager.h"
#include "input/cWindow_GamepadRemap.h"
#include "platform/Input.h"
#include "saves/cPlatform.h"
#include "ui/input/cJoypadWrapper.h"

namespace {

float readStickAxis(const std::string& name, float sign) {
    // An axis without a name, either empty or the text NULL, rests at 0 instead of being looked
    // up.
    if (name.empty() || name == "NULL") return 0.0f;
    return pf::Input::getAxis(name) * sign;
}

} // namespace

cInputManagerButton* cJoypadDevice::makeAxisButton(const std::string& name, int updateType) {
    // The button gets a pointer to the container that the update and reset loops walk. The raw
    // pointer returned stays good when mOwnedButtons grows, since the vector moves the unique_ptr
    // and not the button.
    mOwnedButtons.push_back(
        std::make_unique<cInputManagerButton>(mJoypadIndexID, nullptr, name, &mButtonContainer, updateType));
    return mOwnedButtons.back().get();
}

cInputManagerButton* cJoypadDevice::makeKeyButton(int key) {
    mOwnedButtons.push_back(std::make_unique<cInputManagerButton>(mJoypadIndexID, &mButtonContainer, key));
    return mOwnedButtons.back().get();
}

// The pads and the seats are both torn down at program exit in no fixed order; whichever goes first
// unlinks itself, so the other never reaches through a dangling pointer.
cJoypadDevice::~cJoypadDevice() {
    // Unlinks by hand rather than through set_BeingUsed, which would also reset buttons and call
    // the platform object during teardown.
    if (!mAssignedPlayer || !mAssignedPlayer->mInputManager_Mem) return;
    cJoypadWrapper* w = mAssignedPlayer->mInputManager_Mem->mJoypadWrapper.get();
    if (w && w->mJoypadDevice == this) w->mJoypadDevice = nullptr;
}

cJoypadDevice::cJoypadDevice(int joypadIndexIDIn) : mJoypadIndexID(joypadIndexIDIn) {
    const int i = joypadIndexIDIn;
    mAxisName_MovementX = fmt::format("Joypad_{}_MoveX", i);
    mAxisName_MovementY = fmt::format("Joypad_{}_MoveY", i);
    mAxisName_CombatX = fmt::format("Joypad_{}_CombatX", i);
    mAxisName_CombatY = fmt::format("Joypad_{}_CombatY", i);

    using B = cInputManagerButton;
    // The order is the container order, which the remap wizard and the mapping file walk.
    // D-pad up is the negative side of DPadY, while stick up is the positive side of MoveY.
    mButton_DPad_U = makeAxisButton(fmt::format("Joypad_{}_DPadY", i), B::UPDATETYPE_AXIS_NEGATIVE_IS_TRUE);
    mButton_DPad_D = makeAxisButton(fmt::format("Joypad_{}_DPadY", i), B::UPDATETYPE_AXIS_POSITIVE_IS_TRUE);
    mButton_DPad_L = makeAxisButton(fmt::format("Joypad_{}_DPadX", i), B::UPDATETYPE_AXIS_NEGATIVE_IS_TRUE);
    mButton_DPad_R = makeAxisButton(fmt::format("Joypad_{}_DPadX", i), B::UPDATETYPE_AXIS_POSITIVE_IS_TRUE);
    // The movement stick doubles as four navigation buttons. They share its axes with movement,
    // hence the update types tied to active GUI navigation.
    mButton_Analog_GUINAV_U =
        makeAxisButton(mAxisName_MovementY, B::UPDATETYPE_AXIS_POSITIVE_IS_TRUE__ONLYIFGUINAVACTIVE);
    mButton_Analog_GUINAV_D =
        makeAxisButton(mAxisName_MovementY, B::UPDATETYPE_AXIS_NEGATIVE_IS_TRUE__ONLYIFGUINAVACTIVE);
    mButton_Analog_GUINAV_L =
        makeAxisButton(mAxisName_MovementX, B::UPDATETYPE_AXIS_NEGATIVE_IS_TRUE__ONLYIFGUINAVACTIVE);
    mButton_Analog_GUINAV_R =
        makeAxisButton(mAxisName_MovementX, B::UPDATETYPE_AXIS_POSITIVE_IS_TRUE__ONLYIFGUINAVACTIVE);
    mButton_L2_ = makeAxisButton(fmt::format("Joypad_{}_L2", i), B::UPDATETYPE_AXIS);
    mButton_R2_ = makeAxisButton(fmt::format("Joypad_{}_R2", i), B::UPDATETYPE_AXIS);
    mButton_Start = makeKeyButton(7);
    mButton_Select = makeKeyButton(6);
    mButton_Cross = makeKeyButton(0);
    mButton_Circle = makeKeyButton(1);
    mButton_Square = makeKeyButton(2);
    mButton_Triangle = makeKeyButton(3);
    mButton_L1_ = makeKeyButton(4);
    mButton_L3 = makeKeyButton(8);
    mButton_R1_ = makeKeyButton(5);
    mButton_R3 = makeKeyButton(9);

    // Has to come after all buttons are made, because both mappings write through the button
    // pointers.
    if (cUtil::isIOS()) setMapping_iOS();
    if (cUtil::isNvidiaShield()) setMapping_NvideaShield();
}

void cJoypadDevice::setMapping_iOS() {
    mAxisName_MovementX = "Joypad_ios_MoveX";
    mAxisName_MovementY = "Joypad_ios_MoveY";
    mAxisName_CombatX = "Joypad_ios_CombatX";
    mAxisName_CombatY = "Joypad_ios_CombatY";
    using B = cInputManagerButton;
    const std::pair<cInputManagerButton*, const char*> named[] = {
        {mButton_DPad_U, "Joypad_ios_DPad_U"}, {mButton_DPad_D, "Joypad_ios_DPad_D"},
        {mButton_DPad_L, "Joypad_ios_DPad_L"}, {mButton_DPad_R, "Joypad_ios_DPad_R"},
        {mButton_Start, "Joypad_ios_Start"},   {mButton_Select, "Joypad_ios_Select"},
        {mButton_Cross, "Joypad_ios_Cross"},   {mButton_Circle, "Joypad_ios_Circle"},
        {mButton_Square, "Joypad_ios_Square"}, {mButton_Triangle, "Joypad_ios_Triangle"},
        {mButton_L1_, "Joypad_ios_L1"},        {mButton_L2_, "Joypad_ios_L2"},
        {mButton_L3, "Joypad_ios_L3"},         {mButton_R1_, "Joypad_ios_R1"},
        {mButton_R2_, "Joypad_ios_R2"},        {mButton_R3, "Joypad_ios_R3"},
    };
    // D-pad and triggers, made as axis buttons in the constructor, become ordinary named buttons
    // here.
    for (const auto& [button, name] : named)
        button->setMappingName(name, B::UPDATETYPE_NORMAL);
}

void cJoypadDevice::setMapping_NvideaShield() {
    // The names count pads from 1, so pad 0 reads JoypadCore_1_Axis_1.
    const int n = mJoypadIndexID + 1;
    auto axis = [n](int k) { return fmt::format("JoypadCore_{}_Axis_{}", n, k); };
    using B = cInputManagerButton;
    mAxisName_MovementX = axis(1);
    mAxisSignMult_MovementX = 1.0f;
    mAxisName_MovementY = axis(2);
    // A sign of -1 turns the vertical axes over when they are read, so a raw 0.8 comes out as
    // -0.8. The horizontal ones keep their sign.
    mAxisSignMult_MovementY = -1.0f;
    mAxisName_CombatX = axis(3);
    mAxisSignMult_CombatX = 1.0f;
    mAxisName_CombatY = axis(4);
    mAxisSignMult_CombatY = -1.0f;
    mButton_DPad_U->setMapping_AsAxis(axis(6), B::UPDATETYPE_AXIS_NEGATIVE_IS_TRUE);
    mButton_DPad_D->setMapping_AsAxis(axis(6), B::UPDATETYPE_AXIS_POSITIVE_IS_TRUE);
    mButton_DPad_L->setMapping_AsAxis(axis(5), B::UPDATETYPE_AXIS_NEGATIVE_IS_TRUE);
    mButton_DPad_R->setMapping_AsAxis(axis(5), B::UPDATETYPE_AXIS_POSITIVE_IS_TRUE);
    // Start, Select and R3 differ from the constructor's indices (10, 9 and 11 instead of 7, 6 and
    // 9); the other keys are set to the same numbers again.
    mButton_Start->setMapping_AsKeyIndex(10);
    mButton_Select->setMapping_AsKeyIndex(9);
    mButton_Cross->setMapping_AsKeyIndex(0);
    mButton_Circle->setMapping_AsKeyIndex(1);
    mButton_Square->setMapping_AsKeyIndex(2);
    mButton_Triangle->setMapping_AsKeyIndex(3);
    mButton_L1_->setMapping_AsKeyIndex(4);
    mButton_L3->setMapping_AsKeyIndex(8);
    mButton_R1_->setMapping_AsKeyIndex(5);
    mButton_R3->setMapping_AsKeyIndex(11);
    mButton_L2_->setMapping_AsAxis(axis(13), -1);
    mButton_R2_->setMapping_AsAxis(axis(12), -1);
}

float cJoypadDevice::readAxis_MovementX() const {
    return readStickAxis(mAxisName_MovementX, mAxisSignMult_MovementX);
}
float cJoypadDevice::readAxis_MovementY() const {
    return readStickAxis(mAxisName_MovementY, mAxisSignMult_MovementY);
}
float cJoypadDevice::readAxis_CombatX() const {
    return readStickAxis(mAxisName_CombatX, mAxisSignMult_CombatX);
}
float cJoypadDevice::readAxis_CombatY() const {
    return readStickAxis(mAxisName_CombatY, mAxisSignMult_CombatY);
}

// With a seat this binds the pad, with null it releases it. handleOldJPNow also releases a
// different pad that the seat holds; the nested calls pass false for it, so they go one level
// deep. resetWindowJoypadAssignIndex decides whether a released pad forgets its column.
void cJoypadDevice::set_BeingUsed(cPlayer* p, bool handleOldJPNow, bool resetWindowJoypadAssignIndex) {
    if (p) {
        cJoypadWrapper* wrapper = p->mInputManager_Mem ? p->mInputManager_Mem->mJoypadWrapper.get() : nullptr;
        if (handleOldJPNow && wrapper && wrapper->mJoypadDevice && wrapper->mJoypadDevice != this)
            wrapper->mJoypadDevice->set_BeingUsed(nullptr, false, resetWindowJoypadAssignIndex);
        // A pad that another seat holds leaves that seat first, so a seat never keeps a
        // pointer to a pad that now answers to someone else.
        if (mAssignedPlayer && mAssignedPlayer != p) set_BeingUsed(nullptr, false, resetWindowJoypadAssignIndex);
        // Set after the releases above, since a release of this same pad clears both fields.
        mIsActive_IsBeingUsed = true;
        mAssignedPlayer = p;
        if (wrapper) {
            wrapper->mJoypadDevice = this;
            wrapper->setIsUsingJoypad(true);
        }
        setKeyIconSprites();
        // Keeps the column equal to the seat, so a later finalSyncAllJoypadAssignments binds the
        // pad to the same seat again.
        mWindowJoypadAssignSpecific_CurrentlyAssignedPlayer = p->mPlayerIndexInContainer;
        allButtons_Reset();
        // A loaded user mapping is applied as soon as a seat takes the pad. The call gets the seat
        // and not the pad, so the link has to stand before this.
        if (!cUtil::isNvidiaShield() && cWindow_GamepadRemap::exists() &&
            cWindow_GamepadRemap::mHasLoadedAUserSetting && (cUtil::isPC() || cUtil::isAndroid()))
            cWindow_GamepadRemap::detection_Apply_FromJoined(p);
        return;
    }

    if (handleOldJPNow && mAssignedPlayer && mAssignedPlayer->mInputManager_Mem) {
        cJoypadWrapper* w = mAssignedPlayer->mInputManager_Mem->mJoypadWrapper.get();
        if (w && w->mJoypadDevice && w->mJoypadDevice != this)
            w->mJoypadDevice->set_BeingUsed(nullptr, false, resetWindowJoypadAssignIndex);
    }
    // Both ends are checked: if the wrapper holds another pad, its link and its in-use flag are
    // left alone.
    if (mAssignedPlayer && mAssignedPlayer->mInputManager_Mem) {
        cJoypadWrapper* w = mAssignedPlayer->mInputManager_Mem->mJoypadWrapper.get();
        if (w && w->mJoypadDevice == this) {
            w->mJoypadDevice = nullptr;
            w->setIsUsingJoypad(false);
        }
    }
    mIsActive_IsBeingUsed = false;
    // Cleared after the wrapper is dealt with, since the way to the wrapper leads through this
    // field.
    mAssignedPlayer = nullptr;
    // Releasing also drops whatever the pad had held, so nothing stays pressed on rebinding.
    allButtons_Reset();
    // -1 stands for no column. Passing false keeps the number, which the sync needs to bind the
    // pad anew after releasing it.
    if (resetWindowJoypadAssignIndex) mWindowJoypadAssignSpecific_CurrentlyAssignedPlayer = -1;
    if (cPlatform::mInstance) cPlatform::mInstance->inputUtil_CleanUpJoypadStoppedBeingUsed(this);
}

void cJoypadDevice::setKeyIconSprites() {
    // The sprites are read when a seat takes the pad, so the platform's static sprites must be set
    // by then. The four navigation buttons of the stick get no icon here.
    const std::pair<cInputManagerButton*, pf::Sprite*> icons[] = {
        {mButton_DPad_U, cPlatform::mSprite_Button_DPad_U}, {mButton_DPad_D, cPlatform::mSprite_Button_DPad_D},
        {mButton_DPad_L, cPlatform::mSprite_Button_DPad_L}, {mButton_DPad_R, cPlatform::mSprite_Button_DPad_R},
        {mButton_Start, cPlatform::mSprite_Button_Start},   {mButton_Select, cPlatform::mSprite_Button_Select},
        {mButton_Cross, cPlatform::mSprite_Button_Cross},   {mButton_Circle, cPlatform::mSprite_Button_Circle},
        {mButton_Square, cPlatform::mSprite_Button_Square}, {mButton_Triangle, cPlatform::mSprite_Button_Triangle},
        {mButton_L1_, cPlatform::mSprite_Button_L1},        {mButton_L2_, cPlatform::mSprite_Button_L2},
        {mButton_L3, cPlatform::mSprite_Button_L3},         {mButton_R1_, cPlatform::mSprite_Button_R1},
        {mButton_R2_, cPlatform::mSprite_Button_R2},        {mButton_R3, cPlatform::mSprite_Button_R3}};
    for (auto [button, sprite] : icons)
        if (button) button->mKeySprite = sprite;
}

void cJoypadDevice::allButtons_Reset() {
    // The container's entries are cast without a check, so nothing but cInputManagerButton may be
    // put in; empty slots are skipped.
    for (int i = 0; i < mButtonContainer.mTotal; ++i)
        if (auto* b = static_cast<cInputManagerButton*>(mButtonContainer.mData[i])) b->resetButton();
}

void cJoypadDevice::allButtons_Update() {
    cJoypadWrapper* wrapper = nullptr;
    if (mAssignedPlayer && mAssignedPlayer->mInputManager_Mem)
        wrapper = mAssignedPlayer->mInputManager_Mem->mJoypadWrapper.get();
    for (int i = 0; i < mButtonContainer.mTotal; ++i) {
        auto* b = static_cast<cInputManagerButton*>(mButtonContainer.mData[i]);
        if (!b) continue;
        // update stands first in the condition so that it runs even with no wrapper; the other way
        // round, the buttons of a pad without a seat would stand still. When it returns true the
        // seat is marked as using the joypad.
        if (b->update(cGameSettings::INPUT_JOYPAD_ENABLED) && wrapper) wrapper->setIsUsingJoypad(true);
    }
}

bool cJoypadDevice::allButtons_Update_AsDetectedButNotBeingUsed_ReturnTrueForRequestToJoinGame() {
    for (int i = 0; i < mButtonContainer.mTotal; ++i)
        if (auto* b = static_cast<cInputManagerButton*>(mButtonContainer.mData[i]))
            b->update(cGameSettings::INPUT_JOYPAD_ENABLED);
    // Start and Cross are both tested, with no early return, so when they are pressed together
    // both fresh presses are used up and neither is left to act again once the pad has its seat.
    bool join = false;
    if (mButton_Start->mIsFreshPress) {
        mButton_Start->flagDownFreshPressOrRelease();
        join = true;
    }
    if (mButton_Cross->mIsFreshPress) {
        mButton_Cross->flagDownFreshPressOrRelease();
        join = true;
    }
    return join;
}
