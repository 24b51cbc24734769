/*
 * Answers the input flow's questions about the rest of the game and passes its requests on. Some
 * calls read a static flag or forward to cUtil, cGUIManager, cGameChanger or a seat's window set;
 * the others give a fixed answer, do nothing or write a log line. The class holds no state, so an
 * answer is as fresh as the flag behind it and the calls need no set order. The fixed answers have
 * to agree with each other: a box reported as closed takes no click and has no owner.
 */
#include "input/cInputNeighbours.h"

#include "core/cGameSettings.h"
#include "core/cGameTimer.h"
#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "rules/cGameChanger.h"
#include "ui/cClickInfo.h"
#include "ui/cGUIManager.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/cWindow.h"

#include "core/cCore.h"

// ---- Application state and timers ------------------------------------------------------------------------

bool cInputNeighbours::isInSplash() {
    return cCore::mAppState_QuickBool_IsInSplash;
}

bool cInputNeighbours::isInMainMenu() {
    return cCore::mAppState_QuickBool_IsInMainMenu;
}

bool cInputNeighbours::isInGame() {
    return cCore::mAppState_QuickBool_IsInGame;
}

bool cInputNeighbours::isReturnToMainMenuRequested() {
    // Looks at one entry of the pause table, so a pause for some other reason does not count as a
    // request to leave.
    return cGameTimer::mPauseConditions[cGameTimer::PAUSECONDITION_APPSTATE_GOBACKTOMAINMENU];
}

bool cInputNeighbours::isPausedOverall() {
    return cGameTimer::mIsPausedOverall;
}

bool cInputNeighbours::isPaused_ExceptDialogue() {
    // Names the open dialogue as the condition to leave out, so input that drives a dialogue can
    // tell that pause from the others.
    return cGameTimer::isPaused_Except(cGameTimer::PAUSECONDITION_GUI_DIALOGUEOPEN);
}

bool cInputNeighbours::isChangingMapOrStage() {
    return cUtil::isChangingMapOrStage();
}

bool cInputNeighbours::isFadingToBlack() {
    return false;
}

// ---- Screen, camera, resources ----------------------------------------------------------------------------

pf::Vec2 cInputNeighbours::screenToWorld(pf::Vec2 screenPixels) {
    // Hands the point back unchanged: pixel (640, 360) comes out as (640, 360), so the result is
    // still in pixels.
    return screenPixels;
}

pf::Sprite* cInputNeighbours::loadSprite(const std::string& path) {
    return cUtil::sprite_LoadFromResources(path);
}

// ---- Message box ------------------------------------------------------------------------------------------

bool cInputNeighbours::messageBox_IsOpen() {
    return false;
}
// With messageBox_IsOpen false there is no owner to name, so callers must ask that first or cope
// with null.
cPlayer* cInputNeighbours::messageBox_Player() {
    return nullptr;
}
bool cInputNeighbours::messageBox_IsWaiting() {
    return false;
}
bool cInputNeighbours::superMessage_IsShowingWaiting() {
    return false;
}
bool cInputNeighbours::messageBox_IsStringInputFor(cPlayer* /*p*/) {
    return false;
}
void cInputNeighbours::messageBox_OK() {}
bool cInputNeighbours::messageBox_TakeClick(cClickInfo* /*click*/) {
    return false;
}
void cInputNeighbours::keyboard_InsertString(const std::string& /*s*/) {}
void cInputNeighbours::keyboard_Backspace() {}
void cInputNeighbours::keyboard_Delete() {}
void cInputNeighbours::keyboard_MoveCursor(int /*delta*/) {}
void cInputNeighbours::keyboard_ToggleCase() {}
bool cInputNeighbours::keyboard_IsJoypadCursorOnNo(cInputManager* /*im*/) {
    return false;
}

// ---- Windows of a seat ------------------------------------------------------------------------------------

bool cInputNeighbours::criticalWindowsOpen() {
    return cGUIManager::mWindowContainer_AreAnyCriticalWindowsOpen;
}
bool cInputNeighbours::nonCriticalWindowsOpen() {
    return cGUIManager::mWindowContainer_AreAnyNonCriticalWindowsOpen;
}

// Looks for the first window that holds the seat back and stops there. Empty slots, inactive
// windows, windows of another seat and passive ones are passed over: with an active passive window
// for p and an active blocking one for the other seat, p may still move. A null p would match
// windows that have no linked player.
bool cInputNeighbours::seat_CanMoveFromOpenWindows(cPlayer* p) {
    // A seat may move while none of its own windows that block play is open.
    for (cWindow* w : cGUIManager::mWindowContainer)
        if (w && w->mIsActive && w->mLinkedPlayer == p && w->mWindowType != cWindow::WINDOWTYPE_PASSIVE) return false;
    return true;
}

