// The floor build: grid reset, tilesets, start, walks, rivers and walls, then placement, the picture and the
// floor finish. The draw order is a save format (floors are rebuilt from their seeds, never stored).
#include <cmath>
#include <cstdlib>

#include "content/DBMapObjectBH.h"
#include "content/DBTerrainBH.h"
#include "core/cGameSaveParty.h"
#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "entities/cPlayerData.h"
#include "rogue/cRogueManager.h"
#include "rogue/cRoguePath.h"
#include "ui/hud/cWindow_Minimap.h"
#include "world/DBMapObject.h"
#include "world/DBTerrain.h"
#include "world/cChunkManager.h"
#include "world/cLOSManager.h"
#include "world/cMapManager.h"
#include "world/cMapObjectData.h"
#include "world/cMapObjectPlaceholder.h"
#include "world/cTerrainData.h"
#include "world/cTile.h"

namespace {
using RT = cRogueManager::rogueType;

// Takes one value from the current random sequence, so adding, dropping or moving a call shifts
// the draws after it and changes what a stored seed builds.
int sign() {
    return static_cast<int>(cUtil::randomFloat1orMinus1());
}
} // namespace

// ---- Tiles ----

cTile* cRogueManager::tile(int x, int y) {
    // Off-grid coordinates give null instead of a bad read. The neighbour checks and painters here
    // rely on that and pass x - 1 or y + 1 without testing the edge themselves.
    if (!cMapManager::mTileData || x < 0 || y < 0 || x >= cMapManager::MAPPING_TILESINMAP ||
        y >= cMapManager::MAPPING_TILESINMAP)
        return nullptr;
    return cMapManager::getTile(x, y);
}

// A null tile reads as empty, so a neighbour beyond the grid counts neither as wall nor as path.
cRogueManager::rogueType cRogueManager::typeOf(const cTile* t) {
    return t ? static_cast<rogueType>(t->mRogueType) : rogueType::empty;
}

// Also grows mFloorBox, which bounds the reset, the wall sweep and scanFloor. Writing mRogueType
// directly could leave a tile outside the box, where the next reset would miss it.
void cRogueManager::setType(cTile* t, rogueType type) {
    if (!t) return;
    t->mRogueType = static_cast<int32_t>(type);
    mFloorBox.add(t->mGridLoc_X, t->mGridLoc_Y);
}

// Keeps terrain, both collision bytes and the sight flag in step. Null terrain is accepted: the
// tile then collides as a wall but does not block sight. The rogue type is left alone, so a tile
// can have terrain and still be typed empty.
void cRogueManager::setTerrain(cTile* t, cTerrainData* terrain) {
    if (!t) return;
    t->mTerrainData = terrain;
    const uint8_t collision = terrain ? terrain->mCollisionTypeBYTE : DBTerrain::COLLISION_WALL;
    t->mBakedCollisionType_BaseFromMapLoad = collision;
    t->mBakedCollisionType_Final = collision;
    t->mIsVisibilityBlock = terrain && terrain->mDoesVisiblyBlock;
    mFloorBox.add(t->mGridLoc_X, t->mGridLoc_Y);
}

// A null tile is not empty terrain, so a painter that asks this first skips off-grid cells.
bool cRogueManager::isEmptyTerrain(const cTile* t) {
    // A cell no map has written yet has no terrain: untouched rock like the empty-map row.
    return t && (t->mTerrainData == DBTerrainBH::rEmptyMap || !t->mTerrainData);
}

bool cRogueManager::isWall(const cTile* t) {
    return typeOf(t) == rogueType::wall;
}

// Sees a door through the tile's linked placeholder, so an object spawned with setAsLinked false
// is not found here.
bool cRogueManager::isDoor(const cTile* t) {
    const cMapObjectPlaceholder* p = t ? t->mRogueLinkedMapObjectPlaceholder : nullptr;
    return p && p->mMapObjectData && p->mMapObjectData->mBaseType == DBMapObject::BASETYPE_AUTODOOR;
}

bool cRogueManager::isDoorOrWall(const cTile* t) {
    return isWall(t) || isDoor(t);
}

// Diagonal neighbours count, the tile itself does not.
bool cRogueManager::util_IsNextToPath(int x, int y) {
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if ((dx != 0 || dy != 0) && typeOf(tile(x + dx, y + dy)) == rogueType::path) return true;
    return false;
}

