// A floor's walks and rivers. Every draw comes from the engine's generator in a fixed order: the floor's seed
// rebuilds the same floor, so the order below is a save format.
#include "rogue/cRoguePath.h"

#include <cstdlib>

#include "content/DBMapObjectBH.h"
#include "content/DBTerrainBH.h"
#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "world/cMapObjectPlaceholder.h"
#include "world/cTile.h"

namespace {
using RT = cRogueManager::rogueType;
using M = cRogueManager;

// Each call spends one draw, so adding or dropping a call shifts everything generated after it.
int sign() {
    return static_cast<int>(cUtil::randomFloat1orMinus1());
}

int signOf(int v) {
    return v > 0 ? 1 : v < 0 ? -1 : 0;
}
} // namespace

void cRoguePath::drawLights() {
    mMapObject_Light_ForRooms = M::mMapObjects_Lights.resolve();
    mMapObject_Light_ForCaves = M::mMapObjects_Lights.resolve();
}

// Digs one walk: corridors in changing directions, often ending in a room or cavern, until the
// target length is reached, then a last chamber, the ladders and the side branches. The main walk
// passes isFirstBranch as true; branches run this same method on their own object but dig into the
// same shared map.
void cRoguePath::generate_Map_V001(int x, int y, int targetLength, int branchPoints, bool overrideFirst,
                                   int dirXOverrideFirst, int dirYOverrideFirst, int extraCorridorLengthFirst,
                                   bool isFirstBranch) {
    mTargetLength = targetLength;
    mPoint_Beginning = {x, y};
    mCurrX = x;
    mCurrY = y;
    mTargetBranchPoints = branchPoints;
    mBranchPointsTotalSoFar = 0;
    mBranchPointArray.assign(static_cast<size_t>(branchPoints > 0 ? branchPoints : 0), cRoguePathPoint{});
    M::setType(M::tile(x, y), RT::path);

    generate_Map_V001_DrawParameters();
    const int floorNumber = M::mCurrentFloor;
    // Due on floors divisible by 5, such as 10 but not 12, and just for the main walk.
    const bool portalDue = isFirstBranch && (floorNumber % 5 == 0 || cGameSettings::CHEAT_IMMORTAL);

    bool first = true;
    int steps = 0;
    // A corridor of 8 tiles adds 7 steps while it is dug and 1 at the end of this loop, 8 in all.
    // A corridor blocked at once still adds 1, so the loop always ends. The last corridor may
    // overshoot the target.
    while (steps < mTargetLength) {
        // Tested between corridors, not on every tile, so the group and lights can change only
        // when a corridor happens to start on a multiple of 4. The first one does, at 0.
        if (steps % 4 == 0) {
            if (cUtil::randomChance(0.24f)) mGroup = M::util_RandomTG(M::mTerrain_Floor_Dungeon_CURRENT);
            if (cUtil::randomChance(0.1f)) drawLights();
        }
        // The list covers one corridor at a time: the room at its end may lie over these tiles but
        // not over older paths.
        mRecentTiles_Total = 0;
        int dx = 0, dy = 0;
        generate_Map_V001_GetNextDirection(dx, dy);
        int length = cUtil::randomInt(mParam_CorridorLengthMin, mParam_CorridorLengthMax);
        // The direction and length are drawn even when they are overridden, so the override does
        // not alter the sequence of draws.
        if (first && overrideFirst) {
            dx = dirXOverrideFirst;
            dy = dirYOverrideFirst;
            length += extraCorridorLengthFirst;
        }
        if (first && portalDue) generate_Map_V001_PlacePortal(dx, dy);
        // False means the corridor ran into the edge of the map; no room is drawn there.
        const bool completed = generate_Map_V001_DigCorridor(dx, dy, length, steps);
        if (completed && cUtil::randomChance(mParam_ChanceOfRoomAtEndOfCorridor)) {
            if (cUtil::randomChance(mParam_ChanceOfRoomType_ManMade))
                generate_Map_V001_CreateRoom();
            else
                generate_Map_V001_CreateCavern(mGroup);
            M::room_Add(mCurrX, mCurrY);
        }
        generate_Map_V001_MaybeMarkBranch(dx, steps);
        first = false;
        ++steps;
    }
    if (cUtil::randomChance(mParam_ChanceOfRoomType_ManMade))
        generate_Map_V001_CreateCavern(mGroup);
    else
        generate_Map_V001_CreateRoom();

    // The last chamber did not move the current position, so the ladder down stands at its centre.
    // Branches come last because each one is a complete walk with draws of its own.
    generate_Map_V001_PlaceLadders(isFirstBranch, floorNumber);
    generate_Map_V001_WalkBranches();
}

