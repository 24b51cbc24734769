#include "story/cWindow_Dialogue.h"

#include <algorithm>
#include <cctype>

#include "core/cGameSettings.h"
#include "entities/DBCharacter.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "platform/Animator.h"
#include "platform/Atlas.h"
#include "platform/CanvasGroup.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/RichText.h"
#include "platform/Time.h"
#include "rules/cGameChangerBH.h"
#include "story/cDialogueManager.h"
#include "story/cInteractionManager.h"
#include "ui/cGUIButton.h"
#include "ui/cGUITemplates.h"
#include "ui/input/cJoypadExtension_Button.h"
#include "ui/input/cJoypadExtension_Window.h"

namespace {
constexpr float BOX_W = 900.0f;
constexpr float BOX_H = 170.0f;
constexpr float CHOICE_W = 360.0f;
constexpr float CHOICE_H = 40.0f;

pf::Label* addLabel(pf::Object* o, float size, pf::TextAlign align) {
    auto* l = o->addComponent<pf::Label>("");
    l->setFontSize(size);
    l->setColor({240, 236, 224, 255});
    l->align = align;
    return l;
}

pf::Object* namebar(pf::Object* parent, const char* name, float x) {
    pf::Object* bar = cGUITemplates::rectChild(parent, name, {260, 40}, {x, BOX_H / 2 + 14});
    bar->addComponent<pf::Image>()->setColor({70, 52, 34, 245});
    pf::Object* t = cGUITemplates::rectChild(bar, "text", {240, 34}, {0, 0});
    addLabel(t, 22, pf::TextAlign::Center)->verticalAlign = pf::TextVAlign::Middle;
    return bar;
}
} // namespace

cWindow_Dialogue::cWindow_Dialogue() {
    mWindowType = WINDOWTYPE_CRITICAL;
    mSpecificClassInstance = this;
}

cWindow_Dialogue::~cWindow_Dialogue() {
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
}

cWindow_Dialogue* cWindow_Dialogue::createInScene() {
    pf::Object* parent = cGUITemplates::windowParent();
    return parent ? buildLayout(parent) : nullptr;
}

cWindow_Dialogue* cWindow_Dialogue::buildLayout(pf::Object* parentIn) {
    pf::Object* w = pf::Object::create("Window_Dialogue", parentIn);
    w->addComponent<pf::RectTransform>()->setSizeDelta({BOX_W, BOX_H});
    w->addComponent<pf::CanvasGroup>();
    pf::Object* panel = cGUITemplates::rectChild(w, "panel", {BOX_W, BOX_H}, {0, 0});
    panel->addComponent<pf::Image>()->setColor({28, 22, 30, 235});
    pf::Object* text = cGUITemplates::rectChild(panel, "text", {BOX_W - 60, BOX_H - 40}, {0, 0});
    pf::Label* l = addLabel(text, 24, pf::TextAlign::Left);
    l->wrap = true;
    namebar(w, CHILD_NAMEBAR_LEFT, -BOX_W / 2 + 150);
    namebar(w, CHILD_NAMEBAR_RIGHT, BOX_W / 2 - 150);
    // Portraits are off in this game; the slot stays for the switch.
    pf::Object* portrait = cGUITemplates::rectChild(w, CHILD_PORTRAIT, {150, 150}, {-BOX_W / 2 - 90, 20});
    portrait->addComponent<pf::Image>();
    portrait->setActive(false);
    // Slot 0 at the bottom: the first answer added takes the highest slot used, so answers read top-down.
    pf::Object* choices = cGUITemplates::rectChild(w, CHILD_CHOICES, {CHOICE_W, CHOICE_H * 6},
                                                   {BOX_W / 2 - CHOICE_W / 2, BOX_H / 2 + 40 + 3 * CHOICE_H});
    for (int i = 0; i < 6; i++) {
        pf::Object* c = cGUITemplates::rectChild(choices, "choice" + std::to_string(i), {CHOICE_W, CHOICE_H - 4},
                                                 {0, -CHOICE_H * 2.5f + CHOICE_H * static_cast<float>(i)});
        c->addComponent<pf::Image>()->setColor({52, 60, 88, 240});
        pf::Object* t = cGUITemplates::rectChild(c, "text", {CHOICE_W - 20, CHOICE_H - 6}, {0, 0});
        addLabel(t, 20, pf::TextAlign::Left)->verticalAlign = pf::TextVAlign::Middle;
    }
    auto* anim = choices->addComponent<pf::Animator>();
    for (int i = 1; i <= 6; i++)
        anim->addState(pf::AnimationClip{"choices_Show" + std::to_string(i), {}, 12, 0.15f, false, {}});
    anim->addState(pf::AnimationClip{"choices_Hide", {}, 12, 0.15f, false, {}});
    return w->addComponent<cWindow_Dialogue>();
}

