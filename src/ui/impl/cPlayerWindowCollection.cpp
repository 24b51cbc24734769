/*
 * Manages one seat's set of player windows: finds them among its children, opens and closes them
 * in combinations, and syncs them to the entity the seat controls. staticContainer_GetForPlayer()
 * makes a missing set and links it to its player. A closing window reports to closeNotify(), which
 * decides what else closes or reopens, and mControl_TemporarilyIgnoreAllCloseNotifications mutes
 * those reactions while the set closes windows itself. Each frame update() eases the split-screen
 * scale and, when flagged, recounts the open windows, which in turn decides whether both seats
 * shrink to share the screen.
 */
#include "ui/cPlayerWindowCollection.h"
#include "ui/hud/cWindow_InteractionDescription.h"

#include <algorithm>

#include "core/cGameSettings.h"
#include "core/cSpawnManager.h"
#include "core/cTextCol.h"
#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "input/cInputManager.h"
#include "items/cInventory.h"
#include "items/crafting/cRecipeData.h"
#include "items/crafting/cRecipeHelper.h"
#include "items/crafting/cWindow_Crafting.h"
#include "items/trade/cWindow_Enchanting.h"
#include "items/trade/cWindow_Rewards.h"
#include "items/trade/cWindow_Shop.h"
#include "items/trade/cWindow_ShopConfirm.h"
#include "menus/cWindow_Ability.h"
#include "menus/cWindow_Attributes.h"
#include "menus/cWindow_CreatureManage.h"
#include "menus/cWindow_CreatureParty.h"
#include "menus/cWindow_Drop.h"
#include "menus/cWindow_Equipment.h"
#include "menus/cWindow_Inventory_Other.h"
#include "menus/cWindow_Inventory_Player.h"
#include "menus/cWindow_Journal.h"
#include "menus/cWindow_PlayerMenu.h"
#include "menus/cWindow_QuestLog.h"
#include "menus/cWindow_Skills.h"
#include "minigames/fishing/cWindow_Fishing.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/Templates.h"
#include "platform/Time.h"
#include "rules/cGameChanger.h"
#include "saves/cWindow_Options.h"
#include "story/cInteractionManager.h"
#include "text/cLanguage.h"
#include "ui/cGUITemplates.h"
#include "ui/cWindow.h"
#include "ui/details/cWindow_SmartBoxModular_Main.h"
#include "ui/hud/cHotbar.h"
#include "ui/hud/cWindow_Fullmap.h"
#include "ui/hud/cWindow_Hotbar.h"
#include "ui/hud/cWindow_PlayerStats.h"
#include "ui/input/cJoypadWrapper.h"
#include "ui/messages/cWindow_Message.h"

namespace {
// Change of the scaling value per second: the whole way between 0 (fullscreen) and 1 (small) takes
// 1 / 5 = 0.2 seconds.
constexpr float SCALING_SPEED = 5.0f;

// A null window counts as closed, so optional windows can be tested without a check of their own.
bool isOpen(const cWindow* w) {
    return w && w->mIsActive;
}

void open(cWindow* w) {
    if (w) w->setActive(true, true);
}
} // namespace

// --- the set in the scene ---

pf::Object* cPlayerWindowCollection::buildSet(pf::Object* parentIn, bool isForPlayer2In) {
    pf::Object* o =
        pf::Object::create(isForPlayer2In ? "PlayerWindowCollection_P2" : "PlayerWindowCollection", parentIn);
    o->addComponent<pf::RectTransform>();
    // The windows first, so the set finds them when it is made.
    cWindow_PlayerMenu::createInScene(isForPlayer2In, o);
    cWindow_Equipment::createInScene(isForPlayer2In, o);
    cWindow_Attributes::createInScene(isForPlayer2In, o);
    cWindow_Skills::createInScene(isForPlayer2In, o);
    cWindow_Inventory_Other::createInScene(isForPlayer2In, o);
    cWindow_Inventory_Player::createInScene(isForPlayer2In, o);
    cWindow_Drop::createInScene(isForPlayer2In, o);
    cWindow_Enchanting::createInScene(isForPlayer2In, o);
    cWindow_InteractionDescription::createInScene(isForPlayer2In, o);
    cWindow_Shop::createInScene(isForPlayer2In, o);
    cWindow_ShopConfirm::createInScene(isForPlayer2In, o);
    cWindow_Crafting::createInScene(isForPlayer2In, o);
    cWindow_Journal::createInScene(isForPlayer2In, o);
    cWindow_QuestLog::createInScene(isForPlayer2In, o);
    cWindow_Ability::createInScene(isForPlayer2In, o);
    cWindow_CreatureParty::createInScene(isForPlayer2In, o);
    cWindow_CreatureManage::createInScene(isForPlayer2In, o);
    cWindow_Fishing_Casting::createInScene(isForPlayer2In, o);
    cWindow_Fishing_WaitingForBite::createInScene(isForPlayer2In, o);
    cWindow_Fishing_Catching::createInScene(isForPlayer2In, o);
    o->addComponent<cPlayerWindowCollection>();
    return o;
}

void cPlayerWindowCollection::registerTemplate() {
    // The template is the second seat's variant and has no parent; staticContainer_GetForPlayer()
    // places it in the scene after instantiating it.
    pf::Templates::registerTemplate(TEMPLATE_PATH, [] { return buildSet(nullptr, true); });
}

void cPlayerWindowCollection::onCreate() {
    findWindowsInChildren();
    // A set the scene makes replaces an empty one made on demand before it.
    if (mInstance_Player1 && !mInstance_Player1->mMadeOnDemand) return;
    // Reached by the first set, or by one that takes over from an on-demand set. A set that
    // returned above stays unregistered and without its lists until staticContainer_GetForPlayer()
    // adopts it for the second seat.
    mInstance_Player1 = this;
    fullyInit_();
}

