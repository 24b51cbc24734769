#pragma once

#include <memory>
#include <vector>

#include "story/cPOIData.h"
#include "world/cMapPosition.h"

// The table of places (points of interest) with their regions.
// Rows are registered at the next index in creation order; a row's id is its index, which saves store.
class DBPOI {
public:
    inline static DBPOI* mInstance = nullptr;
    static constexpr int BASETYPE_DUNGEON_COMPLETEABLE = 6;
    static constexpr int BASETYPE_PORTAL = 7;
    static constexpr int BASETYPE_WEATHERREGION = 8;
    // The region the main player stands in, or none. LATER(story): the discovery step sets it from the
    // regions' tile ranges.
    inline static cPOIData* mCurrentlyInsideRegion = nullptr;
    inline static std::vector<std::unique_ptr<cPOIData>> mData;
    inline static int mTotal = 0;
    // A low-priority discovery from the camera position is due.
    inline static bool mDiscovery_RequestedLowPriority = false;
    inline static float mRegionDarkness = 0.0f;

    // The place with exactly that name, or none.
    static cPOIData* getFromName(const std::string& nameIn);
    static cPOIData* findNearest(const cMapPosition& posIn, float maxSquaredDistanceIn);
    static void discovery_SyncFromMapPosition_RequestLowPriority();
    static void discovery_SyncFromMapPosition(const cMapPosition& posIn, bool isFromWalkingAroundLookingForBoundaries,
                                              bool doBehaviourImmediately, bool clearPreviousRegion);
    static void updateManual();

    DBPOI() = default;
    virtual ~DBPOI();

    // Builds the rows; the game layer overrides it.
    virtual void loadDatabase() {}
    // Restores every row's per-game values for a new game.
    virtual void resetToEmpty_ForNewGame();

    // A new empty row at the next index.
    static cPOIData* cr();
    // The row at an index, or none for a negative or too large index.
    static cPOIData* getSafe(int indexIn);
    // Drops every row (a new run of the loading stages, tests).
    static void resetAllForTest();
};
