#pragma once

#include "ui/cWindow.h"
#include <array>

class cEntity;
class cGameSaveData;
class cGUIModule_PlayerCreation;
class cJoypadDevice;

// The main menu's save-slot window: press start, slot list, creation, loading, deleting.
class cWindow_MainMenu_GameSaveSlots : public cWindow {
public:
    inline static cWindow_MainMenu_GameSaveSlots* mSpecificClassInstance = nullptr;
    static constexpr int STATE_PRESSSTART = 1;
    static constexpr int STATE_CHOOSESAVE = 10;
    // LATER(menus): the fade into the game; until the window's states are built, setting it enters nothing.
    static constexpr int STATE_FADINGOUT_TO_ENTER_GAME = 21;
    // How many more times the review reminder may show; kept in the settings file.
    inline static int mReviewBeg_TimesLeftToShow = 4;

    int mCurrentState = 0;
    // Frames spent in the current state; join requests are ignored in a state's first frame.
    int mFramesInState = 0;
    std::array<cGUIButton*, 4> mButton_GaveSaveSlot{};
    cGUIModule_PlayerCreation* mPlayerCreationModule = nullptr;

    void state_Set(int stateIn);
    void sync_GameSaveToGUIButton(cGUIButton* bIn, cEntity* e, cGameSaveData* saveIn);
    void joypad_NotifyMainPlayerJoined(cPlayer* p, cJoypadDevice* jd);
    void joypad_RequestJoin(cJoypadDevice* jd);
    void currentGame_Delete(bool createNewImmediatelyAfter);
    // LATER(saves): the slot list proper comes with the main menu; until then Enter chooses slot 0 here.
    // Makes the slot current and loads it when it holds a valid game, else creates a new game in it; the
    // step machine does the work and the window enters the game once it completes. A damaged slot is left
    // alone (never overwritten) and a finished permanent-death game is not loaded.
    void currentGame_Set(int slotIn);
    // The last currentGame_Set ended without entering the game (a failed load or creation, a damaged slot);
    // the next Enter may try again.
    bool mCurrentGame_HasFailed = false;
    bool mCurrentGame_Pending = false;
    void updateManual2() override;
    // The window in the GUI root of the main-menu scene (no layout of its own yet).
    static cWindow_MainMenu_GameSaveSlots* createInScene();
    cWindow_MainMenu_GameSaveSlots();
    ~cWindow_MainMenu_GameSaveSlots() override;
};
