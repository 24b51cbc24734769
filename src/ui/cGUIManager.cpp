/*
 * Maintains the list of open windows, front first, and derives the GUI scale from the screen size.
 * The functions here that edit the list finish with recalcFlags(), which keeps the total and the
 * two type flags in step with it. A resolution change renews the screen rectangle and the scale,
 * then raises two flags that ask for button sizes and window positions to be worked out again.
 */
#include "ui/cGUIManager.h"

#include <algorithm>

#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "ui/cWindow.h"

// Rebuilt from the whole list rather than counted up and down. A passive window counts in the
// total but sets neither flag.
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
    if (!windowIn) return;
    auto it = std::find(mWindowContainer.begin(), mWindowContainer.end(), windowIn);
    // Erasing before inserting keeps a window from being listed twice. Opening C in A, B, C gives
    // C, A, B.
    if (it != mWindowContainer.end()) mWindowContainer.erase(it);
    if (valIn) mWindowContainer.insert(mWindowContainer.begin(), windowIn);
    recalcFlags();
}

void cGUIManager::window_Forget(cWindow* windowIn) {
    auto it = std::find(mWindowContainer.begin(), mWindowContainer.end(), windowIn);
    if (it == mWindowContainer.end()) return;
    mWindowContainer.erase(it);
    recalcFlags();
}

void cGUIManager::closeAllFromMapChange() {
    // Closing changes the stack, so walk a copy.
    std::vector<cWindow*> open = mWindowContainer;
    // The copy holds plain pointers, so closing one window must not destroy another still to come.
    for (cWindow* w : open)
        if (w->mWindowType != cWindow::WINDOWTYPE_PASSIVE) w->setActive(false, false);
}

void cGUIManager::resetAllFromGameExit() {
    // Only the list is emptied; no window's setActive() runs.
    mWindowContainer.clear();
    recalcFlags();
}

void cGUIManager::notifyScreenResolutionChanged() {
    pf::logInfo("Screen resolution has changed");
    cUtil::init_SetScreenRectAgain();
    recalcGUIScale();
    SCREENRESCHANGE_RECALC_BUTTONPIXELSIZES = true;
    SCREENRESCHANGE_RECALC_WINDOW_POSITIONS = true;
}

void cGUIManager::recalcGUIScale() {
    int screenH = pf::Input::screenHeight();
    if (screenH > 0) {
        // A height of 1000 is scale 1; 2000 gives 0.5 and a reciprocal of 2. Height 0 keeps the
        // previous values.
        cGameSettings::GUI_SCREENSIZESCALE = 1000.0f / static_cast<float>(screenH);
        cGameSettings::GUI_SCREENSIZESCALE_1OVER = 1.0f / cGameSettings::GUI_SCREENSIZESCALE;
    }
    int w = cUtil::screen_GetW();
    int h = cUtil::screen_GetH();
    float aspect = h > 0 ? static_cast<float>(w) / static_cast<float>(h) : 0.0f;
    pf::Object* sub = mTransform_CurrentSubScaleObject;
    if (sub) {
        // Applied to the current scale each time, so narrow screens shrink again on every recalculation.
        if (cGameSettings::GUI_SUBSCALE_MINSUPORTED_ASPECTRATIO > aspect) {
            pf::logInfo("mTransform_CurrentSubScaleObject exists=True");
            // The shrink follows the shortfall: a minimum of 1.6, an aspect of 1.5 and a
            // multiplier of 0.5 would give 0.95.
            float f = 1.0f - (cGameSettings::GUI_SUBSCALE_MINSUPORTED_ASPECTRATIO - aspect) *
                                 cGameSettings::GUI_SUBSCALE_MINSUPORTED_ASPECTRATIO_DIFFMULT;
            sub->setLocalScale(sub->localScale() * f);
        }
        // Read after the shrink, so GUI_SUBSCALE includes it. Without the object, the earlier
        // value stands.
        cGameSettings::GUI_SUBSCALE_ORIGINAL = sub->localScale().x;
    }
    // The safe-area ratio is 1 on this platform.
    cGameSettings::GUI_SUBSCALE = cGameSettings::GUI_SUBSCALE_ORIGINAL * 1.0f;
    if (sub) sub->setLocalScale(pf::Vec2{cGameSettings::GUI_SUBSCALE, cGameSettings::GUI_SUBSCALE});
}

// LATER(ui): input-type and second-player notifications, smart boxes
void cGUIManager::notifyInputTypeChanged(cPlayer*) {}

void cGUIManager::notifyPlayer2LeftGame(cPlayer*) {}

void cGUIManager::smartBox_UpdateWindows() {}
