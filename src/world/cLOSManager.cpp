/*
 * Decides which cells of the live window are drawn black. The bake methods keep a blocking flag on
 * every map cell, taken from its terrain, and a map object such as a door may then override the
 * flag of its own cell. At each redraw recalc copies the flags into the window's tiles, floods
 * from the centre tile and lets a last pass uncover wall corners. Overridden cells are remembered,
 * so the next bake returns them to their terrain's flag and then forgets them.
 */
#include "world/cLOSManager.h"

#include <algorithm>

#include "core/cGameSettings.h"
#include "entities/cPlayer.h"
#include "world/DBMapObject.h"
#include "world/cCamera.h"
#include "world/cMapManager.h"
#include "world/cMapObject.h"
#include "world/cMapObjectData.h"
#include "world/cMapObjectPlaceholder.h"
#include "world/cMapPosition.h"
#include "world/cMapPresenter.h"
#include "world/cMapPresenterTile.h"
#include "world/cTerrainData.h"

void cLOSManager::bake_MarkChanged(int x1In, int y1In, int x2In, int y2In) {
    const int last = cMapManager::MAPPING_TILESINMAP - 1;
    x1In = std::max(x1In, 0);
    y1In = std::max(y1In, 0);
    x2In = std::min(x2In, last);
    y2In = std::min(y2In, last);
    // A rectangle wholly off the grid comes out of the clamping inverted and is dropped here,
    // before it could stretch the box.
    if (x1In > x2In || y1In > y2In) return;
    // There is one box for all marks: marking 2..3 and then 10..11 on both axes makes the next
    // bake sweep 2..11, or 100 cells.
    mMarked_X1 = std::min(mMarked_X1, x1In);
    mMarked_Y1 = std::min(mMarked_Y1, y1In);
    mMarked_X2 = std::max(mMarked_X2, x2In);
    mMarked_Y2 = std::max(mMarked_Y2, y2In);
}

void cLOSManager::bake_VisibleBlockMap() {
    if (!cMapManager::mTileData) return;
    // Every cell outside the box already holds its terrain's flag, so sweeping it would change nothing.
    const int last = cMapManager::MAPPING_TILESINMAP - 1;
    // The upper corner is clamped because resetAllForTest sets it far beyond the grid. An empty
    // box starts above its end, so the loops do not run.
    const int x2 = std::min(mMarked_X2, last), y2 = std::min(mMarked_Y2, last);
    for (int y = mMarked_Y1; y <= y2; ++y) {
        // A row not made yet holds no terrain and no flag; sweeping it would only make it.
        if (!cMapManager::isRowMade(y)) continue;
        for (int x = mMarked_X1; x <= x2; ++x) {
            cTile* t = cMapManager::getTile(x, y);
            t->mIsVisibilityBlock = t->mTerrainData && t->mTerrainData->mDoesVisiblyBlock;
        }
    }
    // Each entry is a row-major index, y times the map's width plus x, as stored when the object
    // changed the cell.
    for (int32_t cell : mMarkedCells) {
        cTile* t = cMapManager::mTileData + cell;
        t->mIsVisibilityBlock = t->mTerrainData && t->mTerrainData->mDoesVisiblyBlock;
    }
    clearMarks();
}

