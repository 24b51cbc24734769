#include "content/DBWaypointBH.h"

#include "core/cUtil.h"

DBWaypointBH::DBWaypointBH() {
    mInstance = this;
}

void DBWaypointBH::loadDatabase() {
    cUtil::log("Database waypoint BH loaded! Total=" + std::to_string(mTotal));
}