void cWindow_Dialogue::onCreate() {
    pf::Object* o = object();
    if (!o) return;
    mOriginalLocalScale = o->localScale();
    if (pf::Object* t = o->findChild(CHILD_TEXT)) mTextLabel = t->getComponent<pf::Label>();
    mNamebarLeft = o->findChild(CHILD_NAMEBAR_LEFT);
    mNamebarRight = o->findChild(CHILD_NAMEBAR_RIGHT);
    if (pf::Object* t = o->findChild(std::string(CHILD_NAMEBAR_LEFT) + "/text"))
        mNameLeft = t->getComponent<pf::Label>();
    if (pf::Object* t = o->findChild(std::string(CHILD_NAMEBAR_RIGHT) + "/text"))
        mNameRight = t->getComponent<pf::Label>();
    mChoicePanel = o->findChild(CHILD_CHOICES);
    if (mChoicePanel) mChoiceAnimator = mChoicePanel->getComponent<pf::Animator>();
    mCanvasGroup = o->getComponent<pf::CanvasGroup>();
    mPortraitObject = o->findChild(CHILD_PORTRAIT);
    if (mPortraitObject) mPortraitImage = mPortraitObject->getComponent<pf::Image>();
    o->setActive(false);
}

void cWindow_Dialogue::fullyInit() {
    if (!fullyInit_Begin(0.5f, 0.74f)) return;
    windowPosition_Set();
    cDialogueManager::choice_EnsureRecords();
    if (mChoicePanel) {
        int i = 0;
        for (pf::Object* c : mChoicePanel->children()) {
            if (i >= cDialogueManager::MAX_CHOICES) break;
            cGUIButton* b = button_CreateFromUIImageTransform(c, nullptr, -1, AUDIOTYPE_NORMALCLICK);
            mChoiceButtons.push_back(b);
            pf::Object* t = c->findChild("text");
            cDialogueManager::mChoice[static_cast<size_t>(i)]->init(i, b, t ? t->getComponent<pf::Label>() : nullptr);
            i++;
        }
    }
    buttons_RecalcAllPixelSizes();
    joypad_SetupMapping();
    mIsSetUp = true;
}

void cWindow_Dialogue::joypad_SetupMapping() {
    joypad_CreateExtension(cJoypadExtension_Window::NAVIGATIONTYPE_PREBAKED);
    const int n = static_cast<int>(mChoiceButtons.size());
    for (int i = 0; i < n; i++) {
        cGUIButton* b = mChoiceButtons[static_cast<size_t>(i)];
        if (!b) continue;
        cJoypadExtension_Button::Buttons up;
        if (i + 1 < n) up.push_back(mChoiceButtons[static_cast<size_t>(i + 1)]);
        up.push_back(mChoiceButtons[0]);
        cJoypadExtension_Button::Buttons down;
        if (i > 0) {
            down.push_back(mChoiceButtons[static_cast<size_t>(i - 1)]);
        } else {
            for (int j = n - 1; j >= 1; j--)
                down.push_back(mChoiceButtons[static_cast<size_t>(j)]);
        }
        b->joypad_CreateExtension(cGameSettings::GUI_DIALOGUEBOX_CHOICE_JOYPADCURSOROFFSET_X, 0.6f)
            ->setU(up)
            ->setD(down);
    }
}

