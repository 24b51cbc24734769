#include "tools/respack/StandInMaps.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "content/DBEntityBH.h"
#include "content/DBMapBH.h"
#include "content/DBMapObjectBH.h"
#include "content/DBTerrainBH.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "tools/respack/MapRows.h"
#include "tools/respack/StandInBestiary.h"
#include "tools/respack/StandInChests.h"
#include "tools/respack/StandInDungeonRoads.h"
#include "tools/respack/StandInMap0_Ashwick.h"
#include "tools/respack/StandInMap0_Casters.h"
#include "tools/respack/StandInMap0_Firlun.h"
#include "tools/respack/StandInMap0_Hud.h"
#include "tools/respack/StandInMap0_Library.h"
#include "tools/respack/StandInMap0_Locks.h"
#include "tools/respack/StandInMap0_Lorwyck.h"
#include "tools/respack/StandInMap0_Party.h"
#include "tools/respack/StandInMap0_Places.h"
#include "tools/respack/StandInMap0_Ponds.h"
#include "tools/respack/StandInMap0_QuestGates.h"
#include "tools/respack/StandInMap0_Services.h"
#include "tools/respack/StandInMap0_Story.h"
#include "tools/respack/StandInMap0_Travel.h"
#include "tools/respack/StandInMap_BossArenas.h"
#include "tools/respack/StandInMap_HazardRoom.h"
#include "tools/respack/StandInMap_HouseOfRy.h"
#include "tools/respack/StandInMap_Rogue.h"
#include "tools/respack/StandInMap_Saves.h"
#include "tools/respack/StandInWaypoints.h"
#include "world/cMapObjectTemplates.h"

