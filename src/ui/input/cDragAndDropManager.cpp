#include "ui/input/cDragAndDropManager.h"

void cDragAndDropManager::reset() {
    mIsActive = false;
    mSourceTouch = nullptr;
}

// LATER(menus): drag sources
// Dragging starts from item and ability slots, which come with the game menus.
void cDragAndDropManager::update() {}

void cDragAndDropManager::processDrop(cTouch* touchIn, pf::Vec2) {
    if (!mIsActive || touchIn != mSourceTouch) return;
    reset();
}
