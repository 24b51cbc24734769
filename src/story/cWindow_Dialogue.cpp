/*
 * Runs the dialogue box: it builds the box from engine objects, types a line out letter by letter,
 * shows the speaker's name and the answers, and opens and closes with skeleton clips. A request
 * sets up the box on demand, stores the text and either plays the show clip first or starts typing
 * at once. The clips report back through named events, which move the state machine on; where a
 * clip is missing, the same event handler is called directly. Whether answers are up, and their
 * records, are shared with cDialogueManager, which also receives the clicks that continue or
 * answer. Steps that change the state often have to come before the call that reads it, since the
 * event handler ignores events that don't fit the current state.
 */
#include "story/cWindow_Dialogue.h"

#include <algorithm>
#include <cctype>

#include "core/cGameSettings.h"
#include "entities/DBCharacter.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "entities/cSpineHelper.h"
#include "platform/Atlas.h"
#include "platform/CanvasGroup.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/Renderer.h"
#include "platform/RichText.h"
#include "platform/Skeleton.h"
#include "platform/SkeletonData.h"
#include "platform/SkeletonGraphic.h"
#include "platform/Time.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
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
constexpr float NAMEBAR_W = 260.0f;
constexpr float NAMEBAR_H = 40.0f;

pf::Label* addLabel(pf::Object* o, float size, pf::TextAlign align) {
    auto* l = o->addComponent<pf::Label>("");
    l->setFontSize(size);
    l->setColor({240, 236, 224, 255});
    l->align = align;
    return l;
}

// A name bar: its plate and its name on one object, so the one canvas group fades both.
void namebar(pf::Object* parent, const char* name, float x) {
    // The bar's offset is 170 / 2 + 14 = 99, which ties it to the box's height; changing BOX_H
    // moves the names along.
    pf::Object* bar = cGUITemplates::rectChild(parent, name, {NAMEBAR_W, NAMEBAR_H}, {x, BOX_H / 2 + 14});
    bar->addComponent<pf::CanvasGroup>();
    bar->addComponent<pf::Image>()->setColor({70, 52, 34, 245});
    pf::Label* l = addLabel(bar, 22, pf::TextAlign::Center);
    l->verticalAlign = pf::TextVAlign::Middle;
}

// A missing child leaves both pointers null. NameBar::setActive then returns at once, so the box
// works without that bar.
void nameBar_Bind(cWindow_Dialogue_NameBar& barIn, pf::Object* o) {
    barIn.mText = o ? o->getComponent<pf::Label>() : nullptr;
    barIn.mCanvasGroup = o ? o->getComponent<pf::CanvasGroup>() : nullptr;
}
} // namespace

// Showing and plain hiding only set a target and a speed; update moves the alpha over the next
// frames. A forced hide writes alpha 0 itself and also deactivates the object, while a faded one
// stays active at alpha 0. Any call with a bound text drops a pending STATE_WAITINGFORSPINEEVENT,
// so a caller that wants that state must set it afterwards.
void cWindow_Dialogue_NameBar::setActive(bool isActiveIn, bool forceSkipToEnd) {
    if (!mText) return;
    mState = STATE_HIDING_OR_HIDDEN;
    pf::Object* o = mText->object();
    if (isActiveIn) {
        if (o) o->setActive(true);
        mAlphaPercChanger.mTarget = 1;
        mAlphaPercChanger.mSpeed = CURRENTNAME_FADESPEED_SHOW;
        return;
    }
    if (forceSkipToEnd) {
        if (o) o->setActive(false);
        mAlphaPercChanger.setCurrentAndTarget_AsSame(0);
        if (mCanvasGroup) mCanvasGroup->alpha = 0;
    } else {
        mAlphaPercChanger.mTarget = 0;
    }
    mAlphaPercChanger.mSpeed = CURRENTNAME_FADESPEED_HIDE;
}

void cWindow_Dialogue_NameBar::update(float deltaIn) {
    // The alpha is written only when the changer's step returns true, so a value set directly
    // elsewhere stands until the next fade moves.
    if (mAlphaPercChanger.updateLinear(deltaIn) && mCanvasGroup) mCanvasGroup->alpha = mAlphaPercChanger.mCurrent;
}

cWindow_Dialogue::cWindow_Dialogue() {
    mWindowType = WINDOWTYPE_NONCRITICAL;
    mSpecificClassInstance = this;
}

cWindow_Dialogue::~cWindow_Dialogue() {
    // If a newer box has already taken the static pointer, the older one leaves the pointer and
    // the choice records alone, since both now belong to the newer box.
    if (mSpecificClassInstance != this) return;
    mSpecificClassInstance = nullptr;
    // The choice records outlive the box (a scene change builds a new one): they must not keep its buttons and
    // texts, which the runner would touch when it next clears its choices, before a new box binds its own.
    for (auto& c : cDialogueManager::mChoice)
        if (c) {
            c->mButton = nullptr;
            c->mText = nullptr;
            c->mIsActive = false;
        }
}

cWindow_Dialogue* cWindow_Dialogue::createInScene() {
    pf::Object* parent = cGUITemplates::windowParent();
    return parent ? buildLayout(parent) : nullptr;
}

