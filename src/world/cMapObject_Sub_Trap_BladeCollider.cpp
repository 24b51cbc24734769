#include "world/cMapObject_Sub_Trap_BladeCollider.h"

#include "entities/cEntity.h"
#include "platform/Collider.h"
#include "platform/Object.h"
#include "rules/cGameChanger.h"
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
    // Only a body counts, as for the trap's own trigger: the collider's object must carry the entity.
    cEntity* e = other && other->object() ? other->object()->getComponent<cEntity>() : nullptr;
    if (e && mLinkedMapObject) cGameChanger::trap_ProcessTrap_MapObject(e, mLinkedMapObject);
}