cGUIButton* cWindow_Dialogue::joypad_GetDefaultButtonFromJoypadComeIntoScope(bool, bool) {
    for (int i = cDialogueManager::MAX_CHOICES - 1; i >= 0; i--) {
        const cDialogueChoice* c = cDialogueManager::mChoice[static_cast<size_t>(i)].get();
        if (c && c->mIsActive && c->mButton) return c->mButton;
    }
    return nullptr;
}

bool cWindow_Dialogue::isActive() {
    return mSpecificClassInstance && mSpecificClassInstance->mIsActive && mSpecificClassInstance->mIsSetUp;
}

void cWindow_Dialogue::state_Set(int stateIn) {
    mCurrentState = stateIn;
    mState_Time = 0.0f;
}

void cWindow_Dialogue::currentText_Set(std::string& textIn) {
    mOnHidden = nullptr;
    cDialogueManager::specialTags_ReplaceTags(textIn);
    if (isNarrating && cGameSettings::GUI_DIALOGUEBOX_NARRATING_ADDITALICSAUTOMATICALLY)
        textIn = "<i>" + textIn + "</i>";
    mCurrentText = textIn;
    mCurrenText_ParsedLength = static_cast<int>(pf::RichText::visibleCharacterCount(mCurrentText));
    mCurrentText_LetterCount = 0;
    mCurrentText_AlphaVal = 0.0f;
}

bool cWindow_Dialogue::request_Dialogue(std::string& textIn) {
    fullyInit();
    if (!mIsActive) setActive(true, true);
    currentText_Set(textIn);
    if (mCurrentState == STATE_INACTIVE || mCurrentState == STATE_HIDDEN || mCurrentState == STATE_DOINGHIDEANIMATION) {
        text_Sync();
        state_Set(STATE_DOINGSHOWANIMATION);
        if (mCanvasGroup) mCanvasGroup->alpha = 0.0f;
        return false;
    }
    text_RestartReveal();
    return true;
}

void cWindow_Dialogue::text_RestartReveal() {
    mCurrentText_LetterCount = 0;
    mCurrentText_AlphaVal = 0.0f;
    state_Set(STATE_SHOWING_PLAYINGTEXT);
    text_Sync();
}

void cWindow_Dialogue::request_Hide(std::function<void()> onHiddenIn) {
    if (!mIsActive || mCurrentState == STATE_INACTIVE || mCurrentState == STATE_HIDDEN) {
        if (onHiddenIn) onHiddenIn();
        return;
    }
    mOnHidden = std::move(onHiddenIn);
    choices_SetActive(false, 0, true);
    state_Set(STATE_DOINGHIDEANIMATION);
}

bool cWindow_Dialogue::isDialogueBoxVisible(bool includeHiding) const {
    return mCurrentState == STATE_DOINGSHOWANIMATION || mCurrentState == STATE_SHOWING_PLAYINGTEXT ||
           mCurrentState == STATE_SHOWING_FINISHEDPLAYINGTEXT ||
           (includeHiding && mCurrentState == STATE_DOINGHIDEANIMATION);
}

