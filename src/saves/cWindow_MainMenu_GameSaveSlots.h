#pragma once

#include <array>
#include <memory>
#include <string>

#include "ui/cWindow.h"

class cEntity;
class cGameSaveData;
class cGUIButton_GameSaveSlot;
class cGUIModule_GOGGalaxy;
class cGUIModule_GooglePlayGames;
class cGUIModule_PlayerCreation;
class cGUIModule_XboxOneProfilePicker;
class cJoypadDevice;
class cSpineHelper;
namespace pf {
class Label;
class Object;
} // namespace pf

// The main menu's one window: press start, the four save slots, character creation, loading, deleting and
// entering the game behind a fade. A frame-stepped state machine: a state set during an update does its
// first-frame work in the next update; the long steps run in the step machine, which the window polls.
class cWindow_MainMenu_GameSaveSlots : public cWindow {
public:
    static constexpr int STATE_UNINITIALISED = 0;
    static constexpr int STATE_PRESS_START = 1;
    static constexpr int STATE_PRESSED_START_WAITINGFORLOADGAMEHEADERS = 2;
    static constexpr int STATE_CHOOSE_GAME_SAVE = 10;
    static constexpr int STATE_CHOSENGAME_WAITINGFORLOAD = 11;
    static constexpr int STATE_CHOSENGAME_WAITINGFORCREATENEW = 12;
    static constexpr int STATE_PLAYERCREATION = 15;
    static constexpr int STATE_ENTER_GAME = 20;
    static constexpr int STATE_FADINGOUT_TO_ENTER_GAME = 21;
    static constexpr int STATE_DELETE_GAME_WAITING = 30;
    static constexpr int STATE_DELETE_GAME_WAITING_CREATENEWAFTER = 31;
    static constexpr float BACKBUTTON_OFFSETX = 22;
    static constexpr float PRESSSTART_DELAY = 0.3f;
    static constexpr const char* APP_VERSION = "1.71";
    static constexpr const char* OBJECT_NAME = "Window_MainMenu_GameSaveSlots";
    static constexpr const char* TITLE_OBJECT_NAME = "title";
    static constexpr float SOUND_PRESSSTART_VOLUME = 0.4f;
    static constexpr float SOUND_ENTERGAME_VOLUME = 1.0f;

    inline static cWindow_MainMenu_GameSaveSlots* mSpecificClassInstance = nullptr;
    // The page that helps with the PC store's remote play; its button is never shown in this version.
    inline static std::string URL_STEAMREMOTEPLAYHELP = "https://steamcommunity.com/";
    // How many more times the rating request may show; kept in the settings file.
    inline static int mReviewBeg_TimesLeftToShow = 4;
    inline static bool mReviewBeg_HasShownDuringThisSession = false;

    int mCurrentState = STATE_UNINITIALISED;
    bool mState_HasJustBeenSet = false;
    bool mState_IsFirstFrameSinceSet = false;
    pf::Vec2 mButton_GameSaveSlotCentre_LocalPos;
    std::array<cGUIButton_GameSaveSlot*, 4> mButton_GaveSaveSlot{};
    cGUIButton* mButton_Options = nullptr;
    cGUIButton* mButton_Back = nullptr;
    cGUIButton* mButton_EnterGame = nullptr;
    cGUIButton* mButton_DeleteSave = nullptr;
    cGUIButton* mButton_ExitApplication = nullptr;
    cGUIButton* mButton_SteamRemotePlayHelp = nullptr;
    pf::Label* mText_AppVersion = nullptr;
    pf::Label* mText_DebugString = nullptr;
    std::unique_ptr<cSpineHelper> mSpineHelper_Title;
    bool mIsFirstTimeShowingPressStart = true;
    float mPressStart_DelayBeforeAcceptingNew = 0;
    // The panel of the scene (owned by the window, laid out under it).
    cGUIModule_PlayerCreation* mPlayerCreationModule = nullptr;
    cGUIModule_XboxOneProfilePicker* mXboxOneProfilePicker = nullptr;
    cGUIModule_GooglePlayGames* mGooglePlayGamesWidget_ = nullptr;
    cGUIModule_GOGGalaxy* mGoGWidget = nullptr;

    cWindow_MainMenu_GameSaveSlots();
    ~cWindow_MainMenu_GameSaveSlots() override;

    // The window with its whole layout in the scene's window layer: every child the window looks up by name,
    // the creation panel, the three widgets and the title.
    static cWindow_MainMenu_GameSaveSlots* createInScene();
    static pf::Object* buildTemplate(pf::Object* parentIn);
    // The first child the window needs that the layout lacks, or empty when none is missing.
    static std::string findMissingChild(const pf::Object* windowIn);

    void onCreate() override;
    void fullyInit() override;
    void onActivated() override { fullyInit(); }
    void onDeactivated() override {}
    bool button_HandleClick(cGUIButton* bIn, cClickInfo* clickInfoIn) override;
    void button_HandleNewHoverFromJoypad(cGUIButton* bIn, pf::Vec2 posIn) override;
    void button_HandleCancelOrBackRequest(cClickInfo* clickInfoIn) override;
    cGUIButton* joypad_GetDefaultButtonFromJoypadComeIntoScope(bool, bool) override;
    void updateManual2() override;

    void state_Set(int stateIn);
    void currentGame_Set(int slotIn);
    void currentGame_Load();
    void currentGame_CreateAsNew(bool overridePlayerCreationCheck_JustCreatedChar);
    void currentGame_Delete(bool createNewImmediatelyAfter);
    void sync_GameSaveToGUIButton(cGUIButton_GameSaveSlot* bIn, cEntity* e, cGameSaveData* saveIn);
    void joypad_RequestJoin(cJoypadDevice* jd);
    void joypad_NotifyMainPlayerJoined(cPlayer* p, cJoypadDevice* jd);
    cGUIButton_GameSaveSlot* joypad_GetLastSelectedGameSaveButton();
    static void reviewBeg_Request();
    static bool isOnPressStart_AndReadyToRecieveClicks();
    static bool isBeyondPressStart_AndCurrentlyRequireAnInputMethod();
    static bool isBeyondPressStart();
    void animation_SetSaveGameCursor_At(int slotIn);
    void animation_SetSaveGameCursor_Hidden();
    void setAllButtons_AlphaChanger(float targetIn, float speedMultIn);
    void sync_XboxOneWidget() {}

    // The whole rating-request state back to a fresh run (tests).
    static void resetAllForTest();

private:
    std::unique_ptr<cGUIModule_PlayerCreation> mPlayerCreationModule_Owned;
    void state_FirstFrame();
    void state_EveryFrame();
    void widgets_HideAll();
    void buildNavigation();
    void linkMainPlayer();
    void titlePlay(const char* animIn, bool loopIn);
    void joypadCursorTo(cGUIButton* bIn);
    cGUIButton_GameSaveSlot* slotButtonOfCurrentSave();
};