// Drawn once per walk, so every branch has its own character. The ranges for a minimum and its
// maximum do not overlap, as with 4 to 10 and 12 to 20 for corridors, so a minimum cannot exceed
// its maximum.
void cRoguePath::generate_Map_V001_DrawParameters() {
    mGroup = M::util_RandomTG(M::mTerrain_Floor_Dungeon_CURRENT);
    drawLights();
    mParam_CorridorLengthMin = cUtil::randomInt(4, 10);
    mParam_CorridorLengthMax = cUtil::randomInt(12, 20);
    mParam_ChanceOfRoomAtEndOfCorridor = cUtil::randomFloat(0.6f, 0.9f);
    mParam_ChanceOfRoomType_ManMade = cUtil::randomFloat(0.0f, 0.6f);
    mParam_CavernRadiusMin = cUtil::randomInt(2, 4);
    mParam_CavernRadiusMax = cUtil::randomInt(6, 10);
    mParam_RoomSizeMin = cUtil::randomInt(4, 6);
    mParam_RoomSizeMax = cUtil::randomInt(7, 11);
}

void cRoguePath::generate_Map_V001_PlacePortal(int dx, int dy) {
    const int s1 = sign();
    const int s2 = sign();
    // Three tiles ahead and one to the side, next to the corridor about to be dug. From (10, 10)
    // heading (1, 0) with s2 at -1 this gives (13, 9). One of the two signs is multiplied by zero,
    // but both are drawn.
    const int px = mCurrX + 3 * dx + s1 * dy;
    const int py = mCurrY + 3 * dy + s2 * dx;
    if (cTile* t = M::tile(px, py)) {
        // As a path tile outside the recent list, the portal's spot cannot be built over by a
        // later room.
        M::setType(t, RT::path);
        M::setTerrain(t, mGroup->resolveTerrainData());
        M::mapObject_SpawnFinal(px, py, DBMapObjectBH::rPortal, t, false, true);
    }
}

bool cRoguePath::generate_Map_V001_DigCorridor(int dx, int dy, int length, int& steps) {
    for (int i = 0; i < length; ++i) {
        cTile* t = M::tile(mCurrX + dx, mCurrY + dy);
        // The position moves only after the next tile is known to exist, so on failure it still
        // stands on the last tile dug.
        if (!t) return false;
        // Tiles past the fiftieth are dug but not remembered. A branch's longest first corridor is
        // 20 + 15 = 35 tiles, which fits.
        if (mRecentTiles_Total < 50) mRecentTiles[mRecentTiles_Total++] = t;
        // Just empty ground and walls are repainted, so a corridor crossing a finished room keeps
        // that room's floor while its tiles still become path.
        if (M::isEmptyTerrain(t) || M::typeOf(t) == RT::wall) M::setTerrain(t, mGroup->resolveTerrainData());
        M::setType(t, RT::path);
        mCurrX += dx;
        mCurrY += dy;
        if (i > 0) ++steps;
    }
    return true;
}

void cRoguePath::generate_Map_V001_MaybeMarkBranch(int dx, int steps) {
    // Spreads the branches along the walk. With a target of 300 and 2 branch points the spacing is
    // 300 / 3 = 100, so the first may appear from step 0 and the second from step 100. Each still
    // needs its 30 percent chance at the end of a corridor, so a walk can end with fewer than
    // asked for.
    if (mBranchPointsTotalSoFar < mTargetBranchPoints &&
        steps >= mBranchPointsTotalSoFar * (mTargetLength / (mTargetBranchPoints + 1)) && cUtil::randomChance(0.3f)) {
        cRoguePathPoint p(mCurrX, mCurrY);
        // The branch leaves at a right angle: a vertical corridor, with dx at 0, gets one going
        // left or right.
        if (dx == 0) {
            p.dirX = sign();
        } else {
            p.dirY = sign();
        }
        mBranchPointArray[static_cast<size_t>(mBranchPointsTotalSoFar++)] = p;
    }
}