void cWindow_Dialogue::choices_SetActive(bool onIn, int countIn, bool) {
    // A question must have one to six answers; with any other count nothing could be chosen and the paused
    // game would wait for ever, so the answers stay off and a click continues.
    if (onIn && (countIn < 1 || countIn > cGameSettings::GUI_MAX_DIALOGUE_CHOICES)) {
        pf::logWarning("dialogue box: a question with {} answers cannot be shown; its answers are left out", countIn);
        onIn = false;
    }
    cDialogueManager::mChoice_IsActive = onIn;
    if (mChoicePanel) mChoicePanel->setActive(onIn);
    if (!mChoiceAnimator) return;
    if (!onIn)
        mChoiceAnimator->play("choices_Hide");
    else if (countIn >= 1 && countIn <= 6)
        mChoiceAnimator->play("choices_Show" + std::to_string(countIn));
}

void cWindow_Dialogue::currentName_Set(const std::string& nameIn, bool leftIn, const std::string& variationIn) {
    portrait_Sync(nameIn, variationIn);
    mCurrentName = nameIn;
    mCurrentName_IsLeft = leftIn;
    std::string shown = nameIn;
    if (!leftIn) {
        std::string lower = nameIn;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        if (lower == PLAYERNAME_FIXED) shown = PLAYERNAME_DISPLAY;
    }
    // Narration has no speaker: both bars stay hidden.
    const bool show = !nameIn.empty() && !isNarrating;
    if (mNamebarLeft) mNamebarLeft->setActive(show && leftIn);
    if (mNamebarRight) mNamebarRight->setActive(show && !leftIn);
    if (mNameLeft) mNameLeft->setText(leftIn ? shown : "");
    if (mNameRight) mNameRight->setText(leftIn ? "" : shown);
}

std::string cWindow_Dialogue::portrait_SpriteName(int characterIndexIn, int variationIn) {
    return "dialoguePortrait_" + std::to_string(characterIndexIn) + "_" + std::to_string(variationIn);
}

pf::Sprite* cWindow_Dialogue::portrait_Current() const {
    return mPortraitImage && mPortraitObject && mPortraitObject->activeSelf() ? mPortraitImage->sprite() : nullptr;
}

void cWindow_Dialogue::portrait_Sync(const std::string& nameIn, const std::string& variationIn) {
    pf::Sprite* s = nullptr;
    if (cGameSettings::GUI_DIALOGUEBOX_USERCHARACTERPORTRAITS && cGameSettings::mSpriteAtlas_GUI && !nameIn.empty())
        if (const cCharacterData* c = DBCharacter::getFromName(nameIn)) {
            const int v = cGameChangerBH::dialogue_GetProfilePicVariationIndexFromString(variationIn);
            s = cGameSettings::mSpriteAtlas_GUI->find(portrait_SpriteName(c->mIndexInDatabase, v));
        }
    if (mPortraitImage) {
        mPortraitImage->setSprite(s);
        mPortraitImage->setColor({255, 255, 255, 255});
    }
    if (mPortraitObject) mPortraitObject->setActive(s != nullptr);
}

// The skin system is off in this game: every skin is ready at once.
bool cWindow_Dialogue::skin_Request_Narrate_ReturnFalseIfNeedToWait() {
    isNarrating = true;
    if (mNamebarLeft) mNamebarLeft->setActive(false);
    if (mNamebarRight) mNamebarRight->setActive(false);
    return true;
}

bool cWindow_Dialogue::skin_Request_SpeakerSkin_ReturnFalseIfNeedToWait() {
    isNarrating = false;
    return true;
}

void cWindow_Dialogue::input_ProcessClick() {
    if (mCurrentState == STATE_SHOWING_PLAYINGTEXT) {
        currentText_ForceToEnd();
        return;
    }
    if (mCurrentState == STATE_SHOWING_FINISHEDPLAYINGTEXT && !cDialogueManager::mChoice_IsActive)
        cDialogueManager::dia_Flow_RequestContinue();
}