// ---- Lists ----

int cRogueManager::mapObject_AddToPlace(int x, int y, cMapObjectData* type, bool hasRandomOffset) {
    // The vector is kept at its largest size and the total says how many entries are live. Growth
    // may move the entries, so callers hold on to the returned index, not to a reference.
    if (mMapObjectData_ToPlace_Total >= static_cast<int>(mMapObjectData_ToPlace.size()))
        mMapObjectData_ToPlace.resize(mMapObjectData_ToPlace.size() + 200);
    cRogueMapObject& o = mMapObjectData_ToPlace[static_cast<size_t>(mMapObjectData_ToPlace_Total)];
    o.mX = x;
    o.mY = y;
    o.mMapObjectData = type;
    o.mRanomiseOffset = hasRandomOffset;
    return mMapObjectData_ToPlace_Total++;
}

void cRogueManager::room_Add(int x, int y) {
    if (mRooms_Total >= static_cast<int>(mRogueRoom_Array.size()))
        mRogueRoom_Array.resize(mRogueRoom_Array.size() + 25);
    mRogueRoom_Array[static_cast<size_t>(mRooms_Total++)].set(x, y);
}

// The reference points into the array, which room_Add may reallocate, so a caller that adds rooms
// while using it needs its own copy. The resize gives an empty array one default slot to return.
const cRogueRoom& cRogueManager::room_GetRandom() {
    if (mRogueRoom_Array.empty()) mRogueRoom_Array.resize(1);
    return mRogueRoom_Array[static_cast<size_t>(cUtil::randomInt(0, mRooms_Total))];
}

// Returns null for an empty list, which the group painters accept as nothing to paint.
const cRogueTerrainGroup* cRogueManager::util_RandomTG(const std::vector<const cRogueTerrainGroup*>& groups) {
    if (groups.empty()) return nullptr;
    return groups[static_cast<size_t>(cUtil::randomInt_CheckMax_Use0If1(0, static_cast<int>(groups.size())))];
}

// ---- The grid ----

void cRogueManager::reset_CurrentMap() {
    // Only the counts go back to zero; the arrays keep their storage and old entries are
    // overwritten as the new floor fills them.
    mMapObjectData_ToPlace_Total = 0;
    mRooms_Total = 0;
    mTreasure_OnFloor = 0;
    mAbilityCoin_OnFloor = 0;
    if (!cMapManager::mTileData) return;
    // Only what the last floor or hand-made map wrote: a full sweep of the million cells costs milliseconds.
    auto clear = [](int x1, int y1, int x2, int y2) {
        // Both corners are inclusive. The row is indexed from its first tile, which relies on the
        // tiles of one row lying next to each other in memory.
        for (int y = y1; y <= y2; ++y) {
            cTile* row = cMapManager::getTile(0, y);
            for (int x = x1; x <= x2; ++x) {
                cTile& t = row[x];
                t.mTerrainData = DBTerrainBH::rEmptyMap;
                t.mBakedCollisionType_BaseFromMapLoad = DBTerrain::COLLISION_WALL;
                t.mBakedCollisionType_Final = DBTerrain::COLLISION_WALL;
                t.mIsMinecartTrack = false;
                t.mIsThereAGateHere_OpenOrClosed = false;
                t.mIsVisibilityBlock = false;
                t.mRogueType = 0;
                t.mRogueLinkedMapObjectPlaceholder = nullptr;
                t.mRogue_HasLightHereTemp = false;
            }
        }
    };
    // The empty terrain's own sight flag is the bake's to set.
    if (!mFloorBox.empty()) {
        // Two areas can be dirty: the box grown by setTerrain and setType, and the square from the
        // origin given by mLoadedExtent. Both are cleared, and the sight bake is told of the same
        // rectangles.
        clear(mFloorBox.x1, mFloorBox.y1, mFloorBox.x2, mFloorBox.y2);
        cLOSManager::bake_MarkChanged(mFloorBox.x1, mFloorBox.y1, mFloorBox.x2, mFloorBox.y2);
    }
    if (cMapManager::mLoadedExtent > 0) {
        clear(0, 0, cMapManager::mLoadedExtent - 1, cMapManager::mLoadedExtent - 1);
        cLOSManager::bake_MarkChanged(0, 0, cMapManager::mLoadedExtent - 1, cMapManager::mLoadedExtent - 1);
    }
    // Forgotten only after the clearing above, which reads both. The new floor then grows its box
    // from nothing.
    cMapManager::mLoadedExtent = 0;
    mFloorBox = cRogueBox{};
}

