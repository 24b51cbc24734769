#pragma once

#include <memory>
#include <string>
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
    // The region the camera stands in, or none.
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

    // ---- Place kinds, the derived lists and region tracking ----
    static constexpr int BASETYPE_MYLOCATION = 0;
    static constexpr int BASETYPE_DUNGEON = 1;
    static constexpr int BASETYPE_LADDER = 2;
    static constexpr int BASETYPE_CASTLE = 3;
    static constexpr int BASETYPE_FASTTRAVEL = 4;
    static constexpr int BASETYPE_SETTLEMENT = 5;
    static constexpr int BASETYPE_BLOODSPAWN = 9;
    static constexpr int MAX_BASETYPES = 10;
    // Per-type presentation, supplied with the scene; a row takes its type's entries when created.
    pf::Sprite* mSprite_DungeonLadder = nullptr;
    // The place panel's picture of a place not yet discovered; nothing sets it.
    inline static pf::Sprite* mSprite_POIPreview_Undiscovered = nullptr;
    pf::Sprite* mBaseTypeCursorSprite[MAX_BASETYPES] = {};
    pf::Sprite* mBaseTypeCursorSprite_Complete[MAX_BASETYPES] = {};
    std::string mBaseTypeAnimationName[MAX_BASETYPES];
    // Places with a rectangle area, in table order: what a walking check scans.
    inline static std::vector<cPOIData*> mData_CanBeDiscoveredByBoundaryList;
    inline static int mTotal_CanBeDiscoveredByBoundaryList = 0;
    // Places by their world-map y, equal y in table order: the full map's drawing order.
    inline static std::vector<cPOIData*> mData_SORTED_BY_Y_VALUE;
    inline static int mTotal_YSorted = 0;

    // A row of a type; the label is the index the builder expects (a mismatch is logged, the row keeps
    // the real index).
    static cPOIData* cr(int indexLabelIn_NOTUSED, int typeIn, bool hasBeenDiscoveredByDefault,
                        std::unique_ptr<cProsperityData> prosperityDataIn);
    // Called once at the end of loading, boundary list first.
    void otherList_CanBeDiscoveredByBoundaryList_AfterInit();
    void otherList_SortByY_AfterInit();
};