cWindow_Dialogue* cWindow_Dialogue::buildLayout(pf::Object* parentIn) {
    pf::Object* w = pf::Object::create("Window_Dialogue", parentIn);
    w->addComponent<pf::RectTransform>()->setSizeDelta({BOX_W, BOX_H});
    w->addComponent<pf::CanvasGroup>();
    // Drawn first, behind everything: it darkens the screen's lower part while the box shows; its width is set
    // to the screen's when the box is set up.
    pf::Object* blur = cGUITemplates::rectChild(w, CHILD_BACKDROP, {BOX_W, BOX_H + 200}, {0, 0});
    blur->addComponent<pf::Image>()->setColor({8, 6, 12, 150});
    pf::Object* panel = cGUITemplates::rectChild(w, "textParent", {BOX_W, BOX_H}, {0, 0});
    panel->addComponent<pf::Image>()->setColor({28, 22, 30, 235});
    // The text is inset from the panel: 840 by 130 inside 900 by 170, which leaves 30 at each side
    // and 20 above and below.
    pf::Object* text = cGUITemplates::rectChild(panel, "text", {BOX_W - 60, BOX_H - 40}, {0, 0});
    pf::Label* l = addLabel(text, 24, pf::TextAlign::Left);
    l->wrap = true;
    // The skeleton draws over the panel (its input icon sits in the panel's corner).
    pf::Object* spine = cGUITemplates::rectChild(w, CHILD_SKELETON, {BOX_W, BOX_H}, {0, 0});
    auto* graphic = spine->addComponent<pf::SkeletonGraphic>(pf::SkeletonData::load(SKELETON_PATH));
    graphic->unitsToCanvas = SKELETON_UNITSTOCANVAS;
    graphic->initialize();
    pf::Object* names = cGUITemplates::rectChild(w, "textParent_SpeakerName", {BOX_W, BOX_H}, {0, 0});
    // The two bars sit at -300 and 300, mirrored about the middle of the box. Their object names
    // differ because onCreate finds each bar through its own path.
    namebar(names, "text", -BOX_W / 2 + 150);
    namebar(names, "textR", BOX_W / 2 - 150);
    // Portraits are off in this game; the slot stays for the switch.
    pf::Object* portrait = cGUITemplates::rectChild(w, CHILD_PORTRAIT, {150, 150}, {-BOX_W / 2 - 90, 20});
    portrait->addComponent<pf::Image>();
    portrait->setActive(false);
    // Slot 0 at the bottom: the first answer added takes the highest slot used, so answers read top-down.
    pf::Object* choices = cGUITemplates::rectChild(w, CHILD_CHOICES, {CHOICE_W, CHOICE_H * 6},
                                                   {BOX_W / 2 - CHOICE_W / 2, BOX_H / 2 + 40 + 3 * CHOICE_H});
    // With a height of 40 the offsets run from -100 for slot 0 in steps of 40 up to 100 for slot
    // 5. The buttons are 36 high, so a gap of 4 stays between neighbours. The order of creation is
    // the slot number fullyInit later gives each button.
    for (int i = 0; i < 6; i++) {
        pf::Object* c = cGUITemplates::rectChild(choices, "choice" + std::to_string(i), {CHOICE_W, CHOICE_H - 4},
                                                 {0, -CHOICE_H * 2.5f + CHOICE_H * static_cast<float>(i)});
        c->addComponent<pf::Image>()->setColor({52, 60, 88, 240});
        pf::Object* t = cGUITemplates::rectChild(c, "text", {CHOICE_W - 20, CHOICE_H - 6}, {0, 0});
        addLabel(t, 20, pf::TextAlign::Left)->verticalAlign = pf::TextVAlign::Middle;
    }
    // The window component goes on last, when all the children that onCreate looks up by name
    // exist.
    return w->addComponent<cWindow_Dialogue>();
}

// Binds the children and leaves the window closed. The costlier part, with skeleton, buttons and
// joypad links, waits for fullyInit. Each lookup tolerates a missing child, which is why the other
// methods test these pointers before use.
void cWindow_Dialogue::onCreate() {
    pf::Object* o = object();
    if (!o) return;
    mOriginalLocalScale = o->localScale();
    mSpecificClassInstance = this;
    if (pf::Object* t = o->findChild(CHILD_TEXT)) mTextDialogue = t->getComponent<pf::Label>();
    nameBar_Bind(mNameBarL, o->findChild(CHILD_NAME_LEFT));
    nameBar_Bind(mNameBarR, o->findChild(CHILD_NAME_RIGHT));
    if (pf::Object* b = o->findChild(CHILD_BACKDROP)) mBackgroundBlur = b->getComponent<pf::Image>();
    // Taken before the first tint. backdrop_Apply multiplies from this colour, not from the
    // image's current one, otherwise each frame of a fade would darken the result of the frame
    // before.
    if (mBackgroundBlur) mBackgroundBlur_TemplateColor = mBackgroundBlur->color();
    mChoicesParent = o->findChild(CHILD_CHOICES);
    mCanvasGroup = o->getComponent<pf::CanvasGroup>();
    mPortraitObject = o->findChild(CHILD_PORTRAIT);
    if (mPortraitObject) mPortraitImage = mPortraitObject->getComponent<pf::Image>();
    o->setActive(false);
}