// Tests the seat pointer alone and says nothing about mPlayerWindow, which is why the calls below
// check that pointer again before they use it.
bool cInputNeighbours::seat_HasWindowCollection(cPlayer* p) {
    return p != nullptr;
}
// The checks run left to right, so a null seat or one without a window set answers false instead
// of being dereferenced.
bool cInputNeighbours::seat_IsInventoryOpen(cPlayer* p) {
    return p && p->mPlayerWindow && p->mPlayerWindow->isInventoryOpen();
}
void cInputNeighbours::seat_CloseAllPlayerMenuWindows(cPlayer* p) {
    if (p && p->mPlayerWindow) p->mPlayerWindow->closeAll_PlayerMenuType_Windows({});
}
void cInputNeighbours::seat_OpenPlayerMenuOrEquipment(cPlayer* p) {
    if (p && p->mPlayerWindow) p->mPlayerWindow->requestWindow_PlayerMenu();
}
bool cInputNeighbours::seat_IsDragging(cPlayer* /*p*/) {
    return false;
}
void cInputNeighbours::seat_DragUpdate(cPlayer* /*p*/) {}
void cInputNeighbours::seat_ProcessDrop(cPlayer* /*p*/, cTouch* /*t*/, pf::Vec2 /*at*/) {}
void cInputNeighbours::seat_SetupWindowsForMethod(cPlayer* /*p*/, int /*method*/) {}
bool cInputNeighbours::fullmap_IsOpen() {
    return false;
}
int cInputNeighbours::fullmap_Context() {
    return 0;
}
bool cInputNeighbours::fullmap_TakeClick(cClickInfo* /*click*/) {
    return false;
}
void cInputNeighbours::fullmap_Close() {}
// Leaves a log line and changes no state here, so fullmap_IsOpen answers false after the call as
// before.
void cInputNeighbours::fullmap_OpenNormal(cPlayer* /*p*/) {
    cUtil::log("Input: open full map");
}
void cInputNeighbours::options_Open(cPlayer* /*p*/) {
    cUtil::log("Input: open options");
}
bool cInputNeighbours::respawnChooser_IsOpen() {
    return false;
}
bool cInputNeighbours::respawnChooser_IsOpenFor(cPlayer* /*p*/) {
    return false;
}
void cInputNeighbours::smartBox_UpdateWindows() {
    cGUIManager::smartBox_UpdateWindows();
}

// ---- Dialogue -----------------------------------------------------------------------------------------------

bool cInputNeighbours::dialogue_IsActiveFor(cPlayer* /*p*/) {
    return false;
}
bool cInputNeighbours::dialogue_IsActive() {
    return false;
}
bool cInputNeighbours::dialogue_IsChoiceWaiting() {
    return false;
}
void cInputNeighbours::dialogue_ProcessClick() {}

// ---- Game actions -------------------------------------------------------------------------------------------

bool cInputNeighbours::isCardGameActive() {
    return false;
}
// The entity and the slot go on as they came, with no null or range check at this point.
void cInputNeighbours::hotbar_Use(cEntity* e, int slot) {
    cGameChanger::hotbar_RequestProcess(e, slot);
}
void cInputNeighbours::quickSave_Request() {
    cUtil::log("Input: quick save requested");
}
void cInputNeighbours::mount_Exit(cEntity* e) {
    cGameChanger::mount_RequestExit(e);
}
bool cInputNeighbours::interaction_HasCandidate(cPlayer* /*p*/) {
    return false;
}
void cInputNeighbours::interaction_Process(cPlayer* /*p*/, bool /*alternative*/) {}
void cInputNeighbours::interaction_Toggle(cPlayer* /*p*/) {}
void cInputNeighbours::companion_Toggle(cPlayer* p) {
    cGameChanger::companion_ToggleControlling(p);
}
// Unlike the false answers around it this one is true: no fishing holds combat back, so a caller
// that asks first goes on with its combat update.
bool cInputNeighbours::fishing_ShouldUpdateCombat(cEntity* /*e*/) {
    return true;
}
void cInputNeighbours::fishing_InputUpdate(cEntity* /*e*/, cInputManager* /*im*/) {}
bool cInputNeighbours::isRuleEntityCanJump() {
    return cGameSettings::RULE_ENTITY_CANJUMP;
}
bool cInputNeighbours::isRuleEntityCanRoll() {
    return cGameSettings::RULE_ENTITY_CANROLL;
}
bool cInputNeighbours::anyPlayerEntityFollowingAWaypoint() {
    return false;
}

// ---- Main menu and platform object --------------------------------------------------------------------------

bool cInputNeighbours::saveSlots_Exists() {
    return false;
}
void cInputNeighbours::saveSlots_JoypadRequestJoin(cJoypadDevice* /*jp*/) {}
void cInputNeighbours::saveSlots_JoypadNotifyMainPlayerJoined(cPlayer* /*p*/, cJoypadDevice* /*jp*/) {}
void cInputNeighbours::platform_SetIgnoreJoinRequestIndex(int /*index*/) {}
// cJoypadDevice sets its icons and calls the platform's clean-up itself in set_BeingUsed, so these
// two empty calls take nothing away from a pad that is bound or released.
void cInputNeighbours::platform_SetJoypadKeySprites(cJoypadDevice* /*jp*/) {}
void cInputNeighbours::platform_CleanUpJoypadStoppedBeingUsed(cJoypadDevice* /*jp*/) {}
