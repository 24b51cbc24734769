/*
 * Keeps the stack of open windows, decides which of them a click or a hover reaches, and keeps the
 * GUI scales in step with the screen. Slot 0 of mWindowContainer is the top window and only the
 * first mWindowContainer_Total slots are in use. window_SetActive is the way in and out of the
 * stack, and the two AreAny flags sum up which window types are in it, so routing can tell quickly
 * whether critical windows shut out the rest. On a resize, update refreshes the scales first and
 * then places and measures the stacked windows again.
 */
#include "ui/cGUIManager.h"

#include <algorithm>

#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "entities/cPlayer.h"
#include "input/cInputManager.h"
#include "items/trade/cWindow_Rewards.h"
#include "menus/cWindow_AppearanceEdit.h"
#include "menus/cWindow_Literature.h"
#include "menus/cWindow_Respawn_CrystalBean.h"
#include "minigames/cards/cWindow_CardSelection.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "saves/cPlatform.h"
#include "saves/cWindow_Options.h"
#include "story/cWindow_Dialogue.h"
#include "ui/cClickInfo.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/cWindow.h"
#include "ui/details/cWindow_SmartBoxModular_Main.h"
#include "ui/hud/cGUIModule_CompanionStats.h"
#include "ui/hud/cWindow_Fullmap.h"
#include "ui/hud/cWindow_Minimap.h"
#include "ui/hud/cWindow_PlayerStats.h"
#include "ui/input/cDragAndDropManager.h"
#include "ui/input/cJoypadWrapper.h"
#include "ui/messages/cWindow_Message.h"
#include "world/cFadeManager.h"

namespace {
// Gives 1 for screens at least as wide as the minimum ratio and shrinks linearly below it. Were
// the minimum 1.6 and the multiplier 0.5, a ratio of 1.4 would give 1 - 0.2 * 0.5 = 0.9. A height
// of 0 counts as ratio 0, which avoids the division.
float aspectShrink() {
    const int h = cUtil::screen_GetH();
    const float a = h > 0 ? static_cast<float>(cUtil::screen_GetW()) / static_cast<float>(h) : 0.0f;
    if (cGameSettings::GUI_SUBSCALE_MINSUPORTED_ASPECTRATIO <= a) return 1.0f;
    return 1.0f - (cGameSettings::GUI_SUBSCALE_MINSUPORTED_ASPECTRATIO - a) *
                      cGameSettings::GUI_SUBSCALE_MINSUPORTED_ASPECTRATIO_DIFFMULT;
}

void applySubScale() {
    if (pf::Object* sub = cGUIManager::mTransform_CurrentSubScaleObject)
        sub->setLocalScale({cGameSettings::GUI_SUBSCALE, cGameSettings::GUI_SUBSCALE});
}
} // namespace

void cGUIManager::onCreate() {
    mInstance = this;
    cGameSettings::GUI_MANAGER_SCALE = object()->localScale().x;
    pf::Object* sub = object()->findChild("SubScale_REQUIRED");
    mTransform_CurrentSubScaleObject = sub;
    mGameObjectContainer_DragAndDrop = sub ? sub->findChild("DragAndDropContainer") : nullptr;
    if (!sub) {
        cGameSettings::GUI_SUBSCALE = 1.0f;
    } else {
        // Saved before applySubScale overwrites the object's scale; recalcGUIScale starts from
        // this value each time.
        mSubScaleObject_TemplateScale = sub->localScale().x;
        cGameSettings::GUI_SUBSCALE_ORIGINAL = mSubScaleObject_TemplateScale * aspectShrink();
        cGameSettings::GUI_SUBSCALE =
            cGameSettings::GUI_SUBSCALE_ORIGINAL * cPlatform::display_GetSafeAreaRatio_Forced_MayNotBeFullyInit();
        applySubScale();
        // The camera shows it once it is ready, so no window is drawn before that.
        sub->setActive(false);
    }
    pf::logInfo("guimanager awake");
}