// Called at the head of the request methods, so the box is set up by its first use whichever
// request comes first. currentName_SetActive at the end calls back into this method; the guard
// must refuse by then, or the setup would recurse.
void cWindow_Dialogue::fullyInit() {
    if (!fullyInit_Begin(0.5f, 0.74f)) return;
    pf::Object* o = object();
    pf::Object* spine = o ? o->findChild(CHILD_SKELETON) : nullptr;
    pf::SkeletonGraphic* graphic = spine ? spine->getComponent<pf::SkeletonGraphic>() : nullptr;
    // Placeholder data counts as no skeleton: the helper stays null, anim_Has answers false and
    // anim_Play returns 0, and the callers take their paths without clips.
    if (graphic && graphic->skeletonData() && !graphic->skeletonData()->placeholder) {
        mSpineHelper_DialogueBox = std::make_unique<cSpineHelper>(
            graphic, [this](pf::TrackEntry* e, const std::string& name) { anim_HandleEvent(e, name); });
        if (mSpineHelper_DialogueBox->mSkeleton)
            mSlot_CharacterGraphic = mSpineHelper_DialogueBox->mSkeleton->findSlotIndex(SLOT_CHARACTERGRAPHIC);
    } else {
        // Without its clips nothing would ever report the box shown or hidden: it opens and closes at once.
        pf::logWarning("dialogue box: no skeleton \"{}\"; the box opens and closes without its clips", CHILD_SKELETON);
    }
    if (mBackgroundBlur) {
        // As wide as the screen whatever the box's own scale, with a margin for the screen's edges. The screen's
        // width is counted in the canvas's units: the top of the box's canvas is the screen.
        float screenW = static_cast<float>(pf::Renderer::width());
        // The loop has no break: each ancestor with a positive width overwrites the one below, so
        // the topmost wins. The renderer's width remains only if no ancestor has one.
        for (pf::Object* up = o ? o->parent() : nullptr; up; up = up->parent())
            if (auto* r = up->getComponent<pf::RectTransform>(); r && r->size().x > 0) screenW = r->size().x;
        pf::RectTransform* rt = mBackgroundBlur->rectTransform();
        // A scale of 0 is replaced by 1, because the width below is divided by it.
        const float scaleX = o && o->localScale().x != 0 ? o->localScale().x : 1.0f;
        // Dividing by the scales cancels them out, and 1.25 adds a quarter for the edges. If every
        // scale were 1, a screen 1600 wide would give a backdrop of 2000. The height is kept as
        // laid out.
        if (rt)
            rt->setSizeDelta({1.0f / (scaleX * cGameSettings::GUI_SUBSCALE_ORIGINAL) /
                                  cGameSettings::GUI_MANAGER_SCALE * 1.25f * screenW,
                              rt->sizeDelta().y});
    }
    mBackgroundBlur_PercChanger.setCurrentAndTarget_AsSame(0);
    backdrop_Apply();
    windowPosition_Set();
    if (mTextDialogue) mTextDialogue->setText("");
    for (cWindow_Dialogue_NameBar* bar : {&mNameBarL, &mNameBarR})
        if (bar->mText) {
            bar->mText->setText("");
            if (bar->mCanvasGroup) bar->mCanvasGroup->alpha = 0;
            bar->mAlphaPercChanger.setCurrentAndTarget_AsSame(0);
        }
    // The loop below dereferences the record of each slot, so the records must exist first.
    cDialogueManager::choice_EnsureRecords();
    if (mChoicesParent) {
        int i = 0;
        for (pf::Object* c : mChoicesParent->children()) {
            // Keeps the index inside the record array if the layout holds more children than there
            // are records.
            if (i >= cDialogueManager::MAX_CHOICES) break;
            cGUIButton* b = button_CreateFromUIImageTransform(c, nullptr, -1, AUDIOTYPE_NORMALCLICK);
            // Pushed for each child, even if no button came back, so that a position in this list
            // stays equal to the slot number. button_HandleClick hands that position on as the
            // chosen answer.
            mChoiceButtons.push_back(b);
            pf::Object* t = c->findChild("text");
            cDialogueManager::mChoice[static_cast<size_t>(i)]->init(i, b, t ? t->getComponent<pf::Label>() : nullptr);
            i++;
        }
    }
    buttons_RecalcAllPixelSizes();
    joypad_SetupMapping();
    // isActive reports false until this point, even if the window itself is already open.
    mIsSetUp = true;
    currentText_Hide();
    currentName_SetActive(false, true);
}

// Slot numbers grow upward on the screen, so up means i + 1 and down means i - 1, and the ends
// wrap. With six buttons, slot 2 gets the up list 3, 0 and the down list 1; slot 5 goes up to 0;
// slot 0 goes down to 5, 4, 3, 2, 1, listed from the top because a question may use fewer slots
// than six.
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

// Searches from the highest slot down, so the cursor starts on the first answer, which has the
// highest slot in use. With three answers in slots 2, 1 and 0 it returns the button of slot 2.
// Null when no active record has a button.
cGUIButton* cWindow_Dialogue::joypad_GetDefaultButtonFromJoypadComeIntoScope(bool, bool) {
    for (int i = cDialogueManager::MAX_CHOICES - 1; i >= 0; i--) {
        const cDialogueChoice* c = cDialogueManager::mChoice[static_cast<size_t>(i)].get();
        if (c && c->mIsActive && c->mButton) return c->mButton;
    }
    return nullptr;
}

// Static, so it can be asked when no box exists; the answer is then false.
bool cWindow_Dialogue::isActive() {
    return mSpecificClassInstance && mSpecificClassInstance->mIsActive && mSpecificClassInstance->mIsSetUp;
}

// ---- The skeleton ----

bool cWindow_Dialogue::anim_Has(const char* nameIn) const {
    // False without a skeleton as well as for an unknown clip. Callers use it to decide whether an
    // event will come from a clip or must be raised by hand.
    pf::AnimationState* s = mSpineHelper_DialogueBox ? mSpineHelper_DialogueBox->state() : nullptr;
    return s && s->data() && s->data()->findAnimation(nameIn);
}

float cWindow_Dialogue::anim_Play(const char* nameIn, int trackIn, bool loopIn, bool forceSkipToEnd, float mixMultIn,
                                  bool dontPlayIfLastPlayedWasThis, bool dontPlayIfAlreadyPlaying) {
    // Without a helper the result is 0, which currentName_SetLeft and currentName_SetRight read as
    // no clip having started.
    if (!mSpineHelper_DialogueBox) return 0;
    return mSpineHelper_DialogueBox->play(nameIn, loopIn, trackIn, dontPlayIfAlreadyPlaying, forceSkipToEnd, true, 1,
                                          false, mixMultIn, dontPlayIfLastPlayedWasThis);
}

// Reached in two ways: from the skeleton's callback, and directly with a null track entry when the
// show or hide clip is missing. The entry is therefore never used here.
void cWindow_Dialogue::anim_HandleEvent(pf::TrackEntry*, const std::string& eventNameIn) {
    if (eventNameIn == SPINEEVENT_MAIN_FINISHSHOW) {
        // An event from a show clip that has since been overtaken, for instance by a hide request,
        // must not start the text.
        if (mCurrentState == STATE_DOINGSHOWANIMATION) currentText_StartPlaying();
    } else if (eventNameIn == SPINEEVENT_MAIN_FINISHHIDE) {
        // A hide cut short by a new line has no say any more.
        if (mCurrentState != STATE_DOINGHIDEANIMATION) return;
        setState(STATE_HIDDEN);
        if (mPortraitObject) mPortraitObject->setActive(false);
        // The action is moved out and the member cleared before it runs, and the state is already
        // STATE_HIDDEN. The action may itself request a new line or another hide; clearing the
        // member afterwards would wipe what that request stored. The local pointer also keeps the
        // action alive while it runs.
        std::shared_ptr<cAction> done = std::move(mAction_OnHideComplete);
        mAction_OnHideComplete = nullptr;
        action_Run(done);
    } else if (eventNameIn == SPINEEVENT_NAMEBAR_HIDEL) {
        mNameBarL.setActive(false, false);
    } else if (eventNameIn == SPINEEVENT_NAMEBAR_HIDER) {
        mNameBarR.setActive(false, false);
    } else if (eventNameIn == SPINEEVENT_NAMEBAR_SHOWL) {
        // Both sides can receive show events, so the bar is asked first. The name setters put just
        // the new speaker's bar into the waiting state.
        if (mNameBarL.canSetActiveFromSpineEvent()) mNameBarL.setActive(true, false);
    } else if (eventNameIn == SPINEEVENT_NAMEBAR_SHOWR) {
        if (mNameBarR.canSetActiveFromSpineEvent()) mNameBarR.setActive(true, false);
    }
}