namespace respack {

void loadWorldTablesForTools() {
    // The tables register themselves as the single instances; they live for the whole run.
    static std::unique_ptr<DBTerrainBH> terrain;
    static std::unique_ptr<DBMapObjectBH> mapObjects;
    static std::unique_ptr<DBEntityBH> bodies;
    static std::unique_ptr<DBMapBH> maps;
    if (DBTerrain::mTotal == 0) {
        if (!DBTerrain::mInstance) terrain = std::make_unique<DBTerrainBH>();
        DBTerrain::mInstance->loadDatabase();
    }
    if (DBMapObject::mTotal == 0) {
        // The catalogue checks that every template it names exists.
        cMapObjectTemplates::registerAll();
        if (!DBMapObject::mInstance) mapObjects = std::make_unique<DBMapObjectBH>();
        DBMapObject::mInstance->loadDatabase();
    }
    if (DBEntity::mTotal == 0) {
        if (!DBEntity::mInstance) bodies = std::make_unique<DBEntityBH>();
        DBEntity::mInstance->loadDatabase();
    }
    if (DBMap::mTotal == 0) {
        if (!DBMap::mInstance) maps = std::make_unique<DBMapBH>();
        DBMap::mInstance->loadDatabase();
    }
}

namespace {

int32_t b(cEntityData* row) {
    return row->mIndexInContainer;
}

// The old overworld was 400 tiles; Ashwick lies south of the mountains beyond it. The first 400 x 400 tiles keep their
// random draw order, so everything placed at random there stays where it was.
constexpr int OVERWORLD_SIDE = STANDIN_MAP0_SIDE;
constexpr int OVERWORLD_CORE_SIDE = 400;

constexpr int MOUNTAINS_Y1 = 360;

void overworld(cMapFileWriter& m, pf::Random& r) {
    using T = DBTerrainBH;
    using O = DBMapObjectBH;
    const int n = m.mSide;
    // Grass of three heights, with patches of the taller kinds.
    auto grass = [&](int x, int y, float v) {
        m.setTerrain(x, y, v < 0.75f ? t(T::rGrass) : v < 0.93f ? t(T::rGrassMed) : t(T::rGrassTall));
    };
    for (int y = 0; y < OVERWORLD_CORE_SIDE; ++y)
        for (int x = 0; x < OVERWORLD_CORE_SIDE; ++x)
            grass(x, y, r.value());
    pf::Random outer(static_cast<int32_t>(STANDIN_MAP_SEED + 104729u));
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            if (x >= OVERWORLD_CORE_SIDE || y >= OVERWORLD_CORE_SIDE) grass(x, y, outer.value());
    // A lake in the north-west with its shore of grass-to-water transition.
    const float lakeX = 90, lakeY = 90, lakeR = 38;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float d = std::hypot(x - lakeX, y - lakeY);
            if (d < lakeR)
                m.setTerrain(x, y, t(T::rWater));
            else if (d < lakeR + 1.5f)
                m.setTerrain(x, y, t(T::rGrassToWater1));
            else if (d < lakeR + 2.5f)
                m.setTerrain(x, y, t(T::rGrassToWater2));
        }
    // Forest in the north-east, impassable at its heart.
    for (int y = 20; y < 150; ++y)
        for (int x = 260; x < 380; ++x) {
            const float d = std::hypot((x - 320) / 60.0f, (y - 85) / 65.0f);
            if (d < 0.45f)
                m.setTerrain(x, y, t(T::rForestImpassible));
            else if (d < 0.7f)
                m.setTerrain(x, y, t(T::rForest));
            else if (d < 0.85f)
                m.setTerrain(x, y, t(T::rFoliageToForest));
            else if (d < 1.0f)
                m.setTerrain(x, y, t(T::rGrassToFoliage));
        }
    // Mountains in the south: large (walls) inside, small and stones at the foot; the Ashwick valley beyond them.
    for (int y = 290; y < MOUNTAINS_Y1; ++y)
        for (int x = 0; x < n; ++x) {
            const float edge = 300 + 12 * std::sin(x * 0.05f);
            if (y > MOUNTAINS_Y1 - 8)
                m.setTerrain(x, y, t(T::rStonesToMountain));
            else if (y > edge + 14)
                m.setTerrain(x, y, t(T::rMountainLarge));
            else if (y > edge + 7)
                m.setTerrain(x, y, t(T::rMountainSmall));
            else if (y > edge + 3)
                m.setTerrain(x, y, t(T::rStonesToMountain));
            else if (y > edge)
                m.setTerrain(x, y, t(T::rGrassToStones));
        }
    // Dirt paths from the crossroads in the northern fields to the lake, the forest and the mountains.
    auto path = [&](int x0, int y0, int x1, int y1) {
        const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
        for (int i = 0; i <= steps; ++i) {
            const int x = x0 + (x1 - x0) * i / std::max(steps, 1);
            const int y = y0 + (y1 - y0) * i / std::max(steps, 1);
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx) {
                    const bool core = std::abs(dx) <= 1 && std::abs(dy) <= 1;
                    if (m.terrain(x + dx, y + dy) == t(T::rWater)) continue;
                    if (core)
                        m.setTerrain(x + dx, y + dy, t(T::rPath));
                    else if (m.terrain(x + dx, y + dy) != t(T::rPath))
                        m.setTerrain(x + dx, y + dy, t(T::rGrassToPath));
                }
        }
    };
    path(200, 200, 128, 128);
    path(200, 200, 300, 150);
    path(200, 200, 200, 295);
    // The pass south through the mountains to Ashwick.
    path(200, 295, 200, 340);
    path(200, 340, ASHWICK_GATE_X, ASHWICK_GATE_Y);
    standInMap0_Ashwick(m);
    standInMap0_Ponds(m);
    standInMap0_Firlun(m);
    // The dungeon entrances along the mountain foot: the ladder's flag names its dungeon.
    for (int d = 1; d <= MOUNTAIN_FOOT_CAVES; ++d)
        m.addObject(o(O::rCaveEntrance_D), MOUNTAIN_FOOT_CAVE_X0 + d * MOUNTAIN_FOOT_CAVE_STEP, MOUNTAIN_FOOT_CAVE_Y,
                    false, -1, d);
    // Wildlife in the fields north of the mountains. The draws the first town's four beds once took come first, so
    // the birds keep their places, and a stray dog and cat roam where its square was: the scripted runs elsewhere
    // count on the world's bodies being the same ones in the same order.
    for (int i = 0; i < 4; ++i)
        r.value();
    for (int i = 0; i < 12; ++i)
        m.addEntity(b(DBEntityBH::de_Bird_Garden_1) + r.range(0, 5), static_cast<float>(r.range(120, 280)),
                    static_cast<float>(r.range(120, 280)));
    m.addEntity(b(DBEntityBH::de_Dog_1), 198, 205);
    m.addEntity(b(DBEntityBH::de_Cat_1), 214, 180);
    standInMap0_FieldRats(m);
    standInMap0_Places(m);
    standInMap0_Travel(m);
    standInMap0_Casters(m);
    standInMap0_Hud(m);
    standInMap0_Party(m);
    standInMap0_CompanionTile(m);
    standInMap0_Story(m);
    standInMap0_Locks(m);
    standInMap0_Services(m);
    standInMap0_CompanionCell(m);
    standInMap0_Lorwyck(m);
    standInMap0_Library(m);
    standInCharacterGround(m, 0);
    standInBestiary_World(m);
    standInChests_World(m);
    standInFittings_World(m);
    // Last, so the rings' rock is not ground any other stand-in could build on.
    standInMap0_QuestGates(m);
    // After every other body, so the scripted runs' bodies keep their order.
    standInMap0_TailRats(m);
}