void cGUIManager::update() {
    const int w = pf::Input::screenWidth();
    const int h = pf::Input::screenHeight();
    // A window without area, as when minimised, is ignored and not remembered, so coming back at
    // the old size does not count as a change.
    if (w <= 0 || h <= 0) return;
    const bool firstSeen = mLastSeenScreenH == 0;
    const bool changed = w != mLastSeenScreenW || h != mLastSeenScreenH;
    mLastSeenScreenW = w;
    mLastSeenScreenH = h;
    // The first valid size is only recorded, because there is no earlier one to differ from.
    if (firstSeen || !changed) return;
    notifyScreenResolutionChanged();
    for (int i = 0; i < mWindowContainer_Total; i++)
        if (cWindow* win = mWindowContainer[static_cast<size_t>(i)]) {
            // Runs after notifyScreenResolutionChanged, so placement and the button boxes use the
            // new scales. The boxes come last because they are measured through the scales of the
            // objects above them.
            win->windowPosition_ForceDisableAutomove();
            win->windowPosition_Set();
            win->buttons_RecalcAllPixelSizes();
        }
}

void cGUIManager::onDestroy() {
    // A manager that has already been replaced must not clear the pointers of its successor.
    if (mInstance != this) return;
    mInstance = nullptr;
    mTransform_CurrentSubScaleObject = nullptr;
}

int cGUIManager::window_IndexOf(const cWindow* windowIn) {
    for (int i = 0; i < mWindowContainer_Total; i++)
        if (mWindowContainer[static_cast<size_t>(i)] == windowIn) return i;
    return -1;
}

// The stack and its flags change first, and then the window itself is told. mIsActive is compared
// before and after, so the player's window set hears only of a real change.
void cGUIManager::window_SetActive(cWindow* windowIn, bool isActiveIn, bool pushToTopIfAlreadyActive,
                                   bool notifyJoypad) {
    if (!windowIn) return;
    const bool before = windowIn->mIsActive;
    if (isActiveIn) {
        const int i = window_IndexOf(windowIn);
        if (i >= 0) {
            // A window already in the stack is at most moved to the top; it is not activated a
            // second time.
            if (pushToTopIfAlreadyActive) window_PushToTop(windowIn, i);
            return;
        }
        // The shift below writes to slot mWindowContainer_Total, so that slot must exist before
        // the loop starts.
        if (mWindowContainer_Total >= static_cast<int>(mWindowContainer.size()))
            mWindowContainer.resize(static_cast<size_t>(mWindowContainer_Total + STACK_GROWTH), nullptr);
        // Runs from the end downwards, so each entry is copied before it is overwritten: A, B
        // becomes A, A, B, and then slot 0 takes the new window.
        for (int k = mWindowContainer_Total; k > 0; k--)
            mWindowContainer[static_cast<size_t>(k)] = mWindowContainer[static_cast<size_t>(k - 1)];
        mWindowContainer[0] = windowIn;
        mWindowContainer_Total++;
        if (windowIn->mWindowType == cWindow::WINDOWTYPE_CRITICAL) {
            // Opening can only raise a flag. Lowering one needs a look at the remaining windows,
            // which recalcFlagsWithout does on removal.
            mWindowContainer_AreAnyCriticalWindowsOpen = true;
            cFadeManager::notify_CriticalWindow_Open();
        } else if (windowIn->mWindowType == cWindow::WINDOWTYPE_NONCRITICAL) {
            mWindowContainer_AreAnyNonCriticalWindowsOpen = true;
        }
    } else {
        window_Remove(windowIn);
    }
    windowIn->setActive_FromGUIManager(isActiveIn, notifyJoypad);
    if (windowIn->mIsActive == before) return;
    cPlayerWindowCollection* set = windowIn->mUsePlayerWindowCollectionScaling;
    if (!set) return;
    if (windowIn->mIsActive) {
        // Passive windows do not count as open for the player's layout unless they ask to.
        // Closing, by contrast, marks the set for recalculation whatever the window's type.
        if (windowIn->mWindowType != cWindow::WINDOWTYPE_PASSIVE || windowIn->mForceAffect2PlayerwindowEvenIfPassive) {
            set->setWindowsAreOpenFromWindowJustSetActive(windowIn);
            cPlayerWindowCollection::staticContainer_SetFullscreenOrSmall();
        }
    } else {
        set->mAreAnyPlayerWindowsOpen_NeedToRecalcNextFrame = true;
    }
}