void cWindow_Dialogue::animation_Show() {
    mBackgroundBlur_PercChanger.mTarget = 1;
    mBackgroundBlur_PercChanger.mSpeed = 1;
    // The state must be set before the clip or the direct event below, because the finish event is
    // ignored in any other state and the line would never start.
    setState(STATE_DOINGSHOWANIMATION);
    if (mCanvasGroup) mCanvasGroup->alpha = 0;
    if (anim_Has(SPINEANIMNAME_MAIN_SHOW))
        anim_Play(SPINEANIMNAME_MAIN_SHOW, SPINETRACK_MAIN, false, false, 1, false);
    else
        anim_HandleEvent(nullptr, SPINEEVENT_MAIN_FINISHSHOW);
}

// Plays the closing visuals only. The state, the stored action and the case of a missing clip are
// left to request_Hide.
void cWindow_Dialogue::animation_Hide() {
    mBackgroundBlur_PercChanger.mTarget = 0;
    mBackgroundBlur_PercChanger.mSpeed = 3;
    mNameBarL.setActive(false, false);
    mNameBarR.setActive(false, false);
    animation_HideInputIcon();
    currentName_SetActive(false, false);
    if (anim_Has(SPINEANIMNAME_MAIN_HIDE)) anim_Play(SPINEANIMNAME_MAIN_HIDE, SPINETRACK_MAIN, false, false, 1, false);
}

void cWindow_Dialogue::animation_ForceHidden() {
    mBackgroundBlur_PercChanger.mSpeed = 1.5f;
    mBackgroundBlur_PercChanger.setCurrentAndTarget_AsSame(0);
    // Applied by hand because updateManual2 does nothing for a closed window, and a forced hide
    // may run on one.
    backdrop_Apply();
    mNameBarL.setActive(false, true);
    mNameBarR.setActive(false, true);
    // Both guards against repeating a clip are passed as false here and in the next two calls, so
    // the jump to the end pose is requested even when the same clip was played last.
    anim_Play(SPINEANIMNAME_MAIN_FORCEHIDDEN, SPINETRACK_MAIN, false, true, 1, false, false);
    anim_Play("inputIcon_Hide", SPINETRACK_INPUTICON, false, true, 1, false, false);
    anim_Play("choices_Hide", SPINETRACK_CHOICES, false, true, 1, false, false);
    currentName_SetActive(false, true);
    mInputIconState = INPUTICONSTATE_HIDING;
}

// True while letters appear, false once the line is whole. The input icon is the opposite of
// talking: it shows only when a click would no longer just finish the line.
void cWindow_Dialogue::animation_SetAsTalking(bool talkingIn) {
    if (talkingIn) {
        animation_HideInputIcon();
        anim_Play("characterGraphic_Talk", SPINETRACK_CHARACTERGRAPHIC, true, false, 1, false);
        return;
    }
    anim_Play("inputIcon_Show", SPINETRACK_INPUTICON, true, false, 1, false);
    mInputIconState = INPUTICONSTATE_SHOWING;
    anim_Play("characterGraphic_Idle", SPINETRACK_CHARACTERGRAPHIC, true, false, 1, false);
}

void cWindow_Dialogue::animation_HideInputIcon() {
    // The hide clip is requested only if the icon was showing, so repeated calls don't replay it;
    // the state ends as hiding either way.
    if (mInputIconState == INPUTICONSTATE_SHOWING)
        anim_Play("inputIcon_Hide", SPINETRACK_INPUTICON, false, false, 1, false);
    mInputIconState = INPUTICONSTATE_HIDING;
}

void cWindow_Dialogue::backdrop_Apply() {
    // The clamp keeps the product within 0 to 255 before it is cut to a byte. Half way through a
    // fade 127.5 becomes 127, and the layout's alpha of 150 then gives 150 * 127 / 255 = 74.
    mBackgroundBlur_Color.a = static_cast<uint8_t>(std::clamp(mBackgroundBlur_PercChanger.mCurrent, 0.0f, 1.0f) * 255);
    if (!mBackgroundBlur) return;
    const pf::Color32 t = mBackgroundBlur_TemplateColor;
    const pf::Color32 c = mBackgroundBlur_Color;
    mBackgroundBlur->setColor({static_cast<uint8_t>(t.r * c.r / 255), static_cast<uint8_t>(t.g * c.g / 255),
                               static_cast<uint8_t>(t.b * c.b / 255), static_cast<uint8_t>(t.a * c.a / 255)});
}

// ---- Lines ----

void cWindow_Dialogue::currentText_Set(std::string& textIn) {
    // A new line cancels whatever was to run when the box finished hiding, because that hide no
    // longer completes.
    mAction_OnHideComplete = nullptr;
    mCurrentText_LetterCount = 0;
    mCurrentText_AlphaVal = 0.0f;
    if (mTextDialogue) mTextDialogue->setText("");
    // Tags are replaced in the caller's own string, and the italic tags below are added to it too.
    // isNarrating must already be right for this line, so the skin request has to come before the
    // text.
    cDialogueManager::specialTags_ReplaceTags(textIn);
    if (isNarrating && cGameSettings::GUI_DIALOGUEBOX_NARRATING_ADDITALICSAUTOMATICALLY)
        textIn = "<i>" + textIn + "</i>";
    mCurrentText = textIn;
}

