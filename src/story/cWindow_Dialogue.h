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
    static constexpr int STATE_SHOWANIM = 2;
    static constexpr int STATE_TEXTPLAYING = 3;
    static constexpr int STATE_TEXTFINISHED = 4;
    static constexpr int STATE_WAITING = 5;
    static constexpr int STATE_HIDEANIM = 6;
    static constexpr float SHOW_SECONDS = 0.2f;
    static constexpr float HIDE_SECONDS = 0.2f;
    static constexpr float LETTERS_PER_SECOND = 60.0f;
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
    bool mIsNarrationMode = false;
    // The line with its tags replaced, and how many of its visible letters show.
    std::string mText_Full;
    size_t mText_VisibleTotal = 0;
    float mText_Visible = 0.0f;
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
        return mCurrentState == STATE_TEXTPLAYING || mCurrentState == STATE_TEXTFINISHED;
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
    void onDeactivated() override { state_Set(STATE_INACTIVE); }
    bool button_HandleClick(cGUIButton* bIn, cClickInfo* clickInfoIn) override;
    // The highest-numbered shown answer: the runner fills the slots from the top down, so this is the first
    // answer. None while no answer is shown.
    cGUIButton* joypad_GetDefaultButtonFromJoypadComeIntoScope(bool, bool) override;
    // Up and down walk the answers and wrap around the shown ones.
    void joypad_SetupMapping();

private:
    void state_Set(int stateIn);
    void text_Sync();
    void portrait_Sync(const std::string& nameIn, const std::string& variationIn);
};
