// The main quest's road on the stand-in maps: followed step by step from the new game's start in the cellar, every
// place the road sends the player to is ground joined to where the last step left him, round what the map's objects
// block and through no gate before what opens it (the frozen gate and the Scorn of Hell's seal once their keys are
// fetched and they are used, an arena's way in from its event tile, its way out at the boss's death), and in a
// dungeon a walk not far beyond the crow's way; every ladder stands where the road takes it and lands on ground (in
// a dungeon, on its ladder back up), every key's chest stands beside the tile the road fetches it from, and the
// Sire's tunnel to Rudira's spirit opens only through the gate his death opens. Off the road too, every ladder of every
// map lands in a hall with the ladder back, joined to the dungeon's rooms.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "content/DBItemBH.h"
#include "saves/cNewGameManagerBH.h"
#include "support/GridSteps.h"
#include "support/MainQuestRoute.h"
#include "tools/respack/StandInDungeonRoads.h"
#include "tools/respack/StandInMap0_Places.h"
#include "tools/respack/StandInMap0_QuestGates.h"
#include "tools/respack/StandInMap_BossArenas.h"
#include "tools/respack/StandInMap_HouseOfRy.h"
#include "tools/respack/StandInMap_Rogue.h"
#include "tools/respack/StandInMaps.h"
#include "tools/respack/cMapFileWriter.h"
#include "world/DBMapObject.h"
#include "world/DBTerrain.h"
#include "world/cMapObjectData.h"
#include "world/cTerrainData.h"

namespace {

using testsupport::RouteLeg;
using testsupport::RouteStep;
using testsupport::RouteStepKind;

using Tile = std::pair<int, int>;

bool ground(const cMapFileWriter& m, int x, int y) {
    if (x < 0 || y < 0 || x >= m.mSide || y >= m.mSide) return false;
    const cTerrainData* t = DBTerrain::getSafe(m.terrain(x, y));
    return t && t->mCollisionTypeBYTE == DBTerrain::COLLISION_NORMAL_GROUND;
}

Tile tileOf(float x, float y) {
    return {static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))};
}

// The ground joined to the start by steps along the rows and columns, short of the closed tiles.
std::vector<bool> reachable(const cMapFileWriter& m, Tile startIn, const std::set<Tile>& closedIn = {}) {
    std::vector<bool> seen(static_cast<size_t>(m.mSide) * static_cast<size_t>(m.mSide), false);
    auto cell = [&m](Tile t) { return static_cast<size_t>(t.second) * static_cast<size_t>(m.mSide) + t.first; };
    if (!ground(m, startIn.first, startIn.second)) return seen;
    std::deque<Tile> todo{startIn};
    seen[cell(startIn)] = true;
    while (!todo.empty()) {
        const Tile at = todo.front();
        todo.pop_front();
        for (const Tile& d : {Tile{1, 0}, Tile{-1, 0}, Tile{0, 1}, Tile{0, -1}}) {
            const Tile next{at.first + d.first, at.second + d.second};
            if (!ground(m, next.first, next.second) || closedIn.count(next) || seen[cell(next)]) continue;
            seen[cell(next)] = true;
            todo.push_back(next);
        }
    }
    return seen;
}

// The cells the objects block for walkers as the map's load bakes them: one or two cells along the row; a gate, a
// door or a breakable opens, and a one-cell automatic door lets walkers in.
std::set<Tile> footprints(const cMapFileWriter& m) {
    std::set<Tile> out;
    for (const cMapFileWriter::Object& o : m.mObjects) {
        const cMapObjectData* d = DBMapObject::getSafe(o.type);
        const int n = d ? d->mCollision_NumberOfTilesToSetAsPathFindingCollision_X : 0;
        if (n <= 0 || d->mCollision_DoesChangeVaryingOnState || d->mBaseType == DBMapObject::BASETYPE_BREAKABLE ||
            (n == 1 && d->mBaseType == DBMapObject::BASETYPE_AUTODOOR))
            continue;
        const Tile at = tileOf(o.x, o.y);
        const int first = n == 1 || !o.flipped ? at.first : at.first - n + 1;
        for (int i = 0; i < n; ++i)
            out.insert({first + i, at.second});
    }
    return out;
}

// Steps along the rows and columns from one tile to the other, round the closed cells (-1 when they are not joined).
int walk(const cMapFileWriter& m, Tile fromIn, Tile toIn, const std::set<Tile>& closedIn = {}) {
    if (!ground(m, fromIn.first, fromIn.second)) return -1;
    return testsupport::gridSteps(m.mSide, fromIn, toIn,
                                  [&](Tile t) { return ground(m, t.first, t.second) && !closedIn.count(t); });
}

