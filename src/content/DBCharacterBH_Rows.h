#pragma once

// The row shapes of the named character table: a row carries only what differs from its family's common values.
#include <initializer_list>
#include <tuple>

class DBCharacterBH;
class cCharacterData;
class cColor;
class cEntityData;
class cFactionData;
class cPOIData;
class cSpineHelper_HumanNPCSkinOverride;
class cWaypointData;

namespace character_rows {

// Which leg slots a skin override sets: trousers the hips and all four legs, a dress the two upper legs, lower
// legs the two lower ones (each with its own attachment).
enum class Legs { None, Trousers, Dress, LowerLegs };

// A skin override: every named part is set, the rest keep the body's human skin. A row without hair has none.
struct Look {
    const char* hair = nullptr;
    const cColor* hairCol = nullptr;
    const char* body = nullptr;
    const cColor* bodyCol = nullptr;
    Legs legs = Legs::None;
    const cColor* hips = nullptr;
    const cColor* bu = nullptr;
    const cColor* bl = nullptr;
    const cColor* fu = nullptr;
    const cColor* fl = nullptr;
};

// A week schedule: a working week with a day off, or one window every day on one route.
struct Sched {
    enum class Kind { None, Auto, Hand } kind = Kind::None;
    int dayOff = 0;
    cWaypointData* work = nullptr;
    int open = 0, close = 0;
    cWaypointData* leisure = nullptr;
    int leisureFrom = 0, leisureTo = 0;
};
inline Sched autoSched(int dayOff, cWaypointData* work, int open, int close, cWaypointData* leisure, int from, int to) {
    return {Sched::Kind::Auto, dayOff, work, open, close, leisure, from, to};
}
inline Sched handSched(cWaypointData* route, int from, int to) {
    return {Sched::Kind::Hand, 0, route, from, to, nullptr, 0, 0};
}

// A town resident: map 0, base type NPC, revivable, no faction; a banker body makes a banker.
struct Resident {
    cCharacterData* ref;
    const char* name;
    cEntityData* body;
    int x, y;
    // Below 0: the body's own AI type.
    int ai;
    int skin;
    Look look{};
    Sched sched{};
    // Starts a new game not following the schedule it has.
    bool ignoresSchedule = false;
};

// What a few rows set after their builder.
enum class After { Nothing, TravelMaster, DarkRolls };

// A crC or crBanker row outside the towns, none of which names a region.
struct Special {
    cCharacterData* ref;
    const char* name;
    cEntityData* body;
    int type;
    int map, x, y;
    int ai;
    int skin;
    bool revivable = true;
    cFactionData* faction = nullptr;
    bool banker = false;
    Look look{};
    Sched sched{};
    After after = After::Nothing;
};

// A crBoss row: the boss body gives everything but the place.
struct Boss {
    cCharacterData* ref;
    const char* name;
    cEntityData* body;
    int map, x, y;
    cPOIData* region = nullptr;
    After after = After::Nothing;
};

// The body table's shared clothing colours, in the order LegsBrown, LegsBrown2, LegsGreen, Grey, Blue, Yellow,
// Salmon.
std::tuple<const cColor*, const cColor*, const cColor*, const cColor*, const cColor*, const cColor*, const cColor*>
clothingColours();
// Fills the slots the look names.
void fillLook(cSpineHelper_HumanNPCSkinOverride* o, const Look& look);

void buildTown(DBCharacterBH& table, cPOIData* region, std::initializer_list<Resident> rows);
void buildSpecials(DBCharacterBH& table, std::initializer_list<Special> rows);
void buildBosses(std::initializer_list<Boss> rows);

} // namespace character_rows
