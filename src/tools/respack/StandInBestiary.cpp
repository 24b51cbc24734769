#include "tools/respack/StandInBestiary.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "content/DBTerrainBH.h"
#include "entities/DBEntity.h"
#include "entities/cEntityData.h"
#include "platform/Random.h"
#include "tools/respack/MapRows.h"
#include "tools/respack/StandInMap0_Places.h"
#include "tools/respack/StandInWaypoints.h"
#include "world/DBTerrain.h"
#include "world/cTerrainData.h"

namespace respack {

namespace {

constexpr unsigned W = THEME_WILD, D = THEME_DESERT, F = THEME_FROST, U = THEME_UNDEAD, X = THEME_DEMON,
                   T = THEME_TRIBE, G = THEME_DRAGON, A = THEME_WATER;

// The dungeons by their place rows and levels; the sewer under Ashwick keeps only its rats (a new game starts
// there), Rena's home and the shadow guild's hall are homes, not hunting grounds. The world's grounds lie inside
// their places' areas, away from the towns' roads and the first road south of Ashwick.
constexpr HuntingGround GROUNDS[] = {
    {15, 7, 2, 0, 0, 0, 0, W, "Ruby ruins"},
    {16, 10, 3, 0, 0, 0, 0, W, "Viper cave"},
    {17, 20, 4, 0, 0, 0, 0, W | T, "Sinur fortress"},
    {17, 20, 5, 0, 0, 0, 0, W | T, "Sinur fortress, below"},
    {18, 20, 6, 0, 0, 0, 0, T | W, "Gilhon lair"},
    {19, 25, 7, 0, 0, 0, 0, T | W, "Griko cave"},
    {78, 35, 8, 0, 0, 0, 0, T | W, "Yorgon mine"},
    {79, 30, 9, 0, 0, 0, 0, T, "Bandit hideout"},
    {80, 40, 10, 0, 0, 0, 0, W | T, "Tursting cave"},
    {81, 45, 11, 0, 0, 0, 0, D | W, "Sinstone"},
    {82, 50, 12, 0, 0, 0, 0, U, "Lairson crypt"},
    {83, 60, 13, 0, 0, 0, 0, W | T, "Rail house"},
    {84, 55, 14, 0, 0, 0, 0, T, "Black steel fortress"},
    {85, 70, 15, 0, 0, 0, 0, W, "Karl's haven"},
    {86, 60, 16, 0, 0, 0, 0, U | T, "Vanir prison"},
    {87, 65, 17, 0, 0, 0, 0, T, "Gin's hideout"},
    {88, 70, 18, 0, 0, 0, 0, U, "Vendil crypt"},
    {89, 75, 19, 0, 0, 0, 0, W | T, "Torjun"},
    {90, 75, 20, 0, 0, 0, 0, U, "Feinhall ruins"},
    {91, 90, 21, 0, 0, 0, 0, W, "Kor cave"},
    {92, 85, 22, 0, 0, 0, 0, T, "Smugglers' den"},
    {93, 85, 23, 0, 0, 0, 0, U | X, "Reinhart vault"},
    {94, 90, 24, 0, 0, 0, 0, T, "Tengi hideout"},
    {95, 90, 25, 0, 0, 0, 0, W, "Diyi"},
    {96, 90, 26, 0, 0, 0, 0, W | X, "Jopa lair"},
    {97, 90, 27, 0, 0, 0, 0, U, "Forgotten mine"},
    {98, 90, 28, 0, 0, 0, 0, W | T, "Kolinsor dam"},
    {99, 95, 29, 0, 0, 0, 0, T | W, "Dunlin passage"},
    {100, 95, 30, 0, 0, 0, 0, W | X, "Renswell lair"},
    {101, 95, 31, 0, 0, 0, 0, U | W, "Collapsed mine"},
    {102, 100, 32, 0, 0, 0, 0, W | T, "Rains valley"},
    {103, 105, 33, 0, 0, 0, 0, X | U, "Minaen"},
    {104, 105, 34, 0, 0, 0, 0, U, "Feldnir's remains"},
    {105, 110, 35, 0, 0, 0, 0, T | X, "Magus tribe"},
    {106, 120, 36, 0, 0, 0, 0, W | G, "Olsin canyon"},
    {107, 130, 37, 0, 0, 0, 0, F | G, "Frost cave"},
    {108, 150, 38, 0, 0, 0, 0, F | G, "Icy peak"},
    {109, 140, 39, 0, 0, 0, 0, F | U, "Frost castle"},
    {110, 185, 40, 0, 0, 0, 0, G | W, "Tinkers' origin"},
    {111, 190, 41, 0, 0, 0, 0, X | U | G, "Cursed lair"},
    {112, 200, 42, 0, 0, 0, 0, G, "Orin fortress"},
    {113, 210, 43, 0, 0, 0, 0, X | G, "The abyss"},
    {114, 230, 44, 0, 0, 0, 0, G, "Hollow mountains"},
    {115, 220, 45, 0, 0, 0, 0, X | U, "Elsir's shadow"},
    {116, 240, 46, 0, 0, 0, 0, X | G, "Hell's mock"},
    {117, 250, 48, 0, 0, 0, 0, G, "Gantlet"},
    {118, 40, 0, 565, 395, 635, 455, W | A, "Toxic swamp"},
    {81, 45, 0, 760, 370, 850, 525, D, "Sinstone's desert"},
    {84, 55, 0, 530, 700, 575, 758, T | W, "Black steel fields"},
    {86, 60, 0, 498, 780, 529, 826, U | W, "Vanir prison yard"},
    {123, 75, 0, 255, 742, 300, 765, W, "Vendil passage"},
    {90, 75, 0, 412, 790, 455, 847, U, "Feinhall ruins' graves"},
    {98, 90, 0, 415, 342, 485, 398, W | T, "Kolinsor dam's shore"},
    {100, 95, 0, 422, 278, 461, 316, W | X, "Renswell heath"},
    {119, 100, 0, 255, 380, 315, 480, W, "Flak jungle"},
    {103, 105, 0, 570, 183, 630, 263, X | W, "Minaen's hills"},
    {120, 105, 0, 25, 485, 110, 570, W, "Clear spring"},
    {122, 110, 0, 65, 678, 118, 715, W, "Naric nest"},
    // The snowfields east of Coulstell, outside the town: its creature keeper asks for an ice demon.
    {-1, 100, 0, 500, 60, 555, 150, F, "Round Coulstell"},
};

constexpr BestiaryExclusion EXCLUSIONS[] = {
    {"Valchist", "the roguelike's last floor brings it, when no other kind is left for floor 99 and beyond"},
    {"Valchist King", "the roguelike's last floor brings it, when no other kind is left for floor 99 and beyond"},
};

// A word of the kind's name, whole.
bool hasWord(const std::string& name, std::string_view word) {
    for (size_t at = name.find(word); at != std::string::npos; at = name.find(word, at + 1)) {
        const size_t end = at + word.size();
        if ((at == 0 || name[at - 1] == ' ') && (end == name.size() || name[end] == ' ')) return true;
    }
    return false;
}

bool startsWithAny(const std::string& name, std::initializer_list<std::string_view> prefixes) {
    return std::any_of(prefixes.begin(), prefixes.end(), [&](std::string_view p) { return name.starts_with(p); });
}

bool excluded(const cEntityData& e) {
    return std::any_of(std::begin(EXCLUSIONS), std::end(EXCLUSIONS),
                       [&](const BestiaryExclusion& x) { return e.mName == x.body; });
}

// The family by the kind's name, as the body table names its runs of a template (the templates themselves are not
// loaded where the maps are written): the first word names the family, a second word such as "Ice" its kind.
unsigned themeOf(const cEntityData& e) {
    const std::string& n = e.mName;
    if (startsWithAny(n, {"Wyvern", "Hypocron", "Dragon"})) return THEME_DRAGON;
    if (startsWithAny(n, {"Bane", "Demonspawn", "Hellhound", "Kusmuti"})) return THEME_DEMON;
    if (startsWithAny(n, {"Sand", "Desert", "Camel", "Hollow Camel", "Living Cactus"}) || hasWord(n, "Desert"))
        return THEME_DESERT;
    if (startsWithAny(n, {"Undead", "Skeleton", "Spirit", "Soul", "Wraith", "Dead Knight", "Felworm", "Crypt Felworm",
                          "Hor Scremmer", "Lich", "Vampire"}) ||
        hasWord(n, "Undead"))
        return THEME_UNDEAD;
    if (startsWithAny(n, {"Water Gern"})) return THEME_WATER;
    if (startsWithAny(n, {"Snowman", "Yeti", "Ice", "Snow", "Frost"}) || hasWord(n, "Ice") || hasWord(n, "Frost"))
        return THEME_FROST;
    if (startsWithAny(n, {"Goblin", "Kobold", "Curfian", "Rhagdolos", "Skinrit", "Minotaur", "Trollkyn"}))
        return THEME_TRIBE;
    return THEME_WILD;
}

// Each kind goes to the ground of its family nearest its level; among grounds nearly as near, the one with the
// fewest kinds yet, so no dungeon holds the whole of a level band.
const std::vector<int>& assignment() {
    static std::vector<int> groundOf;
    static int forTotal = -1;
    if (forTotal == DBEntity::mTotal) return groundOf;
    forTotal = DBEntity::mTotal;
    groundOf.assign(static_cast<size_t>(std::max(0, DBEntity::mTotal)), -1);
    std::vector<int> kinds(std::size(GROUNDS), 0);
    constexpr int NEAR_ENOUGH = 10;
    for (int i = 0; i < DBEntity::mTotal; ++i) {
        const cEntityData* e = DBEntity::getSafe(i);
        if (!e || !e->mHuntingJournal_IncludedInHuntingJournal || e->mIsBoss || excluded(*e)) continue;
        const unsigned theme = themeOf(*e);
        int bestDelta = -1;
        for (const HuntingGround& g : GROUNDS)
            if (g.themes & theme) {
                const int d = std::abs(g.level - e->mLevel);
                if (bestDelta < 0 || d < bestDelta) bestDelta = d;
            }
        if (bestDelta < 0) continue;
        int best = -1;
        for (size_t g = 0; g < std::size(GROUNDS); ++g) {
            if (!(GROUNDS[g].themes & theme) || std::abs(GROUNDS[g].level - e->mLevel) > bestDelta + NEAR_ENOUGH)
                continue;
            if (best < 0 || kinds[g] < kinds[static_cast<size_t>(best)]) best = static_cast<int>(g);
        }
        groundOf[static_cast<size_t>(i)] = best;
        kinds[static_cast<size_t>(best)]++;
    }
    return groundOf;
}

std::vector<int> ownKinds(size_t groundIn) {
    std::vector<int> out;
    const std::vector<int>& a = assignment();
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] == static_cast<int>(groundIn)) out.push_back(static_cast<int>(i));
    return out;
}

