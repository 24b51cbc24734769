/*
 * Keeps one window set for the main seat and one for the second, and opens, closes and counts the
 * menu windows in them. A set is made on first request and relinked to the given player each time.
 * requestWindow_PlayerMenu adds windows to the set's list; the closing, blocking and counting
 * methods work from that list, so a window outside it does not affect them. The sets refer to
 * windows without owning them, which is why a window that goes away must be forgotten here.
 */
#include "ui/cPlayerWindowCollection.h"

#include <algorithm>

#include "entities/cPlayer.h"
#include "menus/cWindow_Inventory_Player.h"
#include "menus/cWindow_PlayerMenu.h"
#include "ui/cWindow.h"

namespace {
// Where the two stand-in menu windows sit: the hub left of the centre, the inventory right of it.
constexpr float HUB_ANCHOR_X = 0.3f;
constexpr float INVENTORY_ANCHOR_X = 0.7f;
} // namespace

cPlayerWindowCollection* cPlayerWindowCollection::staticContainer_GetForPlayer(cPlayer* p) {
    // A null player gets the main seat's set, and the link below then becomes null as well.
    std::unique_ptr<cPlayerWindowCollection>& slot = (!p || p->isMainPlayer()) ? mMain : mSecond;
    if (!slot) slot = std::make_unique<cPlayerWindowCollection>();
    slot->mLinkedPlayer = p;
    // Windows already listed follow the new link, so a set reused for another player does not keep
    // serving the old one.
    for (cWindow* w : slot->mMenuWindows)
        if (w) w->mLinkedPlayer = p;
    slot->mIsActive = true;
    return slot.get();
}

void cPlayerWindowCollection::staticContainer_ForgetWindow(const cWindow* windowIn) {
    for (auto* set : {mMain.get(), mSecond.get()}) {
        if (!set) continue;
        auto& list = set->mMenuWindows;
        // The list entry and the two named fields are separate references to the same window; one
        // left behind would dangle once the window is destroyed.
        list.erase(std::remove(list.begin(), list.end(), windowIn), list.end());
        if (set->mWindow_PlayerMenu == windowIn) set->mWindow_PlayerMenu = nullptr;
        if (set->mWindow_Inventory_Player == windowIn) set->mWindow_Inventory_Player = nullptr;
    }
}

void cPlayerWindowCollection::staticContainer_Reset() {
    mMain.reset();
    mSecond.reset();
}

void cPlayerWindowCollection::setActive_(bool valIn) {
    mIsActive = valIn;
    if (!valIn) closeAll_PlayerMenuType_Windows({});
}

void cPlayerWindowCollection::closeAll_FromPlayerHit() {
    closeAll_PlayerMenuType_Windows({});
}

void cPlayerWindowCollection::closeAll_PlayerMenuType_Windows(const std::vector<cWindow*>& keepIn) {
    // Windows in keepIn stay open, and the recount afterwards still counts them. An empty list
    // closes every active window of the set.
    for (cWindow* w : mMenuWindows)
        if (w && w->mIsActive && !w->isInArray(keepIn)) w->setActive(false, true);
    recalcAnyOpen();
}

bool cPlayerWindowCollection::getCanDoMovementAndCombatFromOpenWindows() const {
    // One active window that is not passive is enough to block; passive windows leave movement and
    // combat free.
    for (const cWindow* w : mMenuWindows)
        if (w && w->mIsActive && w->mWindowType != cWindow::WINDOWTYPE_PASSIVE) return false;
    return true;
}

void cPlayerWindowCollection::recalcAnyOpen() {
    mAreAnyPlayerWindowsOpen = false;
    for (const cWindow* w : mMenuWindows)
        if (w && w->mIsActive) mAreAnyPlayerWindowsOpen = true;
}

void cPlayerWindowCollection::requestWindow_PlayerMenu() {
    // A set without a linked player counts as the main seat's.
    const bool second = mLinkedPlayer && !mLinkedPlayer->isMainPlayer();
    if (!mWindow_PlayerMenu)
        mWindow_PlayerMenu =
            second ? cWindow_PlayerMenu::mSpecificClassInstance_Player2 : cWindow_PlayerMenu::mSpecificClassInstance;
    if (!mWindow_Inventory_Player)
        mWindow_Inventory_Player = second ? cWindow_Inventory_Player::mSpecificClassInstance_Player2
                                          : cWindow_Inventory_Player::mSpecificClassInstance;
    cWindow* pair[] = {mWindow_PlayerMenu, mWindow_Inventory_Player};
    const float anchors[] = {HUB_ANCHOR_X, INVENTORY_ANCHOR_X};
    // The hub alone decides between closing and opening. If it is open, both windows close; if
    // only the inventory is open, the code goes on and opens the hub beside it.
    if (mWindow_PlayerMenu && mWindow_PlayerMenu->mIsActive) {
        for (cWindow* w : pair)
            if (w && w->mIsActive) w->setActive(false, true);
        recalcAnyOpen();
        return;
    }
    for (int i = 0; i < 2; i++) {
        cWindow* w = pair[i];
        if (!w) continue;
        // The search keeps a window from being listed twice when the menu is opened again.
        if (std::find(mMenuWindows.begin(), mMenuWindows.end(), w) == mMenuWindows.end()) mMenuWindows.push_back(w);
        w->mLinkedPlayer = mLinkedPlayer;
        // Seat and anchors are set before setActive, so the window's opening code already sees
        // them.
        w->mPositionAnchorX = anchors[i];
        w->mPositionAnchorY = 0.5f;
        w->setActive(true, true);
    }
    recalcAnyOpen();
}

bool cPlayerWindowCollection::isInventoryOpen() const {
    return mWindow_Inventory_Player && mWindow_Inventory_Player->mIsActive;
}

void cPlayerWindowCollection::closeNotify(cWindow*) {
    mAreAnyPlayerWindowsOpen_NeedToRecalcNextFrame = true;
    recalcAnyOpen();
}
