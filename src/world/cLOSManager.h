#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class cMapPresenterTile;
class cMapObject;

// Line of sight inside the live window: a flood fill from the camera's cell through cells that do not block
// sight; what the fill never reaches is drawn black. Recomputed at every redraw, only over the window.
class cLOSManager {
public:
    cLOSManager() = delete;

    inline static cMapPresenterTile* mWorkingMapPresenterTile_Current = nullptr;
    inline static bool mLOSEnabledFinal = true;

    // The per-cell blocking flags from the terrain, after each map load. Only the cells marked since the last
    // bake can differ from their terrain's flag: the map reader and the floor generator write terrain and flag
    // together, so the million cells are not swept again for the few a door or a cleared grid changed.
    static void bake_VisibleBlockMap();
    // Cells (inclusive corners, clamped to the grid) whose terrain or flag was written apart from the other.
    static void bake_MarkChanged(int x1In, int y1In, int x2In, int y2In);
    // A grid just made: every cell holds no terrain and no flag, so nothing is left to bake.
    static void bake_GridMadeFresh() { clearMarks(); }
    // Whether a bake has cells to sweep (tests).
    static bool bake_HasMarkedCells() { return mMarked_X1 <= mMarked_X2 || !mMarkedCells.empty(); }
    // The flag of the cell under a live map object, by its type's visible-block kind and its state.
    static void bake_HandleMapObject_Changed_Or_ComeIntoScope(const cMapObject* mo);
    // The window's sight for the redraw in progress (the presenter's last synced camera tile).
    static void recalc();

    static void los_FloodFill_ScanlineStack(int x, int y);
    static void los_FloodFill_Final();
    static bool los_CheckCorner(cMapPresenterTile* tile, cMapPresenterTile* corner);

    static void resetAllForTest() {
        mWorkingMapPresenterTile_Current = nullptr;
        mLOSEnabledFinal = true;
        // What was marked is forgotten, so the next bake sweeps the whole grid.
        clearMarks();
        mMarked_X1 = mMarked_Y1 = 0;
        mMarked_X2 = mMarked_Y2 = 1 << 20;
    }

private:
    static void clearMarks() {
        mMarked_X1 = mMarked_Y1 = 1 << 30;
        mMarked_X2 = mMarked_Y2 = -1;
        mMarkedCells.clear();
    }
    // The box round every marked cell; empty when x1 > x2.
    inline static int mMarked_X1 = 1 << 30, mMarked_Y1 = 1 << 30, mMarked_X2 = -1, mMarked_Y2 = -1;
    // Single cells a map object set apart from its terrain (doors lie all over a map: a box round them would
    // cover most of it); past a few thousand they go into the box.
    inline static std::vector<int32_t> mMarkedCells;
    static constexpr size_t MARKED_CELLS_MAX = 4096;
};