// A ground that no kind calls home (the last dungeons are deeper than the highest kinds of their families) takes in
// the kinds of the ground of its families nearest its level, so no dungeon past the first stands empty.
std::vector<int> kindsOn(size_t groundIn) {
    std::vector<int> out = ownKinds(groundIn);
    if (!out.empty()) return out;
    const HuntingGround& g = GROUNDS[groundIn];
    int bestDelta = -1;
    for (size_t o = 0; o < std::size(GROUNDS); ++o) {
        if (o == groundIn || !(GROUNDS[o].themes & g.themes)) continue;
        std::vector<int> theirs = ownKinds(o);
        const int d = std::abs(GROUNDS[o].level - g.level);
        if (theirs.empty() || (bestDelta >= 0 && d >= bestDelta)) continue;
        bestDelta = d;
        out = std::move(theirs);
    }
    return out;
}

// A group of this many round a centre tile, each on open ground; false when no member found a place.
bool placeGroup(cMapFileWriter& m, const GroundClearance& c, int body, int cx, int cy, int count, int x0, int y0,
                int x1, int y1) {
    static constexpr int OFFSETS[][2] = {{0, 0}, {2, 0}, {0, 2}, {-2, 0}, {0, -2}, {2, 2}, {-2, -2}, {2, -2}};
    int placed = 0;
    for (const auto& off : OFFSETS) {
        if (placed == count) break;
        const int x = cx + off[0], y = cy + off[1];
        if (x < x0 || y < y0 || x > x1 || y > y1 || !standInWalkable(m, x, y) || !c.clear(x, y)) continue;
        m.addEntity(body, static_cast<float>(x), static_cast<float>(y));
        placed++;
    }
    return placed > 0;
}

