#pragma once

#include <functional>
#include <string>

#include "ui/cWindow.h"

namespace pf {
class Animator;
class CanvasGroup;
class Image;
class Label;
class Object;
class Sprite;
} // namespace pf

// The dialogue box at the bottom of the screen: the line typed out letter by letter, the speaker's name on the
// left or right name bar, and up to six choice buttons above it. One box for the whole game, linked to the
// player who talks. States: 0 inactive, 1 hidden, 2 opening, 3 text playing, 4 text finished, 5 waiting,
// 6 closing.
class cWindow_Dialogue : public cWindow {
public:
    static constexpr int STATE_INACTIVE = 0;
    static constexpr int STATE_HIDDEN = 1;
    static constexpr int STATE_DOINGSHOWANIMATION = 2;
    static constexpr int STATE_SHOWING_PLAYINGTEXT = 3;
    static constexpr int STATE_SHOWING_FINISHEDPLAYINGTEXT = 4;
    static constexpr int STATE_WAITING = 5;
    static constexpr int STATE_DOINGHIDEANIMATION = 6;
    static constexpr float SHOW_SECONDS = 0.2f;
    static constexpr float HIDE_SECONDS = 0.2f;
    // The player's own name as the right-hand name bar would carry it, and what the bar shows in its place:
    // the scripts call the hero by a working name, the bar by the name the game gives them.
    static constexpr const char* PLAYERNAME_FIXED = "hero";
    static constexpr const char* PLAYERNAME_DISPLAY = "You";
    static constexpr const char* CHILD_TEXT = "panel/text";
    static constexpr const char* CHILD_NAMEBAR_LEFT = "namebarLeft";
    static constexpr const char* CHILD_NAMEBAR_RIGHT = "namebarRight";
    static constexpr const char* CHILD_CHOICES = "choices";
    static constexpr const char* CHILD_PORTRAIT = "portrait";
    // Portraits by variation: 0 plain, 1 sad, 2 thinking.
    static constexpr int PORTRAIT_VARIATIONS = 3;

    inline static cWindow_Dialogue* mSpecificClassInstance = nullptr;
    int mCurrentState = STATE_INACTIVE;
    int mSkinIndex = 0;
    bool mIsSetUp = false;
    bool isNarrating = false;
    // Set on every opening: closing the box then makes its player's finder collect what stands near anew.
    bool mInteraction_ReEnableOnDeactivate = false;
    // The line with its tags replaced; its letters as the renderer counts them (tags excluded); letters shown
    // so far and the progress towards the next one.
    std::string mCurrentText;
    int mCurrenText_ParsedLength = 0;
    int mCurrentText_LetterCount = 0;
    float mCurrentText_AlphaVal = 0.0f;
    float mState_Time = 0.0f;
    std::string mCurrentName;
    bool mCurrentName_IsLeft = true;
    std::function<void()> mOnHidden;
    pf::Label* mTextLabel = nullptr;
    pf::Label* mNameLeft = nullptr;
    pf::Label* mNameRight = nullptr;
    pf::Object* mNamebarLeft = nullptr;
    pf::Object* mNamebarRight = nullptr;
    pf::Object* mChoicePanel = nullptr;
    pf::Animator* mChoiceAnimator = nullptr;
    pf::CanvasGroup* mCanvasGroup = nullptr;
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
    void request_Dialogue_NoAnswer(std::string textIn) { request_Dialogue(textIn); }
    // Hides the box and runs the action once hidden; at once when already hidden.
    void request_Hide(std::function<void()> onHiddenIn);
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
    void currentName_SetLeft() { currentName_Set(mCurrentName, true, ""); }
    void currentName_SetRight() { currentName_Set(mCurrentName, false, ""); }
    bool skin_Request_Narrate_ReturnFalseIfNeedToWait();
    bool skin_Request_SpeakerSkin_ReturnFalseIfNeedToWait();
    // The line again from its first letter (a question once its answers are up).
    void text_RestartReveal();
    // Completes the letter reveal, else continues the dialogue when no choice is shown.
    void input_ProcessClick();
    void skin_ChangeNow(int skinIndexIn, bool playDialogueMgr);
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

    // The reveal's step for one frame of the given length, in state 3 only.
    void currentText_Update(float deltaIn);
    void currentText_ForceToEnd();

private:
    void state_Set(int stateIn);
    void currentText_Set(std::string& textIn);
    void text_Sync();
    void portrait_Sync(const std::string& nameIn, const std::string& variationIn);
};