void cRoguePath::generate_Map_V001_PlaceLadders(bool isFirstBranch, int floorNumber) {
    // Only the main walk starts at the entry: its ladder up is the floor's one way back.
    const int ex = static_cast<int>(M::mMapPosition_EntryPoint.mX);
    const int ey = static_cast<int>(M::mMapPosition_EntryPoint.mY);
    if (isFirstBranch && floorNumber >= 2)
        if (cMapObjectPlaceholder* up =
                M::mapObject_SpawnFinal(ex, ey, DBMapObjectBH::rLadder_Iron_U, M::tile(ex, ey), false, true))
            up->flag_Create(floorNumber - 1, 0);
    // Every walk, branches included, ends with a ladder down, and its flag carries the next
    // floor's number.
    if (cMapObjectPlaceholder* down = M::mapObject_SpawnFinal(mCurrX, mCurrY, DBMapObjectBH::rLadder_Iron_D,
                                                              M::tile(mCurrX, mCurrY), false, true))
        down->flag_Create(floorNumber + 1, 0);
    // The half tile puts the point in the middle of its tile. Branches run after the main walk and
    // set it again, so the end of the last branch is what remains.
    M::mMapPosition_EndPoint.set(mCurrX + 0.5f, mCurrY + 0.5f, floorNumber);
}

void cRoguePath::generate_Map_V001_WalkBranches() {
    // Counts the points that were marked, not the array's size, because the unused ones at the end
    // are still blank.
    for (int b = 0; b < mBranchPointsTotalSoFar; ++b) {
        const cRoguePathPoint p = mBranchPointArray[static_cast<size_t>(b)];
        const float share = cUtil::randomFloat(0.14f, 0.4f);
        const int extra = cUtil::randomInt(8, 15);
        cRoguePath branch;
        // A branch gets 14 to 40 percent of this walk's length, so 42 to 120 steps out of 300.
        // Passing 0 branch points stops it from branching again, and the extra length leads its
        // first corridor away from the parent.
        branch.generate_Map_V001(p.x, p.y, static_cast<int>(share * static_cast<float>(mTargetLength)), 0, true, p.dirX,
                                 p.dirY, extra, false);
    }
}

