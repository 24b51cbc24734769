/*
 * Shows two on-screen thumbsticks and turns touches on them into movement and combat vectors.
 * button_HandleClick() hands a touch to the stick it landed on, updateSticks() feeds that touch's
 * position to the stick each frame, and the two getters add the resulting axis to the caller's
 * vector. The reset functions take the touch away again. The sticks exist only after fullyInit(),
 * so code that may run earlier checks their pointers, and the static functions do nothing while
 * the window is not open.
 */
#include "input/cWindow_Thumbpads.h"

#include "app/api/cAppStatus.h"
#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "input/cGUIButton_Thumbpad.h"
#include "input/cTouch.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "ui/cClickInfo.h"
#include "ui/cGUITemplates.h"

cWindow_Thumbpads* cWindow_Thumbpads::createInScene() {
    if (mSpecificClassInstance) return mSpecificClassInstance;
    // Its own canvas, beneath the windows': the sticks outlive the scenes whose interface they lie under.
    pf::Object* o = pf::Object::create("windowThumbpads");
    o->setKeepAcrossScenes(true);
    o->addComponent<pf::RectTransform>();
    o->addComponent<pf::Canvas>()->sortingOrder = CANVAS_SORTINGORDER;
    for (const char* name : {CHILD_RING_MOVEMENT, CHILD_RING_COMBAT}) {
        pf::Object* ring = cGUITemplates::rectChild(o, name, {RING_SIZE, RING_SIZE}, {0, 0});
        cGUITemplates::guiImage(ring, "gui_thumbpadRing", {200, 200, 210, 90});
        // Where the knob sits in the layout is how far it may travel.
        pf::Object* knob = cGUITemplates::rectChild(ring, "innerRing", {KNOB_SIZE, KNOB_SIZE}, {KNOB_TRAVEL, 0});
        cGUITemplates::guiImage(knob, "gui_thumbpadKnob", {235, 235, 240, 170});
    }
    // Added after the rings are built; fullyInit() looks them up by the same two child names.
    return o->addComponent<cWindow_Thumbpads>();
}

void cWindow_Thumbpads::onCreate() {
    mSpecificClassInstance = this;
    mWindowType = WINDOWTYPE_PASSIVE;
}

void cWindow_Thumbpads::onDestroy() {
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
    cWindow::onDestroy();
}

void cWindow_Thumbpads::fullyInit() {
    if (!fullyInit_Begin(0.5f, 1.0f)) return;
    windowPosition_Set();
    // One canvas unit is the windows' unscaled unit, as the stick's value assumes.
    if (auto* canvas = object() ? object()->getComponent<pf::Canvas>() : nullptr)
        canvas->scaleFactor = cGameSettings::GUI_SUBSCALE * cGameSettings::GUI_SCREENSIZESCALE_1OVER;
    pf::Object* left = object() ? object()->findChild(CHILD_RING_MOVEMENT) : nullptr;
    pf::Object* right = object() ? object()->findChild(CHILD_RING_COMBAT) : nullptr;
    // Ownership goes to button_Register() with the unique_ptr, so the two members are plain
    // pointers to buttons the window has registered. The cast holds because the object made here
    // is a cGUIButton_Thumbpad.
    mThumbpad_Movement =
        static_cast<cGUIButton_Thumbpad*>(button_Register(std::make_unique<cGUIButton_Thumbpad>(this, left)));
    mThumbpad_Combat =
        static_cast<cGUIButton_Thumbpad*>(button_Register(std::make_unique<cGUIButton_Thumbpad>(this, right)));
    // The rings are placed first so that the pixel sizes are recalculated from their present
    // positions.
    setOuterRingPositions();
    buttons_RecalcAllPixelSizes();
}

void cWindow_Thumbpads::onActivated() {
    setOuterRingPositions();
}

void cWindow_Thumbpads::sync() {
    if (mIsActive) fullyInit();
}