void cPlayerWindowCollection::onDestroy() {
    if (mInstance_Player1 == this) mInstance_Player1 = nullptr;
    if (mInstance_Player2 == this) mInstance_Player2 = nullptr;
    // The set goes with its scene; a seat never keeps pointing at it.
    for (cPlayer* p : cPlayer::mStaticContainer_Array)
        if (p && p->mPlayerWindow == this) p->mPlayerWindow = nullptr;
}

void cPlayerWindowCollection::findWindowsInChildren() {
    pf::Object* o = object();
    if (!o) return;
    // The class to search for is taken from the field's own type. Fields that are already filled
    // are kept, because this runs from onCreate() and again from fullyInit_().
    auto find = [o](auto*& field) {
        using T = std::remove_pointer_t<std::remove_reference_t<decltype(field)>>;
        if (!field) field = o->getComponentInChildren<T>(true);
    };
    find(mWindow_Ability);
    find(mWindow_Attributes);
    find(mWindow_CreatureManage);
    find(mWindow_CreatureParty);
    find(mWindow_Crafting);
    find(mWindow_Drop);
    find(mWindow_Equipment);
    find(mWindow_Inventory_Other);
    find(mWindow_Inventory_Player);
    find(mWindow_PlayerMenu);
    find(mWindow_Shop);
    find(mWindow_ShopConfirm);
    find(mWindow_Skills);
    // These name the concrete class themselves. A field such as mWindow_Journal is only a base
    // pointer, cast back to cWindow_Journal where it is used, so deducing the type from it would
    // accept any window as a match.
    if (!mWindow_Enchanting) mWindow_Enchanting = o->getComponentInChildren<cWindow_Enchanting>(true);
    if (!mWindow_Journal) mWindow_Journal = o->getComponentInChildren<cWindow_Journal>(true);
    if (!mWindow_QuestLog) mWindow_QuestLog = o->getComponentInChildren<cWindow_QuestLog>(true);
    if (!mWindow_Interaction) mWindow_Interaction = o->getComponentInChildren<cWindow_InteractionDescription>(true);
    if (!mWindow_Fishing_Casting) mWindow_Fishing_Casting = o->getComponentInChildren<cWindow_Fishing_Casting>(true);
    if (!mWindow_Fishing_WaitingForBite)
        mWindow_Fishing_WaitingForBite = o->getComponentInChildren<cWindow_Fishing_WaitingForBite>(true);
    if (!mWindow_Fishing_Catching) mWindow_Fishing_Catching = o->getComponentInChildren<cWindow_Fishing_Catching>(true);
}

cCharacterData* cPlayerWindowCollection::getShopSourceCharacter() const {
    if (mWindow_Shop && mWindow_Shop->mIsActive) return mWindow_Shop->mSourcedFromCharacter;
    // A pending trade prices with the keeper it was opened with, even once the shop list is gone.
    if (mWindow_ShopConfirm && mWindow_ShopConfirm->mIsActive) return mWindow_ShopConfirm->mSourceShopCharacter;
    return nullptr;
}

// Returns the seat's set and makes it on first use; null comes back only for a null player. Both
// branches end with a valid set, so the shared part below them uses it unchecked. That part runs
// at every call, which means the window list and the links to the player are renewed each time,
// not only when the set is made.
cPlayerWindowCollection* cPlayerWindowCollection::staticContainer_GetForPlayer(cPlayer* playerIn) {
    if (!playerIn) return nullptr;
    cPlayerWindowCollection* set = nullptr;
    if (playerIn->isMainPlayer()) {
        if (!mInstance_Player1) {
            // A scene without a set of its own (tests, tools) still gives the seat an empty one.
            pf::Object::create("PlayerWindowCollection")->addComponent<cPlayerWindowCollection>()->mMadeOnDemand = true;
        }
        // Adding the component above runs onCreate(), and that is what fills mInstance_Player1.
        // The on-demand mark is set only afterwards, so the empty set registers like any other and
        // can still be replaced later.
        set = mInstance_Player1;
        // Filled only while empty. After staticContainer_ForgetWindow() has cleared one of these
        // fields, the next call picks up the current instance.
        if (!set->mWindow_PlayerStats) set->mWindow_PlayerStats = cWindow_PlayerStats::mSpecificClassInstance;
        if (!set->mWindow_Hotbar) set->mWindow_Hotbar = cWindow_Hotbar::mSpecificClassInstance;
    } else {
        if (!mInstance_Player2) {
            // The second seat's set is looked for in three steps: the configured prefab, then the
            // registered template, then an empty set, so that the seat can run even without
            // windows of its own.
            pf::Object* o = cSpawnManager::mPrefab_GUI_PlayerWindowCollection.empty()
                                ? nullptr
                                : cSpawnManager::spawnPlayerWindowCollection();
            if (!o && pf::Templates::exists(TEMPLATE_PATH)) o = pf::instantiate(TEMPLATE_PATH);
            cPlayerWindowCollection* made = o ? o->getComponent<cPlayerWindowCollection>() : nullptr;
            if (!made) {
                cUtil::log(cTextCol::red("ERROR - no second player window collection template; the second "
                                         "seat has no windows"));
                // An object that came without the collection component is removed first, or it
                // would stay in the scene beside its replacement.
                if (o) pf::Object::destroy(o);
                o = pf::Object::create("PlayerWindowCollection_P2");
                made = o->addComponent<cPlayerWindowCollection>();
            }
            mInstance_Player2 = made;
            // Beside the main seat's set, drawn beneath it.
            if (mInstance_Player1 && mInstance_Player1->object() && mInstance_Player1->object()->parent())
                o->setParent(mInstance_Player1->object()->parent(), false);
            o->setAsFirstSibling();
        }
        set = mInstance_Player2;
        set->mLinkedPlayer = playerIn;
        set->mWindow_PlayerStats = cWindow_PlayerStats::mSpecificClassInstance_Player2;
        if (set->mWindow_PlayerStats) {
            set->mWindow_PlayerStats->mLinkedPlayer = playerIn;
            set->mWindow_PlayerStats->fullyInit();
        }
        set->mWindow_Hotbar = cWindow_Hotbar::mSpecificClassInstance_Player2;
        if (set->mWindow_Hotbar) set->mWindow_Hotbar->mLinkedPlayer = playerIn;
        // Called each time for this seat. The lists are built only once, but the flags for open
        // windows go back to false at every call.
        set->fullyInit_();
        open(set->mWindow_PlayerStats);
        open(set->mWindow_Hotbar);
        if (set->mWindow_Hotbar) set->mWindow_Hotbar->sync();
    }
    // The seat's detail panels live beside the set in the scene.
    if (!set->mWindow_SmartBoxMain) {
        cSmartBoxContainer* holder =
            playerIn->isMainPlayer() ? cSmartBoxContainer::mInstance_Player1 : cSmartBoxContainer::mInstance_Player2;
        if (holder) set->mWindow_SmartBoxMain = holder->mWindow_SBMain;
    }
    // The HUD windows and the detail panel are not the set's children and join its list only now, so that
    // closing the set closes them too.
    set->buildWindowArray_All();
    set->mLinkedPlayer = playerIn;
    set->setActive_(true);
    // This loop needs the list rebuilt just above; with the older list the HUD windows and the
    // detail panel could miss their player.
    for (cWindow* w : set->mWindowArray_All)
        if (w) w->mLinkedPlayer = playerIn;
    // Both seats' inventories show what their entity carries from the start.
    set->sync_FromSetControllingEntity();
    return set;
}

