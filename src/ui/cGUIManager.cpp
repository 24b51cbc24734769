#include "ui/cGUIManager.h"

#include <algorithm>

#include "platform/Log.h"
#include "ui/cWindow.h"

void cGUIManager::recalcFlags() {
    mWindowContainer_Total = static_cast<int>(mWindowContainer.size());
    mWindowContainer_AreAnyCriticalWindowsOpen = false;
    mWindowContainer_AreAnyNonCriticalWindowsOpen = false;
    for (cWindow* w : mWindowContainer) {
        if (w->mWindowType == cWindow::WINDOWTYPE_CRITICAL)
            mWindowContainer_AreAnyCriticalWindowsOpen = true;
        else if (w->mWindowType == cWindow::WINDOWTYPE_NONCRITICAL)
            mWindowContainer_AreAnyNonCriticalWindowsOpen = true;
    }
}

void cGUIManager::window_SetActive(cWindow* windowIn, bool valIn) {
    if (!windowIn)
        return;
    auto it = std::find(mWindowContainer.begin(), mWindowContainer.end(), windowIn);
    if (it != mWindowContainer.end())
        mWindowContainer.erase(it);
    if (valIn)
        mWindowContainer.insert(mWindowContainer.begin(), windowIn);
    recalcFlags();
}

void cGUIManager::window_Forget(cWindow* windowIn) {
    auto it = std::find(mWindowContainer.begin(), mWindowContainer.end(), windowIn);
    if (it == mWindowContainer.end())
        return;
    mWindowContainer.erase(it);
    recalcFlags();
}

void cGUIManager::closeAllFromMapChange() {
    // Closing changes the stack, so walk a copy.
    std::vector<cWindow*> open = mWindowContainer;
    for (cWindow* w : open)
        if (w->mWindowType != cWindow::WINDOWTYPE_PASSIVE)
            w->setActive(false, false);
}

void cGUIManager::resetAllFromGameExit() {
    mWindowContainer.clear();
    recalcFlags();
}

void cGUIManager::notifyScreenResolutionChanged() {
    pf::logInfo("Screen resolution has changed");
    recalcGUIScale();
}

// The scale fields live in the settings table; they are set here once the window root exists.
void cGUIManager::recalcGUIScale() {}

void cGUIManager::notifyInputTypeChanged(cPlayer*) {}

void cGUIManager::notifyPlayer2LeftGame(cPlayer*) {}

void cGUIManager::smartBox_UpdateWindows() {}