void cLOSManager::bake_HandleMapObject_Changed_Or_ComeIntoScope(const cMapObject* mo) {
    if (!mo || !mo->mMapObjectData || !mo->mMapPosition || !cMapManager::mTileData) return;
    const int x = static_cast<int>(mo->mMapPosition->mX), y = static_cast<int>(mo->mMapPosition->mY);
    cTile* t = cMapManager::getTileSafe(x, y);
    if (!t) return;
    const bool alive = mo->getState() == cMapObjectPlaceholder::STATE_ALIVE;
    const bool terrainFlag = t->mTerrainData && t->mTerrainData->mDoesVisiblyBlock;
    // Taken before the switch, so a cell is marked only when it departs from its terrain, not on
    // every change. A door on open floor that closes, opens and closes is marked twice, which
    // merely sweeps it twice.
    const bool wasTerrains = t->mIsVisibilityBlock == terrainFlag;
    switch (mo->mMapObjectData->mVisibleBlockType) {
    case DBMapObject::VISIBLEBLOCKTYPE_SWITCHBASED_BLOCKWHEN_STATE_0:
        t->mIsVisibilityBlock = alive;
        break;
    case DBMapObject::VISIBLEBLOCKTYPE_SWITCHBASED_BLOCKWHEN_STATE_1:
        t->mIsVisibilityBlock = !alive;
        break;
    case DBMapObject::VISIBLEBLOCKTYPE_WINDOW:
        t->mIsVisibilityBlock = false;
        break;
    // Other kinds leave the flag as it is.
    default:
        break;
    }
    // A cell that now differs from its terrain is put back by the next map's bake.
    if (wasTerrains && t->mIsVisibilityBlock != terrainFlag) {
        if (mMarkedCells.size() < MARKED_CELLS_MAX)
            mMarkedCells.push_back(y * cMapManager::MAPPING_TILESINMAP + x);
        else
            bake_MarkChanged(x, y, x, y);
    }
}

namespace {
// A cell with no map tile counts as not blocking, so sight passes over it.
bool bakedAt(int mapX, int mapY) {
    const cTile* t = cMapManager::mTileData ? cMapManager::getTileSafe(mapX, mapY) : nullptr;
    return t && t->mIsVisibilityBlock;
}
} // namespace

void cLOSManager::recalc() {
    // Set again at every redraw, since the two-player case at the end may have switched sight off
    // for the last one.
    mLOSEnabledFinal = true;
    cMapManager::mLOSEnabledFinal = true;
    const int w = cMapPresenter::mTilesOnShowX;
    const int h = cMapPresenter::mTilesOnShowY;
    // Window column c shows map column baseX + c: with the camera at 100 and a midpoint of 12,
    // baseX is 88 and column 12 shows 100.
    const int baseX = cMapPresenter::mSync_LastSyncedCameraTileX - cMapPresenter::mTilesOnShowMidpointX;
    const int baseY = cMapPresenter::mSync_LastSyncedCameraTileY - cMapPresenter::mTilesOnShowMidpointY;
    if (!cGameSettings::MAPPING_LOSENABLED) {
        mLOSEnabledFinal = false;
        cMapManager::mLOSEnabledFinal = false;
        for (int c = 0; c < w; ++c)
            for (int r = 0; r < h; ++r) {
                cMapPresenterTile* t = cMapPresenter::getMapPresenterTileSafe(c, r);
                t->mLOS_HasBeenDone = true;
                t->mLOS_IsBlack = false;
                t->mLOS_IsBlack_Final = false;
                // The flags are filled in even with sight off, so the tiles still match the map.
                t->mLOS_BakedValue = bakedAt(baseX + c, baseY + r);
            }
        return;
    }
    for (int c = 0; c < w; ++c)
        for (int r = 0; r < h; ++r) {
            cMapPresenterTile* t = cMapPresenter::getMapPresenterTileSafe(c, r);
            // The fill relies on this start: every tile black and not done, with only reached
            // tiles cleared.
            t->mLOS_HasBeenDone = false;
            t->mLOS_IsBlack = true;
            t->mLOS_IsBlack_Final = true;
            t->mLOS_BakedValue = bakedAt(baseX + c, baseY + r);
        }
    const int mx = cMapPresenter::mTilesOnShowMidpointX;
    const int my = cMapPresenter::mTilesOnShowMidpointY;
    cMapPresenterTile* centre = cMapPresenter::getMapPresenterTileSafe(mx, my);
    if (!centre) return;
    // The camera's own cell never blocks: standing in a wall still sees.
    centre->mLOS_BakedValue = false;
    // The fill takes its first tile from this field, not from the coordinates, so it must be set
    // before the call.
    mWorkingMapPresenterTile_Current = centre;
    los_FloodFill_ScanlineStack(mx, my);
    los_FloodFill_Final();
    // The tiles round the camera are always shown. This must follow the final pass, which rewrites
    // mLOS_IsBlack_Final for the whole window.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (cMapPresenterTile* t = cMapPresenter::getMapPresenterTileSafe(mx + dx, my + dy))
                t->mLOS_IsBlack_Final = false;
    // In two-player mode a player in the dark would see nothing: sight is off for this redraw instead.
    if (cPlayer::m2PlayerModeActive && cCamera::followTargetEntity_AreAnyInisdeLOSBlack_UseLocalMPT()) {
        mLOSEnabledFinal = false;
        cMapManager::mLOSEnabledFinal = false;
    }
}

