#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/cPercChanger.h"
#include "platform/Math.h"
#include "ui/cWindow.h"

namespace pf {
class CanvasGroup;
class Image;
class Label;
class Object;
class Sprite;
class TrackEntry;
} // namespace pf
class cAction;
class cSpineHelper;

// One side's name bar of the dialogue box: the speaker's name fading in and out. A bar that moves to its side
// waits for the skeleton's event before it shows.
class cWindow_Dialogue_NameBar {
public:
    static constexpr int STATE_HIDING_OR_HIDDEN = 0;
    static constexpr int STATE_WAITINGFORSPINEEVENT = 3;
    // Alpha units a second.
    static constexpr float CURRENTNAME_FADESPEED_SHOW = 1.5f;
    static constexpr float CURRENTNAME_FADESPEED_HIDE = 7.5f;

    int mState = STATE_HIDING_OR_HIDDEN;
    pf::Label* mText = nullptr;
    cPercChanger mAlphaPercChanger{0, CURRENTNAME_FADESPEED_SHOW, 0};
    pf::CanvasGroup* mCanvasGroup = nullptr;

    // Nothing without a text: a layout may leave a bar out.
    void setActive(bool isActiveIn, bool forceSkipToEnd);
    void update(float deltaIn);
    void setState(int stateIn) { mState = stateIn; }
    bool canSetActiveFromSpineEvent() const { return mState == STATE_WAITINGFORSPINEEVENT; }
    // Fading in or shown.
    bool isShowing() const { return mText && mAlphaPercChanger.mTarget > 0; }
};

// The dialogue box at the bottom of the screen: the line typed out letter by letter, the speaker's name on the
// left or right name bar, up to six answers above it, an icon that invites the reader on, and a darkened backdrop.
// One box for the whole game, linked to the player who talks. Its movements are clips of its skeleton
// "spine_DialogueBox": it starts a line when the show clip reports "mainFinish_Show" and reports itself hidden on
// "mainFinish_Hide". A layout without that skeleton opens and closes at once.
class cWindow_Dialogue : public cWindow {
public:
    static constexpr int STATE_INACTIVE = 0;
    static constexpr int STATE_HIDDEN = 1;
    static constexpr int STATE_DOINGSHOWANIMATION = 2;
    static constexpr int STATE_SHOWING_PLAYINGTEXT = 3;
    static constexpr int STATE_SHOWING_FINISHEDPLAYINGTEXT = 4;
    static constexpr int STATE_WAITING = 5;
    static constexpr int STATE_DOINGHIDEANIMATION = 6;
    static constexpr int INPUTICONSTATE_NOTSET = 0;
    static constexpr int INPUTICONSTATE_SHOWING = 1;
    static constexpr int INPUTICONSTATE_HIDING = 2;

    static constexpr int SPINETRACK_MAIN = 0;
    static constexpr int SPINETRACK_INPUTICON = 1;
    static constexpr int SPINETRACK_CHARACTERGRAPHIC = 2;
    static constexpr int SPINETRACK_CHARACTERGRAPHIC_CHANGING = 3;
    static constexpr int SPINETRACK_NAMEBOX_ACTIVE = 4;
    static constexpr int SPINETRACK_NAMEBOX_POSITION = 5;
    static constexpr int SPINETRACK_CHOICES = 6;
    static constexpr const char* SPINEANIMNAME_MAIN_SHOW = "show";
    static constexpr const char* SPINEANIMNAME_MAIN_HIDE = "hide";
    static constexpr const char* SPINEANIMNAME_MAIN_FORCEHIDDEN = "forceHidden";
    static constexpr const char* SPINEEVENT_MAIN_FINISHSHOW = "mainFinish_Show";
    static constexpr const char* SPINEEVENT_MAIN_FINISHHIDE = "mainFinish_Hide";
    static constexpr const char* SPINEEVENT_NAMEBAR_SHOWL = "nameBar_ShowL";
    static constexpr const char* SPINEEVENT_NAMEBAR_SHOWR = "nameBar_ShowR";
    static constexpr const char* SPINEEVENT_NAMEBAR_HIDEL = "nameBar_HideL";
    static constexpr const char* SPINEEVENT_NAMEBAR_HIDER = "nameBar_HideR";

