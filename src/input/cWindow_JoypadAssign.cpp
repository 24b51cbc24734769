/*
 * Lets connected joypads be shared out between two seats, with a middle column for unassigned
 * pads. The chosen column is stored on the pad itself, while an icon is just a view that each
 * layout links to a pad again in slot order. Every frame the window reads presses through those
 * links, changes a column and lays the icons out anew. Confirming clears up contested seats and
 * then hands over to cGameChanger.
 */
#include "input/cWindow_JoypadAssign.h"

#include "core/cGameTimer.h"
#include "core/cUtil.h"
#include "entities/cPlayer.h"
#include "input/cGUIModule_JoypadAssignIcon.h"
#include "input/cInputManager.h"
#include "input/cInputTemplates.h"
#include "input/cJoypadDevice.h"
#include "input/cJoypadDeviceAssigner.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/Templates.h"
#include "platform/Time.h"
#include "rules/cGameChanger.h"
#include "text/cLanguage.h"
#include "ui/cGUITemplates.h"
#include "ui/input/cJoypadWrapper.h"

namespace {
// A missing object or one without a RectTransform counts as x = 0, so callers need no null check.
float worldX(const pf::Object* o) {
    const auto* rt = o ? o->getComponent<pf::RectTransform>() : nullptr;
    return rt ? rt->worldPosition().x : 0.0f;
}
} // namespace

cWindow_JoypadAssign* cWindow_JoypadAssign::createInScene() {
    // onCreate records the instance and onDestroy clears it, so repeated calls hand back the one
    // existing window.
    if (mSpecificClassInstance) return mSpecificClassInstance;
    cInputTemplates::registerAll();
    pf::Object* o = pf::Templates::instantiate(TEMPLATE_PATH, cGUITemplates::windowParent());
    return o ? o->addComponent<cWindow_JoypadAssign>() : nullptr;
}

void cWindow_JoypadAssign::onCreate() {
    mSpecificClassInstance = this;
    mWindowType = WINDOWTYPE_CRITICAL;
    if (!object()) return;
    mOriginalLocalScale = object()->localScale();
    mRectTransform = object()->getComponent<pf::RectTransform>();
    // The scene's parts are found once; icons come in their child order.
    if (pf::Object* t = object()->findChild("title")) mTMP_Title = t->getComponent<pf::Label>();
    if (pf::Object* l = object()->findChild("panelL")) mPanel_L = l->getComponent<pf::Image>();
    mPanel_M = object()->findChild("panelM");
    if (pf::Object* r = object()->findChild("panelR")) mPanel_R = r->getComponent<pf::Image>();
    for (int i = 0; i < ICON_COUNT; ++i) {
        pf::Object* io = object()->findChild("icon" + std::to_string(i));
        // A missing child is skipped, not stored as null. The list can therefore be shorter than
        // ICON_COUNT, and the other methods loop over the list, not the constant.
        if (!io) continue;
        auto* icon = io->getComponent<cGUIModule_JoypadAssignIcon>();
        if (!icon) icon = io->addComponent<cGUIModule_JoypadAssignIcon>();
        mJoypadIcons.push_back(icon);
    }
    // Windows start closed and outside the stack.
    object()->setActive(false);
}

void cWindow_JoypadAssign::onDestroy() {
    // Only the registered window clears the pointer, so destroying another instance leaves it
    // intact.
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
    cWindow::onDestroy();
}

void cWindow_JoypadAssign::fullyInit() {
    // sync calls this on every layout, so the setup below depends on fullyInit_Begin to let it
    // through.
    if (!fullyInit_Begin(0.5f, 0.49f)) return;
    windowPosition_Set();
    if (!object()) return;
    backdrop_Create(object()->findChild(cGUITemplates::CHILD_BACKDROP), nullptr);
    mButton_No =
        button_CreateFromUIImageTransform(object()->findChild("buttonClose"), nullptr, 0, AUDIOTYPE_NORMALCLICK);
    mButton_Yes =
        button_CreateFromUIImageTransform(object()->findChild("buttonSubmit"), nullptr, 0, AUDIOTYPE_NORMALCLICK);
    mButton_OK = button_CreateFromUIImageTransform(object()->findChild("buttonOK"), nullptr, 0, AUDIOTYPE_NORMALCLICK);
    buttons_RecalcAllPixelSizes();
}

void cWindow_JoypadAssign::onActivated() {
    // Paired with onDeactivated, which clears the same condition; the two must stay matched or the
    // game keeps this pause reason after the window closes.
    cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_GUI_JOYPADASSIGN_OPEN, true);
    sync(true);
    for (int s = 0; s < cPlayer::mStaticContainer_TotalPlayers; ++s) {
        cPlayer* p = cPlayer::mStaticContainer_Array[s];
        if (p && p->mIsActive_ && p->mInputManager_Mem && p->mInputManager_Mem->mJoypadWrapper)
            p->mInputManager_Mem->mJoypadWrapper->guiNav_SetActive(false);
    }
}

