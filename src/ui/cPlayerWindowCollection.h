#pragma once

#include <vector>

#include "core/cPercChanger.h"
#include "platform/Component.h"

class cCharacterData;
class cPlayer;
class cRecipeData;
class cWindow;
class cWindow_Ability;
class cWindow_Attributes;
class cWindow_CreatureManage;
class cWindow_CreatureParty;
class cWindow_Crafting;
class cWindow_Drop;
class cWindow_Equipment;
class cWindow_Hotbar;
class cWindow_Inventory_Other;
class cWindow_Inventory_Player;
class cWindow_PlayerMenu;
class cWindow_PlayerStats;
class cWindow_Shop;
class cWindow_ShopConfirm;
class cWindow_Skills;
class cWindow_SmartBoxModular_Main;
namespace pf {
class Object;
}

// A seat's window set: the scene component whose object parents the seat's menu windows and which
// refers to its HUD windows. It opens menu windows in pairs beside the seat's inventory, chains
// closes, tells the input flow whether the seat may move and fight, and in two-player mode shrinks
// both seats' sets into their halves of the screen while both have windows open. The main seat's
// set is part of the game scene; the second seat's is made from "_AB_PlayerWindowCollection" when it
// joins. Any window may be absent: a set without it skips it.
class cPlayerWindowCollection : public pf::Component {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefab/VM3/gui/_AB_PlayerWindowCollection";
    static constexpr float SPLITSCREENSCALING_ASPECTRATIO_DESIGNEDFOR = 1.7777778f;
    static constexpr float SPLITSCREENSCALING_TARGETSIZEWHENSMALL = 0.66f;
    static constexpr float SPLITSCREENSCALING_TARGETSIZEHOTBAR = 0.66f;
    static constexpr float SPLITSCREENSCALING_TARGETSIZESMARTBOX = 0.795f;
    static constexpr float SPLITSCREENSCALING_TARGETSIZESMARTBOX_COMP = 0.695f;
    // The journal's contexts the set opens it in.
    static constexpr int CONTEXT_ENTITY_HUNTING = 1;
    static constexpr int CONTEXT_CRAFT_CHOOSINGRECIPE = 2;
    static constexpr int CONTEXT_FISHING = 3;
    static constexpr int CONTEXT_ITEMCOLLECTING = 4;
    static constexpr int CONTEXT_ACHIEVEMENTS = 5;

    cWindow_Ability* mWindow_Ability = nullptr;
    cWindow_Attributes* mWindow_Attributes = nullptr;
    cWindow_CreatureManage* mWindow_CreatureManage = nullptr;
    cWindow_CreatureParty* mWindow_CreatureParty = nullptr;
    // The windows of later subsystems are held by their base until their classes exist.
    cWindow_Crafting* mWindow_Crafting = nullptr;
    cWindow_Drop* mWindow_Drop = nullptr;
    cWindow* mWindow_Enchanting = nullptr;
    cWindow_Equipment* mWindow_Equipment = nullptr;
    cWindow_Hotbar* mWindow_Hotbar = nullptr;
    cWindow* mWindow_Interaction = nullptr;
    cWindow_Inventory_Other* mWindow_Inventory_Other = nullptr;
    cWindow_Inventory_Player* mWindow_Inventory_Player = nullptr;
    cWindow* mWindow_Journal = nullptr;
    cWindow_PlayerMenu* mWindow_PlayerMenu = nullptr;
    cWindow_PlayerStats* mWindow_PlayerStats = nullptr;
    cWindow_Shop* mWindow_Shop = nullptr;
    cWindow_ShopConfirm* mWindow_ShopConfirm = nullptr;
    cWindow_Skills* mWindow_Skills = nullptr;
    cWindow_SmartBoxModular_Main* mWindow_SmartBoxMain = nullptr;
    cWindow* mWindow_Fishing_WaitingForBite = nullptr;
    cWindow* mWindow_Fishing_Casting = nullptr;
    cWindow* mWindow_Fishing_Catching = nullptr;
    cWindow* mWindow_QuestLog = nullptr;
    std::vector<cWindow*> mWindowArray_All;
    std::vector<cWindow*> mWindowArray_PlayerMenuType;
    std::vector<cWindow*> mWindowArray_PossibleGUINavToLeft;
    std::vector<cWindow*> mWindowArray_PossibleGUINavToRight;
    cPlayer* mLinkedPlayer = nullptr;
    bool mMSplitScreenScaling_IsFullscreen = true;
    float mMSplitScreenScaling_OffsetMultForPlayer = 1.0f;
    // The scaling value v: 0 full screen, 1 small.
    cPercChanger mSplitScreenScaling_ScalePercChanger{0, 5, 0};
    float mMSplitScreenScaling_CalculatedScreenWToUseMult = 1.0f;
    bool mControl_TemporarilyIgnoreAllCloseNotifications = false;
    inline static cPlayerWindowCollection* mInstance_Player1 = nullptr;
    inline static cPlayerWindowCollection* mInstance_Player2 = nullptr;
    bool mAreAnyPlayerWindowsOpen = false;
    bool mAreAnyPlayerWindowsOpen_OnlyPassiveOnesAreOpen = false;
    bool mAreAnyPlayerWindowsOpen_NeedToRecalcNextFrame = false;
    bool mHasFullyInit = false;
    // Made by staticContainer_GetForPlayer in a scene without a set of its own.
    bool mMadeOnDemand = false;

