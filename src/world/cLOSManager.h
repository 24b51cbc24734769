#pragma once

class cMapPresenterTile;
class cMapObject;

// Line of sight inside the live window: a flood fill from the camera's cell through cells that do not block
// sight; what the fill never reaches is drawn black. Recomputed at every redraw, only over the window.
class cLOSManager {
public:
    cLOSManager() = delete;

    inline static cMapPresenterTile* mWorkingMapPresenterTile_Current = nullptr;
    inline static bool mLOSEnabledFinal = true;

    // The per-cell blocking flags from the terrain, after each map load.
    static void bake_VisibleBlockMap();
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
    }
};
