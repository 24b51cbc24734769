// The grid path search and the pooled paths it hands to entities.
#include "entities/cPathFinding_2DTopDown.h"

#include <algorithm>
#include <cstdlib>

#include "core/cGameSettings.h"
#include "entities/cEntity.h"
#include "entities/cPathFinding_2DTopDown_ResolvedPath.h"
#include "world/cMapManager.h"
#include "world/cMapPosition.h"
#include "world/cMapPresenter.h"
#include "world/cTile.h"

// ---- Lists ------------------------------------------------------------------------------------------

void cPathFinding_2DTopDown_List::reset(int originX, int originY) {
    mTotal = 0;
    mOriginX = originX;
    mOriginY = originY;
    // Raising the stamp empties the membership grid without touching its 128 x 128 cells, since a
    // cell counts as a member only while it equals mStamp. When the counter wraps to 0, old marks
    // could match again, so the grid is wiped and counting restarts at 1; 0 stays reserved for
    // "not in the list".
    if (++mStamp == 0) {
        std::fill(mMark.begin(), mMark.end(), 0);
        mStamp = 1;
    }
}

// Called when the list is full, so 100 entries become 130. Both arrays must keep the same size,
// because addTile checks one and writes to both.
void cPathFinding_2DTopDown_List::grow() {
    mTileArray.resize(static_cast<size_t>(mTotal + 30), nullptr);
    mF.resize(mTileArray.size(), 0);
}

// Changes the stored copy in place, so the tile keeps its position among equal F values. A tile
// that is not in the list is ignored.
void cPathFinding_2DTopDown_List::updateF(const cTile* t) {
    for (int k = 0; k < mTotal; ++k)
        if (mTileArray[static_cast<size_t>(k)] == t) {
            mF[static_cast<size_t>(k)] = t->mPathFinding_F;
            return;
        }
}

// With stored F values 60, 54, 54 the first pass finds 54 and the second stops at index 1, the
// earlier of the two; the last entry then moves down to index 1. An empty list gives null.
cTile* cPathFinding_2DTopDown_List::getLowestFScoreAndRemove() {
    if (mTotal <= 0) return nullptr;
    // The lowest F first, then the first entry holding it: both passes run straight through the packed array.
    const int* f = mF.data();
    int bestF = f[0];
    for (int i = 1; i < mTotal; ++i)
        bestF = std::min(bestF, f[i]);
    int best = 0;
    while (f[best] != bestF)
        ++best;
    cTile* t = mTileArray[static_cast<size_t>(best)];
    // Closing the gap keeps the insertion order that decides ties; swapping in the last entry
    // would be cheaper but would break it. Both arrays shift alike so that each F stays beside its
    // tile.
    std::copy(mTileArray.begin() + best + 1, mTileArray.begin() + mTotal, mTileArray.begin() + best);
    std::copy(mF.begin() + best + 1, mF.begin() + mTotal, mF.begin() + best);
    --mTotal;
    if (const int i = markIndex(t); i >= 0) mMark[static_cast<size_t>(i)] = 0;
    return t;
}

// The slow path for tiles outside the grid, which covers offsets from -64 to 63 around the origin
// on each axis.
bool cPathFinding_2DTopDown_List::isInList_Scan(const cTile* t) const {
    for (int k = 0; k < mTotal; ++k)
        if (mTileArray[static_cast<size_t>(k)] == t) return true;
    return false;
}

// ---- Paths ------------------------------------------------------------------------------------------

bool cPathFinding_2DTopDown_ResolvedPath::getCurrentTargetPos(pf::Vec2& out) const {
    // An empty path carries index -1 after request, so it fails here and out stays unwritten.
    if (mNodeCurrentIndex < 0 || mNodeCurrentIndex >= mNodeTotal) return false;
    out = mNodeArray[static_cast<size_t>(mNodeCurrentIndex)];
    return true;
}

// With three nodes the walk starts at index 2, bumps to 1 and 0, and the next bump reaches -1 and
// returns false without writing out.
bool cPathFinding_2DTopDown_ResolvedPath::bumpToNextNode(pf::Vec2& out) {
    --mNodeCurrentIndex;
    mNumberOfAttemptsAtThisNode = 0;
    if (mNodeCurrentIndex < 0) return false;
    return getCurrentTargetPos(out);
}

pf::Vec2 cPathFinding_2DTopDown_ResolvedPath::getFinalTargetPos() const {
    return mNodeTotal > 0 ? mNodeArray[0] : pf::Vec2{};
}