// Rebuilds both flags from the stack, leaving out windowIn because window_Remove calls this while
// the window is still in its slot. With null, each stacked window counts.
void cGUIManager::recalcFlagsWithout(const cWindow* windowIn) {
    mWindowContainer_AreAnyNonCriticalWindowsOpen = false;
    mWindowContainer_AreAnyCriticalWindowsOpen = false;
    for (int i = 0; i < mWindowContainer_Total; i++) {
        const cWindow* w = mWindowContainer[static_cast<size_t>(i)];
        if (!w || w == windowIn) continue;
        if (w->mWindowType == cWindow::WINDOWTYPE_NONCRITICAL) mWindowContainer_AreAnyNonCriticalWindowsOpen = true;
        if (w->mWindowType == cWindow::WINDOWTYPE_CRITICAL) mWindowContainer_AreAnyCriticalWindowsOpen = true;
    }
}

void cGUIManager::window_Remove(cWindow* windowIn) {
    // Even a window that is not in the stack recomputes the flags.
    recalcFlagsWithout(windowIn);
    const int i = window_IndexOf(windowIn);
    if (i < 0) return;
    // Closes the gap and keeps the order: removing B from A, B, C leaves A, C, and the freed last
    // slot is set to null.
    for (int k = i; k < mWindowContainer_Total - 1; k++)
        mWindowContainer[static_cast<size_t>(k)] = mWindowContainer[static_cast<size_t>(k + 1)];
    mWindowContainer_Total--;
    mWindowContainer[static_cast<size_t>(mWindowContainer_Total)] = nullptr;
    // Reached only if the window really was in the stack, so the joypad's navigation is not told
    // about windows that were never open.
    cPlayer* p = windowIn->mLinkedPlayer;
    if (p && p->mInputManager_Mem && p->mInputManager_Mem->mJoypadWrapper)
        p->mInputManager_Mem->mJoypadWrapper->guiNav_NotifyWindowRemoved(windowIn);
}

// Drops each reference the manager holds to a window that is going away. It only compares the
// pointer and never reads through it, so it can also be used while the window is being destroyed;
// window_Remove reads the linked player and cannot.
void cGUIManager::window_Forget(cWindow* windowIn) {
    // A detail panel going away with its scene is never ticked again.
    mSmartBox_Windows.erase(std::remove(mSmartBox_Windows.begin(), mSmartBox_Windows.end(), windowIn),
                            mSmartBox_Windows.end());
    if (mSmartBox_Window_Main == windowIn) mSmartBox_Window_Main = nullptr;
    const int i = window_IndexOf(windowIn);
    if (i < 0) return;
    for (int k = i; k < mWindowContainer_Total - 1; k++)
        mWindowContainer[static_cast<size_t>(k)] = mWindowContainer[static_cast<size_t>(k + 1)];
    mWindowContainer_Total--;
    mWindowContainer[static_cast<size_t>(mWindowContainer_Total)] = nullptr;
    // The entry is already out of the stack here, so there is nothing to leave out.
    recalcFlagsWithout(nullptr);
}

// A negative index means "look it up". A given index must be the window's own slot, since that
// slot is overwritten: pushing C at 2 turns A, B, C into C, A, B, whereas a wrong index would lose
// one window and list another twice.
void cGUIManager::window_PushToTop(cWindow* windowIn, int alreadyFoundIndex) {
    const int i = alreadyFoundIndex < 0 ? window_IndexOf(windowIn) : alreadyFoundIndex;
    if (i < 0 || i >= mWindowContainer_Total) return;
    for (int k = i; k > 0; k--)
        mWindowContainer[static_cast<size_t>(k)] = mWindowContainer[static_cast<size_t>(k - 1)];
    mWindowContainer[0] = windowIn;
}

// Detail panels above the window are overlooked; anything else above it, passive windows included,
// makes the answer false and is logged by name.
bool cGUIManager::window_IsAtTop_NotSmartbox(cWindow* windowIn) {
    const int i = window_IndexOf(windowIn);
    if (i < 0 || !windowIn->mIsActive) return false;
    for (int k = 0; k < i; k++) {
        cWindow* above = mWindowContainer[static_cast<size_t>(k)];
        if (dynamic_cast<cWindow_SmartBoxModular*>(above)) continue;
        const std::string name = above && above->object() ? above->object()->name() : std::string();
        cUtil::log("No, found window at top is " + name, true);
        return false;
    }
    return true;
}

