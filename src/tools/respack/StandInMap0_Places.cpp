#include "tools/respack/StandInMap0_Places.h"

#include <cstdlib>

#include "content/DBMapObjectBH.h"
#include "content/DBTerrainBH.h"
#include "tools/respack/MapRows.h"
#include "tools/respack/StandInMap0_Travel.h"
#include "world/cMapObjectData.h"
#include "world/cTerrainData.h"

namespace respack {

namespace {

struct Point {
    int row, x, y;
};

// The settlements' first rectangles (rows 12, 13, 73 to 77, 124, 125); Ashwick's square is laid by the town code.
constexpr SettlementRect SETTLEMENTS[] = {
    {291, 534, 36, 20},  {528, 473, 48, 40}, {704, 539, 56, 53}, {58, 730, 40, 62},  {253, 652, 17, 39},
    {163, 521, 74, 116}, {433, 83, 45, 47},  {605, 486, 15, 13}, {180, 453, 23, 21},
};

// Each dungeon with a map of its own: its place row, its entrance (the place table's cursor) and its map.
using Entrance = DungeonEntrance;
constexpr Entrance DUNGEON_ENTRANCES[] = {
    {14, 399, 607, 1},   {15, 326, 608, 2},   {16, 327, 641, 3},   {17, 375, 508, 4},   {18, 336, 501, 6},
    {19, 462, 588, 7},   {78, 490, 500, 8},   {79, 525, 446, 9},   {80, 502, 564, 10},  {81, 825, 448, 11},
    {82, 789, 612, 12},  {83, 565, 633, 13},  {84, 526, 709, 14},  {85, 647, 538, 15},  {86, 513, 803, 16},
    {87, 410, 764, 17},  {88, 350, 661, 18},  {89, 293, 766, 19},  {90, 433, 817, 20},  {91, 255, 775, 21},
    {92, 233, 844, 22},  {93, 136, 821, 23},  {94, 148, 664, 24},  {95, 43, 467, 25},   {96, 301, 509, 26},
    {97, 239, 356, 27},  {98, 449, 369, 28},  {99, 366, 335, 29},  {100, 441, 296, 30}, {101, 575, 276, 31},
    {102, 661, 349, 32}, {103, 600, 223, 33}, {104, 551, 164, 34}, {105, 425, 238, 35}, {106, 478, 162, 36},
    {107, 354, 160, 37}, {108, 382, 51, 38},  {109, 288, 129, 39}, {110, 292, 246, 40}, {111, 236, 189, 41},
    {112, 181, 278, 42}, {113, 143, 261, 43}, {114, 139, 376, 44}, {115, 82, 210, 45},  {116, 195, 370, 46},
    {117, 137, 514, 48}, {146, 699, 707, 49},
};

// Where players arrive on the world map: fast-travel points (rows 1 to 10) and portal arrivals.
constexpr Point ARRIVALS[] = {
    {1, 389, 545},  {2, 529, 488},  {3, 669, 387},  {4, 688, 616},  {5, 538, 580},   {6, 358, 760},
    {7, 201, 656},  {8, 562, 360},  {9, 471, 214},  {10, 269, 274}, {33, 597, 544},  {34, 625, 534},
    {54, 261, 775}, {55, 210, 566}, {70, 304, 107}, {72, 140, 348}, {147, 685, 703},
};

// The blood-pool spawn points (rows 127 to 145).
constexpr Point SPAWN_POOLS[] = {
    {127, 381, 582}, {128, 332, 553}, {129, 430, 498}, {130, 539, 472}, {131, 669, 393},
    {132, 725, 564}, {133, 535, 593}, {134, 417, 662}, {135, 191, 726}, {136, 116, 754},
    {137, 200, 668}, {138, 200, 518}, {139, 384, 392}, {140, 561, 342}, {141, 466, 204},
    {142, 442, 120}, {143, 365, 111}, {144, 263, 263}, {145, 132, 281},
};

// The world spirits' tiles.
constexpr int SPIRITS[20][2] = {{564, 508}, {568, 503}, {563, 502}, {568, 495}, {572, 493}, {567, 486}, {573, 485},
                                {561, 483}, {560, 477}, {550, 476}, {548, 482}, {551, 489}, {550, 495}, {549, 498},
                                {544, 502}, {542, 496}, {539, 495}, {537, 491}, {535, 485}, {537, 481}};

// The Skin Morpher's place (row 124): a workshop yard of stations and stores along its walls. The stand-in world
// has held this many of them since its first town, and the scripted runs elsewhere count on each map's objects
// drawing their looks from the same share of the game's random draws at load.
void skinMorphersWorkshop(cMapFileWriter& m) {
    using O = DBMapObjectBH;
    const struct {
        cMapObjectData* type;
        int count;
    } rows[] = {{O::rMetalwork_Anvil, 2}, {O::rAlchemy_Workbench, 2}, {O::rMagicWeaving_MagicLoom, 2},
                {O::rCauldron_M, 1},      {O::rCampfire_S, 1},        {O::rCampfire_M, 1}};
    float x = 607.5f;
    for (const auto& r : rows)
        for (int k = 0; k < r.count; ++k, x += 1.5f)
            m.addObject(o(r.type), x, 489.5f);
    // Stores along the south wall and torches on the north wall.
    for (int k = 0; k < 5; ++k)
        m.addObject(o(O::rBarrel_S), 607.5f + k, 497.5f);
    for (int k = 0; k < 4; ++k)
        m.addObject(o(O::rCrate_M), 614.5f + k, 497.5f);
    for (int k = 0; k < 4; ++k)
        m.addObject(o(O::rWallTorch_1), 607.5f + 3 * k, 487.0f);
}

} // namespace

std::span<const SettlementRect> standInSettlements() {
    return SETTLEMENTS;
}

const DungeonEntrance* standInDungeonEntrance(int mapIndexIn) {
    for (const Entrance& e : DUNGEON_ENTRANCES)
        if (e.map == mapIndexIn) return &e;
    return nullptr;
}

std::vector<DungeonEntrance> standInWorldLaddersTo(int mapIndexIn) {
    std::vector<DungeonEntrance> out;
    for (const Entrance& e : DUNGEON_ENTRANCES)
        if (e.map == mapIndexIn) out.push_back(e);
    if (mapIndexIn == TRAVEL_LADDER_DUNGEON)
        out.push_back({-1, static_cast<int>(TRAVEL_LADDER_X), static_cast<int>(TRAVEL_LADDER_Y), mapIndexIn});
    if (mapIndexIn >= 1 && mapIndexIn <= MOUNTAIN_FOOT_CAVES)
        out.push_back({-1, static_cast<int>(MOUNTAIN_FOOT_CAVE_X0 + mapIndexIn * MOUNTAIN_FOOT_CAVE_STEP),
                       static_cast<int>(MOUNTAIN_FOOT_CAVE_Y), mapIndexIn});
    return out;
}

void standInMap0_Places(cMapFileWriter& m) {
    using T = DBTerrainBH;
    using O = DBMapObjectBH;
    const uint8_t path = t(T::rPath);
    // A brick ring on the rectangle's edge with a gap of five in the middle of each side; roads stay open.
    for (const SettlementRect& r : SETTLEMENTS) {
        const int x1 = r.x + r.w, y1 = r.y + r.h;
        m.fillRect(r.x + 1, r.y + 1, x1 - 1, y1 - 1, t(T::rDirt));
        auto wall = [&](int x, int y) {
            const bool gapX = std::abs(x - (r.x + r.w / 2)) <= 2, gapY = std::abs(y - (r.y + r.h / 2)) <= 2;
            const bool horizontal = y == r.y || y == y1;
            if ((horizontal && gapX) || (!horizontal && gapY) || m.terrain(x, y) == path) return;
            m.setTerrain(x, y, t(T::rWallBrick1));
        };
        for (int x = r.x; x <= x1; ++x) {
            wall(x, r.y);
            wall(x, y1);
        }
        for (int y = r.y + 1; y < y1; ++y) {
            wall(r.x, y);
            wall(x1, y);
        }
    }
    // Mountains and forest would hold the arrivals: a pad of dirt under each.
    auto pad = [&](int x, int y, int half) { m.fillRect(x - half, y - half, x + half, y + half, t(T::rDirt)); };
    for (const Point& p : ARRIVALS)
        pad(p.x, p.y, 2);
    // This game's ladders lead to the map their flag names; the invisible marker on the same tile names the place,
    // so stepping up to the entrance discovers the dungeon.
    for (const Entrance& e : DUNGEON_ENTRANCES) {
        pad(e.x, e.y, 2);
        m.addObject(o(O::rLadder_Wood_D), e.x + 0.5f, e.y + 0.5f, false, -1, e.map);
        m.addObject(o(O::rPOIDiscoveryInvisible), e.x + 0.5f, e.y + 0.5f, false, -1, e.row);
    }
    for (const Point& p : SPAWN_POOLS) {
        pad(p.x, p.y, 2);
        m.addObject(o(O::rSpiritSpawn), p.x + 0.5f, p.y + 0.5f);
    }
    for (const auto& s : SPIRITS)
        m.setTerrain(s[0], s[1], t(T::rDirt));
    skinMorphersWorkshop(m);
}

} // namespace respack