int groupSize(const cEntityData& e, const HuntingGround& g) {
    // The swamp is the crowded field: bigger packs of the middle levels.
    if (g.place == CROWDED_FIELD_PLACE) return 5;
    return e.mLevel < 60 ? 3 : 2;
}

void digPools(cMapFileWriter& m, const HuntingGround& g) {
    using Tr = DBTerrainBH;
    const int pools[][2] = {{g.x0 + 12, g.y0 + 12}, {g.x1 - 12, g.y1 - 12}};
    for (const auto& p : pools)
        for (int y = p[1] - 4; y <= p[1] + 4; ++y)
            for (int x = p[0] - 4; x <= p[0] + 4; ++x) {
                const float d = std::hypot(static_cast<float>(x - p[0]), static_cast<float>(y - p[1]));
                if (d < 3.0f)
                    m.setTerrain(x, y, t(Tr::rWater));
                else if (d < 4.0f)
                    m.setTerrain(x, y, t(Tr::rGrassToWater1));
            }
}

} // namespace

bool standInWalkable(const cMapFileWriter& m, int x, int y) {
    if (x < 1 || y < 1 || x >= m.mSide - 1 || y >= m.mSide - 1) return false;
    const cTerrainData* under = DBTerrain::getSafe(m.terrain(x, y));
    return under && under->mCollisionTypeBYTE == DBTerrain::COLLISION_NORMAL_GROUND;
}

