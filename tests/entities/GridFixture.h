#pragma once
// A small walled area drawn on the real map grid from text rows ('#' brick wall, anything else grass), with the
// presenter window set round it, for the path finding and AI tests.
#include <string>
#include <vector>

#include "content/DBTerrainBH.h"
#include "core/cGameSettings.h"
#include "tools/respack/StandInMaps.h"
#include "world/DBTerrain.h"
#include "world/cMapManager.h"
#include "world/cMapPresenter.h"
#include "world/cTile.h"

struct GridFixture {
    // Rows top to bottom are tile y 0, 1, ...; columns are tile x. The window spans the drawing plus one
    // tile of margin (search stays strictly inside it).
    static void draw(const std::vector<std::string>& rows, int margin = 1) {
        // The resets between tests free the grid, so it is made again whenever it is gone.
        respack::loadWorldTablesForTools();
        cMapManager::init();
        const int h = static_cast<int>(rows.size());
        const int w = static_cast<int>(rows.empty() ? 0 : rows[0].size());
        for (int x = 0; x < 100; ++x)
            for (int y = 0; y < 64; ++y)
                if (cTile* t = cMapManager::getTileSafe(x, y)) {
                    const bool wall = y < h && x < w && rows[static_cast<size_t>(y)][static_cast<size_t>(x)] == '#';
                    t->mBakedCollisionType_Final = wall ? DBTerrain::COLLISION_WALL : 0;
                    t->mTerrainData = wall ? DBTerrainBH::rWallBrick1 : DBTerrainBH::rGrass;
                    t->pathFinding_Reset();
                }
        cMapPresenter::mSync_LastSyncedCameraTile_MinX = -margin;
        cMapPresenter::mSync_LastSyncedCameraTile_MaxX = w - 1 + margin;
        cMapPresenter::mSync_LastSyncedCameraTile_MinY = -margin;
        cMapPresenter::mSync_LastSyncedCameraTile_MaxY = h - 1 + margin;
    }
};
