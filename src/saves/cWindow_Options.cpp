#include "saves/cWindow_Options.h"

#include "core/cGameTimer.h"
#include "core/cUtil.h"
#include "entities/cPlayer.h"
#include "input/cWindow_GamepadRemap_Window.h"
#include "input/cWindow_KeyboardRemap_Window.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "rules/cCommandManager.h"
#include "ui/cGUIButton.h"
#include "ui/cGUITemplates.h"

namespace {
// The window's buttons, top to bottom: the child's name and its label.
constexpr struct {
    const char* name;
    const char* label;
} BUTTONS[] = {{"buttonKeyboard", "Keyboard"},
               {"buttonGamepad", "Gamepad"},
               {"buttonGamepadP2", "Gamepad - Player 2"},
               {"buttonCommand", "Command"},
               {"buttonMainMenu", "Main Menu"}};
constexpr float BUTTON_TOP_Y = 150.0f;
constexpr float BUTTON_STEP_Y = 80.0f;
} // namespace

cWindow_Options* cWindow_Options::createInScene() {
    if (mSpecificClassInstance) return mSpecificClassInstance;
    pf::Object* parent = cGUITemplates::windowParent();
    if (!parent) return nullptr;
    pf::Object* o = cGUITemplates::buildWindowFrame(parent, "Window_Options", {520, 600});
    float y = BUTTON_TOP_Y;
    for (const auto& b : BUTTONS) {
        pf::Object* bo = pf::Object::create(b.name, o);
        auto* rt = bo->addComponent<pf::RectTransform>();
        rt->setSizeDelta({360, 60});
        rt->setAnchoredPosition({0, y});
        bo->addComponent<pf::Image>()->setColor({70, 90, 140, 255});
        pf::Object* t = pf::Object::create("text", bo);
        t->addComponent<pf::RectTransform>()->setSizeDelta({360, 60});
        auto* l = t->addComponent<pf::Label>(b.label);
        l->setFontSize(28);
        l->align = pf::TextAlign::Center;
        l->verticalAlign = pf::TextVAlign::Middle;
        y -= BUTTON_STEP_Y;
    }
    return o->addComponent<cWindow_Options>();
}

void cWindow_Options::onCreate() {
    if (!object()) return;
    mOriginalLocalScale = object()->localScale();
    // Windows start closed and outside the stack.
    object()->setActive(false);
}

void cWindow_Options::fullyInit() {
    if (mHasFullyInit) return;
    mHasFullyInit = true;
    if (!object()) return;
    mButton_Close = cGUITemplates::wrapFrame(this, "Options");
    cGUIButton** targets[] = {&mButton_KeyboardRemap, &mButton_GamepadRemap, &mButton_GamepadRemap_P2, &mButton_Command,
                              &mButton_MainMenu};
    for (size_t i = 0; i < std::size(BUTTONS); ++i)
        *targets[i] =
            button_CreateFromUIImageTransform(object()->findChild(BUTTONS[i].name), nullptr, 0, AUDIOTYPE_NORMALCLICK);
    buttons_RecalcAllPixelSizes();
}

cWindow_Options::cWindow_Options() {
    mWindowType = WINDOWTYPE_CRITICAL;
    mSpecificClassInstance = this;
}

cWindow_Options::~cWindow_Options() {
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
}

void cWindow_Options::onActivated() {
    cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_GUI_OPTIONSOPEN, true);
}

void cWindow_Options::onDeactivated() {
    cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_GUI_OPTIONSOPEN, false);
}

bool cWindow_Options::button_HandleClick(cGUIButton* bIn, cClickInfo*) {
    if (bIn && bIn == mButton_Close) {
        sfx_PlayGenericBack();
        setActive(false, true);
        return true;
    }
    if (bIn && bIn == mButton_MainMenu) {
        setActive(false, true);
        const cAction leave(cActionManager::ACTION_GAMESTATE_GAME_GOBACKTOMAINMENU_REQUEST, 0, 0.0f, nullptr, 0, 1.0f,
                            nullptr);
        cActionManager::processAction(&leave, nullptr, mLinkedPlayer, nullptr, 1.0f, nullptr, nullptr, nullptr);
        return true;
    }
    if (bIn && bIn == mButton_Command) {
        setActive(false, true);
        cCommandManager::requestPrompt(mLinkedPlayer);
        return true;
    }
    // The wizards are critical windows of their own, so the options window steps aside for them.
    if (bIn && bIn == mButton_KeyboardRemap) {
        if (!cUtil::isPC()) return true;
        setActive(false, true);
        cWindow_KeyboardRemap_Window::request(cPlayer::mMainPlayer);
        return true;
    }
    if (bIn && (bIn == mButton_GamepadRemap || bIn == mButton_GamepadRemap_P2)) {
        cPlayer* target = bIn == mButton_GamepadRemap ? cPlayer::mMainPlayer : cPlayer::getPlayer2();
        if (!target) return true;
        setActive(false, true);
        cWindow_GamepadRemap_Window::request(cPlayer::mMainPlayer, target);
        return true;
    }
    return false;
}
