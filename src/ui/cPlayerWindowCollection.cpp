#include "ui/cPlayerWindowCollection.h"

#include "entities/cPlayer.h"
#include "ui/cWindow.h"

cPlayerWindowCollection* cPlayerWindowCollection::staticContainer_GetForPlayer(cPlayer* p) {
    std::unique_ptr<cPlayerWindowCollection>& slot = (!p || p->isMainPlayer()) ? mMain : mSecond;
    if (!slot) slot = std::make_unique<cPlayerWindowCollection>();
    slot->mLinkedPlayer = p;
    for (cWindow* w : slot->mMenuWindows)
        if (w) w->mLinkedPlayer = p;
    slot->mIsActive = true;
    return slot.get();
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
    for (cWindow* w : mMenuWindows)
        if (w && w->mIsActive && !w->isInArray(keepIn)) w->setActive(false, true);
    recalcAnyOpen();
}

bool cPlayerWindowCollection::getCanDoMovementAndCombatFromOpenWindows() const {
    for (const cWindow* w : mMenuWindows)
        if (w && w->mIsActive && w->mWindowType != cWindow::WINDOWTYPE_PASSIVE) return false;
    return true;
}

void cPlayerWindowCollection::recalcAnyOpen() {
    mAreAnyPlayerWindowsOpen = false;
    for (const cWindow* w : mMenuWindows)
        if (w && w->mIsActive) mAreAnyPlayerWindowsOpen = true;
}
