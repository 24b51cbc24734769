/*
 * Ties hiding to the object's active flag; without an object it counts as hidden.
 */
#include "app/api/cAppState.h"

#include "platform/Object.h"

bool cAppState::isHidden() const {
    return object() == nullptr || !object()->activeSelf();
}

void cAppState::setHidden(bool hidden) {
    if (object()) object()->setActive(!hidden);
}
