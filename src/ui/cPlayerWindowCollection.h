#pragma once

#include <memory>
#include <vector>

class cPlayer;
class cWindow;
class cWindow_Ability;
class cWindow_Attributes;
class cWindow_CreatureManage;
class cWindow_CreatureParty;
class cWindow_Equipment;
class cWindow_Hotbar;
class cWindow_Inventory_Player;
class cWindow_PlayerMenu;
class cWindow_PlayerStats;
class cWindow_Skills;
class cWindow_SmartBoxModular_Main;

// A seat's window set. Any window may be absent until its subsystem places it in the scene.
class cPlayerWindowCollection {
public:
    cPlayer* mLinkedPlayer = nullptr;
    bool mIsActive = false;
    bool mAreAnyPlayerWindowsOpen = false;
    bool mAreAnyPlayerWindowsOpen_NeedToRecalcNextFrame = false;
    // Split-screen placement: the share of the screen width the set uses, +1 for the main seat and
    // -1 for the second, and the target of the scaling (0 full screen, 1 small).
    float mMSplitScreenScaling_CalculatedScreenWToUseMult = 1.0f;
    float mMSplitScreenScaling_OffsetMultForPlayer = 1.0f;
    float mMSplitScreenScaling_Target = 0.0f;
    // The input method its hotbar is laid out for (1 keyboard and mouse, 2 touch, 3 joypad).
    int mInputSetup = 1;

    cWindow_Ability* mWindow_Ability = nullptr;
    cWindow_Attributes* mWindow_Attributes = nullptr;
    cWindow_CreatureManage* mWindow_CreatureManage = nullptr;
    cWindow_CreatureParty* mWindow_CreatureParty = nullptr;
    cWindow_Equipment* mWindow_Equipment = nullptr;
    cWindow_Hotbar* mWindow_Hotbar = nullptr;
    cWindow_Inventory_Player* mWindow_Inventory_Player = nullptr;
    cWindow_PlayerMenu* mWindow_PlayerMenu = nullptr;
    cWindow_PlayerStats* mWindow_PlayerStats = nullptr;
    cWindow_Skills* mWindow_Skills = nullptr;
    cWindow_SmartBoxModular_Main* mWindow_SmartBoxMain = nullptr;
    // Every menu-type window of the set that exists, for the close-all operations.
    std::vector<cWindow*> mMenuWindows;

    inline static std::unique_ptr<cPlayerWindowCollection> mMain;
    inline static std::unique_ptr<cPlayerWindowCollection> mSecond;

    // The main seat's set, or the second set for any other seat; created and linked on first use.
    static cPlayerWindowCollection* staticContainer_GetForPlayer(cPlayer* p);
    static void staticContainer_FinalSyncEverythingNeeded_After2PlayerModeFullyChanged() {}
    static void staticContainer_SetFullscreenOrSmall() {}
    static void staticContainer_Reset();
    // A window going away with its scene leaves every set that names it.
    static void staticContainer_ForgetWindow(const cWindow* windowIn);

    void setActive_(bool valIn);
    void closeAll_FromPlayerHit();
    void closeAll_PlayerMenuType_Windows(const std::vector<cWindow*>& keepIn);
    // True when the seat has no window open other than passive ones.
    bool getCanDoMovementAndCombatFromOpenWindows() const;
    void recalcAnyOpen();
    void setWindowsAreOpenFromWindowJustSetActive() { mAreAnyPlayerWindowsOpen = true; }
    // Closes the seat's menu-type windows after a map load.
    void closeAllFromMapChange() { closeAll_PlayerMenuType_Windows({}); }

    // The player-menu key: opens the hub and then the inventory beside it, or closes them when the
    // hub is open. The full pairing rules come with the window sets. LATER(ui)
    void requestWindow_PlayerMenu();
    bool isInventoryOpen() const;
    // A window of the set closed.
    void closeNotify(cWindow* windowIn);
    void requestWindow_Equipment() {}
    void requestWindow_Attributes() {}
    void requestWindow_CreatureParty() {}
    void setup_AsKeybMouse() { mInputSetup = 1; }
    void setup_AsTouch() { mInputSetup = 2; }
    void setup_AsJoypad() { mInputSetup = 3; }
    void sync_FromEntityRecalc() {}
    // LATER(ui): points the player inventory window at the controlled entity's inventory and the hotbar
    // window at its main hotbar; the seat calls it whenever it switches entity with a window sync.
    void sync_FromSetControllingEntity() {}
    void sync_FromCompanionStateChanged(bool) {}
    void sync_SyncAllPlayerWindows_Everything(bool) {}
    // The item windows of the set re-synchronise; they arrive with the game menus. LATER(menus)
    void sync_SyncAllPlayerWindows_JustThoseRelatedToItems() {}
    // LATER(ui): opens the equipment window beside the inventory (without moving the joypad cursor
    // when told not to); nothing until the window sets arrive.
    void request_ShowEquipWindow_IfPossible(bool /*moveJoypadCursorIn*/) {}
};