// Drops the two pointers only. The objects are not destroyed here, and a later
// staticContainer_GetForPlayer() makes a new set for a seat whose pointer is empty.
void cPlayerWindowCollection::staticContainer_Reset() {
    mInstance_Player1 = nullptr;
    mInstance_Player2 = nullptr;
}

// Removes a window from both sets so that nothing here points at it any more. A new window field
// has to be added to the list below as well as to buildWindowArray_All() and, if the window is a
// child of the set, to findWindowsInChildren(); a field left out here would keep pointing at a
// window that is gone.
void cPlayerWindowCollection::staticContainer_ForgetWindow(const cWindow* windowIn) {
    for (cPlayerWindowCollection* set : {mInstance_Player1, mInstance_Player2}) {
        if (!set) continue;
        // Entries are overwritten with null, not erased. The lists keep their length, so a loop
        // that is running over one of them stays valid if a window disappears meanwhile. In
        // return, every loop over these lists has to skip null entries.
        for (auto* list : {&set->mWindowArray_All, &set->mWindowArray_PlayerMenuType,
                           &set->mWindowArray_PossibleGUINavToLeft, &set->mWindowArray_PossibleGUINavToRight})
            std::replace(list->begin(), list->end(), const_cast<cWindow*>(windowIn), static_cast<cWindow*>(nullptr));
        // The typed fields are cleared too, since the open, close and sync methods read them
        // directly and not through the lists.
        auto forget = [windowIn](auto*& field) {
            if (static_cast<const cWindow*>(field) == windowIn) field = nullptr;
        };
        forget(set->mWindow_Ability);
        forget(set->mWindow_Attributes);
        forget(set->mWindow_CreatureManage);
        forget(set->mWindow_CreatureParty);
        forget(set->mWindow_Crafting);
        forget(set->mWindow_Drop);
        forget(set->mWindow_Enchanting);
        forget(set->mWindow_Equipment);
        forget(set->mWindow_Hotbar);
        forget(set->mWindow_Interaction);
        forget(set->mWindow_Inventory_Other);
        forget(set->mWindow_Inventory_Player);
        forget(set->mWindow_Journal);
        forget(set->mWindow_PlayerMenu);
        forget(set->mWindow_PlayerStats);
        forget(set->mWindow_Shop);
        forget(set->mWindow_ShopConfirm);
        forget(set->mWindow_Skills);
        forget(set->mWindow_SmartBoxMain);
        forget(set->mWindow_Fishing_WaitingForBite);
        forget(set->mWindow_Fishing_Casting);
        forget(set->mWindow_Fishing_Catching);
        forget(set->mWindow_QuestLog);
    }
}

// The list holds copies of the pointers, nulls included, so it does not follow a field that is
// filled later. That is why this is separate from fullyInit_() and can be run again on its own.
void cPlayerWindowCollection::buildWindowArray_All() {
    auto w = [](auto* p) -> cWindow* { return p; };
    mWindowArray_All = {w(mWindow_Ability),
                        w(mWindow_Attributes),
                        w(mWindow_CreatureManage),
                        w(mWindow_CreatureParty),
                        mWindow_Crafting,
                        w(mWindow_Drop),
                        mWindow_Enchanting,
                        w(mWindow_Equipment),
                        w(mWindow_Hotbar),
                        mWindow_Interaction,
                        w(mWindow_Inventory_Other),
                        w(mWindow_Inventory_Player),
                        mWindow_Journal,
                        w(mWindow_PlayerMenu),
                        w(mWindow_PlayerStats),
                        mWindow_Shop,
                        mWindow_ShopConfirm,
                        w(mWindow_Skills),
                        w(mWindow_SmartBoxMain),
                        mWindow_Fishing_WaitingForBite,
                        mWindow_Fishing_Casting,
                        mWindow_Fishing_Catching,
                        mWindow_QuestLog};
}

