// The floor's objects and enemies, placed after the layout from the floor's own random sequence: a rebuilt floor
// gets the same chests, coins, doors, lights, decoration and enemies in the same places. The draw order is a save
// format like the layout's.
#include <algorithm>

#include "combat/cFormulaManagerBH.h"
#include "content/DBEntityBH.h"
#include "content/DBMapObjectBH.h"
#include "core/cUtil.h"
#include "entities/DBEntity.h"
#include "entities/cEntityData.h"
#include "entities/cEntityPlaceholder.h"
#include "items/trade/cTreasureData.h"
#include "rogue/cRogueManager.h"
#include "world/DBMapObject.h"
#include "world/DBTerrain.h"
#include "world/cMapObjectData.h"
#include "world/cMapObjectPlaceholder.h"
#include "world/cTerrainData.h"
#include "world/cTile.h"

namespace {
using RT = cRogueManager::rogueType;

// The doors' scan, cut to the floor's box: outside it every tile is empty and draws nothing.
template <typename F> void scanFloor(F&& visit) {
    const cRogueBox& b = cRogueManager::mFloorBox;
    if (b.empty()) return;
    // The box includes its far edge, so one is added to make an exclusive limit: a box from 100 to
    // 200 is visited from 100 up to and including 200. The x loop is outside, and that order fixes
    // which tile gets which draw.
    const int x1 = std::max(cRogueManager::BOUNDARY_X1, b.x1);
    const int x2 = std::min(cRogueManager::BOUNDARY_X2, b.x2 + 1);
    const int y1 = std::max(cRogueManager::BOUNDARY_Y1, b.y1);
    const int y2 = std::min(cRogueManager::BOUNDARY_Y2, b.y2 + 1);
    for (int x = x1; x < x2; ++x)
        for (int y = y1; y < y2; ++y) {
            cTile* t = cRogueManager::tile(x, y);
            // Tiles that have terrain but no rogue type are skipped too, such as the walls from
            // terrainPaint_Walls.
            if (t && cRogueManager::typeOf(t) != RT::empty) visit(x, y, t);
        }
}

int32_t terrainBaseType(const cTile* t) {
    return t && t->mTerrainData ? t->mTerrainData->mBaseType : -1;
}
} // namespace

// ---- Chests, coins and doors ----

void cRogueManager::mapObjects_ImportantCalcBasedOnMap() {
    log("DOING TREASURES");
    treasure_TryPlaceThem();
    // A pass can fall short because some rooms have no fitting tile. With two or fewer placed, one
    // more pass runs under the same cap; the coins below work alike.
    if (mTreasure_OnFloor <= 2) treasure_TryPlaceThem();
    abilityCoin_TryPlaceThem();
    if (mAbilityCoin_OnFloor <= 2) abilityCoin_TryPlaceThem();

    // With no door groups the door scan is skipped and its rolls are not made.
    const cRogueMapObjectGroup* doors = util_RandomMOG(mMapObjects_Doors);
    if (!doors) return;
    scanFloor([&](int x, int y, cTile* t) {
        if (!mapObject_ShouldDoorBePlacedHere(t, x, y)) return;
        // Linked at once, so the test for the tiles that follow in this scan already sees this
        // door.
        mapObject_SpawnFinal(x, y, doors->resolve(), t, false, true);
        // Neighbouring doors mostly share a group, which is drawn anew after about one door in
        // twenty. The list is known not to be empty here, so the result is not null.
        if (cUtil::randomChance(0.05f)) doors = util_RandomMOG(mMapObjects_Doors);
    });
}

void cRogueManager::treasure_TryPlaceThem() {
    // Each try draws a room and two signs even if nothing is placed. The same room may come up
    // again; its linked tile is then passed over and the next fitting one is used.
    for (int i = 0; i < MAX_TREASURE_PER_FLOOR; ++i) {
        if (mTreasure_OnFloor >= MAX_TREASURE_PER_FLOOR) return;
        int x = 0, y = 0;
        cTile* t = nullptr;
        if (mapObjects_ImportantCalcBasedOnMap_TryPlaceInRoom(room_GetRandom(), x, y, t)) treasure_SpawnChest(x, y, t);
    }
}

