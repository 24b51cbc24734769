#include "menus/cWindow_PlayerMenu.h"

#include "core/cGameSettings.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "text/cLanguage.h"
#include "ui/cGUIButton.h"
#include "ui/cGUITemplates.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/input/cJoypadExtension_Button.h"
#include "ui/input/cJoypadExtension_Window.h"

cWindow_PlayerMenu::cWindow_PlayerMenu(bool isForPlayer2In)
    : cWindow_CharacterFrame(0.0f, 0.5f), mIsForPlayer2(isForPlayer2In) {}

cWindow_PlayerMenu* cWindow_PlayerMenu::createInScene(bool isForPlayer2In, pf::Object* parentIn) {
    pf::Object* parent = parentIn ? parentIn : cGUITemplates::windowParent();
    if (!parent) return nullptr;
    const std::string name = std::string("Window_PlayerMenu") + (isForPlayer2In ? "_P2" : "_P1");
    pf::Object* o = buildFrameLayout(parent, name, {520, 640});
    // The rewards entry of the hub.
    pf::Object* rewards = pf::Object::create(CHILD_REWARDS, o);
    auto* rt = rewards->addComponent<pf::RectTransform>();
    rt->setSizeDelta({300, 64});
    rt->setAnchoredPosition({0, 160});
    rewards->addComponent<pf::Image>()->setColor({92, 74, 48, 255});
    pf::Object* text = pf::Object::create("text", rewards);
    text->addComponent<pf::RectTransform>()->setSizeDelta({280, 56});
    auto* label = text->addComponent<pf::Label>(cLanguage::PLAYERMENU_TITLES_REWARDS);
    label->setFontSize(30);
    label->setColor({240, 228, 200, 255});
    // The quest log entry, under the rewards.
    pf::Object* quests = pf::Object::create(CHILD_QUESTLOG, o);
    auto* qrt = quests->addComponent<pf::RectTransform>();
    qrt->setSizeDelta({300, 64});
    qrt->setAnchoredPosition({0, 80});
    quests->addComponent<pf::Image>()->setColor({92, 74, 48, 255});
    pf::Object* qtext = pf::Object::create("text", quests);
    qtext->addComponent<pf::RectTransform>()->setSizeDelta({280, 56});
    auto* qlabel = qtext->addComponent<pf::Label>(cLanguage::PLAYERMENU_TITLES_QUEST_LOG);
    qlabel->setFontSize(30);
    qlabel->setColor({240, 228, 200, 255});
    return o->addComponent<cWindow_PlayerMenu>(isForPlayer2In);
}

cWindow_PlayerMenu::~cWindow_PlayerMenu() {
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
    if (mSpecificClassInstance_Player2 == this) mSpecificClassInstance_Player2 = nullptr;
}

void cWindow_PlayerMenu::onCreate() {
    (mIsForPlayer2 ? mSpecificClassInstance_Player2 : mSpecificClassInstance) = this;
    if (object()) mOriginalLocalScale = object()->localScale();
    // Windows start closed and outside the stack.
    if (object()) object()->setActive(false);
}

void cWindow_PlayerMenu::frame_BuildContent() {
    mButton_Rewards =
        button_CreateFromUIImageTransform(object()->findChild(CHILD_REWARDS), nullptr, -1, AUDIOTYPE_NORMALCLICK);
    mButton_QuestLog =
        button_CreateFromUIImageTransform(object()->findChild(CHILD_QUESTLOG), nullptr, -1, AUDIOTYPE_NORMALCLICK);
}

namespace {
enum HubButton { REWARDS, QUESTLOG };
} // namespace

cGUIButton* cWindow_PlayerMenu::frame_LinkButton(int idIn) {
    return idIn == REWARDS ? mButton_Rewards : idIn == QUESTLOG ? mButton_QuestLog : nullptr;
}

void cWindow_PlayerMenu::frame_SetupJoypad() {
    joypad_ApplyLinks({
        {LINK_CLOSE, {}, {REWARDS}, {LINK_RIGHTWINDOWS}, {LINK_RIGHTWINDOWS}},
        {REWARDS, {LINK_CLOSE}, {QUESTLOG}, {LINK_RIGHTWINDOWS}, {LINK_RIGHTWINDOWS}},
        {QUESTLOG, {REWARDS}, {}, {LINK_RIGHTWINDOWS}, {LINK_RIGHTWINDOWS}},
    });
}

cGUIButton* cWindow_PlayerMenu::joypad_GetDefaultButtonFromJoypadComeIntoScope(bool, bool) {
    return mButton_Close;
}

void cWindow_PlayerMenu::onActivated() {
    windowPosition_SetAutoMove_FromOffscreenToOnScreen();
}

bool cWindow_PlayerMenu::frame_HandleOwnClick(cGUIButton* bIn, cClickInfo*) {
    if (bIn == mButton_Rewards) {
        if (mUsePlayerWindowCollectionScaling) mUsePlayerWindowCollectionScaling->requestWindow_Rewards();
        return true;
    }
    if (bIn == mButton_QuestLog) {
        if (mUsePlayerWindowCollectionScaling) mUsePlayerWindowCollectionScaling->requestWindow_QuestLog();
        return true;
    }
    return false;
}