// ---- The build ----

void cRogueManager::generate_Map_V001(bool isFromGameLoad, bool isFromLadderDown) {
    fullyInit();
    cMapManager::init();
    reset_CurrentMap();
    if (mCurrentFloor > mHighestFloorFound) mHighestFloorFound = mCurrentFloor;
    const int f = mCurrentFloor;
    // The seed has to be in place before the layout, since placement draws on from the same
    // sequence. A floor outside the seed table builds from seed 0.
    seed_SetCurrentAndStorePrevious(
        f >= 0 && f < static_cast<int>(mFloorSeeds.size()) ? mFloorSeeds[static_cast<size_t>(f)] : 0);
    generate_Map_V001_Layout();
    // The order decides who gets a tile. Chests, coins and doors link theirs first, queued objects
    // then skip linked tiles, and enemies come last and skip both. Lights and decoration do not
    // link, so an enemy may stand on the same tile.
    mapObjects_ImportantCalcBasedOnMap();
    mapObject_SpawnAllPlaced();
    mapObjects_FinalCalcBasedOnMap();
    entity_FinalCalcBasedOnMap();
    mapTexture_Paint();
    if (cWindow_Minimap* m = cWindow_Minimap::mSpecificClassInstance) m->setFromMapIndex(mMapData.get());
    // Closes the stretch opened by seed_SetCurrentAndStorePrevious, so it must follow the last
    // draw that belongs to the floor.
    seed_RestoreFromComplete();
    postLoadProcess(isFromGameLoad, isFromLadderDown);
    // Dying on a floor brings the players back to its start.
    for (cEntity* e : cGameSaveParty::mPlayerEntitiesInGameSave)
        if (e && e->mPlayerData) e->mPlayerData->mSpawnPosition.set(mMapPosition_EntryPoint);
}

void cRogueManager::generate_Map_V001_Layout() {
    // The terrain step reads both the chosen tilesets and the entry point, so it runs last.
    generate_Map_V001___GenerateTilesets();
    generate_Map_V001___SetStartPos();
    generate_Map_V001___GenerateTerrain();
}

// Picks with replacement: a group can come up twice and is then likelier to be used. The output
// points into the table, so the table must not be resized while these lists are in use.
void cRogueManager::generate_Map_V001___GenerateTilesets_Sub(std::vector<const cRogueTerrainGroup*>& out,
                                                             const std::vector<cRogueTerrainGroup>& table, int count) {
    out.clear();
    for (int i = 0; i < count && !table.empty(); ++i)
        out.push_back(&table[static_cast<size_t>(cUtil::randomInt(0, static_cast<int>(table.size())))]);
}

void cRogueManager::generate_Map_V001___GenerateTilesets() {
    // The upper bound of randomInt is exclusive, so this gives 1 to 4 groups. The count is drawn
    // even if the table is empty, and the list then stays empty.
    int n = 1 + cUtil::randomInt(0, 4);
    generate_Map_V001___GenerateTilesets_Sub(mTerrain_Floor_Dungeon_CURRENT, mTerrain_Floor_Dungeon, n);
    n = 1 + cUtil::randomInt(0, 5);
    generate_Map_V001___GenerateTilesets_Sub(mTerrain_Floor_Room_CURRENT, mTerrain_Floor_Room, n);
    n = 1 + cUtil::randomInt(0, 3);
    generate_Map_V001___GenerateTilesets_Sub(mTerrain_Walls_Dungeon_CURRENT, mTerrain_Walls_Dungeon, n);
    n = 1 + cUtil::randomInt(0, 5);
    generate_Map_V001___GenerateTilesets_Sub(mTerrain_Walls_Room_CURRENT, mTerrain_Walls_Room, n);
}

