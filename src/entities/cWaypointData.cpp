/*
 * Stores a route's nodes in walking order and answers which node comes next or lies nearest. Nodes
 * are appended one by one while loading, and the route owns them, so the pointers handed out last
 * until clearNodes or the route's end. The node total and the vector's size must stay equal, since
 * the lookups index the vector by the total.
 */
#include "entities/cWaypointData.h"

#include "core/cGameSettings.h"
#include "world/cMapPosition.h"

// Tile rows count downwards while the scene's y points up, hence the minus sign.
pf::Vec2 cWaypointNode::getOrmetPosition() const {
    return {mX * cGameSettings::ORMET_TILEW, -(mY * cGameSettings::ORMET_TILEH)};
}

// Only capacity changes here, never the node total. A first request for 6 reserves 6, while a
// capacity of 4 asked for 6 reserves 7.
void cWaypointData::ensureSize(int sizeIn) {
    if (sizeIn <= 0) return;
    if (mWaypointNodes.capacity() == 0)
        mWaypointNodes.reserve(static_cast<size_t>(sizeIn));
    else if (static_cast<int>(mWaypointNodes.capacity()) < sizeIn)
        mWaypointNodes.reserve(static_cast<size_t>(sizeIn) + 1);
}

// The index is taken before the total grows, so it equals the node's place in the vector. The
// first and last pointers are not set here.
cWaypointNode* cWaypointData::getNext_ForLoading() {
    auto n = std::make_unique<cWaypointNode>();
    n->mIndexInArray = mWaypointNodeTotal;
    mWaypointNodes.push_back(std::move(n));
    ++mWaypointNodeTotal;
    return mWaypointNodes.back().get();
}

// An index just outside the route enters it at that end. With 4 nodes, -1 towards the end gives
// node 0, and 4 towards the start gives node 3. Without shortcuts, the index must not be below -1
// when heading towards the end.
cWaypointNode* cWaypointData::getNext(int currentIndexIn, bool headTowardsEndIn, bool followShortcut) const {
    const int last = mWaypointNodeTotal - 1;
    if (!followShortcut) {
        if (headTowardsEndIn) return currentIndexIn < last ? mWaypointNodes[size_t(currentIndexIn + 1)].get() : nullptr;
        return currentIndexIn > 0 && currentIndexIn <= last + 1 ? mWaypointNodes[size_t(currentIndexIn - 1)].get()
                                                                : nullptr;
    }
    if (headTowardsEndIn) {
        for (int i = currentIndexIn + 1; i <= last; ++i)
            if (i >= 0 && mWaypointNodes[size_t(i)]->mIsShortcut) return mWaypointNodes[size_t(i)].get();
        return nullptr;
    }
    // An index past the route is cut to the node total first, so the search starts at the last
    // node at the highest.
    for (int i = std::min(currentIndexIn, last + 1) - 1; i >= 0; --i)
        if (mWaypointNodes[size_t(i)]->mIsShortcut) return mWaypointNodes[size_t(i)].get();
    return nullptr;
}

cAction::Ptr cWaypointData::getActionThroughout_Safe(int indexIn) const {
    if (indexIn < 0 || indexIn >= static_cast<int>(mAction_Throughout.size())) return nullptr;
    return mAction_Throughout[static_cast<size_t>(indexIn)];
}

// Only x and y are compared, not the route's map, so the caller must make sure that the position
// is on that map.
cWaypointNode* cWaypointData::findNearestNode(const cMapPosition& mapPositionIn) const {
    cWaypointNode* best = nullptr;
    float bestD = 0;
    for (int i = 0; i < mWaypointNodeTotal; ++i) {
        cWaypointNode* n = mWaypointNodes[static_cast<size_t>(i)].get();
        const float d = mapPositionIn.calcDistance_NOSQUAREROOT(n->mX, n->mY);
        // The first node is taken whatever its distance, so bestD needs no large starting value.
        if (!best || d < bestD) {
            best = n;
            bestD = d;
        }
    }
    return best;
}

// Frees the nodes, but the vector keeps its capacity, so a later ensureSize reserves only if it
// needs more.
void cWaypointData::clearNodes() {
    mWaypointNodes.clear();
    mWaypointNodeTotal = 0;
    mWaypointNode_First = mWaypointNode_Last = nullptr;
}