// Returns true when the line starts typing during this call and false when it must wait for the
// show clip to end. In that case the finish event starts it from mCurrentText.
bool cWindow_Dialogue::request_Dialogue(std::string& textIn) {
    fullyInit();
    if (!mIsActive) setActive(true, true);
    currentText_Set(textIn);
    if (mCurrentState == STATE_INACTIVE || mCurrentState == STATE_HIDDEN || mCurrentState == STATE_DOINGHIDEANIMATION) {
        animation_Show();
        // Without the show clip the line is already playing.
        return mCurrentState == STATE_SHOWING_PLAYINGTEXT && !anim_Has(SPINEANIMNAME_MAIN_SHOW);
    }
    currentText_StartPlaying();
    return true;
}

// Takes its own copy, so the tag replacement and added italics don't reach the caller's string.
void cWindow_Dialogue::request_Dialogue_NoAnswer(std::string textIn) {
    fullyInit();
    if (!mIsActive) setActive(true, true);
    currentText_Set(textIn);
    if (mCurrentState == STATE_HIDDEN || mCurrentState == STATE_DOINGHIDEANIMATION)
        animation_Show();
    else
        currentText_StartPlaying();
}

void cWindow_Dialogue::currentText_StartPlaying() {
    animation_SetAsTalking(true);
    mCurrentText_LetterCount = 0;
    mCurrentText_AlphaVal = 0.0f;
    mCurrentText_ExtraTags.clear();
    mCurrentText_InteruptedColor = {255, 255, 255, 255};
    // Counts visible letters, not the characters of the raw string: two letters inside a pair of
    // bold tags count as 2, though the string is 9 characters long. The reveal is measured against
    // this count, so tags take no time.
    mCurrenText_ParsedLength = static_cast<int>(pf::RichText::visibleCharacterCount(mCurrentText));
    if (mTextDialogue) {
        // The whole line is laid out once; the reveal only moves the count of letters drawn.
        mTextDialogue->setText(mCurrentText);
        mTextDialogue->setMaxVisibleCharacters(0);
    }
    // animation_Show set the alpha to 0, and updateManual2 stops driving it once the state below
    // is set; without this line a fade that ended short of 1 would stay there.
    if (mCanvasGroup) mCanvasGroup->alpha = 1;
    // Comes before the name calls: in an earlier state currentName_SetRight and
    // currentName_SetLeft would only queue the side again, and the bar would not appear.
    setState(STATE_SHOWING_PLAYINGTEXT);
    if (!cGameSettings::GUI_DIALOGUEBOX_NAMEBAR_USELEFTRIGHTPOSITION)
        currentName_SetActive(true, false);
    else if (mQueuedRight)
        currentName_SetRight();
    else if (mQueuedLeft)
        currentName_SetLeft();
}

// Turns elapsed time into letters. An empty line is finished at once, and so is one made only of
// tags, whose visible length is 0: it skips the reveal and falls through to the last check.
void cWindow_Dialogue::currentText_Update(float deltaIn) {
    if (mCurrentState != STATE_SHOWING_PLAYINGTEXT) return;
    if (mCurrentText.empty()) {
        if (mTextDialogue) mTextDialogue->setText("");
        currentText_ForceToEnd();
        return;
    }
    if (mCurrentText_LetterCount < mCurrenText_ParsedLength) {
        // Only progress past a whole letter reveals it: exactly 1 waits for the next frame.
        mCurrentText_AlphaVal +=
            cGameSettings::GUI_DIALOGUEBOX_ALPHASPEED_USERMULT * cGameSettings::GUI_DIALOGUEBOX_ALPHASPEED * deltaIn;
        // Several letters can appear in one long frame. With 2.5 gathered, two letters are
        // revealed and 0.5 carries over to the next frame, so the pace doesn't depend on the frame
        // rate. The second condition stops at the end of the line.
        while (mCurrentText_AlphaVal > 1.0f && mCurrentText_LetterCount < mCurrenText_ParsedLength) {
            mCurrentText_AlphaVal -= 1.0f;
            ++mCurrentText_LetterCount;
        }
        if (mTextDialogue) mTextDialogue->setMaxVisibleCharacters(mCurrentText_LetterCount);
    }
    if (mCurrentText_LetterCount >= mCurrenText_ParsedLength) currentText_ForceToEnd();
}

// The shared ending for a line that ran out and for a click that skips the typing. The -1 in place
// of a count lifts the limit on letters drawn. Only in the state set here do a continuing click
// and an answer count.
void cWindow_Dialogue::currentText_ForceToEnd() {
    mCurrentText_LetterCount = mCurrenText_ParsedLength;
    if (mTextDialogue) {
        mTextDialogue->setText(mCurrentText);
        mTextDialogue->setMaxVisibleCharacters(-1);
    }
    animation_SetAsTalking(false);
    setState(STATE_SHOWING_FINISHEDPLAYINGTEXT);
}

// Clears the text and the reveal but leaves the state alone; the callers set it.
void cWindow_Dialogue::currentText_Hide() {
    mCurrentText.clear();
    if (mTextDialogue) {
        mTextDialogue->setText("");
        mTextDialogue->setMaxVisibleCharacters(-1);
    }
    mCurrentText_LetterCount = 0;
    mCurrentText_AlphaVal = 0.0f;
}

// ---- Hiding ----

void cWindow_Dialogue::action_Run(const std::shared_ptr<cAction>& actionIn) {
    if (!actionIn) return;
    cEntity* e = mLinkedPlayer ? mLinkedPlayer->mCurrentlyControllingEntity : nullptr;
    cActionManager::processAction(actionIn.get(), e, mLinkedPlayer, nullptr, 1.0f, nullptr, nullptr, nullptr);
}

