// The ways into the dungeons on the pack's built maps, as the game reads them: every ladder, cave mouth and portal
// that lands a player on a dungeon map lands him within a minute's walk of one of the dungeon's creatures, over the
// ground the loaded grid lets a walker onto, and the sewer ladder by Ashwick's Medium John lands on ground joined to
// the sewer's way on down, not in a room of its own.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <deque>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "content/DBCharacterBH.h"
#include "entities/cCharacterData.h"
#include "entities/cEntityData.h"
#include "entities/cEntityPlaceholder.h"
#include "saves/SaveWorld.h"
#include "story/DBPOI.h"
#include "story/cPOIData.h"
#include "world/DBMapObject.h"
#include "world/DBTerrain.h"
#include "world/cMapManager.h"
#include "world/cMapObjectData.h"
#include "world/cMapObjectPlaceholder.h"
#include "world/cMapPosition.h"

namespace {

using Tile = std::pair<int, int>;

// The maps a player travels among: the world and the dungeons down to the roguelike's hub, which the main menu enters.
constexpr int FIRST_NOT_TRAVELLED_MAP = 50;
// A minute of holding a key at the game's walking pace.
constexpr int MINUTES_WALK = 80;

Tile tileOf(float x, float y) {
    return {static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))};
}

std::vector<uint8_t> builtMap(int indexIn) {
    std::ifstream in(std::string(LORWYCK_RESOURCES_DIR) + "/" + cMapManager::mapResourcePath(indexIn),
                     std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Where a player lands: the map, the tile, and what took him there.
struct WayIn {
    int map;
    Tile at;
    std::string by;
};

// The tiles of the loaded map a walker reaches from the start within so many steps along the rows and columns.
std::map<Tile, int> walkFrom(Tile startIn, int stepsIn) {
    auto open = [](Tile t) {
        return !cMapManager::getTileSafe_IsCollision(t.first, t.second, DBTerrain::COLLISION_NORMAL_GROUND);
    };
    std::map<Tile, int> seen;
    if (!open(startIn)) return seen;
    std::deque<Tile> todo{startIn};
    seen[startIn] = 0;
    while (!todo.empty()) {
        const Tile t = todo.front();
        todo.pop_front();
        if (seen[t] == stepsIn) continue;
        for (const Tile& d : {Tile{1, 0}, Tile{-1, 0}, Tile{0, 1}, Tile{0, -1}}) {
            const Tile next{t.first + d.first, t.second + d.second};
            if (!open(next) || seen.count(next)) continue;
            seen[next] = seen[t] + 1;
            todo.push_back(next);
        }
    }
    return seen;
}

class DungeonWaysIn : public ::testing::Test {
protected:
    void SetUp() override { mWorld = std::make_unique<savesfixture::SaveWorld>(); }
    void TearDown() override {
        cMapManager::reset_PrepareForNewMapLoad_MapData();
        mWorld.reset();
    }
    bool load(int indexIn) {
        const std::vector<uint8_t> bytes = builtMap(indexIn);
        cMapManager::reset_PrepareForNewMapLoad_MapData();
        return !bytes.empty() &&
               cMapManager::loadMap_FromBytes(indexIn, bytes.data(), bytes.size()) == cMapManager::LoadResult::Loaded;
    }
    // Every landing on a dungeon map of the ladders, cave mouths and portals of the travelled maps.
    std::vector<WayIn> waysIn() {
        std::vector<WayIn> out;
        for (int from = 0; from < FIRST_NOT_TRAVELLED_MAP; ++from) {
            EXPECT_TRUE(load(from)) << "map " << from;
            for (int i = 0; i < cMapObjectPlaceholder::mStaticArrayTotal; ++i) {
                const cMapObjectPlaceholder* p = cMapObjectPlaceholder::mStaticArray[static_cast<size_t>(i)];
                if (!p->mMapObjectData) continue;
                const int flag = p->hasFlag() ? p->mFlag->mInt1 : -1;
                const std::string by = "map " + std::to_string(from) + "'s " + p->mMapObjectData->mName + " at (" +
                                       std::to_string(p->mMapPosition.mX) + ", " + std::to_string(p->mMapPosition.mY) +
                                       ")";
                const Tile at = tileOf(p->mMapPosition.mX, p->mMapPosition.mY);
                switch (p->mMapObjectData->mBaseType) {
                case DBMapObject::BASETYPE_LADDER_FLAG_MAPBASED:
                    out.push_back({flag, at, by});
                    break;
                case DBMapObject::BASETYPE_LADDER_D:
                    out.push_back({from + 1, at, by});
                    break;
                case DBMapObject::BASETYPE_LADDER_U:
                    out.push_back({from - 1, at, by});
                    break;
                case DBMapObject::BASETYPE_PORTAL:
                    if (const cPOIData* poi = DBPOI::getSafe(flag); poi && poi->mMapPosition_NonDiscovery_IsSet) {
                        const cMapPosition& to = poi->mMapPosition_NonDiscovery;
                        out.push_back({to.mMapIndex, tileOf(to.mX, to.mY), by});
                    }
                    break;
                default:
                    break;
                }
            }
        }
        std::erase_if(out, [](const WayIn& w) { return w.map <= 0 || w.map >= FIRST_NOT_TRAVELLED_MAP; });
        return out;
    }
    std::unique_ptr<savesfixture::SaveWorld> mWorld;
};

TEST_F(DungeonWaysIn, EveryWayIntoADungeonMeetsACreatureWithinAMinutesWalk) {
    std::map<int, std::vector<WayIn>> byMap;
    for (const WayIn& w : waysIn())
        byMap[w.map].push_back(w);
    // Every dungeon the world's ladders and cave mouths lead to, and the ladders on down from them.
    EXPECT_GE(byMap.size(), 48u);
    size_t ways = 0;
    for (const auto& [map, list] : byMap) {
        ASSERT_TRUE(load(map)) << "map " << map;
        std::set<Tile> creatures;
        for (int i = 0; i < cEntityPlaceholder::mStaticArrayTotal; ++i) {
            const cEntityPlaceholder* e = cEntityPlaceholder::mStaticArray[static_cast<size_t>(i)];
            if (e->mEntityData && e->mEntityData->mHuntingJournal_IncludedInHuntingJournal)
                creatures.insert(tileOf(e->mMapPosition.mX, e->mMapPosition.mY));
        }
        for (const WayIn& w : list) {
            ++ways;
            const std::map<Tile, int> walk = walkFrom(w.at, MINUTES_WALK);
            ASSERT_FALSE(walk.empty()) << w.by << " lands on no ground of map " << map;
            bool met = false;
            for (const Tile& c : creatures)
                met = met || walk.count(c);
            EXPECT_TRUE(met) << w.by << " lands at (" << w.at.first << ", " << w.at.second << ") on map " << map
                             << ", more than " << MINUTES_WALK << " tiles' walk from any of its " << creatures.size()
                             << " creatures";
        }
    }
    EXPECT_GE(ways, 47u + 45u);
}

TEST_F(DungeonWaysIn, TheSewerLadderByMediumJohnLandsOnTheWayIntoTheSewer) {
    const cCharacterData* john = DBCharacterBH::rAshwick_MediumJohn;
    ASSERT_NE(john, nullptr);
    const cMapPosition& home = john->mMapPosition_NewGameDefault;
    ASSERT_EQ(home.mMapIndex, 0);
    std::vector<Tile> landings;
    for (const WayIn& w : waysIn())
        if (w.map == 1 && std::abs(w.at.first - home.mX) + std::abs(w.at.second - home.mY) <= 12)
            landings.push_back(w.at);
    // No ladder down by him at all is as good: the entrance moved away from the quest's door.
    for (const Tile& at : landings) {
        ASSERT_TRUE(load(1));
        // The sewer goes on down: its last room's ladder to the dungeon below is ground the landing is joined to.
        std::set<Tile> onDown;
        for (int i = 0; i < cMapObjectPlaceholder::mStaticArrayTotal; ++i) {
            const cMapObjectPlaceholder* p = cMapObjectPlaceholder::mStaticArray[static_cast<size_t>(i)];
            if (p->mMapObjectData && p->mMapObjectData->mBaseType == DBMapObject::BASETYPE_LADDER_FLAG_MAPBASED &&
                p->hasFlag() && p->mFlag->mInt1 == 2)
                onDown.insert(tileOf(p->mMapPosition.mX, p->mMapPosition.mY));
        }
        ASSERT_FALSE(onDown.empty());
        const std::map<Tile, int> walk = walkFrom(at, 1 << 20);
        bool joined = false;
        for (const Tile& t : onDown)
            joined = joined || walk.count(t);
        EXPECT_TRUE(joined) << "the ladder at (" << at.first << ", " << at.second << ") lands in a room of "
                            << walk.size() << " tiles, apart from the sewer's rooms";
    }
}

} // namespace