bool cWindow_Dialogue::button_HandleClick(cGUIButton* bIn, cClickInfo*) {
    if (!cDialogueManager::mChoice_IsActive || mCurrentState != STATE_SHOWING_FINISHEDPLAYINGTEXT) {
        // A click on a choice while the question still types finishes it first.
        if (mCurrentState == STATE_SHOWING_PLAYINGTEXT) input_ProcessClick();
        return true;
    }
    for (size_t i = 0; i < mChoiceButtons.size(); i++)
        if (mChoiceButtons[i] == bIn) {
            cDialogueManager::choice_Process(static_cast<int>(i));
            return true;
        }
    return false;
}

void cWindow_Dialogue::skin_ChangeNow(int skinIndexIn, bool playDialogueMgr) {
    mSkinIndex = skinIndexIn;
    if (playDialogueMgr && cDialogueManager::isActive()) cDialogueManager::dia_Flow_RequestContinue();
}

void cWindow_Dialogue::text_Sync() {
    if (!mTextLabel) return;
    mTextLabel->setText(pf::RichText::visiblePrefix(mCurrentText, static_cast<size_t>(mCurrentText_LetterCount)));
}

void cWindow_Dialogue::currentText_ForceToEnd() {
    mCurrentText_LetterCount = mCurrenText_ParsedLength;
    state_Set(STATE_SHOWING_FINISHEDPLAYINGTEXT);
    text_Sync();
}

void cWindow_Dialogue::currentText_Update(float deltaIn) {
    if (mCurrentState != STATE_SHOWING_PLAYINGTEXT) return;
    if (mCurrentText_LetterCount < mCurrenText_ParsedLength) {
        // Only progress past a whole letter reveals it: exactly 1 waits for the next frame.
        mCurrentText_AlphaVal +=
            cGameSettings::GUI_DIALOGUEBOX_ALPHASPEED_USERMULT * cGameSettings::GUI_DIALOGUEBOX_ALPHASPEED * deltaIn;
        const int before = mCurrentText_LetterCount;
        while (mCurrentText_AlphaVal > 1.0f && mCurrentText_LetterCount < mCurrenText_ParsedLength) {
            mCurrentText_AlphaVal -= 1.0f;
            ++mCurrentText_LetterCount;
        }
        if (mCurrentText_LetterCount != before) text_Sync();
    }
    if (mCurrentText_LetterCount >= mCurrenText_ParsedLength) currentText_ForceToEnd();
}

void cWindow_Dialogue::onDeactivated() {
    state_Set(STATE_INACTIVE);
    if (!mInteraction_ReEnableOnDeactivate || !mLinkedPlayer) return;
    mInteraction_ReEnableOnDeactivate = false;
    cEntity* e = mLinkedPlayer->mCurrentlyControllingEntity;
    if (e && e->mPlayerData && e->mPlayerData->mInteractionManager)
        e->mPlayerData->mInteractionManager->resetAndLookForNew();
}

void cWindow_Dialogue::updateManual2() {
    const float dt = pf::Time::unscaledDeltaTime();
    mState_Time += dt;
    switch (mCurrentState) {
    case STATE_DOINGSHOWANIMATION:
        if (mCanvasGroup) mCanvasGroup->alpha = std::min(1.0f, mState_Time / SHOW_SECONDS);
        if (mState_Time >= SHOW_SECONDS) state_Set(STATE_SHOWING_PLAYINGTEXT);
        break;
    case STATE_SHOWING_PLAYINGTEXT:
        currentText_Update(dt);
        break;
    case STATE_DOINGHIDEANIMATION:
        if (mCanvasGroup) mCanvasGroup->alpha = std::max(0.0f, 1.0f - mState_Time / HIDE_SECONDS);
        if (mState_Time >= HIDE_SECONDS) {
            state_Set(STATE_HIDDEN);
            if (mNamebarLeft) mNamebarLeft->setActive(false);
            if (mNamebarRight) mNamebarRight->setActive(false);
            if (mPortraitObject) mPortraitObject->setActive(false);
            std::function<void()> done = std::move(mOnHidden);
            mOnHidden = nullptr;
            if (done) done();
        }
        break;
    default:
        break;
    }
}
