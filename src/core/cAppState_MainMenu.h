#pragma once

#include "core/cAppState.h"

class cWindow_MainMenu_GameSaveSlots;
namespace pf {
class Object;
}

// LATER(saves): save-slot window replaces the stand-in entry
// The main-menu scene's state. Until the save-slot window arrives it shows a stand-in entry: a labelled
// button that Return, the south pad button or a click on it presses, leading into the game scene.
class cAppState_MainMenu : public cAppState {
public:
    inline static cAppState_MainMenu* mInstance = nullptr;
    cWindow_MainMenu_GameSaveSlots* mWindowGameSaveSlots = nullptr;
    // The stand-in entry button (its object has a sprite and a label).
    pf::Object* mStandInEnterButton = nullptr;

    void onCreate() override;
    void onDestroy() override;
    void update() override;

    void init_StartAndLoadNowEverythingIsReady() override;
    void updateManual() override;

    void notify_EnterGame() { sceneChange_EnterGame(); }
    void sceneChange_EnterGame();
    // Whether this frame's input presses the stand-in entry.
    bool standIn_EnterPressed() const;

private:
    bool mTakenOver = false;
    bool mEnterRequested = false;
};
