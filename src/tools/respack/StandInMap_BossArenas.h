#pragma once

class cMapFileWriter;

namespace respack {

// The two boss confrontations' arenas. Each is a walled room entered through a gate in its south wall, the stand
// tile in front of the boss just inside it, and the event tile right outside the gate: a player who comes up the
// corridor onto it opens the gate, is walked in to the stand tile, and the gate shuts behind. The walk has three
// seconds at seven tenths of the player's pace, so the tile lies close (a slow player's walk may run out a step short,
// the feelers still on the tile, which starts it again from there); yet it stays out of the feelers' reach at the
// stand tile, or the talk there would start the walk again. A second gate in the north wall opens once the boss is
// dead.
struct BossArena {
    int map;
    // Where the boss stands and where the walk ends (the player faces the boss from one tile or more south).
    float bossX, bossY, standX, standY;
    // The gate the walk passes, the way out that the boss's death opens, and the event switch of the tile below.
    int entrySwitch, exitSwitch, eventSwitch;
    int x0() const { return static_cast<int>(standX) - 5; }
    int x1() const { return static_cast<int>(standX) + 5; }
    int y0() const { return static_cast<int>(bossY) - 4; }
    int y1() const { return static_cast<int>(standY); }
    float gateX() const { return standX; }
    float entryGateY() const { return y1() + 1.5f; }
    float exitGateY() const { return y0() - 0.5f; }
    float eventY() const { return entryGateY() + 1; }
    // Where a player who walks up the corridor to the event tile starts.
    float corridorEndY() const { return entryGateY() + 4; }
};
// Rudira waits beneath Lorwyck's royal hall, his tunnel on to the castle behind him.
constexpr BossArena BOSSARENA_RUDIRA{46, 238.5f, 544.5f, 238.5f, 547.5f, 603, 602, 701};
// The Sire of Death's arena, where his turn sends him.
constexpr BossArena BOSSARENA_SIREOFDEATH{48, 459.5f, 268.5f, 459.5f, 269.5f, 625, 624, 703};

// The side a map must have to hold its arena (0 for a map without one).
int standInSideForBossArenas(int mapIndexIn);
// On the arenas' maps, the arena, its gates, corridor and event tile; nothing on any other map.
void standInBossArenas(cMapFileWriter& m, int mapIndexIn);

} // namespace respack