void cRogueManager::generate_Map_V001___SetStartPos() {
    const int margin = static_cast<int>(static_cast<float>(MAXSIZE_X) * 0.15f) * 2;
    const int b = cUtil::randomInt(0, MAXSIZE_X - margin);
    const int c = cUtil::randomInt(0, MAXSIZE_Y - margin);
    // scanFloor uses the upper bounds as exclusive, so it visits tiles 5 to 994 at most.
    BOUNDARY_X1 = 5;
    BOUNDARY_X2 = 995;
    BOUNDARY_Y1 = 5;
    BOUNDARY_Y2 = 995;
    constexpr int OFFSET = (cMapManager::MAPPING_TILESINMAP - MAXSIZE_X) / 2;
    // The half puts the entry point at a tile's centre. OFFSET moves it from floor coordinates
    // into the grid: a floor 900 wide in a grid of 1000 would be shifted by 50, so b = 10 gives
    // 60.5.
    mMapPosition_EntryPoint.set(static_cast<float>(b) + 0.5f + OFFSET, static_cast<float>(c) + 0.5f + OFFSET,
                                mCurrentFloor);
    log("Start pos=" + mMapPosition_EntryPoint.toString());
}

void cRogueManager::generate_Map_V001___GenerateTerrain() {
    const float ex = mMapPosition_EntryPoint.mX;
    const float ey = mMapPosition_EntryPoint.mY;
    // Lays ground at the entry point before the walk starts. This overload sets terrain but no
    // rogue type, so scanFloor passes these tiles over unless a later step types them.
    terrainPaint_Circle(ex, ey, 3, util_RandomTG(mTerrain_Floor_Dungeon_CURRENT), &mMapObjects_Breakables_Cave, true,
                        nullptr, 0);
    // Either branch makes one draw: 400 to 999 up to floor 80, 800 to 999 below it.
    const int length = mCurrentFloor <= 80 ? cUtil::randomInt(400, 1000) : cUtil::randomInt(800, 1000);
    const int branches = cUtil::randomInt(0, 4);
    cRoguePath main;
    main.generate_Map_V001(static_cast<int>(ex), static_cast<int>(ey), length, branches, false, 0, 0, 0, true);
    // Rivers start from the room list, which the reset emptied, so they follow the walk. Walls
    // come last because they fill the empty tiles beside whatever has been painted by then.
    river_Generate();
    terrainPaint_Walls(mTerrain_Walls_Dungeon_CURRENT.empty() ? nullptr : mTerrain_Walls_Dungeon_CURRENT[0]);
}

void cRogueManager::river_Generate() {
    // Seven floors in ten stop here after a single roll. The rest get 1 to 3 rivers, which share
    // one starting room and differ in length, from 20 to 59.
    if (cUtil::randomChance(0.7f)) return;
    const int rivers = cUtil::randomInt(1, 4);
    // A copy, so the start holds even if the room array is reallocated while a river is generated.
    const cRogueRoom room = room_GetRandom();
    cRogueRiver river;
    for (int i = 0; i < rivers; ++i) {
        const int length = cUtil::randomInt(20, 60);
        river.generate_Map_V001(room.mX, room.mY, length);
    }
}

void cRogueManager::terrainPaint_Walls(const cRogueTerrainGroup* group) {
    if (!group || mFloorBox.empty()) return;
    // Only tiles beside painted ones can change: the sweep keeps its column order inside the floor's box.
    const int x1 = std::max(4, mFloorBox.x1 - 1), x2 = std::min(995, mFloorBox.x2 + 1);
    const int y1 = std::max(4, mFloorBox.y1 - 1), y2 = std::min(995, mFloorBox.y2 + 1);
    for (int x = x1; x <= x2; ++x)
        for (int y = y1; y <= y2; ++y) {
            const cTile* t = cMapManager::getTile(x, y);
            // Wall terrain is no source for more walls. Without this test a wall just painted
            // would be visited later in the sweep and grow another ring.
            if (!t->mTerrainData || t->mTerrainData == DBTerrainBH::rEmptyMap ||
                t->mTerrainData->mBaseType == DBTerrain::BASETYPE_WALL)
                continue;
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    if (dx != 0 || dy != 0) terrainPaint_Walls_Final_PaintAsWallIfEmpty(x + dx, y + dy, group);
        }
}

