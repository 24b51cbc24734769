#include "entities/DBWaypoint.h"

DBWaypoint::~DBWaypoint() {
    if (mInstance == this) mInstance = nullptr;
}
