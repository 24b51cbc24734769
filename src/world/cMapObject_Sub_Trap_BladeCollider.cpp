/*
 * Passes trigger contacts on to the cMapObject of the nearest ancestor that has one, which is
 * looked up once and then kept.
 */
#include "world/cMapObject_Sub_Trap_BladeCollider.h"

#include "platform/Object.h"
#include "world/cMapObject.h"

void cMapObject_Sub_Trap_BladeCollider::link() {
    if (mLinkedMapObject) return;
    for (pf::Object* o = object() ? object()->parent() : nullptr; o; o = o->parent())
        if (cMapObject* mo = o->getComponent<cMapObject>()) {
            mLinkedMapObject = mo;
            return;
        }
}

void cMapObject_Sub_Trap_BladeCollider::onTriggerEnter(pf::Collider* other) {
    // A contact can come before the first frame reached the blade.
    link();
    // Without such an ancestor the contact is dropped.
    if (mLinkedMapObject) mLinkedMapObject->trap_BladeContact(other);
}
