/*
 * Climbs from the parent to the first ancestor with a cMapObject and keeps it; until one is found,
 * each update searches again.
 */
#include "world/cMapObject_Sub_HitSwitch.h"

#include "platform/Object.h"
#include "world/cMapObject.h"

void cMapObject_Sub_HitSwitch::link() {
    if (mLinkedMapObject) return;
    for (pf::Object* o = object() ? object()->parent() : nullptr; o; o = o->parent())
        if (cMapObject* mo = o->getComponent<cMapObject>()) {
            mLinkedMapObject = mo;
            return;
        }
}
