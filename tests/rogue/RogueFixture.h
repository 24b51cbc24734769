#pragma once
// Shared set-up of the roguelike tests: the real tables and grid, the run initialised, floors built through the
// manager's own build.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "content/DBMapObjectBH.h"
#include "content/DBTerrainBH.h"
#include "core/cGameSettings.h"
#include "platform/Random.h"
#include "rogue/cRogueFogOfWar.h"
#include "rogue/cRogueManager.h"
#include "tools/respack/StandInMaps.h"
#include "world/cChunkManager.h"
#include "world/cMapManager.h"
#include "world/cMapObjectData.h"
#include "world/cMapObjectPlaceholder.h"
#include "world/cTerrainData.h"
#include "world/cTile.h"

class RogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        respack::loadWorldTablesForTools();
        cMapManager::init();
        cChunkManager::init();
        cMapManager::reset_PrepareForNewMapLoad_MapData();
        cGameSettings::MODE_ROGUELIKE = true;
        cRogueManager::fullyInit();
        // Fixed seeds: a floor's layout follows from its seed alone.
        for (int f = 0; f < cRogueManager::MAX_FLOORS; ++f)
            cRogueManager::mFloorSeeds[static_cast<size_t>(f)] = 7919 * f + 13;
    }
    void TearDown() override { cGameSettings::MODE_ROGUELIKE = false; }

    // The floor build as a load runs it, minus the routing.
    static void build(int floorIn) {
        cMapManager::reset_PrepareForNewMapLoad_MapData();
        cRogueManager::mCurrentFloor = floorIn;
        cRogueManager::mMapData->mIndexInDatabase = floorIn;
        cRogueManager::generate_Map_V001(false, true);
    }

    using RT = cRogueManager::rogueType;
    static RT type(int x, int y) { return static_cast<RT>(cMapManager::getTile(x, y)->mRogueType); }

    // The placed objects linked to the floor's tiles, of one type.
    static std::vector<const cMapObjectPlaceholder*> linked(const cMapObjectData* typeIn) {
        std::vector<const cMapObjectPlaceholder*> out;
        const cRogueBox& b = cRogueManager::mFloorBox;
        for (int x = b.x1; x <= b.x2; ++x)
            for (int y = b.y1; y <= b.y2; ++y)
                if (const cMapObjectPlaceholder* p = cMapManager::getTile(x, y)->mRogueLinkedMapObjectPlaceholder)
                    if (p->mMapObjectData == typeIn) out.push_back(p);
        return out;
    }

    // Terrain, tile class and the placement queue in one number: the floor as a save rebuilds it.
    static uint64_t floorHash() {
        uint64_t h = 1469598103934665603ull;
        auto mix = [&h](int64_t v) {
            for (int i = 0; i < 8; ++i) {
                h ^= static_cast<uint64_t>(v >> (8 * i)) & 0xFF;
                h *= 1099511628211ull;
            }
        };
        for (int x = 0; x < cMapManager::MAPPING_TILESINMAP; ++x)
            for (int y = 0; y < cMapManager::MAPPING_TILESINMAP; ++y) {
                const cTile* t = cMapManager::getTile(x, y);
                if (t->mRogueType == 0 && (!t->mTerrainData || t->mTerrainData == DBTerrainBH::rEmptyMap)) continue;
                mix(x);
                mix(y);
                mix(t->mTerrainData ? t->mTerrainData->mIndexInContainer : -1);
                mix(t->mRogueType);
            }
        for (int i = 0; i < cRogueManager::mMapObjectData_ToPlace_Total; ++i) {
            const cRogueMapObject& o = cRogueManager::mMapObjectData_ToPlace[static_cast<size_t>(i)];
            mix(o.mX);
            mix(o.mY);
            mix(o.mMapObjectData ? o.mMapObjectData->mIndexInContainer : -1);
            mix(o.mRanomiseOffset);
        }
        return h;
    }
};
