#pragma once

// LATER(entities): waypoint routes
// The waypoint route an entity follows, if any; the routes themselves arrive with the waypoint file.
class cWaypointCurrentlyFollowing {
public:
    bool mIsActive = false;
    bool mIsOverride = false;
};
