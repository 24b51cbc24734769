// The stand-in maps and waypoints are made from the character table: every named character's home is ground it can
// stand on, on a map large enough to hold it, and every route a schedule walks has two ends it can reach.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ambience/cSchedule.h"
#include "entities/DBCharacter.h"
#include "entities/DBWaypoint.h"
#include "entities/cCharacterData.h"
#include "entities/cWaypointData.h"
#include "tools/respack/StandInMap0_Ashwick.h"
#include "tools/respack/StandInMap0_Places.h"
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

// The first character in id order whose schedule walks a route is its walker.
std::map<const cWaypointData*, const cCharacterData*> walkerOfEachRoute() {
    std::map<const cWaypointData*, const cCharacterData*> walker;
    for (const auto& c : DBCharacter::mData)
        if (c && c->mSchedule)
            for (const auto& day : c->mSchedule->mScheduleDay)
                for (const auto& h : day->mScheduleHour)
                    walker.emplace(h->mWaypointData, c.get());
    return walker;
}

TEST(CharacterGround, EveryScheduledRouteRunsFromItsWalkersHomeToAGroundTileNearby) {
    respack::loadCharacterTablesForTools();
    const cMapFileWriter overworld = respack::makeStandInMap(0, respack::STANDIN_MAP_SEED);
    const cWaypointFileWriter routes = respack::makeStandInWaypoints();
    const std::map<const cWaypointData*, const cCharacterData*> walker = walkerOfEachRoute();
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

TEST(CharacterGround, ResidentsWhoShareAHomeWorkApartAndEveryoneElseKeepsTheCellEastOfHome) {
    // Two workers on one cell stand in one another, and the interact key reaches whichever the player met last.
    respack::loadCharacterTablesForTools();
    const cWaypointFileWriter routes = respack::makeStandInWaypoints();
    const std::map<const cWaypointData*, const cCharacterData*> walker = walkerOfEachRoute();
    std::map<const cCharacterData*, std::pair<int, int>> endOf;
    for (int id = 0; id < DBWaypoint::mTotal; id++) {
        const auto who = walker.find(DBWaypoint::getSafe(id));
        const auto& nodes = routes.mRoutes[static_cast<size_t>(id)];
        if (who == walker.end() || nodes.empty()) continue;
        const cMapPosition& home = who->second->mMapPosition_NewGameDefault;
        if (home.mX >= respack::ASHWICK_X0 && home.mX <= respack::ASHWICK_X1 && home.mY >= respack::ASHWICK_Y0 &&
            home.mY <= respack::ASHWICK_Y1)
            continue;
        const std::pair<int, int> end{nodes.back().x, nodes.back().y};
        const auto [at, fresh] = endOf.emplace(who->second, end);
        EXPECT_TRUE(fresh || at->second == end) << who->second->mName << "'s work and leisure routes end apart";
    }
    // Residents by home, in table order.
    std::map<std::tuple<int, int, int>, std::vector<const cCharacterData*>> homes;
    for (const auto& c : DBCharacter::mData)
        if (c && endOf.count(c.get())) {
            const cMapPosition& h = c->mMapPosition_NewGameDefault;
            homes[{h.mMapIndex, static_cast<int>(h.mX), static_cast<int>(h.mY)}].push_back(c.get());
        }
    std::set<std::string> sharers;
    for (const auto& [home, residents] : homes) {
        const auto& [map, x, y] = home;
        // The first keeps the cell a resident alone would have.
        EXPECT_EQ(endOf.at(residents.front()), (std::pair<int, int>{x + respack::ROUTE_END_DX, y}))
            << residents.front()->mName;
        // Each later one works a few tiles clear of every other resident's place of work on the map,
        for (size_t i = 1; i < residents.size(); i++) {
            sharers.insert(residents[i]->mName);
            const auto a = endOf.at(residents[i]);
            // inside the walls of its town and clear of them (the ground under a route is made floor).
            for (const respack::SettlementRect& town : respack::standInSettlements()) {
                if (map != 0 || !town.holds(x, y, 0)) continue;
                EXPECT_TRUE(town.holds(a.first, a.second, 1)) << residents[i]->mName << " works outside town";
            }
            for (const auto& [other, b] : endOf) {
                if (other == residents[i] || other->mMapPosition_NewGameDefault.mMapIndex != map) continue;
                EXPECT_GE(std::max(std::abs(a.first - b.first), std::abs(a.second - b.second)), 4)
                    << residents[i]->mName << " works beside " << other->mName;
            }
        }
    }
    // The homes the towns' residents share today.
    EXPECT_EQ(sharers, (std::set<std::string>{"Milland", "Coswin", "Quen"}));
}

} // namespace