void cWindow_Dialogue::request_Hide(std::shared_ptr<cAction> onHiddenIn) {
    // A box never set up, or one whose window is closed, cannot play its clips: it hides at once.
    if (!mHasFullyInit || !mIsActive) {
        request_ForceHide(std::move(onHiddenIn));
        return;
    }
    // Already hidden, so no clip will report the end; the action runs now instead of waiting for
    // an event that won't come.
    if (mCurrentState == STATE_HIDDEN) {
        action_Run(onHiddenIn);
        return;
    }
    choices_SetActive(false, 0, true);
    currentText_Hide();
    currentName_SetActive(false, false);
    animation_Hide();
    // Both the action and the state must be in place before the line below, which may raise the
    // finish event within this call; the handler checks the state and then takes the action. A
    // second hide request before the end replaces the stored action, so just the latest one runs.
    mAction_OnHideComplete = std::move(onHiddenIn);
    setState(STATE_DOINGHIDEANIMATION);
    if (!anim_Has(SPINEANIMNAME_MAIN_HIDE)) anim_HandleEvent(nullptr, SPINEEVENT_MAIN_FINISHHIDE);
}

// Hides without any clip to wait for. An action left from an earlier hide is dropped, not run;
// only the one passed in runs, and it comes last so that it finds the box fully hidden and may
// open it again.
void cWindow_Dialogue::request_ForceHide(std::shared_ptr<cAction> onHiddenIn) {
    fullyInit();
    currentText_Hide();
    currentName_SetActive(false, true);
    animation_ForceHidden();
    mAction_OnHideComplete = nullptr;
    setState(STATE_HIDDEN);
    if (mCanvasGroup) mCanvasGroup->alpha = 0;
    action_Run(onHiddenIn);
}

// A box that is fading out counts as visible only if the caller asks for it.
bool cWindow_Dialogue::isDialogueBoxVisible(bool includeHiding) const {
    return mCurrentState == STATE_DOINGSHOWANIMATION || mCurrentState == STATE_SHOWING_PLAYINGTEXT ||
           mCurrentState == STATE_SHOWING_FINISHEDPLAYINGTEXT ||
           (includeHiding && mCurrentState == STATE_DOINGHIDEANIMATION);
}

// ---- Answers ----

void cWindow_Dialogue::choices_SetActive(bool onIn, int countIn, bool skipToEndIn) {
    fullyInit();
    // A question must have one to six answers; with any other count nothing could be chosen and the paused
    // game would wait for ever, so the answers stay off and a click continues.
    if (onIn && (countIn < 1 || countIn > cGameSettings::GUI_MAX_DIALOGUE_CHOICES)) {
        pf::logWarning("dialogue box: a question with {} answers cannot be shown; its answers are left out", countIn);
        onIn = false;
    }
    // This shared flag decides how input is read: while it is set, input_ProcessClick won't
    // continue the dialogue and button_HandleClick accepts answers. It follows the corrected onIn,
    // so a refused count leaves the normal click working.
    cDialogueManager::mChoice_IsActive = onIn;
    if (mChoicesParent) mChoicesParent->setActive(onIn);
    if (!onIn) {
        anim_Play("choices_Hide", SPINETRACK_CHOICES, false, skipToEndIn, 0.4f, false);
        return;
    }
    // There is one clip for each number of answers: a count of 3 plays "choices_Show3". The check
    // above keeps the number within range.
    const std::string clip = "choices_Show" + std::to_string(countIn);
    anim_Play(clip.c_str(), SPINETRACK_CHOICES, true, skipToEndIn, 0.5f, false);
}

// The first click on a typing line completes it and the next one moves on. While answers are up,
// or while the box is opening or closing, a click does nothing.
void cWindow_Dialogue::input_ProcessClick() {
    if (mCurrentState == STATE_SHOWING_PLAYINGTEXT) {
        currentText_ForceToEnd();
        return;
    }
    if (mCurrentState != STATE_SHOWING_FINISHEDPLAYINGTEXT || cDialogueManager::mChoice_IsActive) return;
    choices_SetActive(false, 0, false);
    animation_HideInputIcon();
    // Last, because the dialogue may go straight on to a new line or question; hiding the answers
    // after it would undo what that step had just shown.
    cDialogueManager::dia_Flow_RequestContinue();
}

bool cWindow_Dialogue::button_HandleClick(cGUIButton* bIn, cClickInfo*) {
    // An answer counts only once its question is whole; the click that finishes a typing line is the input
    // flow's, so here it is left to others.
    if (!cDialogueManager::mChoice_IsActive || mCurrentState != STATE_SHOWING_FINISHEDPLAYINGTEXT) return false;
    // The position in the list is the slot number, counted from the bottom, so the record with the
    // same index belongs to this button.
    for (size_t i = 0; i < mChoiceButtons.size(); i++)
        if (mChoiceButtons[i] == bIn) {
            cDialogueManager::choice_Process(static_cast<int>(i));
            return true;
        }
    return false;
}

// ---- Speaker names ----

void cWindow_Dialogue::currentName_SetLeft() {
    // The latest request wins: asking for left and then right before the box is up leaves only the
    // right side queued.
    mQueuedLeft = mQueuedRight = false;
    // Narration has no speaker: both bars stay hidden.
    if (isNarrating) {
        currentName_SetActive(false, false);
        return;
    }
    // Relies on the numeric order of the states: all from STATE_SHOWING_PLAYINGTEXT to
    // STATE_WAITING accept a name now. In any other the side is remembered, and
    // currentText_StartPlaying applies it once the box is open.
    if (mCurrentState < STATE_SHOWING_PLAYINGTEXT || mCurrentState > STATE_WAITING) {
        mQueuedLeft = true;
        return;
    }
    currentName_SetActive(true, false);
    // A result of 0 or less means no move clip started, so no event will raise the bar, and it is
    // shown directly.
    if (anim_Play("nameBar_ToLeft", SPINETRACK_NAMEBOX_POSITION, false, false, 0.2f, true) <= 0) {
        mNameBarL.setActive(true, false);
        return;
    }
    mNameBarL.setActive(false, false);
    mNameBarR.setActive(false, false);
    // Must follow the two setActive calls, since each of them resets the bar's state. Both bars
    // fade out while the plate moves, and the clip's event then shows the left one.
    mNameBarL.setState(cWindow_Dialogue_NameBar::STATE_WAITINGFORSPINEEVENT);
}

