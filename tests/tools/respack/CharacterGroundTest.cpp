// The stand-in maps and waypoints are made from the character table: every named character's home is ground it can
// stand on, on a map large enough to hold it, and every route a schedule walks has two ends it can reach.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>

#include "ambience/cSchedule.h"
#include "entities/DBCharacter.h"
#include "entities/DBWaypoint.h"
#include "entities/cCharacterData.h"
#include "entities/cWaypointData.h"
#include "tools/respack/StandInMap0_Ashwick.h"
#include "tools/respack/StandInMaps.h"
#include "tools/respack/StandInWaypoints.h"
#include "world/DBTerrain.h"
#include "world/cTerrainData.h"

namespace {

bool ground(const cMapFileWriter& m, int x, int y) {
    if (x < 0 || y < 0 || x >= m.mSide || y >= m.mSide) return false;
    const cTerrainData* t = DBTerrain::getSafe(m.terrain(x, y));
    return t && t->mCollisionTypeBYTE == DBTerrain::COLLISION_NORMAL_GROUND;
}

TEST(CharacterGround, EveryHomeIsGroundOnItsOwnMap) {
    respack::loadCharacterTablesForTools();
    std::map<int, cMapFileWriter> maps;
    const std::vector<respack::CharacterHome> homes = respack::characterHomes();
    ASSERT_EQ(homes.size(), 209u);
    for (const respack::CharacterHome& h : homes) {
        auto at = maps.find(h.map);
        if (at == maps.end()) at = maps.emplace(h.map, respack::makeStandInMap(h.map, respack::STANDIN_MAP_SEED)).first;
        EXPECT_TRUE(ground(at->second, h.x, h.y)) << "map " << h.map << " tile " << h.x << "," << h.y;
    }
    // The crypt's boss stands far out on its map: the map grew to hold it.
    ASSERT_TRUE(maps.count(12));
    EXPECT_GT(maps.at(12).mSide, 738);
    // The ghosts' maps, the hub and the overworld all have someone at home.
    for (int map : {0, 48, 49, 50})
        EXPECT_TRUE(maps.count(map)) << map;
}

TEST(CharacterGround, EveryScheduledRouteRunsFromItsWalkersHomeToAGroundTileNearby) {
    respack::loadCharacterTablesForTools();
    const cMapFileWriter overworld = respack::makeStandInMap(0, respack::STANDIN_MAP_SEED);
    const cWaypointFileWriter routes = respack::makeStandInWaypoints();
    // The first character in id order whose schedule walks a route is its walker.
    std::map<const cWaypointData*, const cCharacterData*> walker;
    for (const auto& c : DBCharacter::mData)
        if (c && c->mSchedule)
            for (const auto& day : c->mSchedule->mScheduleDay)
                for (const auto& h : day->mScheduleHour)
                    walker.emplace(h->mWaypointData, c.get());
    int walked = 0;
    for (int id = 0; id < DBWaypoint::mTotal; id++) {
        const auto who = walker.find(DBWaypoint::getSafe(id));
        if (who == walker.end()) continue;
        walked++;
        const auto& nodes = routes.mRoutes[static_cast<size_t>(id)];
        ASSERT_GE(nodes.size(), 2u) << id;
        const cMapPosition& home = who->second->mMapPosition_NewGameDefault;
        EXPECT_EQ(nodes.front().x, static_cast<int>(home.mX)) << id;
        EXPECT_EQ(nodes.front().y, static_cast<int>(home.mY)) << id;
        for (const auto& n : nodes)
            EXPECT_TRUE(ground(overworld, n.x, n.y)) << "route " << id << " at " << n.x << "," << n.y;
        const bool ashwick = home.mX >= respack::ASHWICK_X0 && home.mX <= respack::ASHWICK_X1 &&
                             home.mY >= respack::ASHWICK_Y0 && home.mY <= respack::ASHWICK_Y1;
        if (ashwick) continue;
        const int far = std::abs(nodes.back().x - nodes.front().x) + std::abs(nodes.back().y - nodes.front().y);
        EXPECT_GE(far, 6) << id;
        EXPECT_LE(far, 10) << id;
    }
    EXPECT_EQ(walked, 114);
}

} // namespace