bool reaches(const cMapFileWriter& m, Tile fromIn, Tile toIn, const std::set<Tile>& closedIn = {}) {
    if (!ground(m, toIn.first, toIn.second)) return false;
    return reachable(
        m, fromIn,
        closedIn)[static_cast<size_t>(toIn.second) * static_cast<size_t>(m.mSide) + static_cast<size_t>(toIn.first)];
}

bool isLadder(const cMapFileWriter::Object& oIn) {
    const cMapObjectData* d = DBMapObject::getSafe(oIn.type);
    return d && (d->mBaseType == DBMapObject::BASETYPE_LADDER_FLAG_MAPBASED ||
                 d->mBaseType == DBMapObject::BASETYPE_LADDER_U || d->mBaseType == DBMapObject::BASETYPE_LADDER_D);
}

// A ladder on the tile that leads to the map.
bool ladderTo(const cMapFileWriter& m, Tile tileIn, int toMapIn) {
    for (const cMapFileWriter::Object& o : m.mObjects)
        if (isLadder(o) && tileOf(o.x, o.y) == tileIn && o.flag == toMapIn) return true;
    return false;
}

// The quest's locks on the road: the frozen gate (its switch's lock asks for the ice key) and the Scorn of Hell's
// seal (a door of the key's lock). Shut, each stands in the one way into a ring round a dungeon's ladder.
bool isQuestLock(const cMapFileWriter::Object& oIn) {
    const cMapObjectData* d = DBMapObject::getSafe(oIn.type);
    if (!d) return false;
    return (d->mBaseType == DBMapObject::BASETYPE_GATE && oIn.flag == respack::FROZENGATE_SWITCH) ||
           (d->mBaseType == DBMapObject::BASETYPE_AUTODOOR && oIn.lock == respack::SCORNSEAL_LOCK);
}

std::set<Tile> questLocks(const cMapFileWriter& m) {
    std::set<Tile> out;
    for (const cMapFileWriter::Object& o : m.mObjects)
        if (isQuestLock(o)) out.insert(tileOf(o.x, o.y));
    return out;
}

bool isChest(const cMapFileWriter::Object& oIn) {
    const cMapObjectData* d = DBMapObject::getSafe(oIn.type);
    return d && d->mBaseType == DBMapObject::BASETYPE_CHEST;
}

class QuestRoad : public ::testing::Test {
protected:
    static void SetUpTestSuite() { respack::loadWorldTablesForTools(); }
    const cMapFileWriter& map(int indexIn) {
        auto at = mMaps.find(indexIn);
        if (at == mMaps.end())
            at = mMaps.emplace(indexIn, respack::makeStandInMap(indexIn, respack::STANDIN_MAP_SEED)).first;
        return at->second;
    }
    std::map<int, cMapFileWriter> mMaps;
};