using Room = DungeonRoom;

// A dungeon's first draws: the side its rooms keep to.
int drawLayoutSide(pf::Random& r, int mapIndexIn) {
    const int drawn = r.range(72, 129);
    return mapIndexIn == 1 ? STANDIN_MAP1_SIDE : drawn;
}

// Then its rooms, up to twelve, two tiles apart.
std::vector<Room> drawRooms(pf::Random& r, int n) {
    std::vector<Room> rooms;
    for (int attempt = 0; attempt < 200 && rooms.size() < 12; ++attempt) {
        const int w = r.range(6, 16), h = r.range(6, 14);
        const Room room{r.range(2, n - w - 2), r.range(2, n - h - 2), 0, 0};
        Room full{room.x0, room.y0, room.x0 + w, room.y0 + h};
        bool overlaps = false;
        for (const Room& o2 : rooms)
            if (full.x0 <= o2.x1 + 2 && full.x1 >= o2.x0 - 2 && full.y0 <= o2.y1 + 2 && full.y1 >= o2.y0 - 2)
                overlaps = true;
        if (!overlaps) rooms.push_back(full);
    }
    return rooms;
}

pf::Random mapRandom(int mapIndexIn, uint32_t seedIn) {
    return pf::Random(static_cast<int32_t>(seedIn + static_cast<uint32_t>(mapIndexIn) * 7919u));
}