bool cGUIManager::clicks_RouteMouseOrTouch(cClickInfo* clickInfoIn) {
    if (!clickInfoIn) return false;
    // While a critical window is open, the click goes to one place. An active message box takes
    // it, then an active full map, and their answer is final even when it is false, so nothing
    // beneath them gets the click. Only without those two are the critical windows tried from the
    // top down.
    if (mWindowContainer_AreAnyCriticalWindowsOpen) {
        cWindow_Message* box = cWindow_Message::mSpecificClassInstance;
        if (box && box->mIsActive) return box->button_CheckClicks(clickInfoIn);
        cWindow_Fullmap* map = cWindow_Fullmap::mSpecificClassInstance;
        if (map && map->mIsActive) return map->button_CheckClicks(clickInfoIn);
        for (int i = 0; i < mWindowContainer_Total; i++) {
            cWindow* w = mWindowContainer[static_cast<size_t>(i)];
            if (w && w->mWindowType == cWindow::WINDOWTYPE_CRITICAL && w->button_CheckClicks(clickInfoIn)) return true;
        }
        return false;
    }
    for (int i = 0; i < mWindowContainer_Total; i++) {
        cWindow* w = mWindowContainer[static_cast<size_t>(i)];
        if (!w) continue;
        if (w->button_CheckClicks(clickInfoIn)) return true;
        // A blocking window stops the search only for clicks of its own player; another player's
        // click carries on to the windows below.
        if (w->mDontAllowButtonClicksPastThis && w->mLinkedPlayer == clickInfoIn->mSourcePlayer) return false;
    }
    return false;
}

// Finds what the seat points at. Both references are cleared first, so a miss leaves no result
// from an earlier call. Unlike click routing, this looks only at windows linked to that seat.
bool cGUIManager::hovering_GetIsOverWindow(cPlayer* seatIn, const cClickInfo* sourceClickInfo, pf::Vec2 screenPosIn,
                                           cWindow*& windowRef, cGUIButton*& buttonRef,
                                           const std::vector<cWindow*>& excludeWindowsIn, float surplusMult) {
    windowRef = nullptr;
    buttonRef = nullptr;
    cJoypadWrapper* pad =
        seatIn && seatIn->mInputManager_Mem ? seatIn->mInputManager_Mem->mJoypadWrapper.get() : nullptr;
    // A joypad's selected button wins over the screen position, but only when the question comes
    // from no click at all or from a joypad click. A mouse or touch click is tested by position
    // even while a joypad is in use.
    if ((!sourceClickInfo || sourceClickInfo->mJoypad) && pad && pad->mIsUsingJoypad && pad->mGUINav_CurrentButton) {
        windowRef = pad->mGUINav_CurrentWindow;
        buttonRef = pad->mGUINav_CurrentButton;
        return true;
    }
    const auto excluded = [&](const cWindow* w) {
        return std::find(excludeWindowsIn.begin(), excludeWindowsIn.end(), w) != excludeWindowsIn.end();
    };
    const bool criticalOnly = mWindowContainer_AreAnyCriticalWindowsOpen;
    for (int i = 0; i < mWindowContainer_Total; i++) {
        cWindow* w = mWindowContainer[static_cast<size_t>(i)];
        // An excluded window is passed over completely, so it does not block the ones below it
        // either. This lets a caller look beneath a window that it names.
        if (!w || w->mLinkedPlayer != seatIn || excluded(w)) continue;
        if (criticalOnly && w->mWindowType != cWindow::WINDOWTYPE_CRITICAL) continue;
        if (w->button_GetIsOver(screenPosIn, windowRef, buttonRef, surplusMult)) return true;
        // With critical windows open the blocking flag is ignored, and the remaining critical
        // windows are still tried.
        if (!criticalOnly && w->mDontAllowButtonClicksPastThis) return false;
    }
    return false;
}

void cGUIManager::closeAllFromMapChange() {
    for (int i = 0; i < cPlayer::mStaticContainer_TotalPlayers; i++) {
        cPlayer* p = cPlayer::mStaticContainer_Array[static_cast<size_t>(i)];
        if (!p || !p->mPlayerWindow) continue;
        // The seat's windows close before its drag is reset. A seat without a window collection is
        // skipped altogether, drag included.
        p->mPlayerWindow->closeAllFromMapChange();
        if (p->mDragAndDropManager) p->mDragAndDropManager->reset();
    }
}