// Spreads in four directions: west, east and north by recursion, south by looping, which keeps the
// call depth down in open columns. Tiles are marked done on entry and done tiles are not entered
// again, so the fill ends.
void cLOSManager::los_FloodFill_ScanlineStack(int x, int y) {
    for (;;) {
        cMapPresenterTile* cur = mWorkingMapPresenterTile_Current;
        cur->mLOS_HasBeenDone = true;
        // A blocking cell next to a visible one is itself visible, but the fill does not pass through it.
        if (cur->mLOS_BakedValue) {
            cur->mLOS_IsBlack = false;
            return;
        }
        if (!cur->mLOS_IsBlack) return;
        cur->mLOS_IsBlack = false;
        const int nx[3] = {x - 1, x + 1, x};
        const int ny[3] = {y, y, y - 1};
        for (int k = 0; k < 3; ++k) {
            cMapPresenterTile* n = cMapPresenter::getMapPresenterTileSafe(nx[k], ny[k]);
            mWorkingMapPresenterTile_Current = n;
            if (n && !n->mLOS_HasBeenDone) los_FloodFill_ScanlineStack(nx[k], ny[k]);
        }
        cMapPresenterTile* south = cMapPresenter::getMapPresenterTileSafe(x, y + 1);
        if (!south || south->mLOS_HasBeenDone) return;
        // The recursive calls have overwritten the shared field, so it is set again before the
        // loop reads it.
        mWorkingMapPresenterTile_Current = south;
        ++y;
    }
}

// A corner counts only if it is inside the window, reached by the fill and not itself blocking;
// another wall cannot uncover this one.
bool cLOSManager::los_CheckCorner(cMapPresenterTile* tile, cMapPresenterTile* corner) {
    if (!corner || corner->mLOS_IsBlack || corner->mLOS_BakedValue) return false;
    tile->mLOS_IsBlack_Final = false;
    return true;
}

void cLOSManager::los_FloodFill_Final() {
    for (int c = 0; c < cMapPresenter::mTilesOnShowX; ++c)
        for (int r = 0; r < cMapPresenter::mTilesOnShowY; ++r) {
            cMapPresenterTile* t = cMapPresenter::getMapPresenterTileSafe(c, r);
            // Results go only to the final flag while the tests read mLOS_IsBlack, so an uncovered
            // corner cannot uncover others and the sweep order does not matter.
            t->mLOS_IsBlack_Final = t->mLOS_IsBlack;
            if (!(t->mLOS_IsBlack && t->mLOS_BakedValue)) continue;
            // Outer corners of walls round a visible area are drawn, not shadowed.
            if (los_CheckCorner(t, cMapPresenter::getMapPresenterTileSafe(c - 1, r - 1))) continue;
            if (los_CheckCorner(t, cMapPresenter::getMapPresenterTileSafe(c + 1, r - 1))) continue;
            // For a room whose top-left floor tile is 5,5, the fill shows walls 4,5 and 5,4 but
            // misses 4,4, which touches the floor only diagonally; this test finds 5,5 and
            // uncovers it.
            if (los_CheckCorner(t, cMapPresenter::getMapPresenterTileSafe(c + 1, r + 1))) continue;
            los_CheckCorner(t, cMapPresenter::getMapPresenterTileSafe(c - 1, r + 1));
        }
}