void cRogueManager::abilityCoin_TryPlaceThem() {
    for (int i = 0; i < MAX_ABILITYCOIN_PER_FLOOR; ++i) {
        if (mAbilityCoin_OnFloor >= MAX_ABILITYCOIN_PER_FLOOR) return;
        int x = 0, y = 0;
        cTile* t = nullptr;
        if (mapObjects_ImportantCalcBasedOnMap_TryPlaceInRoom(room_GetRandom(), x, y, t))
            abilityCoin_SpawnCoin(x, y, t);
    }
}

// Takes the first free floor tile beside a path in a 7 by 7 window that reaches further to one
// side. For a room at (100, 100) with sx = 1 and sy = -1 it looks at x from 98 to 104 and y from
// 102 down to 96. The signs are its only draws.
bool cRogueManager::mapObjects_ImportantCalcBasedOnMap_TryPlaceInRoom(const cRogueRoom& room, int& xOut, int& yOut,
                                                                      cTile*& tileOut) {
    const int sx = static_cast<int>(cUtil::randomFloat1orMinus1());
    const int sy = static_cast<int>(cUtil::randomFloat1orMinus1());
    for (int dx = -2; dx <= 4; ++dx)
        for (int dy = -2; dy <= 4; ++dy) {
            const int x = room.mX + sx * dx;
            const int y = room.mY + sy * dy;
            cTile* t = tile(x, y);
            if (!t || typeOf(t) != RT::floor || t->mRogueLinkedMapObjectPlaceholder) continue;
            if (!util_IsNextToPath(x, y)) continue;
            xOut = x;
            yOut = y;
            tileOut = t;
            return true;
        }
    xOut = 0;
    yOut = 0;
    tileOut = nullptr;
    return false;
}

void cRogueManager::treasure_SpawnChest(int x, int y, cTile* tileIn) {
    // Gives each floor its own block of indices. If the cap were 5, the second chest on floor 3
    // would get 1 + 3 * 5 = 16. The callers' cap check keeps a floor from running into the next
    // block.
    const int index = mTreasure_OnFloor + mCurrentFloor * MAX_TREASURE_PER_FLOOR;
    cTreasureData* t = treasure_GetCreate(index);
    // Drawn whether or not the record exists, so the floor's later draws never depend on the run's chests.
    const int32_t seed = cUtil::randomInt(0, RANDOM_MAX_SEED_INT);
    if (t) t->mRogueSeedGen = seed;
    cMapObjectPlaceholder* p = mapObject_SpawnFinal(x, y, mMapObjects_TreasureChests.resolve(), tileIn, false, true);
    // The placeholder's flag carries the same index as the treasure record, which ties the object
    // on the map to its contents.
    if (p) p->flag_Create(index, 0);
    ++mTreasure_OnFloor;
    // Tracks the highest index used plus one, not the number of chests, so visiting a deep floor
    // first leaves gaps below it.
    if (t && mTreasure_TotalInArray < index + 1) mTreasure_TotalInArray = index + 1;
}

int cRogueManager::abilityCoin_AmountForFloor(int floorIn) {
    if (floorIn <= 25) return 1;
    if (floorIn <= 45) return 2;
    if (floorIn <= 70) return 3;
    return 4;
}

void cRogueManager::abilityCoin_SpawnCoin(int x, int y, cTile* tileIn) {
    // Numbered in blocks per floor like the chests. The count below rises even if no placeholder
    // came back, so a failed spawn still uses up its index.
    const int index = mAbilityCoin_OnFloor + mCurrentFloor * MAX_ABILITYCOIN_PER_FLOOR;
    cMapObjectPlaceholder* p = mapObject_SpawnFinal(x, y, DBMapObjectBH::rAbilityCoin, tileIn, false, true);
    if (p) p->flag_Create(index, abilityCoin_AmountForFloor(mCurrentFloor));
    ++mAbilityCoin_OnFloor;
}