TEST_F(QuestRoad, EveryStepIsReachedOnFootOrByLadderFromTheCellar) {
    // The world's fences, walls and furniture stand in the way as the game bakes them.
    EXPECT_GT(footprints(map(0)).size(), 100u);
    const cMapPosition& start = cNewGameManagerBH::NEWGAME_STARTINGPOSITION;
    int atMap = start.mMapIndex;
    Tile at = tileOf(start.mX, start.mY);
    // The quest's locks stay shut until the road opens them, each with the key an earlier step fetched.
    std::map<int, std::set<Tile>> shut;
    std::set<cItemData**> held;
    for (const RouteLeg& leg : testsupport::mainQuestRoute()) {
        for (const RouteStep& s : leg.steps) {
            const std::string where = "stage " + std::to_string(leg.stage) + ", " + s.what;
            ASSERT_EQ(s.map, atMap) << where << ": the step is on another map than the one the road reached";
            const cMapFileWriter& m = map(s.map);
            // A boss arena's two gates are shut too: its event tile below opens the way in, the boss's death both.
            const respack::BossArena* arena = nullptr;
            for (const respack::BossArena* a : {&respack::BOSSARENA_RUDIRA, &respack::BOSSARENA_SIREOFDEATH})
                if (a->map == s.map) arena = a;
            if (!shut.count(s.map)) {
                shut[s.map] = questLocks(m);
                if (arena) {
                    shut[s.map].insert(tileOf(arena->gateX(), arena->entryGateY()));
                    shut[s.map].insert(tileOf(arena->gateX(), arena->exitGateY()));
                }
            }
            const Tile goal = tileOf(s.x, s.y);
            ASSERT_TRUE(ground(m, goal.first, goal.second)) << where << " stands on no ground";
            std::set<Tile> closed = footprints(m);
            closed.insert(shut[s.map].begin(), shut[s.map].end());
            if (s.kind == RouteStepKind::Beat && arena) {
                const Tile event = tileOf(arena->gateX(), arena->eventY());
                ASSERT_GE(walk(m, at, event, closed), 0) << where << ": the arena's event tile is out of reach";
                closed.erase(tileOf(arena->gateX(), arena->entryGateY()));
                shut[s.map].erase(tileOf(arena->gateX(), arena->entryGateY()));
                EXPECT_FALSE(reaches(m, at, tileOf(arena->gateX(), arena->exitGateY() - 1), closed))
                    << where << ": beyond the arena's exit gate before the boss's death";
            }
            const int steps = walk(m, at, goal, closed);
            ASSERT_GE(steps, 0) << where << ": (" << goal.first << ", " << goal.second << ") is not joined to ("
                                << at.first << ", " << at.second << ") on map " << s.map;
            // In a dungeon the way leads there, not round the map's far rooms first.
            if (s.map != 0) {
                const int crow = std::abs(goal.first - at.first) + std::abs(goal.second - at.second);
                EXPECT_LE(steps, 2 * crow + 30) << where << ": a walk of " << steps << " tiles";
            }
            at = goal;
            if (s.kind == RouteStepKind::Beat && arena) shut[s.map].erase(tileOf(arena->gateX(), arena->exitGateY()));
            if (s.kind == RouteStepKind::Fetch) {
                bool chest = false;
                for (const cMapFileWriter::Object& o : m.mObjects)
                    chest = chest || (isChest(o) && std::abs(tileOf(o.x, o.y).first - goal.first) +
                                                            std::abs(tileOf(o.x, o.y).second - goal.second) ==
                                                        1);
                EXPECT_TRUE(chest) << where << ": no chest beside the tile";
                held.insert(s.item);
            }
            // Beside the shut lock, which opens for good; the key came from a chest on the road.
            if (s.kind == RouteStepKind::Open) {
                bool beside = false;
                for (auto it = shut[s.map].begin(); it != shut[s.map].end(); ++it)
                    if (std::abs(it->first - goal.first) + std::abs(it->second - goal.second) == 1) {
                        shut[s.map].erase(it);
                        beside = true;
                        break;
                    }
                EXPECT_TRUE(beside) << where << ": no shut quest lock beside the tile";
                cItemData** key = s.openSwitch == respack::FROZENGATE_SWITCH ? &DBItemBH::rQuestItem_IceMainKey
                                                                             : &DBItemBH::rQuestItem_ScornOfHellKey;
                EXPECT_TRUE(held.count(key)) << where << ": opened before its key was fetched";
            }
            if (s.kind != RouteStepKind::Travel || s.by != testsupport::RouteTravelBy::Ladder) continue;
            ASSERT_TRUE(ladderTo(m, goal, s.toMap)) << where << ": no ladder to map " << s.toMap << " here";
            const cMapFileWriter& to = map(s.toMap);
            const Tile landing = tileOf(s.toX, s.toY);
            ASSERT_TRUE(ground(to, landing.first, landing.second)) << where << ": the landing is no ground";
            // A dungeon's way back up stands where the player comes down.
            if (s.toMap != 0) {
                EXPECT_TRUE(ladderTo(to, landing, s.map)) << where << ": no ladder back up";
            }
            atMap = s.toMap;
            at = landing;
        }
        EXPECT_EQ(atMap, leg.mapWhenSet) << "stage " << leg.stage << " is set on another map than the road says";
    }
    EXPECT_EQ(testsupport::mainQuestRoute().back().stage, 10);
}

// The Shadow of Rudira lies behind the frozen gate and the Scorn of Hell behind its seal: shut, no way leads round
// them from the world's fields to a ladder down into either (and no dungeon's ladder leads into them, below); open,
// the ladder is a few steps beyond.
TEST_F(QuestRoad, TheFrozenGateAndTheSealAreTheOnlyWaysToTheirDungeons) {
    const cMapFileWriter& world = map(0);
    const std::set<Tile> locks = questLocks(world), fences = footprints(world);
    ASSERT_EQ(locks.size(), 2u);
    const Tile fields = tileOf(200.5f, 200.5f);
    struct Case {
        int dungeon;
        float lockX, lockY;
    };
    for (const Case& c : {Case{respack::SHADOW_OF_RUDIRA_MAP, respack::FROZENGATE_X, respack::FROZENGATE_Y},
                          Case{respack::SCORN_OF_HELL_MAP, respack::SCORNSEAL_X, respack::SCORNSEAL_Y}}) {
        SCOPED_TRACE(c.dungeon);
        const respack::DungeonEntrance* e = respack::standInDungeonEntrance(c.dungeon);
        ASSERT_NE(e, nullptr);
        const Tile ladder{e->x, e->y}, lock = tileOf(c.lockX, c.lockY);
        ASSERT_TRUE(locks.count(lock));
        ASSERT_TRUE(ladderTo(world, ladder, c.dungeon));
        std::set<Tile> shut = fences;
        shut.insert(locks.begin(), locks.end());
        // No ladder of the world's into the dungeon stands outside the lock.
        for (const cMapFileWriter::Object& o : world.mObjects)
            if (isLadder(o) && o.flag == c.dungeon) {
                EXPECT_FALSE(reaches(world, fields, tileOf(o.x, o.y), shut)) << "a way round the lock";
            }
        std::set<Tile> open = fences;
        open.insert(locks.begin(), locks.end());
        open.erase(lock);
        EXPECT_TRUE(reaches(world, fields, ladder, open));
        const int beyond = walk(world, lock, ladder, fences);
        EXPECT_GT(beyond, 0);
        EXPECT_LE(beyond, respack::QUESTGATE_RING_REACH + 2);
    }
}