// Only forgets the windows: none is deactivated or notified, and mWindowContainer keeps its size
// for later use.
void cGUIManager::resetAllFromGameExit() {
    for (int i = 0; i < mWindowContainer_Total; i++)
        mWindowContainer[static_cast<size_t>(i)] = nullptr;
    mWindowContainer_Total = 0;
    mWindowContainer_AreAnyNonCriticalWindowsOpen = false;
    mWindowContainer_AreAnyCriticalWindowsOpen = false;
    mSmartBox_Windows.clear();
    mSmartBox_Window_Main = nullptr;
}

// The order matters: questions are dropped, the leaver's own windows close and shared ones change
// hands before the main seat's joypad looks for a new selection, so it searches among what
// remains. Only open windows linked to the leaving seat are touched. changed records whether steps
// 1 to 3 did anything; without it that search is skipped.
void cGUIManager::notifyPlayer2LeftGame(cPlayer* p) {
    if (!p) return;
    cPlayer* main = cPlayer::getMainPlayer();
    bool changed = false;
    // 1. The only place the leaving seat's questions go: nobody is left to answer them.
    if (cWindow_Message::mSpecificClassInstance) {
        cWindow_Message::removeAllEntriesForPlayer(p);
        changed = true;
    }
    const auto linked = [p](const cWindow* w) { return w && w->mIsActive && w->mLinkedPlayer == p; };
    // 2. Windows about the leaving seat's own character close.
    for (cWindow* w : {static_cast<cWindow*>(cWindow_Rewards::mSpecificClassInstance),
                       static_cast<cWindow*>(cWindow_AppearanceEdit::mSpecificClassInstance)})
        if (linked(w)) {
            // Passes false for notifyJoypad, as the search at the end of the method covers the
            // main seat's navigation.
            w->setActive(false, false);
            changed = true;
        }
    // 3. Shared windows stay open and pass to the main seat, which can then close them.
    for (cWindow* w : {static_cast<cWindow*>(cWindow_Options::mSpecificClassInstance),
                       static_cast<cWindow*>(cWindow_Literature::mSpecificClassInstance),
                       static_cast<cWindow*>(cWindow_Dialogue::mSpecificClassInstance),
                       static_cast<cWindow*>(cWindow_Fullmap::mSpecificClassInstance)})
        if (linked(w)) {
            w->setPlayer(main);
            changed = true;
        }
    // 4.
    for (cWindow* w : {static_cast<cWindow*>(cWindow_Respawn_CrystalBean::mSpecificClassInstance),
                       static_cast<cWindow*>(cWindow_CardSelection::mSpecificClassInstance)})
        if (linked(w)) w->setActive(false, true);
    // 5.
    if (changed && main && main->mInputManager_Mem && main->mInputManager_Mem->mJoypadWrapper)
        main->mInputManager_Mem->mJoypadWrapper->guiNav_ProcessComeIntoScope_ForceLookForNew(false);
}

void cGUIManager::notifyInputTypeChanged(cPlayer* p) {
    if (!p || !p->mPlayerWindow) return;
    // Without an input manager the seat falls back to the default method.
    const int method = p->mInputManager_Mem ? p->mInputManager_Mem->mMostRecentlyUsedInputMethod
                                            : cInputManager::getDefaultInputType(nullptr);
    if (cWindow_PlayerStats* stats = p->mPlayerWindow->mWindow_PlayerStats) {
        stats->syncKeySprites(method);
        if (stats->mCompanionModule) stats->mCompanionModule->syncKeySprites(method);
    }
    // The minimap is shared, so it shows the icons of whichever player changed method last, while
    // the message box follows only the player it is linked to.
    if (cWindow_Minimap* map = cWindow_Minimap::mSpecificClassInstance) map->syncKeySprites(method);
    if (cWindow_Message* box = cWindow_Message::mSpecificClassInstance; box && box->mLinkedPlayer == p)
        box->syncKeySprites(p);
}

void cGUIManager::smartBox_AddWindow(cWindow* wIn, bool isMainIn) {
    mSmartBox_Windows.push_back(wIn);
    if (isMainIn) mSmartBox_Window_Main = wIn;
}

const std::vector<cWindow*>* cGUIManager::smartBox_GetWindows() {
    // An empty list is reported as null, so callers must test the pointer. Otherwise it points at
    // the live list, which later additions and removals change.
    return mSmartBox_Windows.empty() ? nullptr : &mSmartBox_Windows;
}