void cWindow_JoypadAssign::onDeactivated() {
    cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_GUI_JOYPADASSIGN_OPEN, false);
}

bool cWindow_JoypadAssign::button_HandleClick(cGUIButton*, cClickInfo*) {
    return false;
}

void cWindow_JoypadAssign::setTitle(const std::string& s) {
    if (mTMP_Title) mTMP_Title->setText(s);
}

void cWindow_JoypadAssign::sync(bool firstTime) {
    fullyInit();
    if (firstTime) {
        setTitle(cLanguage::PLAYER_ASSIGN_WINDOWTITLE);
        // Set again on opening only. Moving an icon calls sync(false) and so doesn't prolong the
        // wait before a press may confirm.
        mDelayBeforeClosingFromInput = DELAY_BEFORE_CLOSING;
    }
    int found = 0;
    syncJoypads(firstTime, found);
}

// Walks all pads, including the one that wants to move, so the callers check that pad's own column
// first.
bool cWindow_JoypadAssign::moveJoypad_Help_AreAnyJoypadsCurrentlyAtPlayerIndex(int columnIn) const {
    int it = 0;
    while (cJoypadDevice* jp = cJoypadDeviceAssigner::getNextUsingOrDetectedJoypad(it))
        if (jp->mWindowJoypadAssignSpecific_CurrentlyAssignedPlayer == columnIn) return true;
    return false;
}

// Leaves at most one pad in each seat among the pads that have an icon. With pads in columns 0, 0
// and 1, the first keeps 0, the second goes to COLUMN_NONE and the third keeps 1. Negative columns
// are unassigned and may be shared by several pads. Icon and pad advance together even when a pad
// is skipped, which keeps the pairing equal to the one syncJoypads makes.
void cWindow_JoypadAssign::syncJoypads_EnsureAllAtValidPositions() {
    bool seatTaken[2] = {false, false};
    int it = 0;
    for (cGUIModule_JoypadAssignIcon* icon : mJoypadIcons) {
        cJoypadDevice* jp = cJoypadDeviceAssigner::getNextUsingOrDetectedJoypad(it);
        if (!jp) break;
        const int column = jp->mWindowJoypadAssignSpecific_CurrentlyAssignedPlayer;
        if (column < 0) continue;
        // The first pad in slot order keeps a contested seat. The icon at the same place is the one
        // the next layout links to this pad.
        if (column < 2 && seatTaken[column]) {
            // The move works through the icon's link, which may still point to the pad of an
            // earlier layout, so it is set first. The last argument is false because a sync from
            // here would enter this function again in the middle of its loop.
            icon->mLinkedJoypadDevice = jp;
            moveJoypadIcon_ToUnassigned(icon, true, false);
        } else if (column < 2) {
            seatTaken[column] = true;
        }
    }
}

// Seats are settled before anything is placed, so two icons don't end up over the same panel.
// Icons left over once the pads run out are passed null.
void cWindow_JoypadAssign::syncJoypads(bool firstTime, int& numberOfDetectedJoypadsFound) {
    syncJoypads_EnsureAllAtValidPositions();
    numberOfDetectedJoypadsFound = 0;
    int it = 0;
    for (cGUIModule_JoypadAssignIcon* icon : mJoypadIcons) {
        cJoypadDevice* jp = cJoypadDeviceAssigner::getNextUsingOrDetectedJoypad(it);
        icon->setActive(jp, firstTime);
        if (!jp) continue;
        numberOfDetectedJoypadsFound++;
        const int column = jp->mWindowJoypadAssignSpecific_CurrentlyAssignedPlayer;
        // A seat whose panel is missing from the template falls through to the last branch, so its
        // icon is drawn grey in the middle although the pad keeps its column.
        if (column == COLUMN_SECOND && mPanel_R) {
            const pf::Color32 c = mPanel_R->color();
            icon->setTargetPositionX(worldX(mPanel_R->object()), firstTime);
            // Panel colours run from 0 to 255 and the icon takes 0 to 1: 255 becomes 1.0 and 51
            // becomes 0.2.
            icon->setTargetColor(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f);
        } else if (column == COLUMN_MAIN && mPanel_L) {
            const pf::Color32 c = mPanel_L->color();
            icon->setTargetPositionX(worldX(mPanel_L->object()), firstTime);
            icon->setTargetColor(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f);
        } else {
            icon->setTargetPositionX(worldX(mPanel_M), firstTime);
            icon->setTargetColor(0.5f, 0.5f, 0.5f, 1.0f);
        }
    }
}

