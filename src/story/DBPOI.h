#pragma once

#include <memory>
#include <string>
#include <vector>

#include "story/cPOIData.h"
#include "world/cMapPosition.h"

// The table of places (points of interest) with their regions.
// Rows are registered at the next index in creation order; a row's id is its index, which saves and map objects
// store. The region tracker finds the place whose areas hold the camera, discovers it and applies its behaviours.
class DBPOI {
public:
    static constexpr int BASETYPE_MYLOCATION = 0;
    static constexpr int BASETYPE_DUNGEON = 1;
    static constexpr int BASETYPE_LADDER = 2;
    static constexpr int BASETYPE_CASTLE = 3;
    static constexpr int BASETYPE_FASTTRAVEL = 4;
    static constexpr int BASETYPE_SETTLEMENT = 5;
    static constexpr int BASETYPE_DUNGEON_COMPLETEABLE = 6;
    static constexpr int BASETYPE_PORTAL = 7;
    static constexpr int BASETYPE_WEATHERREGION = 8;
    static constexpr int BASETYPE_BLOODSPAWN = 9;
    static constexpr int MAX_BASETYPES = 10;

    inline static DBPOI* mInstance = nullptr;
    inline static std::vector<std::unique_ptr<cPOIData>> mData;
    inline static int mTotal = 0;
    // Places with a rectangle area, in table order: what a walking check scans.
    inline static std::vector<cPOIData*> mData_CanBeDiscoveredByBoundaryList;
    inline static int mTotal_CanBeDiscoveredByBoundaryList = 0;
    // Places by their world-map y, equal y in table order: the full map's drawing order.
    inline static std::vector<cPOIData*> mData_SORTED_BY_Y_VALUE;
    inline static int mTotal_YSorted = 0;
    // The region the camera stands in, or none.
    inline static cPOIData* mCurrentlyInsideRegion = nullptr;
    // The place panel's picture of a place not yet discovered; nothing sets it.
    inline static pf::Sprite* mSprite_POIPreview_Undiscovered = nullptr;
    // The darkness the current region adds, 0 when none; the light manager adds it on overworld maps.
    inline static float mDarknessValFromRegion_0IsNone = 0.0f;
    // A region check from the camera position is due on the next one-second tick.
    inline static bool discovery_SyncFromMapPosition_RequestLowPriority_FlagBool = false;

    // Per-type presentation, supplied with the scene; a row takes its type's entries when created.
    pf::Sprite* mSprite_DungeonLadder = nullptr;
    pf::Sprite* mBaseTypeCursorSprite[MAX_BASETYPES] = {};
    pf::Sprite* mBaseTypeCursorSprite_Complete[MAX_BASETYPES] = {};
    std::string mBaseTypeAnimationName[MAX_BASETYPES];

    DBPOI() = default;
    virtual ~DBPOI();

    // Builds the rows; the game layer overrides it.
    virtual void loadDatabase() {}
    // A new game (and leaving to the main menu): discovered flags to their defaults, every tracker reset.
    virtual void resetToEmpty_ForNewGame();

    // Makes room for the rows once; later calls do nothing.
    static void setArraySize(int sizeIn);
    // A new empty row at the next index (tests and tools).
    static cPOIData* cr();
    // A row of a type; the label is the index the builder expects (a mismatch is logged, the row keeps the real
    // index). The tracker, when given, is linked back to the row.
    static cPOIData* cr(int indexLabelIn_NOTUSED, int typeIn, bool hasBeenDiscoveredByDefault,
                        std::unique_ptr<cProsperityData> prosperityDataIn);
    static cPOIData* cr(int indexLabelIn_NOTUSED, int typeIn, bool hasBeenDiscoveredByDefault,
                        std::unique_ptr<cProsperityData> prosperityDataIn, pf::Sprite* POIPrevImageIn,
                        std::unique_ptr<cReward> rewardOnComplete);
    static cPOIData* get(int indexIn) { return mData[static_cast<size_t>(indexIn)].get(); }
    // The row at an index, or none for a negative or too large index.
    static cPOIData* getSafe(int indexIn);
    // The first row whose name as first given is exactly nameIn, or none.
    static cPOIData* getFromName(const std::string& nameIn);
    // The row with a point whose squared distance is the smallest and at most the limit; ties keep the earlier
    // row. Only rows on the position's map count, so a trip from another map is never "already there".
    static cPOIData* findNearest(const cMapPosition& posIn, float onlyIfWithinDistance_NOSQUAREROOT);
    static bool fastTravel_HasMoreThanOneLocaitonBeenDiscovered();
    static cPOIData* getRegionFromMapIndex_ForGuideMaker(int mapIndexIn);
    static cPOIData* getRegionFrom_ForGuideMaker_WorldMapSpecific_MapPosition(const cMapPosition* mapPositionIn,
                                                                              bool includeWeatherRegions);

    static void discovery_SyncFromMapPosition_RequestLowPriority();
    static void discovery_SyncFromMapPosition(const cMapPosition& posIn, bool isFromWalkingAroundLookingForBoundaries,
                                              bool doBehaviourImmediately, bool clearPreivousPOI);
    static void updateManual();

    // Called once at the end of loading, boundary list first.
    void otherList_CanBeDiscoveredByBoundaryList_AfterInit();
    void otherList_SortByY_AfterInit();
    void otherList_SortByY_AfterInit_Sub(cPOIData* p);

    // Drops every row (a new run of the loading stages, tests).
    static void resetAllForTest();
};
