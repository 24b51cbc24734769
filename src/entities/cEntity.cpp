#include "entities/cEntity.h"

bool cEntity::roll_Player_RequestRoll(pf::Vec2 directionIn) {
    if (directionIn.sqrLength() <= 0.0f) return false;
    mRollRequests++;
    mLastRollDirection = directionIn;
    return true;
}
