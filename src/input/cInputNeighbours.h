#pragma once

#include <string>

#include "platform/Math.h"

class cClickInfo;
class cEntity;
class cInputManager;
class cJoypadDevice;
class cPlayer;
class cTouch;
class cWindow;
namespace pf {
class Sprite;
}

// What the input flow asks of and hands to the other subsystems (windows, dialogue, the rule hub,
// saves, the minigames), gathered in one place so the flow reads as its own steps. Each call goes
// to the owning subsystem's real operation; where that subsystem has not arrived yet, the answer is
// the one an empty game gives (nothing open, nothing running).
class cInputNeighbours {
public:
    cInputNeighbours() = delete;

    // ---- Application state and timers ----
    static bool isInSplash();
    static bool isInMainMenu();
    static bool isInGame();
    static bool isReturnToMainMenuRequested();
    static bool isPausedOverall();
    static bool isPaused_ExceptDialogue();
    static bool isChangingMapOrStage();
    static bool isFadingToBlack();

    // ---- Screen, camera, resources ----
    static pf::Vec2 screenToWorld(pf::Vec2 screenPixels);
    static pf::Sprite* loadSprite(const std::string& path);

    // ---- Message box and other blocking windows ----
    static bool messageBox_IsOpen();
    static cPlayer* messageBox_Player();
    static bool messageBox_IsWaiting();
    static bool superMessage_IsShowingWaiting();
    // The message box belongs to p and its on-screen keyboard is active.
    static bool messageBox_IsStringInputFor(cPlayer* p);
    static void messageBox_OK();
    static bool messageBox_TakeClick(cClickInfo* click);
    // Typing into the on-screen keyboard of the message box.
    static void keyboard_InsertString(const std::string& s);
    static void keyboard_Backspace();
    static void keyboard_Delete();
    static void keyboard_MoveCursor(int delta);
    static void keyboard_ToggleCase();
    static bool keyboard_IsJoypadCursorOnNo(cInputManager* im);

    // ---- Windows of a seat ----
    static bool criticalWindowsOpen();
    static bool nonCriticalWindowsOpen();
    static bool seat_CanMoveFromOpenWindows(cPlayer* p);
    static bool seat_HasWindowCollection(cPlayer* p);
    static bool seat_IsInventoryOpen(cPlayer* p);
    static void seat_CloseAllPlayerMenuWindows(cPlayer* p);
    static void seat_OpenPlayerMenuOrEquipment(cPlayer* p);
    static bool seat_IsDragging(cPlayer* p);
    static void seat_DragUpdate(cPlayer* p);
    // A touch that ends drops whatever drag it started.
    static void seat_ProcessDrop(cPlayer* p, cTouch* t, pf::Vec2 at);
    // Tells the seat's window set (hotbar layout) which input method it is used with.
    static void seat_SetupWindowsForMethod(cPlayer* p, int method);
    static bool fullmap_IsOpen();
    static int fullmap_Context();
    static bool fullmap_TakeClick(cClickInfo* click);
    static void fullmap_Close();
    static void fullmap_OpenNormal(cPlayer* p);
    static void options_Open(cPlayer* p);
    static bool respawnChooser_IsOpen();
    static bool respawnChooser_IsOpenFor(cPlayer* p);
    static void smartBox_UpdateWindows();

    // ---- Dialogue ----
    static bool dialogue_IsActiveFor(cPlayer* p);
    static bool dialogue_IsActive();
    static bool dialogue_IsChoiceWaiting();
    static void dialogue_ProcessClick();

    // ---- Game actions ----
    static bool isCardGameActive();
    static void hotbar_Use(cEntity* e, int slot);
    static void quickSave_Request();
    static void mount_Exit(cEntity* e);
    static bool interaction_HasCandidate(cPlayer* p);
    static void interaction_Process(cPlayer* p, bool alternative);
    static void interaction_Toggle(cPlayer* p);
    static void companion_Toggle(cPlayer* p);
    static bool fishing_ShouldUpdateCombat(cEntity* e);
    static void fishing_InputUpdate(cEntity* e, cInputManager* im);
    static bool isRuleEntityCanJump();
    static bool isRuleEntityCanRoll();
    static bool anyPlayerEntityFollowingAWaypoint();

    // ---- Main menu and platform object ----
    static bool saveSlots_Exists();
    static void saveSlots_JoypadRequestJoin(cJoypadDevice* jp);
    static void saveSlots_JoypadNotifyMainPlayerJoined(cPlayer* p, cJoypadDevice* jp);
    static void platform_SetIgnoreJoinRequestIndex(int index);
    static void platform_SetJoypadKeySprites(cJoypadDevice* jp);
    static void platform_CleanUpJoypadStoppedBeingUsed(cJoypadDevice* jp);
};
