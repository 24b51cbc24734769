#pragma once

#include <memory>
#include <string>
#include <vector>

#include "entities/cWaypointNode.h"
#include "rules/cAction.h"

class cMapPosition;

// One route of the route table: a fixed walking line of tile nodes on one map, with the schedule states a
// character takes at either end and while walking, and the actions run on arriving at an end.
class cWaypointData {
public:
    std::string mName;
    int mIndexInDatabase = -1;
    int mBaseType = 0;
    int mMapIndex = 0;
    int mScheduleState_AtEnd = 0;
    int mScheduleState_AtStart = 0;
    int mScheduleState_WalkingTowards_End = 5;
    int mScheduleState_WalkingTowards_Start = 5;
    cAction::Ptr mAction_Complete_ArrivedAtStart;
    cAction::Ptr mAction_Complete_ArrivedAtEnd;
    // Actions the nodes link to by index; empty when the route has none.
    std::vector<cAction::Ptr> mAction_Throughout;
    int mWaypointNodeTotal = 0;
    std::vector<std::unique_ptr<cWaypointNode>> mWaypointNodes;
    cWaypointNode* mWaypointNode_First = nullptr;
    cWaypointNode* mWaypointNode_Last = nullptr;

    // Room for sizeIn nodes: a new array of that size, or one more than asked when the array is smaller.
    void ensureSize(int sizeIn);
    // Appends a node at the next index.
    cWaypointNode* getNext_ForLoading();
    // The node after the current one in that direction, or none at the route's end. With shortcuts only
    // flagged nodes count, so an unflagged end node is never reached that way.
    cWaypointNode* getNext(int currentIndexIn, bool headTowardsEndIn, bool followShortcut) const;
    // None for a negative index, a route without throughout actions or an index past their end.
    cAction::Ptr getActionThroughout_Safe(int indexIn) const;
    // The node nearest to the position (the first of equal ones), or none for a route without nodes.
    cWaypointNode* findNearestNode(const cMapPosition& mapPositionIn) const;
    // Back to no nodes (a failed read of the route's record).
    void clearNodes();
};
