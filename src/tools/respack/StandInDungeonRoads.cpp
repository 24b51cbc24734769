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
#include "tools/respack/StandInMap_Rogue.h"
#include "tools/respack/StandInMap_Saves.h"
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

// A rectangle of tiles, inclusive.
struct Box {
    int x0, y0, x1, y1;
    bool meets(const Box& o) const { return x0 <= o.x1 && x1 >= o.x0 && y0 <= o.y1 && y1 >= o.y0; }
};

Box boxOf(const DungeonRoom& r, int marginIn) {
    return {r.x0 - marginIn, r.y0 - marginIn, r.x1 + marginIn, r.y1 + marginIn};
}

// The two legs of a corridor from (ax, ay) to (bx, by), along the row first or along the column first.
std::array<Box, 2> legs(int ax, int ay, int bx, int by, bool rowFirstIn) {
    if (rowFirstIn)
        return {Box{std::min(ax, bx), ay, std::max(ax, bx), ay + 1},
                Box{bx, std::min(ay, by), bx + 1, std::max(ay, by)}};
    return {Box{ax, std::min(ay, by), ax + 1, std::max(ay, by)}, Box{std::min(ax, bx), by, std::max(ax, bx), by + 1}};
}

// The scenes other stand-ins build on the map, with the walls round them: no room or corridor of the dungeon's may
// run through them. The characters' homes are only kept clear of rooms, whose dwellers would crowd them.
std::vector<Box> scenesOn(int mapIndexIn, bool withHomesIn) {
    loadCharacterTablesForTools();
    std::vector<Box> out;
    for (const BossArena* a : {&BOSSARENA_RUDIRA, &BOSSARENA_SIREOFDEATH})
        if (a->map == mapIndexIn)
            out.push_back({a->x0() - 3, a->y0() - 3, a->x1() + 3, static_cast<int>(a->corridorEndY()) + 5});
    if (mapIndexIn == BOSSARENA_SIREOFDEATH.map && DBCharacterBH::rRudira_Spirit_GhostAtEndgame) {
        const int gx = static_cast<int>(BOSSARENA_SIREOFDEATH.gateX());
        const int spiritY =
            static_cast<int>(DBCharacterBH::rRudira_Spirit_GhostAtEndgame->mMapPosition_NewGameDefault.mY);
        out.push_back({gx - 4, spiritY - 4, gx + 4, BOSSARENA_SIREOFDEATH.y0()});
    }
    if (mapIndexIn == HOUSEOFRY_MAP)
        for (const HouseOfRyDoor& d : {HOUSEOFRY_DOOR_GHOST1, HOUSEOFRY_DOOR_GHOST2})
            out.push_back({d.ghostX - 7, d.ghostY - 10, d.ghostX + 7, d.ghostY + 6});
    if (mapIndexIn == 1)
        out.push_back({NEWGAME_CELLAR_X - NEWGAME_CELLAR_REACH_X - 3, NEWGAME_CELLAR_Y - NEWGAME_CELLAR_REACH_Y - 3,
                       NEWGAME_CELLAR_X + NEWGAME_CELLAR_REACH_X + 3, NEWGAME_CELLAR_Y + NEWGAME_CELLAR_REACH_Y + 3});
    for (const CharacterHome& h : characterHomes())
        if (withHomesIn && h.map == mapIndexIn) out.push_back({h.x - 8, h.y - 8, h.x + 8, h.y + 8});
    return out;
}

bool clearOf(const std::vector<Box>& scenesIn, const Box& b) {
    return b.x0 >= 2 && b.y0 >= 2 &&
           std::none_of(scenesIn.begin(), scenesIn.end(), [&](const Box& s) { return s.meets(b); });
}

bool routeClear(const std::vector<Box>& scenesIn, int ax, int ay, int bx, int by, bool rowFirstIn) {
    for (const Box& leg : legs(ax, ay, bx, by, rowFirstIn))
        if (!clearOf(scenesIn, leg)) return false;
    return true;
}