bool cRogueManager::mapObject_ShouldDoorBePlacedHere(cTile* tileIn, int x, int y) {
    if (!tileIn || tileIn->mRogueLinkedMapObjectPlaceholder) return false;
    const RT type = typeOf(tileIn);
    if (type != RT::path && type != RT::floor) return false;
    if (terrainBaseType(tileIn) == DBTerrain::BASETYPE_WALL) return false;
    // A door needs a wall on two opposite sides and neither wall nor door on the other two. Since
    // an open side for one direction is a wall side for the other, at most one of the two can
    // hold. An empty or off-grid tile counts as open.
    const bool westEast = isWall(tile(x - 1, y)) && isWall(tile(x + 1, y)) && !isDoorOrWall(tile(x, y - 1)) &&
                          !isDoorOrWall(tile(x, y + 1));
    const bool northSouth = isWall(tile(x, y - 1)) && isWall(tile(x, y + 1)) && !isDoorOrWall(tile(x - 1, y)) &&
                            !isDoorOrWall(tile(x + 1, y));
    if (!westEast && !northSouth) return false;
    // Keeps doors from crowding: one found up to two columns to either side, within two rows,
    // rules this tile out.
    for (int dx = -2; dx <= 2; ++dx) {
        if (dx == 0) continue;
        for (int dy = -2; dy <= 2; ++dy)
            if (isDoor(tile(x + dx, y + dy))) return false;
    }
    return true;
}

// The result points into the given vector, so it holds only while that vector is not resized.
const cRogueMapObjectGroup* cRogueManager::util_RandomMOG(const std::vector<cRogueMapObjectGroup>& groups) {
    if (groups.empty()) return nullptr;
    return &groups[static_cast<size_t>(cUtil::randomInt_CheckMax_Use0If1(0, static_cast<int>(groups.size())))];
}

// ---- Queued and scattered objects ----

void cRogueManager::mapObject_SpawnAllPlaced() {
    for (int i = 0; i < mMapObjectData_ToPlace_Total; ++i) {
        const cRogueMapObject& o = mMapObjectData_ToPlace[static_cast<size_t>(i)];
        cTile* t = tile(o.mX, o.mY);
        // The first object queued for a tile wins, because spawning it links the tile and later
        // entries for it are dropped.
        if (!t || t->mRogueLinkedMapObjectPlaceholder || !o.mMapObjectData) continue;
        // The type is read now, not when the object was queued, so a tile that became path or wall
        // in between loses its object.
        const RT type = typeOf(t);
        if (type == RT::path || type == RT::wall) continue;
        mapObject_SpawnFinal(o.mX, o.mY, o.mMapObjectData, t, o.mRanomiseOffset, true);
    }
}

void cRogueManager::mapObjects_FinalCalcBasedOnMap() {
    scanFloor([](int x, int y, cTile* t) {
        // A tile gets a light or a decoration, not both, and the second roll is made only on
        // ground where the first failed. Linked tiles are not excluded, so either may share a tile
        // with a chest or a door.
        if (cUtil::randomChance(MAPOBJECT_COLOUREDLIGHT_BASECHANCE)) {
            mapObject_SpawnFinal(x, y, mMapObjects_Lights_Color.resolve(), t, true, false);
        } else if (terrainBaseType(t) == DBTerrain::BASETYPE_GROUND &&
                   cUtil::randomChance(MAPOBJECT_DECORATION_BASECHANCE)) {
            mapObject_SpawnFinal(x, y, mMapObjects_Decoration.resolve(), t, true, false);
        }
    });
}

// ---- Enemies ----

