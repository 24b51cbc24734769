/*
 * Follows one finger from touch down to release; when it ends, the thumbpad lets go of it and a
 * dragged item is dropped where it last was.
 */
#include "input/cTouch.h"

#include "entities/cPlayer.h"
#include "input/cInputManager.h"
#include "input/cWindow_Thumbpads.h"
#include "platform/Input.h"
#include "ui/input/cDragAndDropManager.h"

void cTouch::setTouch(const pf::Touch& t) {
    mFingerID = t.fingerId;
    mIsActive = true;
}

void cTouch::updateManual(const pf::Touch& t) {
    // Stored before endTouch, which passes this position to processDrop; otherwise the drop would
    // use the last frame's place.
    mPosition_OrmetScreenPixels = t.position;
    if (t.phase == pf::TouchPhase::Ended || t.phase == pf::TouchPhase::Canceled) endTouch();
    isFreshPress = t.phase == pf::TouchPhase::Began;
}

void cTouch::endTouch() {
    cWindow_Thumbpads::resetThumbpadFromLostTouch(this);
    cPlayer* seat = mLinkedInputManager ? mLinkedInputManager->mLinkedPlayer : nullptr;
    if (seat && seat->mDragAndDropManager) seat->mDragAndDropManager->processDrop(this, mPosition_OrmetScreenPixels);
    mIsActive = false;
    isFreshPress = false;
}

void cTouch::reset() {
    mIsActive = false;
    isFreshPress = false;
}