// The array grows by 20 and never shrinks, so a pooled path reuses its storage; mNodeTotal, not
// the array size, tells how many nodes are valid.
void cPathFinding_2DTopDown_ResolvedPath::addNode(pf::Vec2 v) {
    if (mNodeTotal >= static_cast<int>(mNodeArray.size())) mNodeArray.resize(mNodeArray.size() + 20);
    mNodeArray[static_cast<size_t>(mNodeTotal++)] = v;
}

// Leaves the active flag, speed and behaviour type as they were; request sets these itself.
void cPathFinding_2DTopDown_ResolvedPath::reset() {
    mNodeTotal = 0;
    mLinkedEntity = nullptr;
    mNodeCurrentIndex = 0;
    mNumberOfAttemptsAtThisNode = 0;
}

// Returns a path that is still inactive. The caller must activate it before the next call, or the
// same path is handed out again.
cPathFinding_2DTopDown_ResolvedPath* cPathFinding_2DTopDown_ResolvedPath::staticContainer_FindFree() {
    for (int i = 0; i < mStaticContainer_Total; ++i) {
        cPathFinding_2DTopDown_ResolvedPath* p = mStaticContainer_Array[static_cast<size_t>(i)].get();
        if (!p->mIsActive) {
            p->reset();
            return p;
        }
    }
    // Growing the array moves the owning pointers, not the paths, so raw pointers held by entities
    // stay valid.
    if (mStaticContainer_Total >= static_cast<int>(mStaticContainer_Array.size()))
        mStaticContainer_Array.resize(static_cast<size_t>(mStaticContainer_Total + 15));
    auto p = std::make_unique<cPathFinding_2DTopDown_ResolvedPath>();
    p->mIndexInArray = mStaticContainer_Total;
    cPathFinding_2DTopDown_ResolvedPath* raw = p.get();
    mStaticContainer_Array[static_cast<size_t>(mStaticContainer_Total++)] = std::move(p);
    raw->reset();
    return raw;
}

// Destroys the pooled paths, so no entity may still use one afterwards.
void cPathFinding_2DTopDown_ResolvedPath::resetAllForTest() {
    mStaticContainer_Array.clear();
    mStaticContainer_Array.resize(30);
    mStaticContainer_Total = 0;
}

// ---- Search -----------------------------------------------------------------------------------------

void cPathFinding_2DTopDown::init() {
    if (mHasBeenInit) return;
    mHasBeenInit = true;
    mList_Open.reset();
    mList_Closed.reset();
    cPathFinding_2DTopDown_ResolvedPath::mStaticContainer_Array.resize(30);
}

void cPathFinding_2DTopDown::resetAllForTest() {
    mNumberOfPathsCalculatedThisFrame = 0;
    mList_Open.reset();
    mList_Closed.reset();
    cPathFinding_2DTopDown_ResolvedPath::resetAllForTest();
    mHasBeenInit = true;
}