void cRoguePath::generate_Map_V001_GetNextDirection(int& dirX, int& dirY) const {
    static constexpr int DIRS[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    // The modulo below keeps k between 0 and 3 whatever this draw returns.
    int k = cUtil::randomInt(0, 4);
    // Tries the four directions in turn from a random start and takes the first whose neighbour is
    // neither path nor wall. If all are taken, the last one tried is kept, and the corridor then
    // cuts through what lies there.
    for (int n = 0; n < mTargetLength; ++n) {
        k = (k + 1) % 4;
        dirX = DIRS[k][0];
        dirY = DIRS[k][1];
        const cTile* t = M::tile(mCurrX + dirX, mCurrY + dirY);
        if (t && M::typeOf(t) != RT::path && M::typeOf(t) != RT::wall) return;
    }
}

void cRoguePath::generate_Map_V001_CreateRoom() {
    const int w = cUtil::randomInt(mParam_RoomSizeMin, mParam_RoomSizeMax);
    const int h = cUtil::randomInt(mParam_RoomSizeMin, mParam_RoomSizeMax);
    const cRogueTerrainGroup* floorGroup = M::util_RandomTG(M::mTerrain_Floor_Room_CURRENT);
    const cRogueTerrainGroup* wallGroup = M::util_RandomTG(M::mTerrain_Walls_Room_CURRENT);
    generate_Map_V001_CreateRoom(mCurrX, mCurrY, w, h, floorGroup, wallGroup);
}

// Works in two passes. The first only marks tiles with the roomGen_ types, so its checks can tell
// this room from older ones; the second turns the marks into real types and terrain. A width of 7
// gives hw = 3 and columns -4 to 4: 7 of floor and a wall on each side. A width of 6 gives the
// same.
void cRoguePath::generate_Map_V001_CreateRoom(int x, int y, int w, int h, const cRogueTerrainGroup* floorGroup,
                                              const cRogueTerrainGroup* wallGroup) {
    const int hw = w / 2;
    const int hh = h / 2;
    for (int j = -hh - 1; j <= hh + 1; ++j) {
        const int yDir = signOf(j);
        // Each row grows from the centre outwards, first left and then right, and stops at the
        // first tile refused, so a room does not continue beyond an older path. Both loops visit
        // the centre column.
        for (int k = 0; k >= -hw - 1; --k) {
            const bool edge = j == -hh - 1 || j == hh + 1 || k == -hw - 1;
            const bool oneIn = std::abs(k) == hw || std::abs(j) == hh;
            if (!generate_Map_V001_CreateRoom_Sub(x + k, y + j, -1, yDir, edge, oneIn)) break;
        }
        for (int k = 0; k <= hw + 1; ++k) {
            const bool edge = j == -hh - 1 || j == hh + 1 || k == hw + 1;
            const bool oneIn = std::abs(k) == hw || std::abs(j) == hh;
            if (!generate_Map_V001_CreateRoom_Sub(x + k, y + j, 1, yDir, edge, oneIn)) break;
        }
    }
    // Second pass: the room's marks become floor, walls and lights.
    const int sx = sign();
    const int sy = sign();
    const int cols = 2 * hw + 3;
    const int rows = 2 * hh + 3;
    int lights = 0;
    for (int a = 0; a < cols; ++a) {
        const int cx = sx > 0 ? x - hw - 1 + a : x + hw + 1 - a;
        for (int b = 0; b < rows; ++b) {
            const int cy = sy > 0 ? y - hh - 1 + b : y + hh + 1 - b;
            cTile* t = M::tile(cx, cy);
            if (!t) continue;
            switch (M::typeOf(t)) {
            case RT::roomGen_Floor:
                M::setType(t, RT::floor);
                M::setTerrain(t, floorGroup->resolveTerrainData());
                break;
            case RT::roomGen_Floor_Edge:
                M::setType(t, RT::floor);
                M::setTerrain(t, floorGroup->resolveTerrainData());
                // At most four lights, as the count is tested before it grows. The chance is drawn
                // before the neighbours are examined, so a tile that fails the wall test has still
                // spent a draw.
                if (lights <= 3 && cUtil::randomChance(0.3f) &&
                    generate_Map_V001_CreateRoom_IsNextToWall__ANDNOT_NextToLight(cx, cy)) {
                    M::mapObject_AddToPlace(cx, cy, mMapObject_Light_ForRooms, false);
                    // Set at once, because the check for the next edge tiles reads it to keep
                    // lights from touching.
                    t->mRogue_HasLightHereTemp = true;
                    ++lights;
                }
                break;
            case RT::roomGen_Wall:
                M::setType(t, RT::wall);
                M::setTerrain(t, wallGroup->resolveTerrainData());
                break;
            case RT::roomGen_PathTemp:
                // The corridor takes on the room's floor but stays a path, so later rooms still
                // treat it as one.
                M::setType(t, RT::path);
                M::setTerrain(t, floorGroup->resolveTerrainData());
                break;
            default:
                break;
            }
        }
    }
}

bool cRoguePath::generate_Map_V001_CreateRoom_Sub(int x, int y, int xDir, int yDir, bool isOnEdge,
                                                  bool isOneInFromEdge) {
    // Drawn before the tile is tested, so a refused tile costs a draw as well.
    const float p = cUtil::randomFloat(0.02f, 0.4f);
    if (!generate_Map_V001_CreateRoom_CanTileBeFloor(x, y)) return false;
    cTile* t = M::tile(x, y);
    // A tile also becomes wall when the next one outwards is unusable, which closes the room just
    // before an older path or the map's edge. The diagonals are tested too; in the centre row,
    // where yDir is 0, that means both above and below.
    bool becomesWall = isOnEdge || !generate_Map_V001_CreateRoom_CanTileBeFloor(x + xDir, y);
    if (!becomesWall && yDir != 0) becomesWall = !generate_Map_V001_CreateRoom_CanTileBeFloor(x + xDir, y + yDir);
    if (!becomesWall && yDir == 0)
        becomesWall = !generate_Map_V001_CreateRoom_CanTileBeFloor(x + xDir, y - 1) ||
                      !generate_Map_V001_CreateRoom_CanTileBeFloor(x + xDir, y + 1);
    const RT type = M::typeOf(t);
    // Path tiles that get this far belong to the corridor just dug. They become neither wall nor a
    // spot for breakables, which keeps the way into the room open.
    if (type == RT::path || type == RT::roomGen_PathTemp) {
        M::setType(t, RT::roomGen_PathTemp);
        return true;
    }
    M::setType(t, becomesWall ? RT::roomGen_Wall : isOneInFromEdge ? RT::roomGen_Floor_Edge : RT::roomGen_Floor);
    // With p between 0.02 and 0.4 the chance lies between 1.4 and 28 percent, and it is drawn anew
    // for each tile.
    if (cUtil::randomChance(p * 0.7f)) M::mapObject_AddToPlace(x, y, M::mMapObjects_Breakables_Room.resolve(), true);
    return true;
}

// Older walls may be built over and so may the current corridor, but other paths and places
// outside the map may not. The recent list has to be searched before the path test, which would
// otherwise refuse the corridor as well.
bool cRoguePath::generate_Map_V001_CreateRoom_CanTileBeFloor(int x, int y) const {
    const cTile* t = M::tile(x, y);
    if (!t) return false;
    if (M::typeOf(t) == RT::wall) return true;
    for (int i = 0; i < mRecentTiles_Total; ++i)
        if (mRecentTiles[i] == t) return true;
    return M::typeOf(t) != RT::path;
}

bool cRoguePath::generate_Map_V001_CreateRoom_IsNextToWall__ANDNOT_NextToLight(int x, int y) const {
    bool nextToWall = false;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            if (dx == 0 && dy == 0) continue;
            const cTile* n = M::tile(x + dx, y + dy);
            if (!n) continue;
            // A light nearby decides at once, even if a wall was found before it.
            if (n->mRogue_HasLightHereTemp) return false;
            if (M::typeOf(n) == RT::roomGen_Wall) nextToWall = true;
        }
    return nextToWall;
}