    static constexpr const char* SKELETON_PATH = "Skeletons/dialogueBox";
    static constexpr float SKELETON_UNITSTOCANVAS = 48.0f;
    static constexpr const char* SLOT_CHARACTERGRAPHIC = "charactercircle";
    // The player's own name as the right-hand name bar would carry it, and what the bar shows in its place:
    // the scripts call the hero by a working name, the bar by the name the game gives them.
    static constexpr const char* PLAYERNAME_FIXED = "hero";
    static constexpr const char* PLAYERNAME_DISPLAY = "You";
    static constexpr const char* CHILD_SKELETON = "spine_DialogueBox";
    static constexpr const char* CHILD_BACKDROP = "backgroundBlur";
    static constexpr const char* CHILD_TEXT = "textParent/text";
    static constexpr const char* CHILD_NAME_LEFT = "textParent_SpeakerName/text";
    static constexpr const char* CHILD_NAME_RIGHT = "textParent_SpeakerName/textR";
    static constexpr const char* CHILD_CHOICES = "textParent_Choices";
    static constexpr const char* CHILD_PORTRAIT = "portrait";
    // Portraits by variation: 0 plain, 1 sad, 2 thinking.
    static constexpr int PORTRAIT_VARIATIONS = 3;

    inline static cWindow_Dialogue* mSpecificClassInstance = nullptr;
    int mCurrentState = STATE_INACTIVE;
    int mInputIconState = INPUTICONSTATE_NOTSET;
    // The line with its tags replaced; its letters as the renderer counts them (tags excluded); letters shown
    // so far and the progress towards the next one.
    std::string mCurrentText;
    int mCurrenText_ParsedLength = 0;
    int mCurrentText_LetterCount = 0;
    float mCurrentText_AlphaVal = 0.0f;
    // For the tag utilities only: the closing tags still open at the reveal position, and the colour in force there.
    std::string mCurrentText_ExtraTags;
    pf::Color32 mCurrentText_InteruptedColor{255, 255, 255, 255};
    // Tag utilities of a letter-by-letter reveal that steps over tags itself (the renderer skips them here, so this
    // game never needs them): at a tag's "<" the letter count steps over the whole tag, keeping the closing tags
    // still open and the colour in force; false where no known tag starts.
    bool currentText_IsLetterIndexAtStartOfATag_AdjustIfSo();
    // The line without its bold, italic, size and colour tags.
    static std::string currentText_RemoveAllTags(std::string textIn);
    std::string mCurrentName;
    // A side asked for while no line shows, taken when the next line starts.
    bool mQueuedLeft = false;
    bool mQueuedRight = false;
    int mSlot_CharacterGraphic = -1;
    pf::Label* mTextDialogue = nullptr;
    cWindow_Dialogue_NameBar mNameBarL;
    cWindow_Dialogue_NameBar mNameBarR;
    pf::Image* mBackgroundBlur = nullptr;
    // White, its alpha following the changer; it tints the backdrop's own colour.
    pf::Color32 mBackgroundBlur_Color{255, 255, 255, 0};
    cPercChanger mBackgroundBlur_PercChanger{0, 1, 0};
    std::unique_ptr<cSpineHelper> mSpineHelper_DialogueBox;
    // Set on every opening: closing the box then makes its player's finder collect what stands near anew.
    bool mInteraction_ReEnableOnDeactivate = false;
    std::shared_ptr<cAction> mAction_OnHideComplete;
    int mSkin_Current = 0;
    std::string mSkin_SpeakerSkin_SpeakerNameRequested;
    bool isNarrating = false;

    bool mIsSetUp = false;
    pf::Object* mChoicesParent = nullptr;
    pf::CanvasGroup* mCanvasGroup = nullptr;
    pf::Color32 mBackgroundBlur_TemplateColor{0, 0, 0, 0};
    pf::Object* mPortraitObject = nullptr;
    pf::Image* mPortraitImage = nullptr;
    std::vector<cGUIButton*> mChoiceButtons;

    cWindow_Dialogue();
    ~cWindow_Dialogue() override;
    static cWindow_Dialogue* createInScene();
    static cWindow_Dialogue* buildLayout(pf::Object* parentIn);