// Moves one column per press: second seat to middle, then middle to main seat. A pad already in
// the main seat, or facing one that is taken, stays put and its icon plays the refusal animation.
void cWindow_JoypadAssign::moveJoypadIcon_Left(cGUIModule_JoypadAssignIcon* icon) {
    cJoypadDevice* jp = icon ? icon->mLinkedJoypadDevice : nullptr;
    if (!jp) return;
    // A reference, so the assignments below write to the pad itself, where the sync at the end
    // reads the result.
    int& column = jp->mWindowJoypadAssignSpecific_CurrentlyAssignedPlayer;
    if (column == COLUMN_SECOND)
        column = COLUMN_NONE;
    else if (column != COLUMN_MAIN && !moveJoypad_Help_AreAnyJoypadsCurrentlyAtPlayerIndex(COLUMN_MAIN))
        column = COLUMN_MAIN;
    else
        icon->setAnim_Cannot();
    sync(false);
}

// Mirror of the left move: main seat to middle, then middle to second seat if no pad holds it.
void cWindow_JoypadAssign::moveJoypadIcon_Right(cGUIModule_JoypadAssignIcon* icon) {
    cJoypadDevice* jp = icon ? icon->mLinkedJoypadDevice : nullptr;
    if (!jp) return;
    int& column = jp->mWindowJoypadAssignSpecific_CurrentlyAssignedPlayer;
    if (column == COLUMN_MAIN)
        column = COLUMN_NONE;
    else if (column == COLUMN_SECOND || moveJoypad_Help_AreAnyJoypadsCurrentlyAtPlayerIndex(COLUMN_SECOND))
        icon->setAnim_Cannot();
    else
        column = COLUMN_SECOND;
    sync(false);
}

void cWindow_JoypadAssign::moveJoypadIcon_ToUnassigned(cGUIModule_JoypadAssignIcon* icon, bool playCannotShakeAnimation,
                                                       bool syncNow) {
    cJoypadDevice* jp = icon ? icon->mLinkedJoypadDevice : nullptr;
    // A pad that is already unassigned returns early, so it neither shakes nor triggers a layout.
    if (!jp || jp->mWindowJoypadAssignSpecific_CurrentlyAssignedPlayer < 0) return;
    jp->mWindowJoypadAssignSpecific_CurrentlyAssignedPlayer = COLUMN_NONE;
    if (playCannotShakeAnimation) icon->setAnim_Cannot();
    if (syncNow) sync(false);
}

// A pad that already has an active icon confirms the whole assignment, but only once the opening
// delay has run out; before that its request is dropped. Nothing happens before the full
// initialisation or without icons.
void cWindow_JoypadAssign::notifyJoypadEnteredOrConfirmed(cJoypadDevice* jp) {
    if (!mHasFullyInit || mJoypadIcons.empty()) return;
    for (cGUIModule_JoypadAssignIcon* icon : mJoypadIcons) {
        if (!icon->mIsActive || icon->mLinkedJoypadDevice != jp) continue;
        if (mDelayBeforeClosingFromInput <= 0.0f) confirm();
        return;
    }
    // A pad plugged in while the window is open has no icon until the next layout; asking to join gives it one,
    // in the middle, so it can move to a seat.
    sync(false);
}

void cWindow_JoypadAssign::confirm() {
    // Columns may have changed since the last layout, so contested seats are settled once more
    // before the handover.
    syncJoypads_EnsureAllAtValidPositions();
    cGameChanger::player_AssignWindow_HandleComplete();
}

void cWindow_JoypadAssign::updateManual2() {
    // Unscaled time lets the closing delay run down even when the pause set in onActivated holds
    // scaled time still.
    updateManual2(static_cast<float>(pf::Time::unscaledDeltaTime()));
}

void cWindow_JoypadAssign::updateManual2(float dt) {
    if (!mIsActive) return;
    // The last step may overshoot: 0.01 left minus a frame of 0.016 gives -0.006, which is why the
    // checks compare with <= 0.
    if (mDelayBeforeClosingFromInput > 0.0f) mDelayBeforeClosingFromInput -= dt;
    for (cGUIModule_JoypadAssignIcon* icon : mJoypadIcons) {
        cJoypadDevice* jp = icon->mLinkedJoypadDevice;
        if (!jp) continue;
        // One action per pad and frame, with left before right before Start. Moves are accepted at
        // once; only Start waits for the delay. A move runs sync inside this loop, which relinks
        // icons but must not add or remove entries in mJoypadIcons, as that would invalidate the
        // iteration.
        if (jp->mButton_DPad_L->isFreshPress(true) || jp->mButton_Analog_GUINAV_L->isFreshPress(true)) {
            moveJoypadIcon_Left(icon);
        } else if (jp->mButton_DPad_R->isFreshPress(true) || jp->mButton_Analog_GUINAV_R->isFreshPress(true)) {
            moveJoypadIcon_Right(icon);
        } else if (mDelayBeforeClosingFromInput <= 0.0f && jp->mButton_Start->isFreshPress(true)) {
            confirm();
            // The hub closed the window; the rest of the icons wait for the next opening.
            return;
        }
    }
}