    // The set object with the seat's stand-in menu windows as its children.
    static pf::Object* buildSet(pf::Object* parentIn, bool isForPlayer2In);
    static void registerTemplate();

    // The main seat's set, or the second set (made from its template on first use); null for no seat.
    static cPlayerWindowCollection* staticContainer_GetForPlayer(cPlayer* playerIn);
    static void staticContainer_FinalSyncEverythingNeeded_After2PlayerModeFullyChanged();
    static void staticContainer_SetFullscreenOrSmall();
    // Every active seat's journal that is open in that context refreshes.
    static void staticContainer_SyncAllJournals_IfHasContext(int contextIn);
    // Forgets both sets (leaving the game, tests); the scene owns their objects.
    static void staticContainer_Reset();
    // A window going away with its scene leaves every set that names it.
    static void staticContainer_ForgetWindow(const cWindow* windowIn);

    void fullyInit_();
    void setActive_(bool valIn);

    void requestWindow_PlayerMenu();
    void requestWindow_Attributes();
    void requestWindow_Equipment();
    void requestWindow_Skills();
    void requestWindow_Abilities();
    void requestWindow_CreatureParty();
    void requestWindow_CreatureManage();
    void requestWindow_QuestLog();
    void requestWindow_Shop();
    void requestWindow_Enchantment();
    void requestWindow_CraftWindow(cWindow* craftWindowIn);
    void requestWindow_Inventory(cWindow* includeWindowIn);
    void requestWindow_ShopConfirm();
    // The recipe list of a crafting window: the window closes (no close chaining) for the journal's
    // recipe choice; a chosen recipe fills its slots and reopens it, a locked one is refused.
    void request_Recipe_Choose(cWindow_Crafting* craftWindowIn);
    void request_Recipe_SetChosen(cRecipeData* recipeIn);
    void request_Recipe_CancelChoose();
    // The crafting window waiting for the recipe list's answer, or none.
    cWindow_Crafting* mRecipeChoice_Window = nullptr;
    void closeJournalQuietly();
    void requestJournal(int contextIn);
    void requestWindow_Journal_Hunting();
    void requestWindow_Journal_Fishing();
    void requestWindow_Journal_ItemCollecting();
    void requestWindow_Achievements();
    // The shared rewards window, for this seat; says so when nothing is pending.
    void requestWindow_Rewards();
    void request_ShowEquipWindow_IfPossible(bool putGUINavHere);
    // The shopkeeper of the seat's open shop window, or none.
    cCharacterData* getShopSourceCharacter() const;

    void closeAll_PlayerMenuType_Windows(const std::vector<cWindow*>& exceptTheseIn);
    void closeAllFromMapChange();
    void closeAll_FromPlayerHit();
    void closeAll_FromCardGameEnter() { closeAll_FromPlayerHit(); }
    void closeNotify(cWindow* wIn);

    void setWindowsAreOpenFromWindowJustSetActive(cWindow* wIn);
    // True when the seat's set has no open window, or only passive ones.
    bool getCanDoMovementAndCombatFromOpenWindows() const;
    bool isInventoryOpen() const;

    // The hotbar lays itself out for the seat's input method: its joypad banks or its plain bar.
    void setup_AsKeybMouse();
    void setup_AsTouch();
    void setup_AsJoypad();

    void sync_FromSetControllingEntity();
    void sync_FromEntityRecalc();
    void sync_FromCompanionStateChanged(bool immediatelyIn);
    void sync_SyncAllPlayerWindows_JustThoseRelatedToItems();
    void sync_SyncAllPlayerWindows_Everything(bool immediatelyIn);

    void splitScreenScaling_RequestFullscreen(bool immediatelyIn);
    void splitScreenScaling_RequestSmall(bool immediatelyIn);
    void splitScreenScaling_Update(bool forceSetScales);
    // One scaling step with an explicit frame time.
    void splitScreenScaling_UpdateWithDelta(float dtIn);
    // r: the screen's aspect ratio over the one the windows are laid out for.
    static float splitScreenScaling_AspectFactor();

    void onCreate() override;
    void onDestroy() override;
    void update() override;
    // The per-frame step with an explicit frame time.
    void updateManual(float dtIn);

private:
    void requestPair(cWindow* wIn);
    void openWithInventory(cWindow* wIn);
    void recountOpen();
    // The seat's main detail panel and its comparison panel, then a forced rebuild at the new size.
    void setDetailPanelScales(float mainIn, float comparisonIn);
    void findWindowsInChildren();
    // mWindowArray_All from the window fields, in their order.
    void buildWindowArray_All();
};