// The rooms are drawn in a layout of the side first drawn, whatever the map grew to for its characters' homes, and
// laid where the ladders land.
std::vector<Room> dungeon(cMapFileWriter& m, pf::Random& r, int mapIndexIn, uint32_t seedIn, int layoutSideIn) {
    using T = DBTerrainBH;
    using O = DBMapObjectBH;
    const int n = layoutSideIn;
    // Each dungeon keeps one look: its wall and floor rows.
    const uint8_t walls[] = {t(T::rWallCave1), t(T::rWallBrick1), t(T::rWallBrickRough1), t(T::rWallCaveMossy),
                             t(T::rWallBrickMossy1)};
    const uint8_t floors[] = {t(T::rCaveRocksFloor), t(T::rFloorStone1), t(T::rFloorTiled1), t(T::rDirtDark),
                              t(T::rFloorStoneFramed1)};
    const uint8_t wall = walls[mapIndexIn % 5];
    const uint8_t floor = floors[mapIndexIn % 5];
    m.fillRect(0, 0, m.mSide - 1, m.mSide - 1, wall);
    std::vector<Room> rooms = standInLayRooms(mapIndexIn, seedIn, drawRooms(r, n));
    for (const Room& room : rooms)
        m.fillRect(room.x0, room.y0, room.x1, room.y1, floor);
    // Corridors two cells wide join each room to the next, first along x, then along y.
    for (size_t i = 1; i < rooms.size(); ++i) {
        const Room& a = rooms[i - 1];
        const Room& c = rooms[i];
        m.fillRect(std::min(a.cx(), c.cx()), a.cy(), std::max(a.cx(), c.cx()), a.cy() + 1, floor);
        m.fillRect(c.cx(), std::min(a.cy(), c.cy()), c.cx() + 1, std::max(a.cy(), c.cy()), floor);
        // Every third dungeon runs a minecart track down its first corridor.
        if (i == 1 && mapIndexIn % 3 == 0)
            for (int x = std::min(a.cx(), c.cx()); x <= std::max(a.cx(), c.cx()); ++x)
                m.addMinecartCell(x, a.cy());
    }
    if (rooms.empty()) return rooms;
    // The way back up in the first room, the way on down in the last; the roguelike's hub below the guild's hall is
    // entered from the main menu, and a dungeon behind a quest lock by its world ladder, never climbed into from the
    // dungeon above.
    m.addObject(o(O::rLadder_Wood_U), rooms.front().cx() + 0.5f, rooms.front().cy() + 0.5f, false, -1, 0);
    if (rooms.size() > 1 && mapIndexIn < 100 && mapIndexIn + 1 != ROGUE_HUB_MAP &&
        !standInIsBehindQuestLock(mapIndexIn + 1))
        m.addObject(o(O::rLadder_Wood_D), rooms.back().cx() + 0.5f, rooms.back().cy() + 0.5f, false, -1,
                    mapIndexIn + 1);
    // The first room: torches, an arrow trap on its west wall shooting east and a floor switch; its chest comes with
    // the map's others.
    const Room& first = rooms.front();
    m.addObject(o(O::rWallTorch_1), first.x0 + 1.5f, first.y0 + 0.5f);
    m.addObject(o(O::rWallTorch_2), first.x1 - 0.5f, first.y0 + 0.5f);
    m.addObject(o(O::rArrowTrap_ShootR), first.x0 + 0.5f, first.y1 - 1.5f);
    m.addObject(o(O::rSwitch_Floor_Wood), first.x0 + 2.5f, first.cy() + 0.5f, false, -1, mapIndexIn);
    const bool keepsRats = standInBestiary_KeepsVermin(mapIndexIn);
    for (size_t i = 1; i < rooms.size(); ++i) {
        const Room& room = rooms[i];
        m.addObject(o(O::rBarrel_S) + r.range(0, 3), room.x0 + 1.5f, room.y0 + 1.5f);
        m.addObject(o(O::rCrate_S), room.x1 - 0.5f, room.y0 + 1.5f);
        // Every second room: a gate on its way in that the first room's switch opens, and a spike trap.
        if (i % 2 == 0) {
            m.addObject(o(O::rGate_Iron), room.x0 + 0.5f, room.cy() + 0.5f, false, -1, mapIndexIn);
            m.addObject(o(O::rFloorSpike), room.cx() + 0.5f, room.y0 + 2.5f, false, -1, mapIndexIn);
        }
        if (i % 3 == 1) m.addObject(o(O::rCandleStick_Tall_1), room.x1 - 1.5f, room.y1 - 0.5f);
        if (i % 3 == 0) m.addObject(o(O::rBed_Bloody_1), room.x0 + 2.0f, room.y1 - 1.0f, r.value() < 0.5f);
        m.addObjectSecondList(o(O::rHay_Bloody), room.cx() + 0.5f, room.cy() + 2.5f);
        // The draws are taken whether or not the rats stay, and in the order the pack has always taken them (y, x,
        // kind), so the rooms' other contents and the rats that stay keep their places.
        const int rats = r.range(1, 4);
        for (int k = 0; k < rats; ++k) {
            const int y = r.range(room.y0 + 1, room.y1), x = r.range(room.x0 + 1, room.x1), kind = r.range(0, 5);
            if (keepsRats) m.addEntity(b(DBEntityBH::de_Rat_S) + kind, static_cast<float>(x), static_cast<float>(y));
        }
    }
    return rooms;
}

} // namespace