void cPlayerWindowCollection::fullyInit_() {
    // The lookup and the lists belong to the first call only. What follows this block is repeated
    // at every call.
    if (!mHasFullyInit) {
        if (object()) {
            if (auto* rt = object()->getComponent<pf::RectTransform>()) rt->setAnchoredPosition({0, 0});
            object()->setLocalScale({1, 1});
        }
        findWindowsInChildren();
        auto w = [](auto* p) -> cWindow* { return p; };
        buildWindowArray_All();
        // Membership here has consequences: these windows are closed by
        // closeAll_PlayerMenuType_Windows(), counted by recountOpen() and repositioned while the
        // split-screen scale moves. The HUD windows, the detail panel, the interaction label and
        // the drop window are left out, so an open hotbar, for example, never counts as a menu
        // that stops the seat.
        mWindowArray_PlayerMenuType = {
            w(mWindow_Ability),       w(mWindow_Attributes),      w(mWindow_CreatureManage),
            w(mWindow_CreatureParty), mWindow_Crafting,           mWindow_Enchanting,
            w(mWindow_Equipment),     w(mWindow_Inventory_Other), w(mWindow_Inventory_Player),
            mWindow_Journal,          w(mWindow_PlayerMenu),      mWindow_Shop,
            mWindow_ShopConfirm,      w(mWindow_Skills),          mWindow_Fishing_WaitingForBite,
            mWindow_Fishing_Casting,  mWindow_Fishing_Catching,   mWindow_QuestLog};
        // The two navigation lists split the windows by side, with the player's inventory only in
        // the right one. The drop window is in both.
        mWindowArray_PossibleGUINavToLeft = {
            w(mWindow_Ability),       w(mWindow_Attributes),    w(mWindow_CreatureManage),
            w(mWindow_CreatureParty), mWindow_Crafting,         w(mWindow_Drop),
            mWindow_Enchanting,       w(mWindow_Equipment),     w(mWindow_Inventory_Other),
            mWindow_Journal,          w(mWindow_PlayerMenu),    mWindow_Shop,
            mWindow_ShopConfirm,      w(mWindow_Skills),        mWindow_Fishing_WaitingForBite,
            mWindow_Fishing_Casting,  mWindow_Fishing_Catching, mWindow_QuestLog};
        mWindowArray_PossibleGUINavToRight = {w(mWindow_Drop), w(mWindow_Inventory_Player)};
    }
    for (cWindow* win : mWindowArray_PlayerMenuType)
        if (win) win->mUsePlayerWindowCollectionScaling = this;
    // Not in the menu list, but it is linked to the set's scaling all the same.
    if (cWindow* drop = mWindow_Drop) drop->mUsePlayerWindowCollectionScaling = this;
    mHasFullyInit = true;
    mAreAnyPlayerWindowsOpen = false;
    mAreAnyPlayerWindowsOpen_OnlyPassiveOnesAreOpen = false;
}

void cPlayerWindowCollection::setActive_(bool valIn) {
    if (!valIn) {
        // Switching off closes every listed window first, while the set's object is still active.
        // Switching on activates only the object and leaves each window as it was.
        for (cWindow* w : mWindowArray_All)
            if (w) w->setActive(false, true);
    }
    if (object()) object()->setActive(valIn);
}

// --- opening ---

void cPlayerWindowCollection::openWithInventory(cWindow* wIn) {
    open(wIn);
    open(mWindow_Inventory_Player);
}

void cPlayerWindowCollection::requestPair(cWindow* wIn) {
    // The requested window is spared, so one that is already open is not closed and opened again.
    // The inventory is not spared: with attributes and inventory open, a request for the shop
    // closes both, opens the shop and then opens the inventory again, which thus comes last. With
    // a null window only the inventory opens.
    closeAll_PlayerMenuType_Windows({wIn});
    openWithInventory(wIn);
}

void cPlayerWindowCollection::requestWindow_PlayerMenu() {
    requestPair(mWindow_PlayerMenu);
}

void cPlayerWindowCollection::requestWindow_Attributes() {
    requestPair(mWindow_Attributes);
}
void cPlayerWindowCollection::requestWindow_Equipment() {
    requestPair(mWindow_Equipment);
}
void cPlayerWindowCollection::requestWindow_Skills() {
    requestPair(mWindow_Skills);
}
void cPlayerWindowCollection::requestWindow_Abilities() {
    requestPair(mWindow_Ability);
}
void cPlayerWindowCollection::requestWindow_CreatureParty() {
    requestPair(mWindow_CreatureParty);
}
void cPlayerWindowCollection::requestWindow_CreatureManage() {
    requestPair(mWindow_CreatureManage);
}
void cPlayerWindowCollection::requestWindow_QuestLog() {
    requestPair(mWindow_QuestLog);
}
void cPlayerWindowCollection::requestWindow_Shop() {
    requestPair(mWindow_Shop);
}
void cPlayerWindowCollection::requestWindow_Rewards() {
    // The rewards window is a shared instance outside the set, so nothing is closed for it and the
    // inventory is not paired with it.
    cWindow_Rewards::setActive_OnlyIfHasRewards(mLinkedPlayer, true);
}

void cPlayerWindowCollection::requestWindow_Enchantment() {
    requestPair(mWindow_Enchanting);
}
void cPlayerWindowCollection::requestWindow_CraftWindow(cWindow* craftWindowIn) {
    requestPair(craftWindowIn);
}
// Each journal opens beside the inventory in its own context: the context is set as it opens, so
// its first page is already that list's, and the inventory still ends on top.
void cPlayerWindowCollection::requestJournal(int contextIn) {
    auto* journal = dynamic_cast<cWindow_Journal*>(mWindow_Journal);
    // An open journal stays open here and merely switches its context in the next step.
    closeAll_PlayerMenuType_Windows({mWindow_Journal});
    if (journal) journal->setContextAndSetActive(contextIn, nullptr);
    open(mWindow_Inventory_Player);
}
void cPlayerWindowCollection::requestWindow_Journal_Hunting() {
    requestJournal(cWindow_Journal::CONTEXT_ENTITY_HUNTING);
}
void cPlayerWindowCollection::requestWindow_Journal_Fishing() {
    requestJournal(cWindow_Journal::CONTEXT_FISHING);
}
void cPlayerWindowCollection::requestWindow_Journal_ItemCollecting() {
    requestJournal(cWindow_Journal::CONTEXT_ITEMCOLLECTING);
}
void cPlayerWindowCollection::requestWindow_Achievements() {
    requestJournal(cWindow_Journal::CONTEXT_ACHIEVEMENTS);
}