    // True when the box exists, is open and is set up.
    static bool isActive();
    // Shows the line (tags replaced); false while the box first has to open.
    bool request_Dialogue(std::string& textIn);
    // The prompt of a question: opens the box only when it is hidden or hiding, else plays at once.
    void request_Dialogue_NoAnswer(std::string textIn);
    // Hides the box and runs the action (for its linked player) once hidden; at once when already hidden.
    void request_Hide(std::shared_ptr<cAction> onHiddenIn);
    // Hidden at once, the action run at once.
    void request_ForceHide(std::shared_ptr<cAction> onHiddenIn);
    bool isDialogueBoxVisible(bool includeHiding) const;
    bool isDialogueBoxFULLYVisible() const {
        return mCurrentState == STATE_SHOWING_PLAYINGTEXT || mCurrentState == STATE_SHOWING_FINISHEDPLAYINGTEXT;
    }
    void choices_SetActive(bool onIn, int countIn, bool skipToEndIn);
    // With GUI_DIALOGUEBOX_USERCHARACTERPORTRAITS the character of that name shows its portrait for the
    // variation; a name no character has, or a portrait the atlas lacks, shows none.
    void currentName_Set(const std::string& nameIn, bool leftIn, const std::string& variationIn);
    // The GUI atlas's name of a character row's portrait: "dialoguePortrait_<row>_<variation>".
    static std::string portrait_SpriteName(int characterIndexIn, int variationIn);
    // The portrait on show, or none.
    pf::Sprite* portrait_Current() const;
    void currentName_SetLeft();
    void currentName_SetRight();
    void currentName_SetActive(bool valueIn, bool forceSkipToEnd);
    bool skin_Request_Narrate_ReturnFalseIfNeedToWait();
    bool skin_Request_SpeakerSkin_ReturnFalseIfNeedToWait();
    void skin_ChangeNow(int skinIndexIn, bool playDialogueMgr);
    // The line again from its first letter (a question once its answers are up).
    void text_RestartReveal() { currentText_StartPlaying(); }
    // Completes the letter reveal, else continues the dialogue when no choice is shown.
    void input_ProcessClick();
    // The per-frame step the game state calls after the dialogue manager.
    void updateManual2() override;
    void fullyInit() override;
    void onCreate() override;
    void onActivated() override { mInteraction_ReEnableOnDeactivate = true; }
    void onDeactivated() override;
    bool button_HandleClick(cGUIButton* bIn, cClickInfo* clickInfoIn) override;
    // The highest-numbered shown answer: the runner fills the slots from the top down, so this is the first
    // answer. None while no answer is shown.
    cGUIButton* joypad_GetDefaultButtonFromJoypadComeIntoScope(bool, bool) override;
    // Up and down walk the answers and wrap around the shown ones.
    void joypad_SetupMapping();

    // The skeleton's events: the box's protocol with its clips.
    void anim_HandleEvent(pf::TrackEntry* entryIn, const std::string& eventNameIn);
    // The reveal's step for one frame of the given length, in state 3 only.
    void currentText_Update(float deltaIn);
    void currentText_ForceToEnd();
    void currentText_StartPlaying();

private:
    void setState(int stateIn) { mCurrentState = stateIn; }
    void currentText_Set(std::string& textIn);
    void currentText_Hide();
    void animation_Show();
    void animation_Hide();
    void animation_ForceHidden();
    void animation_SetAsTalking(bool talkingIn);
    void animation_HideInputIcon();
    bool skin_Request_ReturnFalseIfNeedToWait(int skinIndexIn);
    void skin_Set(int skinIndexIn);
    // Plays a clip of the box's skeleton; the clip's length, 0 when nothing started.
    float anim_Play(const char* nameIn, int trackIn, bool loopIn, bool forceSkipToEnd, float mixMultIn,
                    bool dontPlayIfLastPlayedWasThis, bool dontPlayIfAlreadyPlaying = true);
    bool anim_Has(const char* nameIn) const;
    void backdrop_Apply();
    void action_Run(const std::shared_ptr<cAction>& actionIn);
    void portrait_Sync(const std::string& nameIn, const std::string& variationIn);
};
