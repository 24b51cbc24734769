#pragma once

// LATER(content): waypoint rows
// The route table: fixed walking lines on a map that named characters and story events follow. A route's id is its
// creation index, which is also its index in the waypoints file. The game layer's subclass is the single instance and
// builds the rows in loadDatabase; the rows themselves arrive with the waypoint rules.
class DBWaypoint {
public:
    inline static DBWaypoint* mInstance = nullptr;
    inline static int mTotal = 0;

    DBWaypoint() = default;
    virtual ~DBWaypoint();

    virtual void loadDatabase() {}
};