void cRoguePath::generate_Map_V001_CreateCavern(const cRogueTerrainGroup* group) {
    const float x = static_cast<float>(mCurrX);
    const float y = static_cast<float>(mCurrY);
    const cRogueMapObjectGroup* cave = &M::mMapObjects_Breakables_Cave;
    if (cUtil::randomChance(mParam_CavernChance_Circle)) {
        const int r = cUtil::randomInt(mParam_CavernRadiusMin, mParam_CavernRadiusMax);
        const int count = cUtil::randomInt(1, 3);
        M::terrainPaint_Circle(x, y, r, group, cave, true, mMapObject_Light_ForCaves, count);
    } else if (cUtil::randomChance(mParam_CavernChance_MultiCircle)) {
        // The second chance is drawn only when the first fails. If both were 0.5, half the caverns
        // would be single circles, a quarter multiple circles and a quarter filled rectangles.
        const int r = cUtil::randomInt(mParam_CavernRadiusMin, mParam_CavernRadiusMax);
        const int count = cUtil::randomInt(1, 3);
        M::terrainPaint_CircleMultiple(x, y, r, group, cave, true, mMapObject_Light_ForCaves, count);
    } else {
        const int w = cUtil::randomInt(mParam_CavernRadiusMin, mParam_CavernRadiusMax);
        const int h = cUtil::randomInt(mParam_CavernRadiusMin, mParam_CavernRadiusMax);
        const int count = cUtil::randomInt(1, 3);
        M::terrainPaint_ScanFillRect(x, y, w, h, group, cave, true, mMapObject_Light_ForCaves, count);
    }
}

void cRogueRiver::generate_Map_V001(int x, int y, int targetLength) {
    mTargetLength = targetLength;
    mGen_TilePrevious = nullptr;
    // The river starts 3 to 15 tiles away on each axis and heads back towards (x, y). An offset of
    // 9 gives a direction of -0.6, so a stride of 3 moves it 1.8 tiles, and strides adding up to
    // 15 bring it to the point.
    const int ox = cUtil::randomInt(3, 15) * sign();
    const int oy = cUtil::randomInt(3, 15) * sign();
    mCurrX = static_cast<float>(x + ox);
    mCurrY = static_cast<float>(y + oy);
    mDirX = static_cast<float>(-ox) / 15.0f;
    mDirY = static_cast<float>(-oy) / 15.0f;
    for (int step = 0; step < mTargetLength; ++step) {
        // Step 0 counts too, so 44 percent of rivers drop their first heading before moving.
        if (step % 8 == 0 && cUtil::randomChance(0.44f)) {
            mDirX = cUtil::randomFloat(0.0f, 2.0f) - 1.0f;
            mDirY = cUtil::randomFloat(0.0f, 2.0f) - 1.0f;
        }
        const int r = cUtil::randomInt(2, 5);
        M::terrainPaint_Circle(mCurrX, mCurrY, r, DBTerrainBH::rWater, RT::river, true);
        // The two axes draw separate strides, so the course wavers even while the direction stays
        // the same.
        mCurrX += mDirX * cUtil::randomFloat(2.0f, 4.0f);
        mCurrY += mDirY * cUtil::randomFloat(2.0f, 4.0f);
        // Checked after the move, so a river that leaves the bounds ends early instead of painting
        // another circle centred outside them.
        if (mCurrX < static_cast<float>(M::BOUNDARY_X1) || mCurrX > static_cast<float>(M::BOUNDARY_X2) ||
            mCurrY < static_cast<float>(M::BOUNDARY_Y1) || mCurrY > static_cast<float>(M::BOUNDARY_Y2))
            break;
    }
}
