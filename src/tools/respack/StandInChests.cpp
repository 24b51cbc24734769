#include "tools/respack/StandInChests.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "content/DBMapObjectBH.h"
#include "tools/respack/MapRows.h"
#include "tools/respack/StandInDungeonRoads.h"
#include "tools/respack/StandInMap0_Ashwick.h"
#include "tools/respack/StandInMap0_Firlun.h"
#include "tools/respack/StandInMap0_Locks.h"
#include "tools/respack/StandInWaypoints.h"

namespace respack {

namespace {

constexpr int TREASURE_ROWS = 299;

// The chest levels of the treasure rows that draw buffs, as the chest table gives them. The pack writes its maps
// without the item tables the chest table is built from, so it keeps the levels here.
constexpr std::pair<int, int> BUFF_LEVELS[] = {
    {1, 3},    {2, 2},    {9, 4},    {13, 3},   {14, 6},   {16, 5},   {20, 7},   {21, 10},  {23, 9},   {24, 10},
    {26, 11},  {28, 13},  {29, 12},  {31, 14},  {38, 18},  {39, 16},  {42, 13},  {43, 15},  {48, 15},  {50, 17},
    {56, 18},  {57, 20},  {59, 25},  {62, 21},  {65, 22},  {67, 25},  {69, 26},  {70, 28},  {73, 24},  {75, 26},
    {77, 29},  {82, 30},  {84, 32},  {86, 37},  {87, 35},  {89, 36},  {90, 33},  {91, 42},  {99, 34},  {100, 32},
    {102, 38}, {104, 36}, {106, 38}, {108, 40}, {117, 40}, {119, 42}, {125, 45}, {127, 41}, {133, 42}, {135, 48},
    {144, 43}, {145, 41}, {149, 43}, {151, 49}, {153, 43}, {154, 46}, {158, 47}, {160, 45}, {163, 57}, {164, 55},
    {166, 62}, {168, 57}, {169, 56}, {173, 58}, {175, 55}, {176, 57}, {177, 53}, {178, 64}, {186, 58}, {188, 61},
    {191, 60}, {193, 64}, {197, 69}, {199, 67}, {200, 63}, {203, 64}, {208, 65}, {209, 67}, {212, 70}, {215, 67},
    {218, 74}, {219, 74}, {221, 77}, {225, 81}, {226, 79}, {228, 77}, {229, 75}, {232, 80}, {234, 82}, {235, 87},
    {237, 85}, {238, 86}, {240, 89}, {241, 90}, {242, 92}, {244, 91}, {245, 93}, {247, 95}, {255, 58}, {256, 93},
    {257, 96}, {260, 48}, {263, 50}, {266, 66}, {269, 86}, {271, 98}, {272, 97}, {273, 99}, {279, 55}, {284, 13},
    {286, 45}, {289, 50}, {291, 45}, {292, 50}, {293, 56}, {295, 66}, {296, 87},
};

// The rows whose chests belong to a scene another stand-in builds: the sewer's store, the banker's three boxes, the
// chest of the field the heads-up display is shown on, the locks yard's three, the frozen gate's key in the Ice
// Guardian's hall and the Scorn of Hell's key in the Hollow Mountain.
constexpr int SCENE_ROWS[] = {ASHWICK_SEWER_CHEST_TREASURE,
                              6,
                              9,
                              12,
                              14,
                              LOCKS_RYCHEST_RED,
                              LOCKS_RYCHEST_GREEN,
                              LOCKS_RYCHEST_BLUE,
                              HALSTORM_KEY_CHEST_TREASURE,
                              HOLLOWMOUNTAIN_KEY_CHEST_TREASURE};

// The first rows a new hero finds: in the cellar where the game starts and in Ashwick's houses, turn about.
constexpr int FIRST_ROAD_ROWS = 12;

bool isSceneRow(int row) {
    return std::find(std::begin(SCENE_ROWS), std::end(SCENE_ROWS), row) != std::end(SCENE_ROWS);
}

const std::vector<int>& places() {
    static std::vector<int> placeOf;
    if (!placeOf.empty()) return placeOf;
    placeOf.assign(TREASURE_ROWS, CHEST_SCENE);
    const std::span<const HuntingGround> grounds = huntingGrounds();
    std::vector<int> chests(grounds.size(), 0);
    int firstRoad = 0;
    constexpr int NEAR_ENOUGH = 15, LEVEL_HIGHEST = 250;
    for (int row = 1; row < TREASURE_ROWS; ++row) {
        if (isSceneRow(row)) continue;
        if (firstRoad < FIRST_ROAD_ROWS) {
            placeOf[static_cast<size_t>(row)] = firstRoad++ % 2 == 0 ? CHEST_CELLAR : CHEST_HOUSE;
            continue;
        }
        const int level = std::min(3 * standInChestLevel(row), LEVEL_HIGHEST);
        int bestDelta = -1;
        for (const HuntingGround& g : grounds)
            if (bestDelta < 0 || std::abs(g.level - level) < bestDelta) bestDelta = std::abs(g.level - level);
        // Among the grounds nearly as near, the one with the fewest chests yet.
        int best = -1;
        for (size_t g = 0; g < grounds.size(); ++g)
            if (std::abs(grounds[g].level - level) <= bestDelta + NEAR_ENOUGH &&
                (best < 0 || chests[g] < chests[static_cast<size_t>(best)]))
                best = static_cast<int>(g);
        placeOf[static_cast<size_t>(row)] = best;
        chests[static_cast<size_t>(best)]++;
    }
    return placeOf;
}

void addChest(cMapFileWriter& m, int row, float x, float y) {
    using O = DBMapObjectBH;
    // The chest's look rises with its level.
    const int level = standInChestLevel(row);
    cMapObjectData* look = level < 15 ? O::rChest_Wooden_1 : level < 40 ? O::rChest_Iron : O::rChest_Gold;
    m.addObject(o(look), x, y, false, -1, row);
}

// A house of Ashwick for each of the first rows and the mirror, in the north-east corner of its floor, where nothing
// else stands.
std::vector<std::pair<int, int>> ashwickHouseCorners(const cMapFileWriter& m) {
    std::vector<std::pair<int, int>> corners;
    for (const auto& [hx, hy] : ashwickHomes()) {
        const int x = hx + 1, y = hy - 1;
        if (x <= ASHWICK_X0 || x >= ASHWICK_X1 || y <= ASHWICK_Y0 || y >= ASHWICK_Y1 || !standInWalkable(m, x, y))
            continue;
        const bool taken = std::any_of(m.mObjects.begin(), m.mObjects.end(), [&](const cMapFileWriter::Object& ob) {
            return std::abs(ob.x - (x + 0.5f)) < 1.5f && std::abs(ob.y - (y + 0.5f)) < 1.5f;
        });
        if (!taken) corners.emplace_back(x, y);
    }
    std::sort(corners.begin(), corners.end());
    corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
    return corners;
}

} // namespace

int standInChestLevel(int treasureRowIn) {
    if (treasureRowIn <= 0 || treasureRowIn >= TREASURE_ROWS) return 0;
    const auto* after = std::lower_bound(std::begin(BUFF_LEVELS), std::end(BUFF_LEVELS), std::pair{treasureRowIn, 0});
    if (after != std::end(BUFF_LEVELS) && after->first == treasureRowIn) return after->second;
    if (after == std::end(BUFF_LEVELS)) return std::prev(after)->second;
    if (after == std::begin(BUFF_LEVELS)) return after->second;
    // Between two buffed rows: the lower of the two, so a plain chest never outranks the rows round it.
    return std::min(std::prev(after)->second, after->second);
}

int standInChestPlace(int treasureRowIn) {
    if (treasureRowIn <= 0 || treasureRowIn >= TREASURE_ROWS) return CHEST_SCENE;
    return places()[static_cast<size_t>(treasureRowIn)];
}

std::vector<int> standInChestRows(int mapIndexIn) {
    std::vector<int> rows;
    const std::span<const HuntingGround> grounds = huntingGrounds();
    for (int row = 1; row < TREASURE_ROWS; ++row) {
        const int place = standInChestPlace(row);
        const bool here = place >= 0              ? grounds[static_cast<size_t>(place)].map == mapIndexIn
                          : place == CHEST_CELLAR ? mapIndexIn == 1
                          : place == CHEST_HOUSE  ? mapIndexIn == 0
                                                  : false;
        if (here) rows.push_back(row);
    }
    return rows;
}

void standInChests_World(cMapFileWriter& m) {
    using O = DBMapObjectBH;
    const std::vector<std::pair<int, int>> corners = ashwickHouseCorners(m);
    size_t house = 0;
    // The mirror in the first house, where a new hero passes on the way to the elder.
    if (!corners.empty()) m.addObject(o(O::rMirrorSpecial), corners[house].first + 0.5f, corners[house].second + 0.5f);
    house++;
    const GroundClearance c(m, 0, m.mObjects.size());
    const std::span<const HuntingGround> grounds = huntingGrounds();
    std::vector<size_t> nextSpot(grounds.size(), 0);
    for (int row : standInChestRows(0)) {
        const int place = standInChestPlace(row);
        if (place == CHEST_HOUSE) {
            if (house < corners.size()) {
                addChest(m, row, corners[house].first + 0.5f, corners[house].second + 0.5f);
                house++;
            }
            continue;
        }
        // In the ground's open land, on spots eleven tiles apart from its north-west corner on.
        const HuntingGround& g = grounds[static_cast<size_t>(place)];
        const int across = std::max(1, (g.x1 - g.x0 - 4) / 11 + 1);
        for (size_t& s = nextSpot[static_cast<size_t>(place)];; ++s) {
            const int x = g.x0 + 2 + static_cast<int>(s % static_cast<size_t>(across)) * 11;
            const int y = g.y0 + 2 + static_cast<int>(s / static_cast<size_t>(across)) * 11;
            if (y > g.y1 - 2) break;
            if (!standInWalkable(m, x, y) || !c.clear(x, y)) continue;
            addChest(m, row, x + 0.5f, y + 0.5f);
            ++s;
            break;
        }
    }
}

void standInChests_Dungeon(cMapFileWriter& m, int mapIndexIn, const std::vector<DungeonRoom>& roomsIn,
                           size_t keepAwayFromObjectIn) {
    if (roomsIn.empty()) return;
    const std::vector<int> rows = standInChestRows(mapIndexIn);
    if (rows.empty()) return;
    // The first where the way in has always kept its chest; in the cellar, beside the new game's start.
    const DungeonRoom& first = roomsIn.front();
    if (mapIndexIn == 1)
        addChest(m, rows.front(), NEW_GAME_CHEST_X, NEW_GAME_CHEST_Y);
    else
        addChest(m, rows.front(), first.x1 - 1.5f, first.y1 - 0.5f);
    const GroundClearance c(m, mapIndexIn, keepAwayFromObjectIn), near(m, mapIndexIn, SIZE_MAX);
    size_t next = 1;
    for (size_t k = 1; k < rows.size(); ++k) {
        bool placed = false;
        // The rooms after the first in turn, each corner of a room before the next room's.
        for (; next < 4 * roomsIn.size() && !placed; ++next) {
            const DungeonRoom& room = roomsIn[next % roomsIn.size()];
            const int corner = static_cast<int>(next / roomsIn.size());
            const int x = corner % 2 == 0 ? room.x0 + 1 : room.x1 - 1;
            const int y = corner < 2 ? room.y1 - 1 : room.y0 + 1;
            if (!standInWalkable(m, x, y) || !c.clear(x, y)) continue;
            addChest(m, rows[k], x + 0.5f, y + 0.5f);
            placed = true;
        }
        // Every corner taken: along the rooms' walls, two tiles apart, as near the other stand-ins' scenes as a
        // step from their objects.
        for (size_t r = 0; r < roomsIn.size() && !placed; ++r)
            for (int x = roomsIn[r].x0 + 1; x < roomsIn[r].x1 && !placed; x += 2)
                for (int y : {roomsIn[r].y0 + 1, roomsIn[r].y1 - 1})
                    if (!placed && standInWalkable(m, x, y) && near.clear(x, y)) {
                        addChest(m, rows[k], x + 0.5f, y + 0.5f);
                        placed = true;
                    }
    }
}

void standInFittings_World(cMapFileWriter& m) {
    using O = DBMapObjectBH;
    // A window in Firlun's wall, west of its gate.
    m.addObject(o(O::rWindow_Wood), FIRLUN_WALL_X0 + 2.5f, FIRLUN_GATE_Y);
}

void standInFittings_Dungeon(cMapFileWriter& m, int mapIndexIn, const std::vector<DungeonRoom>& roomsIn) {
    using O = DBMapObjectBH;
    // The first dungeon a new hero reaches, the Ruby ruins, shows the fittings no other map has: a crack in its
    // last room's north wall, a pressure plate on the way to the ladder down that works the map's gates with the
    // first room's switch, and a coloured light over the ladder.
    if (mapIndexIn != RUBY_RUINS_MAP || roomsIn.size() < 2) return;
    const DungeonRoom& last = roomsIn.back();
    m.addObject(o(O::rWallCrack_S), last.x0 + 2.5f, last.y0 - 0.5f);
    m.addObject(o(O::rSwitch_Floor), last.cx() - 1.5f, last.cy() + 0.5f, false, -1, mapIndexIn);
    m.addObject(o(O::rColorLight_0), last.cx() + 0.5f, last.cy() - 0.5f);
}

} // namespace respack
