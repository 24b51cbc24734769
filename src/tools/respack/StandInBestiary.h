#pragma once
#include <span>
#include <string_view>
#include <vector>

#include "tools/respack/StandInWaypoints.h"
#include "tools/respack/cMapFileWriter.h"

namespace respack {

// One room of a stand-in dungeon, inclusive tile bounds.
struct DungeonRoom {
    int x0, y0, x1, y1;
    int cx() const { return (x0 + x1) / 2; }
    int cy() const { return (y0 + y1) / 2; }
};

// A tile of normal ground, inside the map's border.
bool standInWalkable(const cMapFileWriter& m, int x, int y);

// Whether a tile is free for a creature or a chest: no object on it or beside it, nothing the other stand-ins built
// from keepAwayFrom on within twelve tiles, no character's home within fourteen, no creature on it; on the world map
// also out of a creature's sight of the roads and the walled towns, where a traveller keeps.
struct GroundClearance {
    GroundClearance(const cMapFileWriter& mIn, int mapIn, size_t keepAwayFromIn);
    bool clear(int x, int y) const;
    bool awayFromRoadsAndTowns(int x, int y) const;

    const cMapFileWriter& m;
    int map;
    size_t keepAwayFrom;
    std::vector<CharacterHome> homes;
};

// What kind of ground a creature belongs on, read from its body's family.
enum BestiaryTheme : unsigned {
    THEME_WILD = 1u << 0,   // beasts, slimes, plants and the other wildlife
    THEME_DESERT = 1u << 1, // the sand creatures
    THEME_FROST = 1u << 2,  // ice, snow and frost kinds
    THEME_UNDEAD = 1u << 3, // the dead and the spirits
    THEME_DEMON = 1u << 4,  // banes, demons and hellhounds
    THEME_TRIBE = 1u << 5,  // goblins, kobolds and the other armed tribes
    THEME_DRAGON = 1u << 6, // wyverns, hypocrons and dragons
    THEME_WATER = 1u << 7,  // creatures that live in the water
};

// A hunting ground: a dungeon place's map (its rooms), or a rectangle of the world map inside a place's area (or
// round a town, with no place of its own), with the place's level and the families it takes.
struct HuntingGround {
    int place; // the place row whose level it carries; -1: round a town, counted under no place
    int level; // the place's level, as the place table gives it
    int map;   // 0: the world map's rectangle below; else the dungeon map
    int x0, y0, x1, y1;
    unsigned themes;
    std::string_view name;
};
std::span<const HuntingGround> huntingGrounds();

// The toxic swamp is the crowded field: a nest of a hundred of the maps' own creatures within a screen of its middle
// (half widths in tiles), the frame-time goal's field.
constexpr int CROWDED_FIELD_PLACE = 118;
constexpr int CROWDED_FIELD_CREATURES = 100;
constexpr float CROWDED_FIELD_MIDDLE_X = 600.5f, CROWDED_FIELD_MIDDLE_Y = 425.5f;
constexpr int CROWDED_FIELD_HALF_W = 11, CROWDED_FIELD_HALF_H = 7;

// The journal's kinds no map places, with the reason: what alone brings them into play.
struct BestiaryExclusion {
    std::string_view body;
    std::string_view reason;
};
std::span<const BestiaryExclusion> bestiaryExclusions();

// The family a body row's kind belongs to.
unsigned bestiaryTheme(int bodyRowIn);
// The hunting ground each journal kind lives on (index into huntingGrounds()), -1 for an excluded kind.
int bestiaryGroundOf(int bodyRowIn);

// Whether a dungeon's rooms keep their rats: the sewers and the first dungeons do, the deep ones hold their own.
bool standInBestiary_KeepsVermin(int mapIndexIn);

// The creatures of the hunting grounds on the world map, on walkable ground; the swamp's pools dug for its water
// creatures.
void standInBestiary_World(cMapFileWriter& m);
// The creatures of a dungeon's ground in its rooms after the first (the way in stays quiet), clear of what the
// other stand-ins built on the map from keepAwayFromObjectIn on and of the characters' homes.
void standInBestiary_Dungeon(cMapFileWriter& m, int mapIndexIn, const std::vector<DungeonRoom>& roomsIn,
                             size_t keepAwayFromObjectIn);

} // namespace respack