TEST_F(QuestRoad, TheSpiritIsReachedOnlyThroughTheGateTheSiresDeathOpens) {
    const respack::BossArena& sire = respack::BOSSARENA_SIREOFDEATH;
    const cMapFileWriter& m = map(sire.map);
    const Tile stand = tileOf(sire.standX, sire.standY), exitGate = tileOf(sire.gateX(), sire.exitGateY());
    const RouteLeg* last = testsupport::mainQuestRouteLeg(10);
    ASSERT_NE(last, nullptr);
    const Tile spirit = tileOf(last->steps.back().x, last->steps.back().y);
    EXPECT_TRUE(reaches(m, stand, spirit));
    EXPECT_FALSE(reaches(m, stand, spirit, {exitGate})) << "a way round the exit gate";
    // Nor from the dungeon's side: the ladder down from the world lands outside the arena.
    const Tile entry = tileOf(last->steps.front().toX, last->steps.front().toY);
    EXPECT_TRUE(reaches(m, entry, stand));
    EXPECT_FALSE(reaches(m, entry, spirit, {exitGate, tileOf(sire.gateX(), sire.entryGateY())}));
}

TEST_F(QuestRoad, EveryLadderLandsInAHallWithTheLadderBackJoinedToTheRooms) {
    int ladders = 0;
    // The maps a player climbs into: the world and the dungeons below it, down to the roguelike's hub, which is
    // entered its own way, from the main menu (the maps past it are the pack's spares).
    for (int from = 0; from < respack::ROGUE_HUB_MAP; ++from) {
        for (const cMapFileWriter::Object& o : map(from).mObjects) {
            if (!isLadder(o) || o.flag < 0) continue;
            EXPECT_NE(o.flag, respack::ROGUE_HUB_MAP) << "map " << from << " has a ladder into the roguelike's hub";
            // Into a dungeon behind a quest lock from the world map, where the lock stands before the ladder, and
            // from no dungeon above it.
            if (respack::standInIsBehindQuestLock(o.flag) && from != o.flag + 1) {
                EXPECT_EQ(from, 0) << "map " << from << " has a ladder round the lock into map " << o.flag;
            }
            if (o.flag >= respack::ROGUE_HUB_MAP) continue;
            ++ladders;
            const std::string where = "map " + std::to_string(from) + "'s ladder at (" + std::to_string(o.x) + ", " +
                                      std::to_string(o.y) + ") to map " + std::to_string(o.flag);
            const cMapFileWriter& to = map(o.flag);
            const Tile landing = tileOf(o.x, o.y);
            ASSERT_TRUE(ground(to, landing.first, landing.second)) << where << " lands in rock";
            // The open world needs no way back down; a dungeon's hall does.
            if (o.flag != 0) {
                EXPECT_TRUE(ladderTo(to, landing, from)) << where << " has no way back";
            }
            // Down from the world into a dungeon: the hall is joined to the rooms and the last room's ladder on down
            // (the guild's hall, above the roguelike's hub, has none). The cellar's and the House of Ry's halls keep
            // apart from their scenes.
            if (from != 0 || o.flag == 1 || o.flag == respack::HOUSEOFRY_MAP) continue;
            const std::vector<respack::DungeonRoom> rooms =
                respack::standInDungeonRooms(o.flag, respack::STANDIN_MAP_SEED);
            ASSERT_FALSE(rooms.empty()) << where;
            const Tile last{rooms.back().cx(), rooms.back().cy()};
            EXPECT_TRUE(reaches(to, landing, last)) << where << ": the hall is not joined to the rooms";
            EXPECT_EQ(ladderTo(to, last, o.flag + 1),
                      o.flag + 1 != respack::ROGUE_HUB_MAP && !respack::standInIsBehindQuestLock(o.flag + 1))
                << where << ": the last room's ladder on down";
        }
    }
    EXPECT_GE(ladders, 47 + 2 * 45);
}

} // namespace