void cPlayerWindowCollection::request_Recipe_Choose(cWindow_Crafting* craftWindowIn) {
    if (!craftWindowIn) return;
    // Remembers where to return to. The recipe list ends either in request_Recipe_SetChosen() or
    // in request_Recipe_CancelChoose(), and both bring this window back and clear the field.
    mRecipeChoice_Window = craftWindowIn;
    const bool before = mControl_TemporarilyIgnoreAllCloseNotifications;
    // The crafting window is only put aside. Unmuted, its closing would make closeNotify() close
    // every menu window, the inventory included.
    mControl_TemporarilyIgnoreAllCloseNotifications = true;
    craftWindowIn->setActive(false, true);
    mControl_TemporarilyIgnoreAllCloseNotifications = before;
    auto* journal = dynamic_cast<cWindow_Journal*>(mWindow_Journal);
    if (journal) {
        journal->setContextAndSetActive(cWindow_Journal::CONTEXT_CRAFT_CHOOSINGRECIPE, craftWindowIn->mCraftSkill);
        return;
    }
    // Without a journal in the set there is no list to choose from: the crafting window comes back.
    cUtil::log("ERROR - the window set has no journal for the recipe list");
    request_Recipe_CancelChoose();
}

void cPlayerWindowCollection::request_Recipe_SetChosen(cRecipeData* recipeIn) {
    cWindow_Crafting* w = mRecipeChoice_Window;
    if (!w || !recipeIn) return;
    // A locked recipe shows an error and changes nothing else: the list stays open and
    // mRecipeChoice_Window is kept, so the player can pick another one.
    if (recipeIn->isLocked()) {
        cWindow_Message::reqNew_OK_Error(w->mLinkedPlayer, cLanguage::CRAFT_CANNOTSELECTRECIPE_DONTKNOWITYET, nullptr);
        return;
    }
    mRecipeChoice_Window = nullptr;
    // The journal still has the recipe choosing context. If this close were not muted,
    // closeNotify() would take it for a cancelled choice and call request_Recipe_CancelChoose().
    closeJournalQuietly();
    // The order matters: the recipe is set without a sync, the items are picked for it, and only
    // then does the window resume, with both already in place.
    w->setRecipe_DoesntAutoSync(recipeIn, true);
    cEntity* e = w->getControlledEntity();
    cRecipeHelper::autoPickItems_FromRecipe(e ? e->mInventory : nullptr, w, recipeIn);
    w->setActive_AsResumeCrafting();
}

void cPlayerWindowCollection::request_Recipe_CancelChoose() {
    // Copied and cleared before anything closes or opens, so the choice is over by the time the
    // crafting window resumes. Without a pending choice this only closes the journal.
    cWindow_Crafting* w = mRecipeChoice_Window;
    mRecipeChoice_Window = nullptr;
    closeJournalQuietly();
    if (w) w->setActive_AsResumeCrafting();
}

void cPlayerWindowCollection::closeJournalQuietly() {
    if (!isOpen(mWindow_Journal)) return;
    // The earlier value is saved and put back instead of a plain false. When this runs inside
    // another muted close, the outer one stays muted after it returns.
    const bool before = mControl_TemporarilyIgnoreAllCloseNotifications;
    mControl_TemporarilyIgnoreAllCloseNotifications = true;
    mWindow_Journal->setActive(false, true);
    mControl_TemporarilyIgnoreAllCloseNotifications = before;
}

void cPlayerWindowCollection::requestWindow_Inventory(cWindow* includeWindowIn) {
    requestPair(includeWindowIn);
}
void cPlayerWindowCollection::requestWindow_ShopConfirm() {
    open(mWindow_ShopConfirm);
}

void cPlayerWindowCollection::request_ShowEquipWindow_IfPossible(bool putGUINavHere) {
    if (!isOpen(mWindow_Inventory_Player) || !mWindow_Equipment || isOpen(mWindow_Equipment) || !mWindow_PlayerMenu)
        return;
    // These four work together with the inventory, and closing one of them would end what the seat
    // is doing there. The equipment window therefore replaces only other menus: with attributes
    // beside the inventory, attributes close and equipment opens, while beside an open shop
    // nothing happens.
    for (const cWindow* busy : {static_cast<cWindow*>(mWindow_Shop), static_cast<cWindow*>(mWindow_Inventory_Other),
                                static_cast<cWindow*>(mWindow_Crafting), mWindow_Enchanting})
        if (isOpen(busy)) return;
    closeAll_PlayerMenuType_Windows({mWindow_Inventory_Player});
    mWindow_Equipment->setActive(true, putGUINavHere);
    // The windows that closed may have held the cursor's button.
    if (!putGUINavHere && mLinkedPlayer && mLinkedPlayer->mInputManager_Mem &&
        mLinkedPlayer->mInputManager_Mem->mJoypadWrapper)
        mLinkedPlayer->mInputManager_Mem->mJoypadWrapper
            ->guiNav_LookForNewOnSameWindow_IfCurrentButtonIsNoLongerActive();
}

// --- closing ---

void cPlayerWindowCollection::closeAll_PlayerMenuType_Windows(const std::vector<cWindow*>& exceptTheseIn) {
    const bool before = mControl_TemporarilyIgnoreAllCloseNotifications;
    // Muted because closeNotify() can open windows in reply: closing the skills window alone
    // brings back the menu and the inventory, which would undo the work of this loop.
    mControl_TemporarilyIgnoreAllCloseNotifications = true;
    for (cWindow* w : mWindowArray_PlayerMenuType)
        if (w && !w->isInArray(exceptTheseIn)) w->setActive(false, true);
    mControl_TemporarilyIgnoreAllCloseNotifications = before;
}

