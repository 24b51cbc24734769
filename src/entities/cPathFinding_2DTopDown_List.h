#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "world/cTile.h"

// An ordered list of tiles for the path search (the open or the closed list). Order matters: among equal F
// values the tile added first is taken first. Membership is answered from a stamped grid around the search's
// start, so the test costs the same however long the list grows. Each entry keeps a copy of its tile's F
// beside it, so the search for the lowest reads one packed array instead of every tile.
class cPathFinding_2DTopDown_List {
public:
    std::vector<cTile*> mTileArray = std::vector<cTile*>(100, nullptr);
    int mTotal = 0;

    // Takes the tile's F as it is now: set it before adding, and report later changes with updateF.
    void addTile(cTile* t) {
        if (mTotal >= static_cast<int>(mTileArray.size())) grow();
        mTileArray[static_cast<size_t>(mTotal)] = t;
        mF[static_cast<size_t>(mTotal)] = t->mPathFinding_F;
        ++mTotal;
        if (const int i = markIndex(t); i >= 0) mMark[static_cast<size_t>(i)] = mStamp;
    }
    // The tile's F changed while it is in the list.
    void updateF(const cTile* t);
    // The first tile whose F is strictly lower than every tile before it; the later tiles move up one place.
    cTile* getLowestFScoreAndRemove();
    bool isInList(const cTile* t) const { return isInList(t, markIndex(t)); }
    // With the tile's place in the membership grid already worked out (markIndex); lists reset on the same
    // origin share it.
    bool isInList(const cTile* t, int markIndexIn) const {
        if (markIndexIn >= 0) return mMark[static_cast<size_t>(markIndexIn)] == mStamp;
        return isInList_Scan(t);
    }
    int getTotal() const { return mTotal; }
    // Empties the list; the membership grid is centred on the given tile.
    void reset(int originX = 0, int originY = 0);

    // Searched often, per neighbour of every expansion: kept inline. -1 outside the grid.
    int markIndex(const cTile* t) const {
        const int dx = t->mGridLoc_X - mOriginX + MARK_HALF, dy = t->mGridLoc_Y - mOriginY + MARK_HALF;
        if (static_cast<unsigned>(dx) >= static_cast<unsigned>(MARK_SIDE) ||
            static_cast<unsigned>(dy) >= static_cast<unsigned>(MARK_SIDE))
            return -1;
        return dx * MARK_SIDE + dy;
    }

private:
    static constexpr int MARK_HALF = 64;
    static constexpr int MARK_SIDE = MARK_HALF * 2;
    void grow();
    bool isInList_Scan(const cTile* t) const;
    std::vector<uint32_t> mMark = std::vector<uint32_t>(MARK_SIDE * MARK_SIDE, 0);
    std::vector<int> mF = std::vector<int>(100, 0);
    uint32_t mStamp = 1;
    int mOriginX = 0, mOriginY = 0;
};