void cWindow_Dialogue::currentName_SetRight() {
    mQueuedLeft = mQueuedRight = false;
    // Narration has no speaker: both bars stay hidden.
    if (isNarrating) {
        currentName_SetActive(false, false);
        return;
    }
    if (mCurrentState < STATE_SHOWING_PLAYINGTEXT || mCurrentState > STATE_WAITING) {
        mQueuedRight = true;
        return;
    }
    currentName_SetActive(true, false);
    if (anim_Play("nameBar_ToRight", SPINETRACK_NAMEBOX_POSITION, false, false, 0.2f, true) <= 0) {
        mNameBarR.setActive(true, false);
        return;
    }
    mNameBarL.setActive(false, false);
    mNameBarR.setActive(false, false);
    // Set after the setActive calls for the same reason as on the left; here the right-hand show
    // event raises the bar.
    mNameBarR.setState(cWindow_Dialogue_NameBar::STATE_WAITINGFORSPINEEVENT);
}

void cWindow_Dialogue::currentName_SetActive(bool valueIn, bool forceSkipToEnd) {
    fullyInit();
    // Narration overrides valueIn, so the plain request to show a name in currentText_StartPlaying
    // hides it for a narrated line.
    if (isNarrating || !valueIn) {
        mNameBarL.setActive(false, false);
        mNameBarR.setActive(false, false);
        // A forced call passes false for the repeat guard, so the clip is put at its end even if
        // it was the last one played. A normal call leaves a clip that was already played alone.
        anim_Play("nameBar_Hide", SPINETRACK_NAMEBOX_ACTIVE, false, forceSkipToEnd, 1, !forceSkipToEnd);
        // Hiding the name also forgets a queued side, so an old speaker can't appear with the next
        // line.
        mQueuedLeft = mQueuedRight = false;
        return;
    }
    // When left and right positions are off, the left bar serves as the only one.
    if (!cGameSettings::GUI_DIALOGUEBOX_NAMEBAR_USELEFTRIGHTPOSITION) mNameBarL.setActive(true, false);
    anim_Play("nameBar_Show", SPINETRACK_NAMEBOX_ACTIVE, false, forceSkipToEnd, 1, !forceSkipToEnd);
}

// Fills in the name and portrait but doesn't show a bar; currentName_SetLeft or
// currentName_SetRight does that. mCurrentName keeps the name as passed, even where the right bar
// displays another.
void cWindow_Dialogue::currentName_Set(const std::string& nameIn, bool leftIn, const std::string& variationIn) {
    portrait_Sync(nameIn, variationIn);
    mCurrentName = nameIn;
    if (leftIn) {
        if (mNameBarL.mText) mNameBarL.mText->setText(nameIn);
        return;
    }
    std::string lower = nameIn;
    // Only this copy is lowered, for a comparison that ignores case; any other name is displayed
    // with its own capitals. The unsigned char matters, because std::tolower is undefined for
    // negative values.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (mNameBarR.mText) mNameBarR.mText->setText(lower == PLAYERNAME_FIXED ? std::string(PLAYERNAME_DISPLAY) : nameIn);
}

// Index 12 with variation 0 gives "dialoguePortrait_12_0"; the atlas must hold its sprites under
// names built this way.
std::string cWindow_Dialogue::portrait_SpriteName(int characterIndexIn, int variationIn) {
    return "dialoguePortrait_" + std::to_string(characterIndexIn) + "_" + std::to_string(variationIn);
}

pf::Sprite* cWindow_Dialogue::portrait_Current() const {
    // Null while the slot is switched off, whatever sprite the image still holds.
    return mPortraitImage && mPortraitObject && mPortraitObject->activeSelf() ? mPortraitImage->sprite() : nullptr;
}

// The sprite stays null if portraits are off, the atlas is missing, the name is empty or unknown,
// or the atlas has no such sprite. Each of these ends the same way: the slot is switched off and
// the speaker-change clip isn't played, so no portrait of the previous speaker remains.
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
    if (s) anim_Play("characterCircle_ChangeSpeaker", SPINETRACK_CHARACTERGRAPHIC_CHANGING, false, false, 0.04f, false);
}

// ---- Skins ----

bool cWindow_Dialogue::skin_Request_Narrate_ReturnFalseIfNeedToWait() {
    // Set before currentName_SetActive and before the line's text is stored, since both paths read
    // it.
    isNarrating = true;
    // A later skin change writes this name into the left bar; emptied, it leaves no speaker there
    // during narration.
    mSkin_SpeakerSkin_SpeakerNameRequested.clear();
    currentName_SetActive(false, false);
    return skin_Request_ReturnFalseIfNeedToWait(cGameSettings::GUI_DIALOGUEBOX_SKIN_INDEX_NARRATOR);
}

bool cWindow_Dialogue::skin_Request_SpeakerSkin_ReturnFalseIfNeedToWait() {
    isNarrating = false;
    return skin_Request_ReturnFalseIfNeedToWait(cGameSettings::GUI_DIALOGUEBOX_SKIN_INDEX_NORMAL);
}

bool cWindow_Dialogue::skin_Request_ReturnFalseIfNeedToWait(int skinIndexIn) {
    // The skin system is off in this game: every skin is ready at once.
    if (!cGameSettings::GUI_DIALOGUEBOX_USESKINSYSTEM || skinIndexIn == mSkin_Current) return true;
    // The skin isn't changed while the box is in view. The box hides first and takes the change
    // along as its closing action; false tells the caller to hold the line until then. The range
    // check depends on the order of the state numbers.
    if (mCurrentState >= STATE_DOINGSHOWANIMATION && mCurrentState <= STATE_SHOWING_FINISHEDPLAYINGTEXT) {
        request_Hide(cAction::crDialogueChangeSkinNow(skinIndexIn, nullptr));
        return false;
    }
    skin_Set(skinIndexIn);
    if (mNameBarL.mText) mNameBarL.mText->setText(mSkin_SpeakerSkin_SpeakerNameRequested);
    return true;
}

