#include "input/cWindow_KeyboardRemap_Window.h"

#include "input/cInputTemplates.h"
#include "input/cWindow_KeyboardRemap.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/Templates.h"
#include "platform/Time.h"
#include "ui/cGUIModule_CanvasGroupFader.h"
#include "ui/cGUITemplates.h"

cWindow_KeyboardRemap_Window* cWindow_KeyboardRemap_Window::createInScene() {
    if (mSpecificClassInstance) return mSpecificClassInstance;
    cInputTemplates::registerAll();
    pf::Object* o = pf::Templates::instantiate(cInputTemplates::TEMPLATE_KEYBOARDREMAP, cGUITemplates::windowParent());
    return o ? o->addComponent<cWindow_KeyboardRemap_Window>() : nullptr;
}

void cWindow_KeyboardRemap_Window::request(cPlayer* p) {
    cWindow_KeyboardRemap::request(p);
    if (!mSpecificClassInstance) return;
    mSpecificClassInstance->mLinkedPlayer = p;
    mSpecificClassInstance->setActive(true, true);
    mSpecificClassInstance->showPrompt();
}

void cWindow_KeyboardRemap_Window::onCreate() {
    mSpecificClassInstance = this;
    mWindowType = WINDOWTYPE_CRITICAL;
    if (!object()) return;
    mOriginalLocalScale = object()->localScale();
    mRectTransform = object()->getComponent<pf::RectTransform>();
    if (pf::Object* t = object()->findChild("textMain")) {
        mTextMain = t->getComponent<pf::Label>();
        mTextMain_CanvasFader = t->getComponent<cGUIModule_CanvasGroupFader>();
    }
    object()->setActive(false);
}

void cWindow_KeyboardRemap_Window::onDestroy() {
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
    cWindow::onDestroy();
}

void cWindow_KeyboardRemap_Window::fullyInit() {
    if (!fullyInit_Begin(0.5f, 0.45f)) return;
    windowPosition_Set();
    if (object()) {
        backdrop_Create(object()->findChild(cGUITemplates::CHILD_BACKDROP), nullptr);
        mButton_Close =
            button_CreateFromUIImageTransform(object()->findChild("buttonClose"), nullptr, -1, AUDIOTYPE_BACK);
        mButton_Default =
            button_CreateFromUIImageTransform(object()->findChild("buttonDefault"), nullptr, -1, AUDIOTYPE_BACK);
    }
    cWindow_KeyboardRemap::fullyInit();
    buttons_RecalcAllPixelSizes();
}

void cWindow_KeyboardRemap_Window::onActivated() {
    mShownPromptVersion = -1;
    showPrompt();
}

// The wizard holds the pause condition from its own opening to its closing.
void cWindow_KeyboardRemap_Window::onDeactivated() {}

void cWindow_KeyboardRemap_Window::showPrompt() {
    const cWindow_KeyboardRemap_Wizard& w = cWindow_KeyboardRemap::mWizard;
    if (w.mPromptVersion == mShownPromptVersion) return;
    mShownPromptVersion = w.mPromptVersion;
    if (mTextMain) mTextMain->setText(w.mTextMain);
    if (mTextMain_CanvasFader) mTextMain_CanvasFader->requestFade();
}

bool cWindow_KeyboardRemap_Window::button_HandleClick(cGUIButton* bIn, cClickInfo*) {
    using B = cWindow_KeyboardRemap_Wizard::Button;
    const B b = bIn == mButton_Close ? B::Close : bIn == mButton_Default ? B::Default : B::Other;
    const bool delayed = cWindow_KeyboardRemap::mWizard.mDelaySinceActiveBeforeAcceptingClicks > 0.0f;
    if (b == B::Close && !delayed) sfx_PlayGenericBack();
    const bool claimed = cWindow_KeyboardRemap::mWizard.button_HandleClick(b);
    if (!cWindow_KeyboardRemap::isRemapping()) setActive(false, true);
    return claimed;
}

void cWindow_KeyboardRemap_Window::processClose() {
    sfx_PlayGenericBack();
    cWindow_KeyboardRemap::mWizard.processClose();
    setActive(false, true);
}

void cWindow_KeyboardRemap_Window::update() {
    cWindow::update();
    // The wizard pauses the game, so its delay runs on the engine's own frame time.
    step(static_cast<float>(pf::Time::unscaledDeltaTime()));
}

void cWindow_KeyboardRemap_Window::step(float dt) {
    if (!mIsActive) return;
    cWindow_KeyboardRemap::mWizard.update(dt);
    // The last binding closes the wizard from the key detection; the window follows it.
    if (!cWindow_KeyboardRemap::isRemapping()) {
        setActive(false, true);
        return;
    }
    showPrompt();
}
