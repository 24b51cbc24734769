/*
 * Runs the window shared by the keyboard and gamepad remap wizards. The wizard owns the state and
 * the window follows it: clicks are translated by buttonOf() and passed on, and step() advances
 * the wizard's delay each frame. After either, isRemapping() decides whether the window hides or
 * refreshes its prompt. The prompt's version number tells showPrompt() when the text has changed.
 */
#include "input/cWindow_Remap_Window.h"

#include "input/cInputTemplates.h"
#include "input/cWindow_GamepadRemap.h"
#include "input/cWindow_GamepadRemap_Window.h"
#include "input/cWindow_KeyboardRemap.h"
#include "input/cWindow_KeyboardRemap_Window.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/Templates.h"
#include "platform/Time.h"
#include "ui/cGUIModule_CanvasGroupFader.h"
#include "ui/cGUITemplates.h"

template <class Self, class Remap>
Self* cWindow_Remap_Window<Self, Remap>::createInScene() {
    if (mSpecificClassInstance) return mSpecificClassInstance;
    cInputTemplates::registerAll();
    pf::Object* o = pf::Templates::instantiate(Self::TEMPLATE, cGUITemplates::windowParent());
    return o ? o->addComponent<Self>() : nullptr;
}

template <class Self, class Remap>
void cWindow_Remap_Window<Self, Remap>::showFor(cPlayer* controllingPlayer) {
    // Without a window the wizard simply runs unseen, since its owner has already opened it.
    if (!mSpecificClassInstance) return;
    mSpecificClassInstance->mLinkedPlayer = controllingPlayer;
    mSpecificClassInstance->setActive(true, true);
    mSpecificClassInstance->showPrompt();
}

template <class Self, class Remap>
void cWindow_Remap_Window<Self, Remap>::onCreate() {
    // Registered before the object check, so createInScene() and showFor() can find this instance.
    mSpecificClassInstance = &self();
    mWindowType = WINDOWTYPE_CRITICAL;
    pf::Object* o = object();
    if (!o) return;
    mOriginalLocalScale = o->localScale();
    mRectTransform = o->getComponent<pf::RectTransform>();
    if (pf::Object* t = o->findChild("textMain")) {
        mTextMain = t->getComponent<pf::Label>();
        mTextMain_CanvasFader = t->getComponent<cGUIModule_CanvasGroupFader>();
    }
    self().onCreate_Parts();
    // The window starts hidden; showFor() brings it up.
    o->setActive(false);
}

template <class Self, class Remap>
void cWindow_Remap_Window<Self, Remap>::onDestroy() {
    // Another instance may have registered since, and its pointer must survive this one's
    // destruction.
    if (mSpecificClassInstance == &self()) mSpecificClassInstance = nullptr;
    cWindow::onDestroy();
}

template <class Self, class Remap>
cGUIButton* cWindow_Remap_Window<Self, Remap>::backButton(const char* path) {
    return button_CreateFromUIImageTransform(object()->findChild(path), nullptr, -1, AUDIOTYPE_BACK);
}

template <class Self, class Remap>
void cWindow_Remap_Window<Self, Remap>::fullyInit() {
    if (!fullyInit_Begin(0.5f, 0.45f)) return;
    windowPosition_Set();
    if (object()) {
        backdrop_Create(object()->findChild(cGUITemplates::CHILD_BACKDROP), nullptr);
        mButton_Close = backButton("buttonClose");
        self().fullyInit_Buttons();
    }
    Remap::fullyInit();
    // The buttons, including Self's own, must exist before their pixel sizes are worked out.
    buttons_RecalcAllPixelSizes();
    self().fullyInit_After();
}

template <class Self, class Remap>
void cWindow_Remap_Window<Self, Remap>::onActivated() {
    // The keyboard wizard's versions start at 0 and count up, so -1 matches none of them and the
    // prompt is set and faded in again at activation.
    mShownPromptVersion = -1;
    showPrompt();
}

template <class Self, class Remap>
void cWindow_Remap_Window<Self, Remap>::showPrompt() {
    self().showPrompt_Parts();
    const auto& w = Remap::mWizard;
    // This runs every frame while the window is open; without the test the fade would restart each
    // time. Self's own parts, above, are refreshed regardless of the version.
    if (w.mPromptVersion == mShownPromptVersion) return;
    mShownPromptVersion = w.mPromptVersion;
    if (mTextMain) mTextMain->setText(w.mTextMain);
    if (mTextMain_CanvasFader) mTextMain_CanvasFader->requestFade();
}

template <class Self, class Remap>
bool cWindow_Remap_Window<Self, Remap>::button_HandleClick(cGUIButton* bIn, cClickInfo*) {
    using Button = typename decltype(Remap::mWizard)::Button;
    const Button b = self().buttonOf(bIn);
    // A click inside the opening delay is the wizard's to refuse, without the back sound.
    const bool delayed = Remap::mWizard.mDelaySinceActiveBeforeAcceptingClicks > 0.0f;
    if (b == Button::Close && !delayed) sfx_PlayGenericBack();
    const bool claimed = Remap::mWizard.button_HandleClick(b);
    // Handling the click may have closed the wizard, as the keyboard's Close and Default do, so
    // its state is read again here instead of being inferred from the button.
    if (!Remap::isRemapping()) {
        setActive(false, true);
    } else {
        showPrompt();
    }
    return claimed;
}

template <class Self, class Remap>
void cWindow_Remap_Window<Self, Remap>::processClose() {
    sfx_PlayGenericBack();
    // Unlike the close button, this path does not wait for the opening delay. Closing the wizard
    // as well as the window matters because the wizard holds the pause.
    Remap::mWizard.processClose();
    setActive(false, true);
}

template <class Self, class Remap>
void cWindow_Remap_Window<Self, Remap>::update() {
    cWindow::update();
    // The wizard pauses the game, so its delay runs on the engine's own frame time.
    step(static_cast<float>(pf::Time::unscaledDeltaTime()));
}

template <class Self, class Remap>
void cWindow_Remap_Window<Self, Remap>::step(float dt) {
    if (!mIsActive) return;
    Remap::mWizard.update(dt);
    // The last binding closes the wizard from the button detection; the window follows it.
    if (!Remap::isRemapping()) {
        setActive(false, true);
        // The keyboard wizard rebuilds its prompt just before closing; returning here keeps that
        // last text from being shown.
        return;
    }
    showPrompt();
}

// The member bodies live in this .cpp, so a further Self and Remap pair needs its own line here or
// it will not link.
template class cWindow_Remap_Window<cWindow_KeyboardRemap_Window, cWindow_KeyboardRemap>;
template class cWindow_Remap_Window<cWindow_GamepadRemap_Window, cWindow_GamepadRemap>;
