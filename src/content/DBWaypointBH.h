#pragma once

#include "entities/DBWaypoint.h"

// This game's waypoint table.
class DBWaypointBH : public DBWaypoint {
public:
    DBWaypointBH();
    void loadDatabase() override;
};
