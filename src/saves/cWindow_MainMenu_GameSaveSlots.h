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
    void updateManual2() override;
    cWindow_MainMenu_GameSaveSlots();
    ~cWindow_MainMenu_GameSaveSlots() override;
};