void cWindow_Thumbpads::setOuterRingPositions() {
    // Activation can come before the sticks are made; fullyInit() calls this again once they
    // exist.
    if (!mIsActive || !mThumbpad_Movement || !mThumbpad_Combat) return;
    // Floating sticks show only while a touch holds them, and their positions are left alone here.
    if (cGameSettings::INPUT_TOUCH_FLOATINGTHUMBSTICKS) {
        mThumbpad_Movement->setActive(mThumbpad_Movement->mCurrentTouch != nullptr);
        mThumbpad_Combat->setActive(mThumbpad_Combat->mCurrentTouch != nullptr);
        return;
    }
    const float h = static_cast<float>(cUtil::screen_GetH());
    const float w = static_cast<float>(cUtil::screen_GetW());
    // Both offsets are fractions of the screen height, so the distance from the corner does not
    // change with the width. With 0.2 for both on a 1920 by 1080 screen, the offsets are 216
    // pixels, putting the rings at x 216 and x 1704.
    const float offX = cGameSettings::INPUT_TOUCH_TOUCHPADSCREENOFFSET_PERCENTH_X * h;
    const float offY = cGameSettings::INPUT_TOUCH_TOUCHPADSCREENOFFSET_PERCENTH_Y * h;
    mThumbpad_Movement->setRingScreenPosition({offX, offY});
    mThumbpad_Combat->setRingScreenPosition({w - offX, offY});
    // Fixed rings are hidden outside the game even though the window itself stays active.
    const bool show = cAppStatus::mAppState_QuickBool_IsInGame;
    mThumbpad_Movement->setActive(show);
    mThumbpad_Combat->setActive(show);
}

bool cWindow_Thumbpads::button_HandleClick(cGUIButton* bIn, cClickInfo* clickInfoIn) {
    if (!clickInfoIn || clickInfoIn->mJoypad_L1 || clickInfoIn->mJoypad_R1) return false;
    // A mouse click carries no touch, so it is left unclaimed for others.
    if (!clickInfoIn->mTouch) return false;
    if (bIn == mThumbpad_Movement || bIn == mThumbpad_Combat) {
        // The stick keeps this pointer and updateSticks() reads through it every frame, so a touch
        // that ends must be cleared with resetThumbpadFromLostTouch().
        static_cast<cGUIButton_Thumbpad*>(bIn)->setCurrentTouch(clickInfoIn->mTouch);
        return true;
    }
    return false;
}

void cWindow_Thumbpads::updateSticks() {
    if (!mIsActive || !mThumbpad_Movement || !mThumbpad_Combat) return;
    // Both sticks update before their touches are tested below, so a touch dropped during the
    // update is not read.
    mThumbpad_Movement->updateManual();
    mThumbpad_Combat->updateManual();
    for (cGUIButton_Thumbpad* s : {mThumbpad_Movement, mThumbpad_Combat})
        if (s->mCurrentTouch) s->setValueFromNewScreenPosition(s->mCurrentTouch->mPosition_OrmetScreenPixels);
}

void cWindow_Thumbpads::update() {
    updateSticks();
}

void cWindow_Thumbpads::resetThumbpads() {
    if (!isOpen()) return;
    for (cGUIButton_Thumbpad* s :
         {mSpecificClassInstance->mThumbpad_Movement, mSpecificClassInstance->mThumbpad_Combat})
        if (s) s->setCurrentTouch(nullptr);
}

// Only the stick holding this very touch lets go; the other thumb keeps steering.
void cWindow_Thumbpads::resetThumbpadFromLostTouch(cTouch* t) {
    if (!isOpen() || !t) return;
    for (cGUIButton_Thumbpad* s :
         {mSpecificClassInstance->mThumbpad_Movement, mSpecificClassInstance->mThumbpad_Combat})
        if (s && s->mCurrentTouch == t) s->setCurrentTouch(nullptr);
}

bool cWindow_Thumbpads::getMovement_AddToVector(pf::Vec2& v) {
    if (!isOpen()) return false;
    cGUIButton_Thumbpad* s = mSpecificClassInstance->mThumbpad_Movement;
    if (!s || !s->mCurrentTouch) return false;
    // Added rather than assigned, so it combines with input already in v: (0, 1) plus a stick at
    // (0.5, 0) gives (0.5, 1). The sum is not limited here.
    v += s->mAxisVector;
    // A held stick reports true even when centred, unlike the combat stick.
    return true;
}

bool cWindow_Thumbpads::getCombat_AddToVector(pf::Vec2& v) {
    if (!isOpen()) return false;
    cGUIButton_Thumbpad* s = mSpecificClassInstance->mThumbpad_Combat;
    if (!s || !s->mCurrentTouch) return false;
    v += s->mAxisVector;
    // Resting a thumb on the centre adds nothing and reports false; the stick has to be pushed off
    // centre to count as combat input.
    return s->mAxisVector.length() > 0.0f;
}
