#pragma once
// Shared set-up of the world tests: the real tables, the real grid, and a log catcher.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "content/DBTerrainBH.h"
#include "entities/cEntityPlaceholder.h"
#include "support/LogCapture.h"
#include "tools/respack/StandInMaps.h"
#include "tools/respack/cMapFileWriter.h"
#include "world/DBMapObject.h"
#include "world/cChunkManager.h"
#include "world/cMapManager.h"
#include "world/cMapObjectPlaceholder.h"

// The grid and the tables are built once per test binary; each test starts from empty pools.
class WorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        respack::loadWorldTablesForTools();
        cMapManager::init();
        cChunkManager::init();
        cMapManager::reset_PrepareForNewMapLoad_MapData();
    }
    // As a map load does: the previous map's records go, then the file is read.
    static bool load(const cMapFileWriter& w, int mapIndex = 1) { return loadBytes(w.toBytes(), mapIndex); }
    static bool loadBytes(const std::vector<uint8_t>& bytes, int mapIndex = 1) {
        cMapManager::reset_PrepareForNewMapLoad_MapData();
        return cMapManager::loadMap_FromBytes(mapIndex, bytes.data(), bytes.size()) == cMapManager::LoadResult::Loaded;
    }
    static cTile* tile(int x, int y) { return cMapManager::getTile(x, y); }
    static uint8_t terrainNumber(cTerrainData* row) { return static_cast<uint8_t>(row->mIndexInContainer); }
};