GroundClearance::GroundClearance(const cMapFileWriter& mIn, int mapIn, size_t keepAwayFromIn)
    : m(mIn), map(mapIn), keepAwayFrom(keepAwayFromIn), homes(characterHomes()) {}

bool GroundClearance::clear(int x, int y) const {
    const float cx = x + 0.5f, cy = y + 0.5f;
    for (size_t i = 0; i < m.mObjects.size(); ++i) {
        const float reach = i >= keepAwayFrom ? 12.0f : 1.6f;
        if (std::abs(m.mObjects[i].x - cx) < reach && std::abs(m.mObjects[i].y - cy) < reach) return false;
    }
    for (const CharacterHome& h : homes)
        if (h.map == map && std::abs(h.x - x) < 14 && std::abs(h.y - y) < 14) return false;
    for (const cMapFileWriter::Entity& e : m.mEntities)
        if (std::abs(e.x - static_cast<float>(x)) < 1 && std::abs(e.y - static_cast<float>(y)) < 1) return false;
    return map != 0 || awayFromRoadsAndTowns(x, y);
}

bool GroundClearance::awayFromRoadsAndTowns(int x, int y) const {
    constexpr int SIGHT = 9;
    for (const SettlementRect& s : standInSettlements())
        if (s.holds(x, y, -SIGHT)) return false;
    const uint8_t path = t(DBTerrainBH::rPath), edge = t(DBTerrainBH::rGrassToPath);
    for (int dy = -SIGHT; dy <= SIGHT; ++dy)
        for (int dx = -SIGHT; dx <= SIGHT; ++dx) {
            const int tx = x + dx, ty = y + dy;
            if (tx < 0 || ty < 0 || tx >= m.mSide || ty >= m.mSide) continue;
            if (const uint8_t under = m.terrain(tx, ty); under == path || under == edge) return false;
        }
    return true;
}

std::span<const HuntingGround> huntingGrounds() {
    return GROUNDS;
}

std::span<const BestiaryExclusion> bestiaryExclusions() {
    return EXCLUSIONS;
}

unsigned bestiaryTheme(int bodyRowIn) {
    const cEntityData* e = DBEntity::getSafe(bodyRowIn);
    return e ? themeOf(*e) : 0;
}

int bestiaryGroundOf(int bodyRowIn) {
    const std::vector<int>& a = assignment();
    return bodyRowIn >= 0 && static_cast<size_t>(bodyRowIn) < a.size() ? a[static_cast<size_t>(bodyRowIn)] : -1;
}

bool standInBestiary_KeepsVermin(int mapIndexIn) {
    constexpr int VERMIN_LEVEL_HIGHEST = 30;
    for (const HuntingGround& g : GROUNDS)
        if (g.map == mapIndexIn && mapIndexIn > 0) return g.level <= VERMIN_LEVEL_HIGHEST;
    return true;
}

