#include "saves/cWindow_MainMenu_GameSaveSlots.h"

#include "platform/Log.h"

cWindow_MainMenu_GameSaveSlots::cWindow_MainMenu_GameSaveSlots() {
    mWindowType = WINDOWTYPE_CRITICAL;
    mSpecificClassInstance = this;
}

cWindow_MainMenu_GameSaveSlots::~cWindow_MainMenu_GameSaveSlots() {
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
}

void cWindow_MainMenu_GameSaveSlots::state_Set(int stateIn) {
    mCurrentState = stateIn;
    mFramesInState = 0;
    setActive(true, true);
}

// LATER(saves): save-slot buttons
void cWindow_MainMenu_GameSaveSlots::sync_GameSaveToGUIButton(cGUIButton*, cEntity*, cGameSaveData*) {}

void cWindow_MainMenu_GameSaveSlots::joypad_NotifyMainPlayerJoined(cPlayer* p, cJoypadDevice*) {
    if (mFramesInState == 0) return;
    mLinkedPlayer = p;
}

void cWindow_MainMenu_GameSaveSlots::joypad_RequestJoin(cJoypadDevice*) {
    pf::logWarning("cWindow_MainMenu_GameSaveSlots::joypad_RequestJoin");
}

// LATER(saves): deleting a save slot
// Deleting steps through the asynchronous machine with the save file writer; nothing is deleted yet.
void cWindow_MainMenu_GameSaveSlots::currentGame_Delete(bool) {}

void cWindow_MainMenu_GameSaveSlots::updateManual2() {
    mFramesInState++;
}
