#pragma once

#include "app/api/cAppState.h"

class cWindow_MainMenu_GameSaveSlots;

// The main-menu scene's state: on entry it readies the menu (headers unread, backdrop, fade from black, the save-slot
// window on its press-start screen) and every frame steps the light, the glitch, the window, the message box, the
// saving sign and the fade, in that order.
class cAppState_MainMenu : public cAppState {
public:
    inline static cAppState_MainMenu* mInstance = nullptr;
    cWindow_MainMenu_GameSaveSlots* mWindowGameSaveSlots = nullptr;

    void onCreate() override;
    void onDestroy() override;
    void update() override;

    void init_StartAndLoadNowEverythingIsReady() override;
    void updateManual() override;

    void notify_EnterGame() { sceneChange_EnterGame(); }
    void sceneChange_EnterGame();

private:
    bool mTakenOver = false;
};
