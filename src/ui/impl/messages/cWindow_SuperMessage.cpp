/*
 * Runs the critical notice shown when the main player's joypad is lost, and holds a pause
 * condition on the game timer while it is active. request stores the type, activates the window
 * and lets sync set the text. onActivated and onDeactivated switch the pause on and off, so the
 * window must be opened and closed through setActive. For the plain lost-joypad type, update
 * watches for a joypad and closes the window itself.
 */
#include "ui/messages/cWindow_SuperMessage.h"

#include "core/cGameTimer.h"
#include "core/cUtil.h"
#include "entities/cPlayer.h"
#include "input/cInputManager.h"
#include "input/cJoypadDeviceAssigner.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "rules/cGameChanger.h"
#include "text/cLanguage.h"
#include "ui/input/cJoypadWrapper.h"

cWindow_SuperMessage::cWindow_SuperMessage() {
    mWindowType = WINDOWTYPE_CRITICAL;
    mSpecificClassInstance = this;
}

cWindow_SuperMessage::~cWindow_SuperMessage() {
    // Leaves the static pointer alone when another window has replaced this one or onDestroy has
    // already cleared it.
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
}

void cWindow_SuperMessage::onCreate() {
    if (!object()) return;
    mOriginalLocalScale = object()->localScale();
    // Hidden until a request; otherwise it would cover the screen from the first frame.
    object()->setActive(false);
}

void cWindow_SuperMessage::fullyInit() {
    if (!fullyInit_Begin(0.5f, 0.47f)) return;
    windowPosition_Set();
    buttons_RecalcAllPixelSizes();
    // The Xbox One part starts hidden, whatever type is being shown.
    if (mXboxOne_Main) mXboxOne_Main->setActive(false);
}

void cWindow_SuperMessage::request(int typeIn, const std::string& overrideTextIn) {
    cWindow_SuperMessage* w = mSpecificClassInstance;
    if (!w) return;
    // Off consoles a lost main joypad is handled by the joypad assignment, not by this notice.
    if (typeIn == TYPE_MAINPLAYER_LOSTJOYPAD && !cUtil::isConsole()) return;
    // The type is stored before activation, so code that runs while the window becomes active
    // already sees the new type and not that of the previous request.
    w->mType = typeIn;
    w->setActive(true, true);
    w->sync(overrideTextIn);
}

void cWindow_SuperMessage::sync(const std::string& overrideTextIn) {
    fullyInit();
    // Relies on the type constants being consecutive, with the plain lost-joypad type lowest and
    // the quit prompt highest. A type outside that range leaves the text unchanged.
    if (mType < TYPE_MAINPLAYER_LOSTJOYPAD || mType > TYPE_MAINPLAYER_LOSTJOYPAD_XBOXSPECIAL_QUITPROMPT) return;
    // An empty override selects the default text in the current language table.
    if (mTextMain)
        mTextMain->setText(overrideTextIn.empty() ? cLanguage::SUPERMESSAGE___MAIN_PLAYER_LOST_JOYPAD___DEFAULT
                                                  : overrideTextIn);
    if (mType == TYPE_MAINPLAYER_LOSTJOYPAD && mXboxOne_Main) mXboxOne_Main->setActive(false);
}

// Being active is part of the test because mType keeps its last value after the window closes.
bool cWindow_SuperMessage::isShowingXboxOneSpecial() {
    cWindow_SuperMessage* w = mSpecificClassInstance;
    return w && w->mIsActive &&
           (w->mType == TYPE_MAINPLAYER_LOSTJOYPAD_XBOXSPECIAL ||
            w->mType == TYPE_MAINPLAYER_LOSTJOYPAD_XBOXSPECIAL_QUITPROMPT);
}

void cWindow_SuperMessage::onActivated() {
    cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_SUPER_MESAGE, true);
}

void cWindow_SuperMessage::onDeactivated() {
    // Must clear the same condition that onActivated sets, or the game would stay paused after the
    // notice is gone.
    cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_SUPER_MESAGE, false);
}

void cWindow_SuperMessage::onDestroy() {
    // A window that goes away while showing must not leave the game paused. If another instance
    // has taken over, the condition is left alone, since it may belong to that one.
    if (mSpecificClassInstance == this) {
        mSpecificClassInstance = nullptr;
        cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_SUPER_MESAGE, false);
    }
    cWindow::onDestroy();
}

void cWindow_SuperMessage::update() {
    cWindow::update();
    // The two Xbox special types are not closed from here; they stay until something else
    // deactivates the window.
    if (!mIsActive || mType != TYPE_MAINPLAYER_LOSTJOYPAD) return;
    cPlayer* main = cPlayer::mMainPlayer;
    // Any link from player to input manager to wrapper may be missing; pad is then null.
    cJoypadWrapper* pad = main && main->mInputManager_Mem ? main->mInputManager_Mem->mJoypadWrapper.get() : nullptr;
    if (cUtil::isConsole()) {
        // On consoles the notice stays up, and the game paused, until the main player's wrapper
        // has a device again.
        if (!pad || !pad->mJoypadDevice) return;
        setActive(false, true);
        cUtil::log("LOOKING FOR NEW!!");
        // The window is closed before the pad looks for a button, so the search runs with the
        // notice already deactivated.
        pad->guiNav_ProcessComeIntoScope_ForceLookForNew(false);
        cUtil::log(std::string("LOOKING FOR NEW!! has one=") + (pad->mGUINav_CurrentButton ? "True" : "False"));
        return;
    }
    int at = 0;
    while (cJoypadDevice* jp = cJoypadDeviceAssigner::getNextDetected_ONLY_Joypad(at))
        cJoypadDeviceAssigner::setJoypad_BeingUsed(jp, main);
    cGameChanger::player_FinalForceSyncAllJoypadAssignments(true);
    setActive(false, true);
}
