/*
 * Connects the remap wizard to its on-screen template: child objects are looked up once into
 * pointers, and later calls use only those pointers. Clicks go outward as wizard Button values,
 * and lit flags come back from the edited set to the highlight images. A child missing from the
 * template leaves a null pointer that the code here skips.
 */
#include "input/cWindow_GamepadRemap_Window.h"

#include "core/cUtil.h"
#include "platform/Image.h"
#include "platform/Object.h"
#include "ui/cGUIButton.h"

namespace {
// The template's names of the controls, in the set's order.
constexpr const char* CONTROL_KEYS[cWindow_GamepadRemap_PlayerCollection::CONTROL_COUNT] = {
    "A",  "B",     "X",     "Y",     "Start", "Select",   "L1",       "L2",       "R1",
    "R2", "DPadU", "DPadD", "DPadL", "DPadR", "StickL_H", "StickL_V", "StickR_H", "StickR_V"};
} // namespace

// The wizard takes its target before the window is shown, because syncHighlights picks the set
// through mWizard.mTargetPlayer.
void cWindow_GamepadRemap_Window::request(cPlayer* controllingPlayer, cPlayer* targetPlayer) {
    cWindow_GamepadRemap::request(controllingPlayer, targetPlayer);
    showFor(controllingPlayer);
}

void cWindow_GamepadRemap_Window::onCreate_Parts() {
    mPresetsGroup = object()->findChild("presets");
    // The index ties three tables together: entry 14 is "controller/highlight_StickL_H",
    // mHighlights[14] and mGamepadButtonData[14]. Reordering one means reordering all.
    for (size_t i = 0; i < mHighlights.size(); ++i)
        if (pf::Object* h = object()->findChild(std::string("controller/highlight_") + CONTROL_KEYS[i]))
            mHighlights[i] = h->getComponent<pf::Image>();
}

void cWindow_GamepadRemap_Window::fullyInit_Buttons() {
    mButton_Skip = backButton("buttonSkip");
    mButton_Preset_PS4 = backButton("presets/buttonPS4");
    mButton_Preset_XboxOne = backButton("presets/buttonXboxOne");
}

void cWindow_GamepadRemap_Window::fullyInit_After() {
    if (cUtil::isNvidiaShield())
        for (cGUIButton* b : {mButton_Preset_PS4, mButton_Preset_XboxOne, mButton_Close, mButton_Skip})
            if (b) b->setActive(false);
    if (mPresetsGroup) mPresetsGroup->setActive(cUtil::isPC() || cUtil::isAndroid());
}

// Until the sets exist the pointer is null and every highlight is switched off.
void cWindow_GamepadRemap_Window::syncHighlights() {
    const cWindow_GamepadRemap_PlayerCollection* set =
        cWindow_GamepadRemap::exists() ? cWindow_GamepadRemap::setOf(cWindow_GamepadRemap::mWizard.mTargetPlayer)
                                       : nullptr;
    for (size_t i = 0; i < mHighlights.size(); ++i)
        if (mHighlights[i] && mHighlights[i]->object())
            mHighlights[i]->object()->setActive(set && set->mGamepadButtonData[i].mHighlightActive);
}

cWindow_GamepadRemap_Wizard::Button cWindow_GamepadRemap_Window::buttonOf(const cGUIButton* b) const {
    using B = cWindow_GamepadRemap_Wizard::Button;
    // Buttons are told apart by pointer identity; one that matches none of the four becomes Other.
    return b == mButton_Close            ? B::Close
           : b == mButton_Skip           ? B::Skip
           : b == mButton_Preset_PS4     ? B::PresetPS4
           : b == mButton_Preset_XboxOne ? B::PresetXboxOne
                                         : B::Other;
}