void cGUIManager::smartBox_UpdateWindows() {
    // Indexing with a fresh size check stays valid if an update adds or removes a panel; iterators
    // held across the call might not.
    for (size_t i = 0; i < mSmartBox_Windows.size(); i++)
        if (mSmartBox_Windows[i]) mSmartBox_Windows[i]->updateManual2();
}

// Works out the scales in order, from screen to sub-scale. With a target height of 1080, a screen
// 2160 high gives a screen scale of 0.5 and an inverse of 2, which cGUIButton uses to turn layout
// units into pixels. An unknown height leaves both unchanged.
void cGUIManager::recalcGUIScale() {
    if (mInstance && mInstance->object()) cGameSettings::GUI_MANAGER_SCALE = mInstance->object()->localScale().x;
    const int screenH = pf::Input::screenHeight() > 0 ? pf::Input::screenHeight() : cUtil::screen_GetH();
    if (screenH > 0) {
        cGameSettings::GUI_SCREENSIZESCALE =
            static_cast<float>(cGameSettings::GUI_TARGETGUI_H) / static_cast<float>(screenH);
        cGameSettings::GUI_SCREENSIZESCALE_1OVER = 1.0f / cGameSettings::GUI_SCREENSIZESCALE;
    }
    if (mTransform_CurrentSubScaleObject) {
        const float shrink = aspectShrink();
        if (shrink < 1.0f) pf::logInfo("mTransform_CurrentSubScaleObject exists=True");
        // From the template's scale, not the current one: recomputing must not shrink again.
        cGameSettings::GUI_SUBSCALE_ORIGINAL = mSubScaleObject_TemplateScale * shrink;
    }
    cGameSettings::GUI_SUBSCALE =
        cGameSettings::GUI_SUBSCALE_ORIGINAL * cPlatform::display_GetSafeAreaRatio_Forced_MayNotBeFullyInit();
    applySubScale();
}

void cGUIManager::notifyScreenResolutionChanged() {
    pf::logInfo("Screen resolution has changed");
    // Comes before the scales, because aspectShrink reads the width and height held by cUtil.
    cUtil::init_SetScreenRectAgain();
    recalcGUIScale();
    // From now on cGUIButton's bounds tests compare the screen height with the one they were
    // measured at. Buttons in windows outside the stack, which update does not reach, are thus
    // measured again when next tested.
    SCREENRESCHANGE_RECALC_BUTTONPIXELSIZES = true;
    SCREENRESCHANGE_RECALC_WINDOW_POSITIONS = true;
}

// Only the safe-area ratio has changed, so it is applied again to the unchanged
// GUI_SUBSCALE_ORIGINAL: 0.9 with a ratio of 0.95 gives 0.855. Starting from GUI_SUBSCALE instead
// would compound the ratio with every call.
void cGUIManager::notifyPlatformSafeAreaChanged() {
    cGameSettings::GUI_SUBSCALE =
        cGameSettings::GUI_SUBSCALE_ORIGINAL * cPlatform::display_GetSafeAreaRatio_Forced_MayNotBeFullyInit();
    applySubScale();
    for (int i = 0; i < mWindowContainer_Total; i++)
        if (cWindow* w = mWindowContainer[static_cast<size_t>(i)]) w->windowPosition_Set();
}

void cGUIManager::resetAllForTest() {
    resetAllFromGameExit();
    // Also returns the stack to its initial capacity, which resetAllFromGameExit leaves as it has
    // grown.
    mWindowContainer.assign(STACK_INITIAL, nullptr);
    SCREENRESCHANGE_RECALC_BUTTONPIXELSIZES = false;
    SCREENRESCHANGE_RECALC_WINDOW_POSITIONS = false;
    mTransform_CurrentSubScaleObject = nullptr;
    mSubScaleObject_TemplateScale = 1.0f;
    mInstance = nullptr;
    // The scales the manager derived from its screen and template go with it: windows placed without a manager
    // stand at one to one, as in a process that never made one.
    cGameSettings::GUI_SCREENSIZESCALE = 1.0f;
    cGameSettings::GUI_SCREENSIZESCALE_1OVER = 1.0f;
    cGameSettings::GUI_SUBSCALE_ORIGINAL = 1.0f;
    cGameSettings::GUI_SUBSCALE = 1.0f;
    cGameSettings::GUI_MANAGER_SCALE = 1.0f;
}