// On success resultingTile is the target, and the route is read backwards through
// mPathFinding_ParentTile. That chain lives in the shared map tiles, so it must be read before
// another search overwrites it.
bool cPathFinding_2DTopDown::mainAlgorithm_Process(int sourceX, int sourceY, int targetX, int targetY,
                                                   cTile*& resultingTile) {
    resultingTile = nullptr;
    mList_Open.reset(sourceX, sourceY);
    mList_Closed.reset(sourceX, sourceY);
    cTile* start = cMapManager::getTileSafe(sourceX, sourceY);
    if (!start) return false;
    // The loop writes parent and costs for the tiles it adds, but start is closed at once and
    // never written there, so its values from an earlier search must be dealt with here.
    start->pathFinding_Reset();
    mList_Open.addTile(start);
    for (int i = 0;; ++i) {
        // An empty open list means that no reachable tile is left. Testing it before the removal
        // also guarantees that cur is not null.
        if (mList_Open.getTotal() == 0 || i > MAX_EXPANSIONS_INDEX) return false;
        cTile* cur = mList_Open.getLowestFScoreAndRemove();
        mList_Closed.addTile(cur);
        const int x = cur->mGridLoc_X, y = cur->mGridLoc_Y;
        // The target is tested when it is taken out, not when first seen, so a cheaper route found
        // in between can still replace its parent.
        if (x == targetX && y == targetY) {
            resultingTile = cur;
            return true;
        }
        // The 3 x 3 block round the tile, read once: a cell off the map counts as collision.
        cTile* block[3][3];
        bool collides[3][3];
        for (int bx = 0; bx < 3; ++bx)
            for (int by = 0; by < 3; ++by) {
                cTile* t = cMapManager::getTileSafe(x + bx - 1, y + by - 1);
                block[bx][by] = t;
                collides[bx][by] = !t || t->mBakedCollisionType_Final != 0;
            }
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                if (dx == 0 && dy == 0) continue;
                const int nx = x + dx, ny = y + dy;
                cTile* n = block[dx + 1][dy + 1];
                if (!n) continue;
                if (!cMapPresenter::isInMapPresenterTileScope_InsideATile(nx, ny)) continue;
                // Both tiles beside the step must be free: a straight step tests the neighbour itself, a
                // diagonal one the two tiles round the corner, so no corner is cut.
                if (collides[dx + 1][1] || collides[1][dy + 1]) continue;
                if (n->mBakedCollisionType_Final != 0 && !(nx == targetX && ny == targetY)) continue;
                // One index serves both lists because both were reset on the same origin above.
                const int mark = mList_Closed.markIndex(n);
                if (mList_Closed.isInList(n, mark)) continue;
                const int g = cur->mPathFinding_G + (dx != 0 && dy != 0 ? COST_DIAGONAL : COST_STRAIGHT);
                if (mList_Open.isInList(n, mark)) {
                    // A cheaper way to a waiting tile: from G 30 to 24, say, F drops by 6. H
                    // depends only on position and is kept. The list holds its own copy of F, so
                    // updateF must follow.
                    if (g < n->mPathFinding_G) {
                        n->mPathFinding_ParentTile = cur;
                        n->mPathFinding_G = g;
                        n->mPathFinding_F = n->mPathFinding_H + g;
                        mList_Open.updateF(n);
                    }
                } else {
                    n->mPathFinding_ParentTile = cur;
                    n->mPathFinding_G = g;
                    // A target 3 columns and 2 rows away gives H 50, while two diagonals and a
                    // straight step cost 38. H can exceed the real cost, which pulls the search
                    // towards the target but does not guarantee the cheapest route.
                    n->mPathFinding_H = COST_STRAIGHT * (std::abs(nx - targetX) + std::abs(ny - targetY));
                    n->mPathFinding_F = g + n->mPathFinding_H;
                    mList_Open.addTile(n);
                }
            }
        }
    }
}

// A refused or failed request leaves the entity's present path untouched and does not use up the
// frame's allowance, which counts successes.
bool cPathFinding_2DTopDown::request(cEntity* eIn, const cMapPosition& targetPos, float speedMultIn,
                                     int behaviourTypeIn) {
    if (!eIn || mNumberOfPathsCalculatedThisFrame >= cGameSettings::PATHFINDING_MAX_PATHS_CALCULATED_IN_ONE_FRAME)
        return false;
    cTile* result = nullptr;
    if (!mainAlgorithm_Process(static_cast<int>(eIn->mMapPosition->mX), static_cast<int>(eIn->mMapPosition->mY),
                               static_cast<int>(targetPos.mX), static_cast<int>(targetPos.mY), result))
        return false;
    // An entity that already has a path gets it refilled, so it does not take a second one from
    // the pool.
    cPathFinding_2DTopDown_ResolvedPath* p = eIn->mPathFinding_ResolvedPath;
    if (p) {
        p->reset();
        p->setActive(false);
    } else {
        p = cPathFinding_2DTopDown_ResolvedPath::staticContainer_FindFree();
    }
    // Runs from the target back and stops at the start, which has no parent and gets no node. Tile
    // (3, 2) becomes 3.5 tile widths and minus 2.5 tile heights. If start and target are the same
    // tile, the path is empty and the request still succeeds.
    for (cTile* t = result; t && t->mPathFinding_ParentTile; t = t->mPathFinding_ParentTile)
        p->addNode({(static_cast<float>(t->mGridLoc_X) + 0.5f) * cGameSettings::ORMET_TILEW,
                    -((static_cast<float>(t->mGridLoc_Y) + 0.5f) * cGameSettings::ORMET_TILEH)});
    // Must come after the reset, which clears the link in both branches above.
    p->mLinkedEntity = eIn;
    eIn->pathFinding_Set(p);
    p->mMovementSpeedMult = speedMultIn;
    p->mBehaviourType = behaviourTypeIn;
    // The node added last lies next to the start, so walking begins there.
    p->mNodeCurrentIndex = p->mNodeTotal - 1;
    p->setActive(true);
    ++mNumberOfPathsCalculatedThisFrame;
    return true;
}
