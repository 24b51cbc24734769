#pragma once

#include "platform/Component.h"

class cMapObject;
namespace pf {
class Collider;
}

// Marks a trap's moving blade (a spinner's arm): a trigger of its own under the trap object that hurts whoever walks
// into it as the trap itself would. It links the nearest ancestor that carries the map object.
class cMapObject_Sub_Trap_BladeCollider : public pf::Component {
public:
    cMapObject* mLinkedMapObject = nullptr;

    // Walks up from the parent once; a linked trap stays linked.
    void link();
    // Linked before the first frame, as soon as the frame loop reaches it.
    void update() override { link(); }
    void onTriggerEnter(pf::Collider* other) override;
};