// The rooms and the corridors the dungeon lays from each to the next, clear of the scenes.
bool layoutClear(const std::vector<Box>& scenesIn, const std::vector<Box>& wallsIn,
                 const std::vector<DungeonRoom>& roomsIn) {
    for (size_t i = 0; i < roomsIn.size(); ++i) {
        if (!clearOf(scenesIn, boxOf(roomsIn[i], 1))) return false;
        if (i > 0 &&
            !routeClear(wallsIn, roomsIn[i - 1].cx(), roomsIn[i - 1].cy(), roomsIn[i].cx(), roomsIn[i].cy(), true))
            return false;
    }
    return true;
}

// Steps from the tile to the nearest tile of the room, along the rows and columns.
int stepsTo(const DungeonRoom& r, int x, int y) {
    return std::max({r.x0 - x, 0, x - r.x1}) + std::max({r.y0 - y, 0, y - r.y1});
}

// A landing this near a room of the dungeon's dwellers has them in sight down its corridor.
constexpr int ROOM_NEAR_LANDING = 30;
// A room moved beside a landing starts this many tiles from the ladder, past the wall round its hall.
constexpr int MOVED_ROOM_GAP = DUNGEON_ENTRY_HALL_REACH + 3;

// The hall's corridor to the nearest room that holds the dungeon's creatures (the first room, which holds none, and
// any room at all when none does, after them), along the row or the column first, whichever keeps clear of the
// scenes.
void joinToDwellers(cMapFileWriter& m, uint8_t floorIn, const std::vector<Box>& scenesIn,
                    const std::vector<DungeonRoom>& roomsIn, const LadderArrival& a) {
    auto dwelt = [&](const DungeonRoom& r) {
        return std::any_of(m.mEntities.begin(), m.mEntities.end(), [&](const cMapFileWriter::Entity& e) {
            return e.x >= r.x0 && e.x <= r.x1 + 1 && e.y >= r.y0 && e.y <= r.y1 + 1;
        });
    };
    std::vector<const DungeonRoom*> order;
    for (const DungeonRoom& r : roomsIn)
        order.push_back(&r);
    std::stable_sort(order.begin(), order.end(), [&](const DungeonRoom* p, const DungeonRoom* q) {
        const bool pd = dwelt(*p), qd = dwelt(*q);
        if (pd != qd) return pd;
        return stepsTo(*p, a.x, a.y) < stepsTo(*q, a.x, a.y);
    });
    for (const DungeonRoom* r : order)
        for (bool rowFirst : {true, false}) {
            if (!routeClear(scenesIn, a.x, a.y, r->cx(), r->cy(), rowFirst)) continue;
            for (const Box& leg : legs(a.x, a.y, r->cx(), r->cy(), rowFirst))
                m.fillRect(leg.x0, leg.y0, leg.x1, leg.y1, floorIn);
            return;
        }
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

std::vector<DungeonRoom> standInLayRooms(int mapIndexIn, uint32_t seedIn, std::vector<DungeonRoom> roomsIn) {
    if (mapIndexIn < 1 || mapIndexIn >= ROGUE_HUB_MAP || roomsIn.empty()) return roomsIn;
    const std::vector<LadderArrival> arrivals = standInLadderArrivals(mapIndexIn, seedIn);
    if (arrivals.empty()) return roomsIn;
    const std::vector<Box> scenes = scenesOn(mapIndexIn, true), walls = scenesOn(mapIndexIn, false);
    std::vector<DungeonRoom> rooms = roomsIn;
    // The sewer's rooms spread under the whole of Ashwick and beyond; every other layout goes round the first
    // landing, which lies inside it a quarter of the way from its south-east corner (so the map grows little past
    // the landing) or, where a scene is in the way, elsewhere in it.
    const bool spread = mapIndexIn == 1;
    if (!spread) {
        Box whole = boxOf(rooms.front(), 0);
        for (const DungeonRoom& r : rooms)
            whole = {std::min(whole.x0, r.x0), std::min(whole.y0, r.y0), std::max(whole.x1, r.x1),
                     std::max(whole.y1, r.y1)};
        const LadderArrival& a = arrivals.front();
        static constexpr int QUARTERS[][2] = {{3, 3}, {2, 2}, {4, 4}, {1, 1}, {3, 1}, {1, 3}, {4, 0}, {0, 4}, {0, 0}};
        for (const auto& q : QUARTERS) {
            const int dx = std::max(2, a.x - (whole.x1 - whole.x0) * q[0] / 4) - whole.x0;
            const int dy = std::max(2, a.y - (whole.y1 - whole.y0) * q[1] / 4) - whole.y0;
            std::vector<DungeonRoom> shifted = roomsIn;
            for (DungeonRoom& r : shifted)
                r = {r.x0 + dx, r.y0 + dy, r.x1 + dx, r.y1 + dy};
            if (layoutClear(scenes, walls, shifted) || &q == &QUARTERS[0]) rooms = shifted;
            if (layoutClear(scenes, walls, shifted)) break;
        }
    }
    // Every other landing with no room near gets one: of the rooms after the first, the one farthest from every
    // landing, moved beside it where it keeps clear of the scenes, the other rooms and its corridors.
    std::vector<bool> moved(rooms.size(), false);
    for (size_t ai = spread ? 0 : 1; ai < arrivals.size(); ++ai) {
        const LadderArrival& a = arrivals[ai];
        bool near = false;
        for (size_t i = 1; i < rooms.size(); ++i)
            near = near || stepsTo(rooms[i], a.x, a.y) <= ROOM_NEAR_LANDING;
        if (near) continue;
        // The rooms after the first, farthest from every landing first.
        std::vector<std::pair<int, size_t>> far;
        for (size_t i = 1; i < rooms.size(); ++i) {
            if (moved[i]) continue;
            int nearest = 1 << 30;
            for (const LadderArrival& other : arrivals)
                nearest = std::min(nearest, stepsTo(rooms[i], other.x, other.y));
            far.emplace_back(-nearest, i);
        }
        std::stable_sort(far.begin(), far.end());
        bool placed = false;
        for (size_t f = 0; f < far.size() && !placed; ++f) {
            const size_t pick = far[f].second;
            const DungeonRoom& r = rooms[pick];
            const int w = r.x1 - r.x0, h = r.y1 - r.y0, g = MOVED_ROOM_GAP;
            const DungeonRoom sides[] = {{a.x + g, a.y - h / 2, a.x + g + w, a.y - h / 2 + h},
                                         {a.x - g - w, a.y - h / 2, a.x - g, a.y - h / 2 + h},
                                         {a.x - w / 2, a.y + g, a.x - w / 2 + w, a.y + g + h},
                                         {a.x - w / 2, a.y - g - h, a.x - w / 2 + w, a.y - g}};
            for (const DungeonRoom& side : sides) {
                bool fits = clearOf(scenes, boxOf(side, 1));
                for (size_t i = 0; i < rooms.size() && fits; ++i)
                    fits = i == pick || !boxOf(rooms[i], 2).meets(boxOf(side, 0));
                if (fits)
                    fits = routeClear(walls, rooms[pick - 1].cx(), rooms[pick - 1].cy(), side.cx(), side.cy(), true);
                if (fits && pick + 1 < rooms.size())
                    fits = routeClear(walls, side.cx(), side.cy(), rooms[pick + 1].cx(), rooms[pick + 1].cy(), true);
                if (!fits) continue;
                rooms[pick] = side;
                moved[pick] = true;
                placed = true;
                break;
            }
        }
    }
    return rooms;
}

int standInSideForRooms(const std::vector<DungeonRoom>& roomsIn) {
    int side = 0;
    // Wall beyond the rooms, as far as the camera shows round them.
    for (const DungeonRoom& r : roomsIn)
        side = std::max(side, std::max(r.x1, r.y1) + 16);
    return side;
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
    // The corridors go round the cellar's and the House of Ry's scenes, whose walls and locked doors keep them.
    const bool joined = !roomsIn.empty();
    const std::vector<Box> scenes = scenesOn(mapIndexIn, false);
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
        if (joined) joinToDwellers(m, floor, scenes, roomsIn, a);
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