void cPlayerWindowCollection::closeAllFromMapChange() {
    for (cWindow* w : mWindowArray_PlayerMenuType)
        if (w) w->setActive(false, true);
}

void cPlayerWindowCollection::closeAll_FromPlayerHit() {
    closeAll_PlayerMenuType_Windows({});
    // The shared windows close too: a dead or card-playing seat must not be left behind a critical window.
    for (cWindow* w : {static_cast<cWindow*>(cWindow_Options::mSpecificClassInstance),
                       static_cast<cWindow*>(cWindow_Fullmap::mSpecificClassInstance)})
        if (isOpen(w)) w->setActive(false, true);
}

void cPlayerWindowCollection::closeNotify(cWindow* wIn) {
    // Null has to be turned away first, since it would match any unset window field in the
    // comparisons below.
    if (!wIn) return;
    // Always, even while the set closes windows itself: what the seat stood at is looked for again, and the
    // chest that showed the container closes with it.
    if (wIn == mWindow_Inventory_Player && mLinkedPlayer)
        if (cInteractionManager* finder = mLinkedPlayer->getInteractionManager()) finder->resetAndLookForNew();
    if (wIn == mWindow_Inventory_Other)
        cGameChanger::mapObject_NotifyInventoryClosed(mWindow_Inventory_Other->mCurrentSyncedInventory);
    // The reactions from here on open and close windows themselves. They are skipped while the set
    // is already doing so, otherwise one close would set off another.
    if (mControl_TemporarilyIgnoreAllCloseNotifications) return;
    if (wIn == mWindow_PlayerMenu) {
        // Keeps the inventory's own notification from closing everything a second time. The check
        // above has shown the flag to be false, so it can go straight back to false without a
        // saved value.
        mControl_TemporarilyIgnoreAllCloseNotifications = true;
        if (mWindow_Inventory_Player) mWindow_Inventory_Player->setActive(false, true);
        mControl_TemporarilyIgnoreAllCloseNotifications = false;
        return;
    }
    // These belong together as pairs: when either half goes, the whole menu goes. Leaving the
    // shop, for example, also closes the inventory beside it and does not return to the menu hub.
    if (wIn == mWindow_Inventory_Player || wIn == mWindow_Inventory_Other || wIn == mWindow_Shop ||
        wIn == mWindow_Crafting || wIn == mWindow_Enchanting) {
        closeAll_PlayerMenuType_Windows({});
        return;
    }
    if (wIn == mWindow_CreatureManage) {
        // The manage window was reached from the party list, so closing it leads one level back
        // and not to the hub.
        open(mWindow_CreatureParty);
        return;
    }
    if (wIn == cWindow_Rewards::mSpecificClassInstance) {
        if (isOpen(mWindow_PlayerMenu)) mWindow_PlayerMenu->sync();
        return;
    }
    if (wIn == mWindow_ShopConfirm) {
        if (isOpen(mWindow_Shop)) mWindow_Shop->syncToShop();
        return;
    }
    if (wIn == mWindow_Journal) {
        if (auto* journal = dynamic_cast<cWindow_Journal*>(mWindow_Journal);
            journal && journal->mContext == cWindow_Journal::CONTEXT_CRAFT_CHOOSINGRECIPE) {
            request_Recipe_CancelChoose();
            return;
        }
    }
    // Any other window returns the seat to its menu hub.
    closeAll_PlayerMenuType_Windows({mWindow_PlayerMenu, mWindow_Inventory_Player});
    open(mWindow_PlayerMenu);
    open(mWindow_Inventory_Player);
}

// --- open state ---

void cPlayerWindowCollection::setWindowsAreOpenFromWindowJustSetActive(cWindow* wIn) {
    if (!wIn) return;
    // This method only tightens the state. A passive window on its own leaves the seat free to
    // move, a menu beside it stops the seat, and a passive window opened beside a menu changes
    // nothing. Loosening is left to recountOpen().
    const bool passive = wIn->mWindowType == cWindow::WINDOWTYPE_PASSIVE;
    if (!mAreAnyPlayerWindowsOpen) {
        mAreAnyPlayerWindowsOpen = true;
        mAreAnyPlayerWindowsOpen_OnlyPassiveOnesAreOpen = passive;
        return;
    }
    // A menu opening beside a passive overlay stops the seat at once; the recount after a close
    // would come a frame late.
    if (!passive) mAreAnyPlayerWindowsOpen_OnlyPassiveOnesAreOpen = false;
}

bool cPlayerWindowCollection::getCanDoMovementAndCombatFromOpenWindows() const {
    return !mAreAnyPlayerWindowsOpen || mAreAnyPlayerWindowsOpen_OnlyPassiveOnesAreOpen;
}

bool cPlayerWindowCollection::isInventoryOpen() const {
    return isOpen(mWindow_Inventory_Player);
}

void cPlayerWindowCollection::recountOpen() {
    bool anyOpen = false;
    // With nothing open this stays true while anyOpen is false. That pair still allows movement,
    // since getCanDoMovementAndCombatFromOpenWindows() asks first whether anything is open.
    bool onlyPassive = true;
    for (const cWindow* w : mWindowArray_PlayerMenuType) {
        if (!isOpen(w)) continue;
        anyOpen = true;
        if (w->mWindowType != cWindow::WINDOWTYPE_PASSIVE) {
            onlyPassive = false;
            // One window that is not passive settles both answers, so the rest need not be looked
            // at.
            break;
        }
    }
    mAreAnyPlayerWindowsOpen = anyOpen;
    mAreAnyPlayerWindowsOpen_OnlyPassiveOnesAreOpen = onlyPassive;
    // The split-screen size depends on what both seats have open, so a change in this set can
    // resize the other one too.
    staticContainer_SetFullscreenOrSmall();
}

// --- input method ---

void cPlayerWindowCollection::setup_AsKeybMouse() {
    if (mWindow_Hotbar) mWindow_Hotbar->joypad_NotifyHasStartedUsing(false);
}