void cRogueManager::entity_FinalCalcBasedOnMap() {
    mEntityGroup.mTotal = 0;
    mEntityGroup_All_ForTreasure.mTotal = 0;
    std::vector<cEntityData*> own;
    // A filled override table replaces the database as the source. The order of its rows matters
    // as well, since the walk below rolls per matching row.
    const std::vector<cEntityData*>* bodies = &mEntity_BodyTableOverride;
    if (bodies->empty()) {
        own.reserve(DBEntity::mData.size());
        for (const auto& d : DBEntity::mData)
            own.push_back(d.get());
        bodies = &own;
    }
    const int rows = static_cast<int>(bodies->size());
    // These three draws are made on every floor, even where the first floors then replace the
    // density and ignore the extra levels. That keeps the number of draws ahead of the scan
    // independent of the branch below.
    float density = cUtil::randomFloat(0.75f, 1.0f);
    // A whole number of extra levels, 1 to 4: a float span would open the window one level wider.
    const int extra = cUtil::randomInt(1, 5);
    // The lower limit of 1 keeps the range from being empty when there are no rows.
    const int start = cUtil::randomInt_CheckMax_Use0If1(0, std::max(rows, 1));

    const int f = mCurrentFloor;
    float lower = 0.0f, upper = 0.0f;
    if (f <= 2) {
        lower = 1.0f;
        upper = static_cast<float>(f + 1);
        density = 0.3f;
    } else {
        lower = static_cast<float>(f + 1);
        upper = static_cast<float>(f + 1 + extra);
    }
    // The window includes lo and excludes hi. On floor 50 with 3 extra levels, 51 and 54 become 49
    // and 52, so levels 49 to 51 match. Up to floor 2 the window comes out as 0 to 1.
    int lo = static_cast<int>(lower * 0.97f);
    int hi = static_cast<int>(upper * 0.97f);
    if (lo < 0) lo = 0;
    if (hi <= 2) hi = 2;
    mEntity_LevelLower = lo;
    mEntity_LevelUpper = hi;
    mEntity_Density = density;

    for (int n = 0; n < rows; ++n) {
        // Visits each row once from a random start and wraps round: with 10 rows and start 7 the
        // order is 7, 8, 9, 0 and on to 6. The start matters because the first match is taken
        // without a roll.
        cEntityData* d = (*bodies)[static_cast<size_t>((start + n) % rows)];
        if (!d || !d->captureDefence_CanBeCaptured() || d->mRogueLevel < lo || d->mRogueLevel >= hi) continue;
        // The first match skips the coin toss, so the spawn group is not left empty when something
        // fits. The treasure group is given every match, whether or not it was picked for
        // spawning.
        if (mEntityGroup.mTotal == 0 || cUtil::randomChance(0.5f)) mEntityGroup.add(d);
        mEntityGroup_All_ForTreasure.add(d);
    }
    log("mEntityGroup total=" + std::to_string(mEntityGroup.mTotal));
    // Deep floors where no row matched fall back to these two bodies. Elsewhere an empty group
    // means no enemies, and the scan with its rolls is skipped.
    if (mEntityGroup.mTotal == 0 && f >= 99) {
        for (cEntityData* d : {DBEntityBH::de_Valchist_King, DBEntityBH::de_Valchist}) {
            if (!d) continue;
            mEntityGroup.add(d);
            mEntityGroup_All_ForTreasure.add(d);
        }
    }
    if (mEntityGroup.mTotal == 0) return;
    const float chance = density * ENTITY_BASECHANCE;
    scanFloor([&](int x, int y, cTile* t) {
        // The roll comes before the distance test, so tiles near the entry point use up a draw
        // even though nothing spawns within 5 tiles of it. Swapping the two would change the
        // enemies on the rest of the floor.
        if (!entity_CanSpawnHere(x, y, t) || !cUtil::randomChance(chance)) return;
        if (mMapPosition_EntryPoint.isInRangeRadius(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, 5.0f))
            return;
        entity_SpawnFinal(x, y, mEntityGroup.resolve(), t);
    });
}

bool cRogueManager::entity_CanSpawnHere(int, int, cTile* tileIn) {
    // Lights and decoration leave the link unset and so do not keep an enemy away.
    return tileIn && !tileIn->mRogueLinkedMapObjectPlaceholder && terrainBaseType(tileIn) == DBTerrain::BASETYPE_GROUND;
}

// Does not link the tile. The scan visits a tile once, which is what limits it to one enemy.
void cRogueManager::entity_SpawnFinal(int x, int y, cEntityData* bodyIn, cTile*) {
    if (!bodyIn) return;
    cEntityPlaceholder* p = cEntityPlaceholder::container_SpawnNew();
    if (!p) return;
    p->setEntityData(bodyIn);
    p->mMapPosition.set(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, mCurrentFloor);
    p->mMapPosition_FromMapLoad.set(p->mMapPosition);
    p->mCharacterData = nullptr;
    p->mCurrentHP = static_cast<float>(cFormulaManagerBH::calcTHP_Enemy_Current(bodyIn));
}
