#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "world/cTile.h"

// An ordered list of tiles for the path search (the open or the closed list). Order matters: among equal F
// values the tile added first is taken first. Membership is answered from a stamped grid around the search's
// start, so the test costs the same however long the list grows. Each entry keeps a copy of its tile's F
// beside it, so the search for the lowest reads one packed array instead of every tile; a taken entry is
// blanked where it stands rather than closed up, which keeps the order without moving the rest.
class cPathFinding_2DTopDown_List {
public:
    std::vector<cTile*> mTileArray = std::vector<cTile*>(100, nullptr);
    // Tiles in the list.
    int mTotal = 0;

    // Takes the tile's F as it is now: set it before adding, and report later changes with updateF.
    void addTile(cTile* t);
    // The tile's F changed while it is in the list.
    void updateF(const cTile* t);
    // The first tile whose F is strictly lower than every tile before it.
    cTile* getLowestFScoreAndRemove();
    bool isInList(const cTile* t) const {
        if (const int i = markIndex(t); i >= 0) return mMark[static_cast<size_t>(i)] == mStamp;
        return isInList_Scan(t);
    }
    int getTotal() const { return mTotal; }
    // Empties the list; the membership grid is centred on the given tile.
    void reset(int originX = 0, int originY = 0);

private:
    static constexpr int MARK_HALF = 64;
    static constexpr int MARK_SIDE = MARK_HALF * 2;
    // Searched often, per neighbour of every expansion: kept inline.
    int markIndex(const cTile* t) const {
        const int dx = t->mGridLoc_X - mOriginX + MARK_HALF, dy = t->mGridLoc_Y - mOriginY + MARK_HALF;
        if (static_cast<unsigned>(dx) >= static_cast<unsigned>(MARK_SIDE) ||
            static_cast<unsigned>(dy) >= static_cast<unsigned>(MARK_SIDE))
            return -1;
        return dx * MARK_SIDE + dy;
    }
    bool isInList_Scan(const cTile* t) const;
    std::vector<uint32_t> mMark = std::vector<uint32_t>(MARK_SIDE * MARK_SIDE, 0);
    std::vector<int> mF = std::vector<int>(100, 0);
    // Entries written since the reset, taken ones included.
    int mUsed = 0;
    uint32_t mStamp = 1;
    int mOriginX = 0, mOriginY = 0;
};
