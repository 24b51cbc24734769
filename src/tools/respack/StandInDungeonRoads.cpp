#include "tools/respack/StandInDungeonRoads.h"

#include <algorithm>
#include <array>

#include "content/DBCharacterBH.h"
#include "content/DBMapObjectBH.h"
#include "content/DBTerrainBH.h"
#include "entities/cCharacterData.h"
#include "tools/respack/MapRows.h"
#include "tools/respack/StandInMap0_Places.h"
#include "tools/respack/StandInMap_BossArenas.h"
#include "tools/respack/StandInMap_HazardRoom.h"
#include "tools/respack/StandInMap_HouseOfRy.h"
#include "tools/respack/StandInMaps.h"
#include "tools/respack/StandInWaypoints.h"
#include "tools/respack/cMapFileWriter.h"
#include "world/cMapObjectData.h"
#include "world/cTerrainData.h"

namespace respack {

namespace {

constexpr std::array<int, 5> QUEST_DUNGEONS = {HALSTORM_CASTLE_MAP, HOLLOW_MOUNTAIN_MAP, SHADOW_OF_RUDIRA_MAP,
                                               SCORN_OF_HELL_MAP, GAUNTLET_MAP};

// The quest's people who wait at home on these maps, each in a hall of their own joined to the first room. The
// bosses in the arenas are reached through the arenas' corridors, Rudira's spirit through the Sire's arena.
struct HomeHall {
    cCharacterData** who;
    int reach;
};
const HomeHall HOME_HALLS[] = {
    // The Ice Guardian, before the key's chest.
    {&DBCharacterBH::rBoss_HalstormCastle_IceGuardian, 4},
    {&DBCharacterBH::rRudirasCommander, 3},
};

// Two tiles wide, first along the row from (ax, ay) to bx, then along the column to by: the rooms' own corridors.
void corridor(cMapFileWriter& m, uint8_t floorIn, int ax, int ay, int bx, int by) {
    m.fillRect(std::min(ax, bx), ay, std::max(ax, bx), ay + 1, floorIn);
    m.fillRect(bx, std::min(ay, by), bx + 1, std::max(ay, by), floorIn);
}

} // namespace

bool standInIsQuestDungeon(int mapIndexIn) {
    return std::find(QUEST_DUNGEONS.begin(), QUEST_DUNGEONS.end(), mapIndexIn) != QUEST_DUNGEONS.end();
}

bool standInIsBehindQuestLock(int mapIndexIn) {
    return mapIndexIn == SHADOW_OF_RUDIRA_MAP || mapIndexIn == SCORN_OF_HELL_MAP;
}

std::vector<LadderArrival> standInLadderArrivals(int mapIndexIn, uint32_t seedIn) {
    std::vector<LadderArrival> out;
    for (const DungeonEntrance& e : standInWorldLaddersTo(mapIndexIn))
        out.push_back({e.x, e.y, 0});
    // The hub, the arena and the hazard room's test map are built whole elsewhere; a map behind a quest lock has no
    // way in from the dungeon above.
    const int above = mapIndexIn - 1;
    if (mapIndexIn == 50 || mapIndexIn == 51 || mapIndexIn == HAZARD_ROOM_MAP || above < 1 || above == 50 ||
        above == 51 || standInIsBehindQuestLock(mapIndexIn))
        return out;
    const std::vector<DungeonRoom> rooms = standInDungeonRooms(above, seedIn);
    if (rooms.size() > 1) out.push_back({rooms.back().cx(), rooms.back().cy(), above});
    return out;
}

int standInSideForDungeonEntry(const std::vector<LadderArrival>& arrivalsIn) {
    int side = 0;
    // Wall beyond the hall, as far as the camera shows round it.
    for (const LadderArrival& a : arrivalsIn)
        side = std::max(side, std::max(a.x, a.y) + DUNGEON_ENTRY_HALL_REACH + 16);
    return side;
}

void standInDungeonRoads(cMapFileWriter& m, int mapIndexIn, const std::vector<DungeonRoom>& roomsIn,
                         const std::vector<LadderArrival>& arrivalsIn) {
    using T = DBTerrainBH;
    using O = DBMapObjectBH;
    const uint8_t floor = t(T::rFloorStone1);
    // A corridor carved through the cellar or the House of Ry would cut through their scenes' walls and locked doors.
    const bool joined = !roomsIn.empty() && mapIndexIn != 1 && mapIndexIn != HOUSEOFRY_MAP;
    // The first room's way up, which the dungeon put on its middle tile; it keeps its place in the object list.
    cMapFileWriter::Object* firstWayUp = nullptr;
    if (joined)
        for (cMapFileWriter::Object& obj : m.mObjects)
            if (obj.type == o(O::rLadder_Wood_U) && obj.flag == 0 && obj.x == roomsIn.front().cx() + 0.5f &&
                obj.y == roomsIn.front().cy() + 0.5f) {
                firstWayUp = &obj;
                break;
            }
    for (const LadderArrival& a : arrivalsIn) {
        const int r = DUNGEON_ENTRY_HALL_REACH;
        m.fillRect(a.x - r, a.y - r, a.x + r, a.y + r, floor);
        if (joined) corridor(m, floor, a.x, a.y, roomsIn.front().cx(), roomsIn.front().cy());
        // The way back up stands where the player came down, so it lands on the ladder's own tile above.
        if (firstWayUp) {
            firstWayUp->x = a.x + 0.5f;
            firstWayUp->y = a.y + 0.5f;
            firstWayUp->flag = a.backTo;
            firstWayUp = nullptr;
        } else {
            m.addObject(o(O::rLadder_Wood_U), a.x + 0.5f, a.y + 0.5f, false, -1, a.backTo);
        }
    }
    if (!standInIsQuestDungeon(mapIndexIn) || roomsIn.empty()) return;
    const DungeonRoom& first = roomsIn.front();
    // The hall the world's ladder lands in: the quest's goals are joined to it straight, so the road there is a
    // walk of its own, not the dungeon's rooms and their dwellers at the far end of the map and back.
    const LadderArrival* fromWorld = nullptr;
    for (const LadderArrival& a : arrivalsIn)
        if (a.backTo == 0 && !fromWorld) fromWorld = &a;
    loadCharacterTablesForTools();
    for (const HomeHall& h : HOME_HALLS) {
        if (!*h.who || (*h.who)->mMapPosition_NewGameDefault.mMapIndex != mapIndexIn) continue;
        const int x = static_cast<int>((*h.who)->mMapPosition_NewGameDefault.mX);
        const int y = static_cast<int>((*h.who)->mMapPosition_NewGameDefault.mY);
        m.fillRect(x - h.reach, y - h.reach, x + h.reach, y + h.reach, floor);
        corridor(m, floor, x, y, first.cx(), first.cy());
        if (fromWorld) corridor(m, floor, fromWorld->x, fromWorld->y, x, y);
    }
    if (mapIndexIn == HALSTORM_CASTLE_MAP)
        m.addObject(o(O::rChest_Gold), HALSTORM_KEY_CHEST_X, HALSTORM_KEY_CHEST_Y, false, -1,
                    HALSTORM_KEY_CHEST_TREASURE);
    if (mapIndexIn == HOLLOW_MOUNTAIN_MAP)
        m.addObject(o(O::rChest_Gold), HOLLOWMOUNTAIN_KEY_CHEST_X, HOLLOWMOUNTAIN_KEY_CHEST_Y, false, -1,
                    HOLLOWMOUNTAIN_KEY_CHEST_TREASURE);
    for (const BossArena* a : {&BOSSARENA_RUDIRA, &BOSSARENA_SIREOFDEATH}) {
        if (a->map != mapIndexIn) continue;
        // Out of the foot of the arena's corridor, clear of the walls round the arena, then to the first room.
        const int gx = static_cast<int>(a->gateX()), foot = static_cast<int>(a->corridorEndY()) + 1;
        m.fillRect(gx - 1, foot, gx + 1, foot + 3, floor);
        corridor(m, floor, gx, foot + 2, first.cx(), first.cy());
        // From the world's hall along the arena's west side, clear of its walls, and in below the corridor's foot.
        if (fromWorld) {
            const int side = a->x0() - 3;
            corridor(m, floor, fromWorld->x, fromWorld->y, side, foot + 2);
            m.fillRect(std::min(side, gx), foot + 2, std::max(side, gx), foot + 3, floor);
        }
    }
    // Beyond the Sire's exit gate the tunnel runs on north to Rudira's spirit.
    if (mapIndexIn == BOSSARENA_SIREOFDEATH.map && DBCharacterBH::rRudira_Spirit_GhostAtEndgame) {
        const cMapPosition& spirit = DBCharacterBH::rRudira_Spirit_GhostAtEndgame->mMapPosition_NewGameDefault;
        const int gx = static_cast<int>(BOSSARENA_SIREOFDEATH.gateX());
        const int exitRow = static_cast<int>(BOSSARENA_SIREOFDEATH.exitGateY());
        m.fillRect(gx - 1, static_cast<int>(spirit.mY) - 1, gx + 1, exitRow - 1, floor);
    }
}

} // namespace respack