void cPlayerWindowCollection::setup_AsTouch() {
    // The Switch has its joypad beside the touch screen: its bar stays as it is.
    if (cUtil::isNintendoSwitch()) return;
    if (mWindow_Hotbar) mWindow_Hotbar->joypad_NotifyHasStartedUsing(false);
}

void cPlayerWindowCollection::setup_AsJoypad() {
    if (mWindow_Hotbar) mWindow_Hotbar->joypad_NotifyHasStartedUsing(true);
}

// --- refreshing ---

void cPlayerWindowCollection::sync_FromSetControllingEntity() {
    // Without a controlled entity the windows keep what they showed last.
    if (!mLinkedPlayer || !mLinkedPlayer->mCurrentlyControllingEntity) return;
    if (mWindow_Inventory_Player) mWindow_Inventory_Player->syncToEntity(mLinkedPlayer->mCurrentlyControllingEntity);
    // A seat that takes control of the companion sees and uses the companion's hotbar.
    if (mWindow_Hotbar) {
        cPlayerData* pd = mLinkedPlayer->mCurrentlyControllingEntity->mPlayerData;
        // The call is made even for an entity without player data, with null, so that the bar of
        // the entity controlled before is not simply left in place.
        mWindow_Hotbar->setHotbar(pd ? pd->mHotbarMain.get() : nullptr);
        mWindow_Hotbar->sync();
    }
}

void cPlayerWindowCollection::sync_FromEntityRecalc() {
    if (isOpen(mWindow_Equipment)) mWindow_Equipment->syncToPlayer();
    if (isOpen(mWindow_Attributes)) mWindow_Attributes->syncToPlayer();
    if (isOpen(mWindow_Skills)) mWindow_Skills->sync();
}

void cPlayerWindowCollection::sync_SyncAllPlayerWindows_JustThoseRelatedToItems() {
    if (!mLinkedPlayer) return;
    if (cEntity* e = mLinkedPlayer->mCurrentlyControllingEntity; e && e->mInventory)
        e->mInventory->forceCountCurrency();
    if (isOpen(mWindow_Inventory_Other)) mWindow_Inventory_Other->sync();
    if (mWindow_Inventory_Player) mWindow_Inventory_Player->sync();
    if (mWindow_Equipment) mWindow_Equipment->syncToPlayer();
    if (mWindow_Hotbar) mWindow_Hotbar->sync();
    if (isOpen(mWindow_Shop)) mWindow_Shop->syncToShop();
    if (isOpen(mWindow_ShopConfirm)) mWindow_ShopConfirm->sync();
    // Open or not: the crafting window itself decides whether a refresh means anything while it is closed.
    if (mWindow_Crafting) mWindow_Crafting->syncFull(false, false);
}

void cPlayerWindowCollection::sync_FromCompanionStateChanged(bool immediatelyIn) {
    if (mWindow_PlayerMenu) mWindow_PlayerMenu->sync();
    if (mWindow_PlayerStats && mLinkedPlayer)
        mWindow_PlayerStats->syncAllToEntity(mLinkedPlayer->mCurrentlyControllingEntity, immediatelyIn, true);
}

void cPlayerWindowCollection::sync_SyncAllPlayerWindows_Everything(bool immediatelyIn) {
    if (!mLinkedPlayer) return;
    sync_SyncAllPlayerWindows_JustThoseRelatedToItems();
    if (mWindow_PlayerMenu) mWindow_PlayerMenu->sync();
    sync_FromCompanionStateChanged(immediatelyIn);
}

void cPlayerWindowCollection::staticContainer_FinalSyncEverythingNeeded_After2PlayerModeFullyChanged() {
    for (cPlayerWindowCollection* set : {mInstance_Player1, mInstance_Player2}) {
        // A seat that is not playing is passed over, even if its set still exists.
        if (!set || !set->mLinkedPlayer || !set->mLinkedPlayer->mIsActive_) continue;
        set->sync_SyncAllPlayerWindows_Everything(true);
        const bool isMain = set->mLinkedPlayer->isMainPlayer();
        if (set->mWindow_Hotbar) set->mWindow_Hotbar->syncFor2PlayerModeChange(isMain);
        if (auto* label = dynamic_cast<cWindow_InteractionDescription*>(set->mWindow_Interaction))
            label->syncFor2PlayerModeChange(isMain);
    }
}

void cPlayerWindowCollection::staticContainer_SyncAllJournals_IfHasContext(int contextIn) {
    for (cPlayerWindowCollection* set : {mInstance_Player1, mInstance_Player2}) {
        if (!set || !set->mLinkedPlayer || !set->mLinkedPlayer->mIsActive_) continue;
        if (auto* journal = dynamic_cast<cWindow_Journal*>(set->mWindow_Journal))
            journal->syncIfActiveAndHasContext(contextIn);
    }
}

// --- split screen ---

float cPlayerWindowCollection::splitScreenScaling_AspectFactor() {
    // A height of 0 is raised to 1 to keep the division valid.
    const float h = static_cast<float>(std::max(1, cUtil::screen_GetH()));
    const float aspect = static_cast<float>(cUtil::screen_GetW()) / h;
    const float sub = cGameSettings::GUI_SUBSCALE_ORIGINAL != 0.0f
                          ? cGameSettings::GUI_SUBSCALE / cGameSettings::GUI_SUBSCALE_ORIGINAL
                          : 1.0f;
    // The result is 1 on a screen with the aspect ratio the small layout was designed for and an
    // unchanged GUI sub-scale. A screen half as wide at the same height gives 0.5, and a sub-scale
    // 1.25 times the original gives 1 / 1.25 = 0.8.
    return aspect / (SPLITSCREENSCALING_ASPECTRATIO_DESIGNEDFOR * sub);
}