std::vector<DungeonRoom> standInDungeonRooms(int mapIndexIn, uint32_t seedIn) {
    if (mapIndexIn <= 0 || mapIndexIn == 50 || mapIndexIn == 51) return {};
    pf::Random r = mapRandom(mapIndexIn, seedIn);
    const int layout = drawLayoutSide(r, mapIndexIn);
    return standInLayRooms(mapIndexIn, seedIn, drawRooms(r, layout));
}

cMapFileWriter makeStandInMap(int mapIndexIn, uint32_t seedIn) {
    loadWorldTablesForTools();
    pf::Random r = mapRandom(mapIndexIn, seedIn);
    if (mapIndexIn == 0) {
        cMapFileWriter m(OVERWORLD_SIDE, t(DBTerrainBH::rGrass));
        overworld(m, r);
        return m;
    }
    // The roguelike hub and arena are hand-made maps of their own.
    if (mapIndexIn == 50) {
        cMapFileWriter hub = makeRogueHub();
        standInCharacterGround(hub, 50);
        return hub;
    }
    if (mapIndexIn == 51) return makeRogueArena();
    const int layout = drawLayoutSide(r, mapIndexIn);
    const std::vector<LadderArrival> arrivals = standInLadderArrivals(mapIndexIn, seedIn);
    // The sewer's side holds the new game's cellar; a layout laid round the ladders needs what its rooms reach.
    const std::vector<Room> laid = standInDungeonRooms(mapIndexIn, seedIn);
    const int roomsSide =
        mapIndexIn == 1 || arrivals.empty() || mapIndexIn >= ROGUE_HUB_MAP ? layout : standInSideForRooms(laid);
    cMapFileWriter m(std::max({roomsSide, standInSideForHomes(mapIndexIn), standInSideForBossArenas(mapIndexIn),
                               standInSideForDungeonEntry(arrivals)}),
                     t(DBTerrainBH::rWallCave1));
    const std::vector<Room> rooms = dungeon(m, r, mapIndexIn, seedIn, layout);
    const size_t dungeonObjects = m.mObjects.size();
    standInDungeon_Travel(m, mapIndexIn);
    standInHazardRoom(m, mapIndexIn);
    standInHouseOfRy(m, mapIndexIn);
    standInBossArenas(m, mapIndexIn);
    if (mapIndexIn == 1) standInMap1_NewGameStart(m);
    standInCharacterGround(m, mapIndexIn);
    standInBestiary_Dungeon(m, mapIndexIn, rooms, dungeonObjects);
    standInChests_Dungeon(m, mapIndexIn, rooms, dungeonObjects);
    standInFittings_Dungeon(m, mapIndexIn, rooms);
    standInDungeonRoads(m, mapIndexIn, rooms, arrivals);
    return m;
}

bool writeMaps(const std::string& outDir) {
    loadWorldTablesForTools();
    const std::string folder = outDir + "/Map_Files";
    pf::Files::createFolder(std::filesystem::absolute(folder).string());
    bool ok = true;
    for (int i = 0; i < DBMapBH::MAPPING_MAXMAPS; ++i) {
        if (!makeStandInMap(i, STANDIN_MAP_SEED).writeFile(folder + "/bc" + std::to_string(i))) {
            pf::logError("respack: could not write map {}", i);
            ok = false;
        }
    }
    return ok;
}

} // namespace respack