void standInBestiary_World(cMapFileWriter& m) {
    const GroundClearance c(m, 0, m.mObjects.size());
    for (size_t gi = 0; gi < std::size(GROUNDS); ++gi) {
        const HuntingGround& g = GROUNDS[gi];
        if (g.map != 0) continue;
        if (g.themes & THEME_WATER) digPools(m, g);
        // Group centres on a grid seven tiles apart, taken in a shuffled order of the ground's own.
        std::vector<std::pair<int, int>> spots;
        for (int y = g.y0 + 3; y <= g.y1 - 3; y += 7)
            for (int x = g.x0 + 3; x <= g.x1 - 3; x += 7)
                spots.emplace_back(x, y);
        pf::Random r(static_cast<int32_t>(7001 + gi * 131));
        for (size_t i = spots.size(); i > 1; --i)
            std::swap(spots[i - 1], spots[static_cast<size_t>(r.range(0, static_cast<int>(i)))]);
        size_t next = 0;
        for (int body : kindsOn(gi)) {
            const cEntityData* e = DBEntity::getSafe(body);
            if (themeOf(*e) == THEME_WATER) {
                // In the pools, where they swim.
                const int pools[][2] = {{g.x0 + 12, g.y0 + 12}, {g.x1 - 12, g.y1 - 12}};
                for (const auto& p : pools)
                    m.addEntity(body, static_cast<float>(p[0]), static_cast<float>(p[1]));
                continue;
            }
            while (next < spots.size() && !placeGroup(m, c, body, spots[next].first, spots[next].second,
                                                      groupSize(*e, g), g.x0, g.y0, g.x1, g.y1))
                next++;
            next++;
        }
        if (g.place != CROWDED_FIELD_PLACE) continue;
        // The crowded field: at the swamp's middle a nest of its land kinds, pack beside pack, as many as a screen
        // round the hero holds.
        std::vector<int> land;
        for (int body : kindsOn(gi))
            if (themeOf(*DBEntity::getSafe(body)) != THEME_WATER) land.push_back(body);
        const int mx = static_cast<int>(CROWDED_FIELD_MIDDLE_X), my = static_cast<int>(CROWDED_FIELD_MIDDLE_Y);
        const int nx0 = mx - CROWDED_FIELD_HALF_W, nx1 = mx + CROWDED_FIELD_HALF_W;
        const int ny0 = my - CROWDED_FIELD_HALF_H, ny1 = my + CROWDED_FIELD_HALF_H;
        auto inNest = [&] {
            return std::count_if(m.mEntities.begin(), m.mEntities.end(), [&](const cMapFileWriter::Entity& e) {
                return e.x >= nx0 && e.x <= nx1 && e.y >= ny0 && e.y <= ny1;
            });
        };
        size_t k = 0;
        for (int y = ny0 + 1; y <= ny1 - 1 && !land.empty(); y += 3)
            for (int x = nx0 + 1; x <= nx1 - 1 && inNest() < CROWDED_FIELD_CREATURES; x += 3, ++k) {
                const int body = land[k % land.size()];
                placeGroup(m, c, body, x, y, groupSize(*DBEntity::getSafe(body), g), nx0, ny0, nx1, ny1);
            }
    }
}

void standInBestiary_Dungeon(cMapFileWriter& m, int mapIndexIn, const std::vector<DungeonRoom>& roomsIn,
                             size_t keepAwayFromObjectIn) {
    if (roomsIn.size() < 2) return;
    const GroundClearance c(m, mapIndexIn, keepAwayFromObjectIn);
    for (size_t gi = 0; gi < std::size(GROUNDS); ++gi) {
        if (GROUNDS[gi].map != mapIndexIn) continue;
        const std::vector<int> kinds = kindsOn(gi);
        if (kinds.empty()) continue;
        // Every room after the first holds a group, the kinds taken in turn, and every kind at least one room;
        // a room with no place left hands its group on to the next.
        const size_t rooms = roomsIn.size() - 1;
        for (size_t j = 0; j < std::max(rooms, kinds.size()); ++j) {
            const int body = kinds[j % kinds.size()];
            const cEntityData* e = DBEntity::getSafe(body);
            for (size_t tries = 0; tries < rooms; ++tries) {
                const DungeonRoom& room = roomsIn[1 + (j + tries) % rooms];
                const int cx = room.cx() + static_cast<int>(j / rooms) % 3 - 1;
                if (placeGroup(m, c, body, cx, room.cy(), groupSize(*e, GROUNDS[gi]), room.x0 + 1, room.y0 + 1,
                               room.x1 - 1, room.y1 - 1))
                    break;
            }
        }
    }
}

} // namespace respack