void cWindow_Dialogue::skin_Set(int skinIndexIn) {
    // Skins are named by their index in decimal, so index 2 asks for the skin "2". The index is
    // recorded below even without a skeleton, so the same skin isn't requested again.
    if (mSpineHelper_DialogueBox) mSpineHelper_DialogueBox->setSkin(std::to_string(skinIndexIn));
    mSkin_Current = skinIndexIn;
}

// With playDialogueMgr set, this resumes a dialogue that was held for the change, but only if one
// is still active.
void cWindow_Dialogue::skin_ChangeNow(int skinIndexIn, bool playDialogueMgr) {
    skin_Set(skinIndexIn);
    if (playDialogueMgr && cDialogueManager::isActive()) cDialogueManager::dia_Flow_RequestContinue();
}

// ---- Frame and window ----

void cWindow_Dialogue::onDeactivated() {
    // From this state request_Dialogue plays the opening again instead of typing into a closed
    // box.
    setState(STATE_INACTIVE);
    if (!mInteraction_ReEnableOnDeactivate || !mLinkedPlayer) return;
    // The request counts once and is cleared before the interaction manager is called. Without a
    // linked player the method has already returned, and the flag stays set.
    mInteraction_ReEnableOnDeactivate = false;
    cEntity* e = mLinkedPlayer->mCurrentlyControllingEntity;
    if (e && e->mPlayerData && e->mPlayerData->mInteractionManager)
        e->mPlayerData->mInteractionManager->resetAndLookForNew();
}

void cWindow_Dialogue::updateManual2() {
    if (!mIsActive) return;
    // Unscaled time, so typing and fades go on while the game's time scale is 0 during a dialogue.
    const float dt = pf::Time::unscaledDeltaTime();
    mNameBarL.update(dt);
    mNameBarR.update(dt);
    if (mCurrentState == STATE_SHOWING_PLAYINGTEXT) currentText_Update(dt);
    if (mBackgroundBlur_PercChanger.updateLinear(dt)) backdrop_Apply();
    // The panel and answers are the layout's own images: they fade with the main clip.
    if (mCanvasGroup && mSpineHelper_DialogueBox) {
        if (mCurrentState == STATE_DOINGSHOWANIMATION)
            mCanvasGroup->alpha =
                std::min(1.0f, mSpineHelper_DialogueBox->getPercThroughTrackAnim_Slow(SPINETRACK_MAIN));
        else if (mCurrentState == STATE_DOINGHIDEANIMATION)
            mCanvasGroup->alpha =
                std::max(0.0f, 1.0f - mSpineHelper_DialogueBox->getPercThroughTrackAnim_Slow(SPINETRACK_MAIN));
    }
}

// ---- Tag utilities ----

namespace {
// The search resumes at the place of the removal, so copies that stand directly side by side are
// all found. The text to remove must not be empty: an empty match erases nothing and the loop
// would not end.
void eraseAll(std::string& s, std::string_view what) {
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at))
        s.erase(at, what.size());
}
} // namespace

// Steps over one known tag at the current index and returns true; for plain text, an unclosed
// bracket or an unknown tag it changes nothing and returns false. The index is read here as a
// position in the raw string, tags included. An opening bold tag at index 0 moves it to 3 and
// records the matching closing tag.
bool cWindow_Dialogue::currentText_IsLetterIndexAtStartOfATag_AdjustIfSo() {
    const size_t at = static_cast<size_t>(std::max(0, mCurrentText_LetterCount));
    if (at >= mCurrentText.size() || mCurrentText[at] != '<') return false;
    const std::string_view rest = std::string_view(mCurrentText).substr(at);
    const size_t close = rest.find('>');
    if (close == std::string_view::npos) return false;
    const std::string_view tag = rest.substr(0, close + 1);
    // An empty pair of brackets is no tag. Past this check the tag has at least three characters,
    // so reading its second one is within bounds.
    if (tag.size() <= 2) return false;
    const int length = static_cast<int>(tag.size());
    if (tag[1] == '/') {
        if (tag != "</b>" && tag != "</i>" && tag != "</size>" && tag != "</color>") return false;
        if (tag == "</color>") mCurrentText_InteruptedColor = {255, 255, 255, 255};
        eraseAll(mCurrentText_ExtraTags, tag);
        mCurrentText_LetterCount += length;
        return true;
    }
    const auto opens = [&](std::string_view closing) {
        mCurrentText_LetterCount += length;
        // Added at the front so that closing tags nest properly: after bold and then italic, the
        // italic closing comes first and the bold one second.
        mCurrentText_ExtraTags.insert(0, closing);
        return true;
    };
    if (tag == "<b>") return opens("</b>");
    if (tag == "<i>") return opens("</i>");
    if (tag.rfind("<size", 0) == 0) return opens("</size>");
    if (tag.rfind("<color", 0) == 0) {
        // The seven characters up to the equals sign are skipped and nine are read, the hash and
        // eight digits. The length check ensures that these nine exist; a shorter colour tag
        // leaves the colour as it was but is still stepped over and recorded.
        if (tag.size() >= 16) pf::parseHtmlColor(tag.substr(7, 9), mCurrentText_InteruptedColor);
        return opens("</color>");
    }
    // A line break has nothing to close, so the list of closing tags stays unchanged.
    if (tag.rfind("<br", 0) == 0) {
        mCurrentText_LetterCount += length;
        return true;
    }
    return false;
}

// Works on its own copy. Bold, italic and closing tags are removed by exact match; opening colour
// and size tags are found by their beginning and cut by a fixed length, so the text must use just
// those forms. Line-break tags are kept. A tag cut off by the end of the text loses only what is
// left of it.
std::string cWindow_Dialogue::currentText_RemoveAllTags(std::string textIn) {
    for (std::string_view t : {"<b>", "</b>", "<i>", "</i>", "</size>", "</color>"})
        eraseAll(textIn, t);
    // A colour tag with its hash and eight digits is 17 characters, a size tag with two digits 9.
    for (const auto& [open, length] : {std::pair<std::string_view, size_t>{"<color=", 17}, {"<size=", 9}})
        for (size_t at = textIn.find(open); at != std::string::npos; at = textIn.find(open, at))
            textIn.erase(at, std::min(length, textIn.size() - at));
    return textIn;
}