// Sets terrain but not rogueType::wall, so isWall and the door test do not see these walls. The
// group must not be null; terrainPaint_Walls checks that.
void cRogueManager::terrainPaint_Walls_Final_PaintAsWallIfEmpty(int x, int y, const cRogueTerrainGroup* group) {
    cTile* t = tile(x, y);
    if (isEmptyTerrain(t)) setTerrain(t, group->resolveTerrainData());
}

// ---- Painting ----

void cRogueManager::terrainPaint_Circle(float x, float y, int r, const cRogueTerrainGroup* group,
                                        const cRogueMapObjectGroup* breakables, bool onlyIfEmpty,
                                        cMapObjectData* important, int importantCount) {
    // These three draws come before the null group check, so a call without a group still takes
    // them. The signs do not change the disc, only the order its tiles are visited in, and so
    // where the objects fall.
    const int sx = sign();
    const int sy = sign();
    const float p = cUtil::randomFloat(0.02f, 0.4f);
    // An even radius is raised to the next odd one, so 4 paints as 5.
    if (r % 2 == 0) ++r;
    if (!important) importantCount = 0;
    if (!group) return;
    for (int i = -r; i <= r; ++i)
        for (int j = -r; j <= r; ++j) {
            // With r = 3, the offset (2, 2) gives 8 and is inside, (3, 0) gives 9 and is just
            // inside, and (3, 1) gives 10 and is left out.
            if (i * i + j * j > r * r) continue;
            const int tx = static_cast<int>(x + static_cast<float>(sx * i));
            const int ty = static_cast<int>(y + static_cast<float>(sy * j));
            cTile* t = tile(tx, ty);
            if (!t || (onlyIfEmpty && !isEmptyTerrain(t))) continue;
            setTerrain(t, group->resolveTerrainData());
            // The important roll is made only while some are left to place. If it fails, the tile
            // still gets the breakables roll, so a painted tile queues at most one object.
            if (importantCount > 0 && cUtil::randomChance(0.14f)) {
                mapObject_AddToPlace(tx, ty, important, false);
                --importantCount;
            } else if (breakables && cUtil::randomChance(p)) {
                mapObject_AddToPlace(tx, ty, breakables->resolve(), false);
            }
        }
}

// Paints one fixed terrain and also sets the rogue type, so scanFloor will visit these tiles if
// the type is not empty. It makes no draws and queues nothing.
void cRogueManager::terrainPaint_Circle(float x, float y, int r, cTerrainData* terrain, rogueType type,
                                        bool onlyIfEmpty) {
    if (r % 2 == 0) ++r;
    for (int i = -r; i <= r; ++i)
        for (int j = -r; j <= r; ++j) {
            if (i * i + j * j > r * r) continue;
            cTile* t = tile(static_cast<int>(x + static_cast<float>(i)), static_cast<int>(y + static_cast<float>(j)));
            if (!t || (onlyIfEmpty && !isEmptyTerrain(t))) continue;
            setTerrain(t, terrain);
            setType(t, type);
        }
}

void cRogueManager::terrainPaint_CircleMultiple(float x, float y, int r, const cRogueTerrainGroup* group,
                                                const cRogueMapObjectGroup* breakables, bool onlyIfEmpty,
                                                cMapObjectData* important, int importantCount) {
    // Two to four overlapping discs make an irregular blob. For r = 10 their radii are drawn from
    // 4 to 9, before the rounding to odd. importantCount goes by value, so each disc may queue up
    // to that many.
    const int n = cUtil::randomInt(2, 5);
    for (int k = 0; k < n; ++k) {
        const int ri = cUtil::randomInt(static_cast<int>(static_cast<float>(r) * 0.4f), r);
        const float ox = cUtil::randomFloat(0.0f, static_cast<float>(ri));
        const float oxSign = static_cast<float>(sign());
        const float oy = cUtil::randomFloat(0.0f, static_cast<float>(ri));
        const float oySign = static_cast<float>(sign());
        terrainPaint_Circle(x + ox * oxSign, y + oy * oySign, ri, group, breakables, onlyIfEmpty, important,
                            importantCount);
    }
    // The discs above can be pushed far enough to miss the middle, so a last one is painted on the
    // centre itself. For r = 10 its radius is drawn from 2 to 5.
    const int rc = std::max(2, cUtil::randomInt(static_cast<int>(static_cast<float>(r) * 0.2f),
                                                static_cast<int>(static_cast<float>(r) * 0.6f)));
    terrainPaint_Circle(x, y, rc, group, breakables, onlyIfEmpty, nullptr, 0);
}

