#pragma once

#include "platform/Component.h"

class cMapObject;

// Marks a collider of a switch object that a projectile toggles the switch through. It links the nearest
// ancestor that carries the map object (its own object is the collider, never the switch itself).
class cMapObject_Sub_HitSwitch : public pf::Component {
public:
    cMapObject* mLinkedMapObject = nullptr;

    // Walks up from the parent once; a linked switch stays linked.
    void link();
    // Linked before the first frame, as soon as the frame loop reaches it.
    void update() override { link(); }
};
