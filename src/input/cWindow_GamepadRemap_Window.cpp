#include "input/cWindow_GamepadRemap_Window.h"

#include "core/cUtil.h"
#include "input/cInputTemplates.h"
#include "input/cWindow_GamepadRemap.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/Templates.h"
#include "platform/Time.h"
#include "ui/cGUIButton.h"
#include "ui/cGUIModule_CanvasGroupFader.h"
#include "ui/cGUITemplates.h"

namespace {
// The template's names of the controls, in the set's order.
constexpr const char* CONTROL_KEYS[cWindow_GamepadRemap_PlayerCollection::CONTROL_COUNT] = {
    "A",  "B",     "X",     "Y",     "Start", "Select",   "L1",       "L2",       "R1",
    "R2", "DPadU", "DPadD", "DPadL", "DPadR", "StickL_H", "StickL_V", "StickR_H", "StickR_V"};
} // namespace

cWindow_GamepadRemap_Window* cWindow_GamepadRemap_Window::createInScene() {
    if (mSpecificClassInstance) return mSpecificClassInstance;
    cInputTemplates::registerAll();
    pf::Object* o = pf::Templates::instantiate(cInputTemplates::TEMPLATE_GAMEPADREMAP, cGUITemplates::windowParent());
    return o ? o->addComponent<cWindow_GamepadRemap_Window>() : nullptr;
}

void cWindow_GamepadRemap_Window::request(cPlayer* controllingPlayer, cPlayer* targetPlayer) {
    cWindow_GamepadRemap::request(controllingPlayer, targetPlayer);
    if (!mSpecificClassInstance) return;
    mSpecificClassInstance->mLinkedPlayer = controllingPlayer;
    mSpecificClassInstance->setActive(true, true);
    mSpecificClassInstance->showPrompt();
}

void cWindow_GamepadRemap_Window::onCreate() {
    mSpecificClassInstance = this;
    mWindowType = WINDOWTYPE_CRITICAL;
    if (!object()) return;
    mOriginalLocalScale = object()->localScale();
    mRectTransform = object()->getComponent<pf::RectTransform>();
    if (pf::Object* t = object()->findChild("textMain")) {
        mTextMain = t->getComponent<pf::Label>();
        mTextMain_CanvasFader = t->getComponent<cGUIModule_CanvasGroupFader>();
    }
    mPresetsGroup = object()->findChild("presets");
    for (size_t i = 0; i < mHighlights.size(); ++i)
        if (pf::Object* h = object()->findChild(std::string("controller/highlight_") + CONTROL_KEYS[i]))
            mHighlights[i] = h->getComponent<pf::Image>();
    object()->setActive(false);
}

void cWindow_GamepadRemap_Window::onDestroy() {
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
    cWindow::onDestroy();
}

void cWindow_GamepadRemap_Window::fullyInit() {
    if (!fullyInit_Begin(0.5f, 0.45f)) return;
    windowPosition_Set();
    if (object()) {
        backdrop_Create(object()->findChild(cGUITemplates::CHILD_BACKDROP), nullptr);
        mButton_Close =
            button_CreateFromUIImageTransform(object()->findChild("buttonClose"), nullptr, -1, AUDIOTYPE_BACK);
        mButton_Skip =
            button_CreateFromUIImageTransform(object()->findChild("buttonSkip"), nullptr, -1, AUDIOTYPE_BACK);
        mButton_Preset_PS4 =
            button_CreateFromUIImageTransform(object()->findChild("presets/buttonPS4"), nullptr, -1, AUDIOTYPE_BACK);
        mButton_Preset_XboxOne = button_CreateFromUIImageTransform(object()->findChild("presets/buttonXboxOne"),
                                                                   nullptr, -1, AUDIOTYPE_BACK);
    }
    cWindow_GamepadRemap::fullyInit();
    buttons_RecalcAllPixelSizes();
    if (cUtil::isNvidiaShield())
        for (cGUIButton* b : {mButton_Preset_PS4, mButton_Preset_XboxOne, mButton_Close, mButton_Skip})
            if (b) b->setActive(false);
    if (mPresetsGroup) mPresetsGroup->setActive(cUtil::isPC() || cUtil::isAndroid());
}

void cWindow_GamepadRemap_Window::onActivated() {
    mShownPromptVersion = -1;
    showPrompt();
}

// The wizard holds the pause condition from its own opening to its closing.
void cWindow_GamepadRemap_Window::onDeactivated() {}

void cWindow_GamepadRemap_Window::syncHighlights() {
    const cWindow_GamepadRemap_PlayerCollection* set =
        cWindow_GamepadRemap::exists() ? cWindow_GamepadRemap::setOf(cWindow_GamepadRemap::mWizard.mTargetPlayer)
                                       : nullptr;
    for (size_t i = 0; i < mHighlights.size(); ++i)
        if (mHighlights[i] && mHighlights[i]->object())
            mHighlights[i]->object()->setActive(set && set->mGamepadButtonData[i].mHighlightActive);
}

void cWindow_GamepadRemap_Window::showPrompt() {
    const cWindow_GamepadRemap_Wizard& w = cWindow_GamepadRemap::mWizard;
    syncHighlights();
    if (w.mPromptVersion == mShownPromptVersion) return;
    mShownPromptVersion = w.mPromptVersion;
    if (mTextMain) mTextMain->setText(w.mTextMain);
    if (mTextMain_CanvasFader) mTextMain_CanvasFader->requestFade();
}

bool cWindow_GamepadRemap_Window::button_HandleClick(cGUIButton* bIn, cClickInfo*) {
    using B = cWindow_GamepadRemap_Wizard::Button;
    const B b = bIn == mButton_Close            ? B::Close
                : bIn == mButton_Skip           ? B::Skip
                : bIn == mButton_Preset_PS4     ? B::PresetPS4
                : bIn == mButton_Preset_XboxOne ? B::PresetXboxOne
                                                : B::Other;
    const bool delayed = cWindow_GamepadRemap::mWizard.mDelaySinceActiveBeforeAcceptingClicks > 0.0f;
    if (b == B::Close && !delayed) sfx_PlayGenericBack();
    const bool claimed = cWindow_GamepadRemap::mWizard.button_HandleClick(b);
    if (!cWindow_GamepadRemap::isRemapping())
        setActive(false, true);
    else
        showPrompt();
    return claimed;
}

void cWindow_GamepadRemap_Window::processClose() {
    sfx_PlayGenericBack();
    cWindow_GamepadRemap::mWizard.processClose();
    setActive(false, true);
}

void cWindow_GamepadRemap_Window::update() {
    cWindow::update();
    step(static_cast<float>(pf::Time::unscaledDeltaTime()));
}

void cWindow_GamepadRemap_Window::step(float dt) {
    if (!mIsActive) return;
    cWindow_GamepadRemap::mWizard.update(dt);
    if (!cWindow_GamepadRemap::isRemapping()) {
        setActive(false, true);
        return;
    }
    showPrompt();
}