// Fills a ragged rectangle row by row. Each row is two runs going outwards from the centre column,
// and a run ends at the first tile it may not paint or at a failed roll.
void cRogueManager::terrainPaint_ScanFillRect(float x, float y, int w, int h, const cRogueTerrainGroup* group,
                                              const cRogueMapObjectGroup* breakables, bool onlyIfEmpty,
                                              cMapObjectData* important, int importantCount) {
    const int sx = sign();
    const int sy = sign();
    const float p = cUtil::randomFloat(0.02f, 0.4f);
    const int hw = w / 2;
    const int hh = h / 2;
    if (!important) importantCount = 0;
    if (!group) return;
    const int cx = static_cast<int>(x);
    const int cy = static_cast<int>(y);
    for (int i = -hh - 2; i <= hh + 2; ++i) {
        const int row = cy + sy * i;
        // Falls from 1.0 in the middle row to 0.6 in the outermost, which frays the top and bottom
        // more. With h = 10, hh + 2 is 7, so a row 3 away from the middle gets 0.6 + 4/7 * 0.4,
        // about 0.83.
        const float rowChance = 0.6f + (1.0f - static_cast<float>(std::abs(i)) / static_cast<float>(hh + 2)) * 0.4f;
        for (int run = 0; run < 2; ++run) {
            const int start = run == 0 ? cx : cx + sx;
            const int dir = run == 0 ? -sx : sx;
            // The first run includes the centre tile, so it gets one step more. With w = 10 that
            // is 8 and 7 tiles, reaching 7 to either side.
            const int most = run == 0 ? hw + 3 : hw + 2;
            int moving = -1;
            for (int n = 0; n < most; ++n) {
                const bool firstOfFirst = run == 0 && n == 0;
                const int col = start + dir * n;
                cTile* t = tile(col, row);
                if (!t || (onlyIfEmpty && !isEmptyTerrain(t))) break;
                // The centre tile is painted without a roll, so the rows stay joined through the
                // centre column wherever it was free.
                if (!firstOfFirst && !cUtil::randomChance(rowChance)) break;
                setTerrain(t, group->resolveTerrainData());
                // Held as an index into the queue. While an object is being carried along, the
                // branches below are skipped, so the rest of the run gets no breakables.
                if (moving >= 0) {
                    // The run's important object keeps to its last tile.
                    cRogueMapObject& o = mMapObjectData_ToPlace[static_cast<size_t>(moving)];
                    o.mX = col;
                    o.mY = row;
                } else if (importantCount > 0 && !firstOfFirst && cUtil::randomChance(0.14f)) {
                    moving = mapObject_AddToPlace(col, row, important, false);
                    --importantCount;
                } else if (breakables && cUtil::randomChance(p)) {
                    mapObject_AddToPlace(col, row, breakables->resolve(), true);
                }
            }
        }
    }
}

// ---- Placement ----

cMapObjectPlaceholder* cRogueManager::mapObject_SpawnFinal(int x, int y, cMapObjectData* type, cTile* tileIn,
                                                           bool randomiseOffset, bool setAsLinked) {
    cMapObjectPlaceholder* p = cMapObjectPlaceholder::container_SpawnNew();
    // Callers must expect null when the container gives no placeholder.
    if (!p) return nullptr;
    p->mMapObjectData = type;
    const int floorIndex = mMapData ? mMapData->mIndexInDatabase : mCurrentFloor;
    // The range keeps a shifted object off the tile's edges. The two draws happen only on this
    // branch, so changing the flag at a call moves the floor's later draws.
    if (randomiseOffset) {
        const float a = cUtil::randomFloat(0.2f, 0.8f);
        const float b = cUtil::randomFloat(0.2f, 0.8f);
        p->mMapPosition.set(static_cast<float>(x) + a, static_cast<float>(y) + b, floorIndex);
    } else {
        p->mMapPosition.set(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, floorIndex);
    }
    // The link marks the tile as taken for chests, coins, doors, queued objects and enemies, and
    // it is what isDoor reads.
    if (setAsLinked && tileIn) tileIn->mRogueLinkedMapObjectPlaceholder = p;
    cChunkManager::mapObjectPlaceholder_Add(p);
    return p;
}