void cPlayerWindowCollection::staticContainer_SetFullscreenOrSmall() {
    std::vector<cPlayerWindowCollection*> counted;
    for (cPlayerWindowCollection* set : {mInstance_Player1, mInstance_Player2})
        if (set && set->mLinkedPlayer && set->mLinkedPlayer->mIsActive_) counted.push_back(set);
    // Both sets shrink only in two player mode and only when every active seat has a window open.
    // While one seat shops and the other walks about, the shop keeps its full size; when the
    // second seat opens its menu, both become small. The check for an empty list keeps the result
    // false when no seat counts.
    bool allOpen = cPlayer::m2PlayerModeActive && !counted.empty();
    for (const cPlayerWindowCollection* set : counted)
        if (!set->mAreAnyPlayerWindowsOpen) allOpen = false;
    for (cPlayerWindowCollection* set : counted) {
        if (allOpen)
            set->splitScreenScaling_RequestSmall(false);
        else
            set->splitScreenScaling_RequestFullscreen(false);
    }
}

void cPlayerWindowCollection::splitScreenScaling_RequestFullscreen(bool immediatelyIn) {
    mMSplitScreenScaling_IsFullscreen = true;
    mSplitScreenScaling_ScalePercChanger.setTarget(0.0f);
    // The panel scales are set here in one go. The set's own scale is eased in
    // splitScreenScaling_UpdateWithDelta().
    setDetailPanelScales(1.0f, 1.0f);
    if (immediatelyIn) mSplitScreenScaling_ScalePercChanger.setCurrent(0.0f);
}

void cPlayerWindowCollection::splitScreenScaling_RequestSmall(bool immediatelyIn) {
    mMSplitScreenScaling_IsFullscreen = false;
    mSplitScreenScaling_ScalePercChanger.setTarget(1.0f);
    // Neither panel grows past its full size on a wide screen.
    const float r = splitScreenScaling_AspectFactor();
    // Works out as the smaller of r times the target size and 1. If the target size were 0.8, r =
    // 1 would give 0.8, while r = 1.5 would be cut to 1.25 and give exactly 1.
    setDetailPanelScales(
        std::min(r, 1.0f / SPLITSCREENSCALING_TARGETSIZESMARTBOX) * SPLITSCREENSCALING_TARGETSIZESMARTBOX,
        std::min(r, 1.0f / SPLITSCREENSCALING_TARGETSIZESMARTBOX_COMP) * SPLITSCREENSCALING_TARGETSIZESMARTBOX_COMP);
    if (immediatelyIn) mSplitScreenScaling_ScalePercChanger.setCurrent(1.0f);
}

void cPlayerWindowCollection::setDetailPanelScales(float mainIn, float comparisonIn) {
    cWindow_SmartBoxModular_Main* panel = mWindow_SmartBoxMain;
    if (!panel) return;
    panel->setScale(mainIn);
    if (panel->mLinkedComparisonWindow) panel->mLinkedComparisonWindow->setScale(comparisonIn);
    // Comes last, so the forced sync finds both scales already in place.
    panel->setSomethingChanged_ForceSyncSmartBoxes_();
}

void cPlayerWindowCollection::splitScreenScaling_Update(bool) {
    splitScreenScaling_UpdateWithDelta(pf::Time::deltaTime());
}

void cPlayerWindowCollection::splitScreenScaling_UpdateWithDelta(float dtIn) {
    cPercChanger& v = mSplitScreenScaling_ScalePercChanger;
    const float before = v.mCurrent;
    // A step of 0.02 seconds moves the value by 5 * 0.02 = 0.1. The min and max stop it exactly on
    // the target, which lets the comparison below detect that it has come to rest.
    if (v.mCurrent < v.mTarget)
        v.mCurrent = std::min(v.mTarget, v.mCurrent + SCALING_SPEED * dtIn);
    else if (v.mCurrent > v.mTarget)
        v.mCurrent = std::max(v.mTarget, v.mCurrent - SCALING_SPEED * dtIn);
    // At rest there is nothing to do, so the scale and window positions are recalculated only in
    // frames where the value moved.
    if (v.mCurrent == before) return;
    const float r = splitScreenScaling_AspectFactor();
    const float m1 = std::min(r, 1.0f / SPLITSCREENSCALING_TARGETSIZEWHENSMALL);
    // Blends from full size at 0 to the small size at 1. If the small size were 0.7 and r were 1,
    // the scale would run from 1 over 0.85 at the halfway point to 0.7. A larger r raises the
    // result, but never above 1.
    const float s = std::min(1.0f, m1 * (1.0f - (1.0f - SPLITSCREENSCALING_TARGETSIZEWHENSMALL) * v.mCurrent));
    // The usable screen width in the set's own units. Fullscreen at scale 1 gives 1; small at
    // scale 0.7 gives 1 / 0.7 * 0.5, about 0.71, because only half the screen is left but each
    // unit takes less room.
    mMSplitScreenScaling_CalculatedScreenWToUseMult = (1.0f / s) * (1.0f - 0.5f * v.mCurrent);
    // The second seat's offset is mirrored. A set without a player counts as the main seat.
    mMSplitScreenScaling_OffsetMultForPlayer = (mLinkedPlayer && !mLinkedPlayer->isMainPlayer()) ? -1.0f : 1.0f;
    if (object()) object()->setLocalScale({s, s});
    // Done after the scale and both factors are written, as these windows are linked to this set
    // for their scaling.
    for (cWindow* w : mWindowArray_PlayerMenuType)
        if (isOpen(w)) w->windowPosition_Set();
}

// --- per frame ---

void cPlayerWindowCollection::update() {
    updateManual(pf::Time::deltaTime());
}

void cPlayerWindowCollection::updateManual(float dtIn) {
    splitScreenScaling_UpdateWithDelta(dtIn);
    if (!mAreAnyPlayerWindowsOpen_NeedToRecalcNextFrame) return;
    // Cleared before the recount, so that a request raised while it runs is kept for the next
    // frame and not lost.
    mAreAnyPlayerWindowsOpen_NeedToRecalcNextFrame = false;
    recountOpen();
}
