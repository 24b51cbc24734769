#pragma once

#include "platform/Math.h"
#include "rules/cAction.h"

// One node of a route: the centre of a tile on the route's map, an optional action the route hands out
// along the way, and whether the shortcut walk stops here.
class cWaypointNode {
public:
    float mX = 0.0f;
    float mY = 0.0f;
    cAction::Ptr mLinkedAction;
    int mIndexInArray = 0;
    bool mIsShortcut = false;

    // The scene point of the node (the scene's y axis points up).
    pf::Vec2 getOrmetPosition() const;
};
