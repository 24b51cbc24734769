/*
 * Keeps the walking routes in one static table that the whole program shares. While the database
 * is being built, cr appends rows and gives each its index as id; the file reader later looks rows
 * up by that index to fill in their nodes. Each row is a heap object owned by its slot, so the raw
 * pointers handed out stay valid while the vector grows, and dangle once resetAllForTest clears
 * the table.
 */
#include "entities/DBWaypoint.h"

DBWaypoint::~DBWaypoint() {
    if (mInstance == this) mInstance = nullptr;
}

void DBWaypoint::setArraySize(int sizeIn) {
    if (mCapacity > 0 || sizeIn <= 0) return;
    mCapacity = static_cast<size_t>(sizeIn);
    mData.reserve(mCapacity);
}

cWaypointData* DBWaypoint::getSafe(int indexIn) {
    // The bound is the number of rows created, not the capacity reserved: after setArraySize(50)
    // and three calls of cr, index 3 already gives null.
    if (indexIn < 0 || indexIn >= static_cast<int>(mData.size())) return nullptr;
    return mData[static_cast<size_t>(indexIn)].get();
}

std::string DBWaypoint::getNameSafe(int indexIn) {
    const cWaypointData* w = getSafe(indexIn);
    return w ? w->mName : std::string();
}

cWaypointData* DBWaypoint::cr(int /*indexTemp*/, int mapIndexIn, cWaypointData*& refIn, int baseTypeIn,
                              const std::string& nameIn, int scheduleState_AtStart, int scheduleState_AtEnd,
                              int scheduleState_WalkTowards_Start, int scheduleState_WalkTowards_End,
                              cAction::Ptr onComplete_ArrivedAtStart, cAction::Ptr onComplete_ArrivedAtEnd,
                              std::vector<cAction::Ptr> throughout) {
    auto w = std::make_unique<cWaypointData>();
    // The id is taken before mTotal is raised, so it equals the slot that push_back fills below;
    // the reader's lookup by index depends on the two growing together.
    w->mIndexInDatabase = mTotal;
    w->mName = nameIn;
    w->mBaseType = baseTypeIn;
    w->mMapIndex = mapIndexIn;
    w->mScheduleState_AtStart = scheduleState_AtStart;
    w->mScheduleState_AtEnd = scheduleState_AtEnd;
    w->mScheduleState_WalkingTowards_Start = scheduleState_WalkTowards_Start;
    w->mScheduleState_WalkingTowards_End = scheduleState_WalkTowards_End;
    w->mAction_Complete_ArrivedAtStart = std::move(onComplete_ArrivedAtStart);
    w->mAction_Complete_ArrivedAtEnd = std::move(onComplete_ArrivedAtEnd);
    w->mAction_Throughout = std::move(throughout);
    mData.push_back(std::move(w));
    ++mTotal;
    refIn = mData.back().get();
    return refIn;
}

void DBWaypoint::resetAllForTest() {
    mData.clear();
    mTotal = 0;
    mCapacity = 0;
}
