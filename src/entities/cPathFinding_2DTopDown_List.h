#pragma once

#include <cstdint>
#include <vector>

class cTile;

// An ordered list of tiles for the path search (the open or the closed list). Order matters: among equal F
// values the tile added first is taken first. Membership is answered from a stamped grid around the search's
// start, so the test costs the same however long the list grows.
class cPathFinding_2DTopDown_List {
public:
    std::vector<cTile*> mTileArray = std::vector<cTile*>(100, nullptr);
    int mTotal = 0;

    void addTile(cTile* t);
    // The first tile whose F is strictly lower than every tile before it; the later tiles move up one place.
    cTile* getLowestFScoreAndRemove();
    bool isInList(const cTile* t) const;
    int getTotal() const { return mTotal; }
    // Empties the list; the membership grid is centred on the given tile.
    void reset(int originX = 0, int originY = 0);

private:
    static constexpr int MARK_HALF = 64;
    static constexpr int MARK_SIDE = MARK_HALF * 2;
    int markIndex(const cTile* t) const;
    std::vector<uint32_t> mMark = std::vector<uint32_t>(MARK_SIDE * MARK_SIDE, 0);
    uint32_t mStamp = 1;
    int mOriginX = 0, mOriginY = 0;
};
