#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "core/cPercChanger.h"
#include "menus/cGUIModule_ModeButton.h"

class cClickInfo;
class cEntity;
class cGUIButton;
class cPlayer;
class cPlayerData;
class cSpineHelper;
class cWindow;
namespace pf {
class CanvasGroup;
class Image;
class Label;
class Object;
class TrackEntry;
} // namespace pf

// The character creation panel: the candidate name, skin colour, hair type and colour, voice and game modes that
// the main menu's new game and the appearance editor offer, how they reach a character, and the panel's buttons
// with a dressed preview. Its buttons live in the owning window, which offers it every click first.
class cGUIModule_PlayerCreation {
public:
    static constexpr const char* OBJECT_NAME = "PlayerCreation";
    static constexpr float MAINALPHA_SPEED = 4.0f;
    // The confirm button's alpha while the name is not valid.
    static constexpr float SUBMIT_ALPHA_INVALIDNAME = 0.5f;

    // Set by the first fullyInit: a panel makes its buttons once, whichever of them its layout lacks.
    bool mHasBeenInit = false;
    // The owning window; its seat receives the invalid-name message.
    cWindow* mParentWindow = nullptr;
    cPlayer* mLinkedPlayer = nullptr;
    std::string mPlayer_Name;
    int mPlayer_SkinColorIndex = 0;
    int mPlayer_HairType = 0;
    int mPlayer_HairColorIndex = 0;
    int mPlayer_Voice = 0;

    cGUIModule_ModeButton mModeButton_HardMode;
    cGUIModule_ModeButton mModeButton_PermaDeath;
    cGUIModule_ModeButton mModeButton_SpeedRun;
    cGUIModule_ModeButton mModeButton_RogueLike;

    cGUIButton* mButton_Name = nullptr;
    cGUIButton* mButton_HairType = nullptr;
    cGUIButton* mButton_HairColor = nullptr;
    cGUIButton* mButton_Voice = nullptr;
    cGUIButton* mButton_SkinColor = nullptr;
    // The colour swatches beside the colour buttons: they show the chosen colours and step them like the buttons.
    pf::Image* mImage_ColorValue_Hair = nullptr;
    pf::Image* mImage_ColorValue_Skin = nullptr;
    cGUIButton* mButton_HairColor_ALT = nullptr;
    cGUIButton* mButton_SkinColor_ALT = nullptr;
    // The owning window's button that submits the panel (set by setAboutToUse).
    cGUIButton* mButton_LinkedSubmitButton = nullptr;

    // The panel's layout object, its fading group and its preview; all optional.
    pf::Object* mGameObject = nullptr;
    pf::CanvasGroup* mCanvasGroup_MainAlpha = nullptr;
    std::unique_ptr<cSpineHelper> mSpineHelper_Entity;
    bool mIsActive = false;
    // The owning window's confirm button is dimmed while the name is not valid.
    bool mAutoGreyOutSubmitButton = true;
    // The main menu's panel shapes a new game: it offers the game modes, refuses a name another save's character
    // has and sends a typed name to the main menu; the appearance editor's panel does none of these.
    bool mIsMainMenu = true;
    cPercChanger mPercChanger_MainAlpha{0.0f, MAINALPHA_SPEED, 0.0f};

    cGUIModule_PlayerCreation();
    ~cGUIModule_PlayerCreation();

    // The panel's layout under a window: its buttons, their labels and the preview.
    static pf::Object* buildInto(pf::Object* parentIn);
    // Makes the panel's buttons in the window from the layout object (none: the panel has no buttons).
    void fullyInit(cWindow* windowIn, pf::Object* layoutIn);
    void setActive(bool valIn, bool immediately);
    // A hidden panel's buttons stay in the window: they neither take clicks nor the joypad cursor.
    static void setActive_ButtonGUINav(cGUIButton* bIn, bool valIn);
    // The preview's skeleton events: the panel has none to answer.
    static void anim_HandleEvent(pf::TrackEntry*, const std::string&) {}
    void updateManual();
    void updateManualWithDelta(float dt);
    // True when the click was on one of the panel's buttons (name entry, looks, voice, mode toggles).
    bool button_HandleClick(cGUIButton* bIn, cClickInfo* clickInfoIn);
    void setAboutToUse(cGUIButton* submitButtonIn);

    // The name typed in the message box's text prompt; syncNow refreshes the panel.
    void setPlayerName(const std::string& nameIn, bool syncNow);
    // Takes the values from an entity's player data (none: keeps them), cleans the name, shows the values, dresses
    // the preview and greys the submit button while the name is invalid.
    void sync(const cEntity* e);
    // The name empty, modes off and new random looks.
    void reset();
    // The name test on the panel's own name; the main menu's panel also refuses the name of a loaded save.
    bool verify_CurrentValues(std::string& errorOut);
    // Cleans the name in place (14 letters or spaces at most, no spaces at the ends, so no text-tag character
    // survives); false with the reason when it is then empty or shorter than 2.
    static bool verify_PlayerName(std::string& nameInOut, std::string& errorOut);
    // True when a loaded save's character already has the name (letter case aside).
    static bool nameUsedByLoadedSave(const std::string& nameIn);
    // With dontCopyNameIfInvalid the name is tested and copied only when valid, an invalid one told to the owning
    // window's seat when asked; otherwise it is copied unchanged. The looks and voice are copied in every case.
    void copyCreationValuesOverToEntity(cEntity* e, bool dontCopyNameIfInvalid, bool showErrorStringIfInvalidName);
    // Random looks and voice, in the panel's draw order; the name is left alone.
    static void setupEntityAsRandom(cPlayerData* p);
    // A value button's label: the caption and the value's description when the list names it, else value + 1 of
    // the count.
    static void sync_ButtonLabel(cGUIButton* bIn, const char* captionIn, int valueIn, int countIn,
                                 const std::string* descriptionsIn = nullptr, int descriptionCountIn = 0);
    // Adds amountIn and wraps within 0 .. countIn - 1.
    void button_IncrementValue(int amountIn, int& valueInOut, int countIn, bool syncNow);

private:
    // The four modes with their layout rows, in the panel's order: hard mode, permanent death, speed run, roguelike.
    std::array<std::pair<cGUIModule_ModeButton*, const char*>, 4> modeRows();
    cPlayer* errorSeat() const;
    // The panel's group and its preview follow the opacity.
    void syncMainAlpha();
    void syncLabels();
    // The name test this panel applies: verify_PlayerName, and in the main menu the loaded saves' names.
    bool verifyName(std::string& nameInOut, std::string& errorOut) const;
    // The modes are the main menu's alone: elsewhere their rows are hidden and take no click.
    bool modesOffered() const;
};
