// Discovery areas, the derived lists, the region tracker and the region behaviours of the place table.
#include <algorithm>

#include "ambience/cAudioMusic.h"
#include "ambience/cLightManager.h"
#include "ambience/cWeatherManager.h"
#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "items/trade/cReward.h"
#include "platform/Log.h"
#include "rules/cGameChanger.h"
#include "story/DBPOI.h"
#include "world/cCamera.h"

void cPOIData_DiscoveryItem::setAsMapIndex(int mapIndexIn) {
    mType = TYPE_MAPINDEX;
    mMapIndex = mapIndexIn;
}

// The edges are stored, not the size, and isHere counts both as inside. With x=10 and w=5 the area
// runs from 10 to 15, so 10.0 and 15.0 are in and 15.1 is out.
void cPOIData_DiscoveryItem::setAsBoundary(int mapIndexIn, int x, int y, int w, int h) {
    mType = TYPE_BOUNDARY;
    mMapIndex = mapIndexIn;
    mBoundary_LeftX = x;
    mBoundary_RightX = x + w;
    mBoundary_TopY = y;
    mBoundary_BottomY = y + h;
}

// The map is compared first, so equal coordinates on another map never match. An item that is
// neither a map index nor a boundary matches nowhere.
bool cPOIData_DiscoveryItem::isHere(const cMapPosition& posIn) const {
    if (posIn.mMapIndex != mMapIndex) return false;
    if (mType == TYPE_MAPINDEX) return true;
    if (mType != TYPE_BOUNDARY) return false;
    return posIn.mX >= static_cast<float>(mBoundary_LeftX) && posIn.mX <= static_cast<float>(mBoundary_RightX) &&
           posIn.mY >= static_cast<float>(mBoundary_TopY) && posIn.mY <= static_cast<float>(mBoundary_BottomY);
}

// The cursor position, when there is one, wins over the non-discovery position. The row keeps
// ownership of what is returned; null means the row has no world-map position.
const cMapPosition* cPOIData::getMapPositionForWorldMap() const {
    if (mMapPosition_WorldMapCursorPosition_CanBeNull) return mMapPosition_WorldMapCursorPosition_CanBeNull.get();
    return mMapPosition_NonDiscovery_IsSet ? &mMapPosition_NonDiscovery : nullptr;
}

cPOIData* cPOIData::setFullMapOffset(int xIn, int yIn) {
    mFullMapIcon_TileOffsetX = xIn;
    mFullMapIcon_TileOffsetY = yIn;
    return this;
}

cPOIData* cPOIData::behaviour_Set_WeatherOverride(int weatherStateIn, float severityMin, float severityMax) {
    mBehaviour_WeatherOverrideEnabled = true;
    mBehaviour_WeatherOverrideState = weatherStateIn;
    mBehaviour_WeatherOverrideSeverityMin = severityMin;
    mBehaviour_WeatherOverrideSeverityMax = severityMax;
    return this;
}

cPOIData* cPOIData::behaviour_Set_Darkness(float darkness_0IsNone_1IsDarker) {
    mBehaviour_LightingDarknessValEnabled = true;
    mBehaviour_LightingDarknessVal = darkness_0IsNone_1IsDarker;
    return this;
}

cPOIData* cPOIData::behaviour_Set_MusicOverride(cAudioClipGroup* musicClipGroupIn) {
    mBehaviour_MusicOverrideEnabled = true;
    mBehaviour_MusicOverride = musicClipGroupIn;
    return this;
}

// The pointer stays good only until the item array grows again, so finish setting the item before
// asking for the next one, as both callers here do.
cPOIData_DiscoveryItem* cPOIData::discovery_GetNextItem() {
    // Grown two at a time: most places own one or two areas.
    if (mDiscovery_ItemArray.size() == mDiscovery_ItemArray.capacity())
        mDiscovery_ItemArray.reserve(mDiscovery_ItemArray.size() + 2);
    mDiscovery_ItemArray.emplace_back();
    return &mDiscovery_ItemArray.back();
}

cPOIData* cPOIData::discovery_AddExtraMapIndexes(const std::vector<int>& mapIndexesIn) {
    mDiscovery_Enabled = true;
    for (int m : mapIndexesIn)
        discovery_GetNextItem()->setAsMapIndex(m);
    return this;
}

cPOIData* cPOIData::discovery_AddXYWHArea(int mapIndex, int x, int y, int w, int h,
                                          bool setWorldMapCursorPositionAtCentre) {
    mDiscovery_Enabled = true;
    discovery_GetNextItem()->setAsBoundary(mapIndex, x, y, w, h);
    // The centre uses integer halves: x=10 with w=5 gives 12, not 12.5. A later area added with
    // this flag replaces the cursor position set by an earlier one.
    if (setWorldMapCursorPositionAtCentre)
        mMapPosition_WorldMapCursorPosition_CanBeNull =
            std::make_unique<cMapPosition>(static_cast<float>(x + w / 2), static_cast<float>(y + h / 2), mapIndex);
    return this;
}

// One matching area is enough. Blood spawn rows never match here, so they can't become the current
// region, whatever areas they own.
bool cPOIData::discovery_IsHere(const cMapPosition& posIn) const {
    if (!mDiscovery_Enabled || mDiscovery_ItemArray.empty() || mType == DBPOI::BASETYPE_BLOODSPAWN) return false;
    return std::any_of(mDiscovery_ItemArray.begin(), mDiscovery_ItemArray.end(),
                       [&](const cPOIData_DiscoveryItem& d) { return d.isHere(posIn); });
}

// Unlike the position overload, this one looks at neither the enabled flag nor the type.
bool cPOIData::discovery_IsHere(int mapIndexIn) const {
    return std::any_of(mDiscovery_ItemArray.begin(), mDiscovery_ItemArray.end(),
                       [&](const cPOIData_DiscoveryItem& d) { return d.isHere(mapIndexIn); });
}

void cPOIData::behaviour_ApplyProperties(bool immediately) {
    // Entering shows the tracker's value at once; only changes made inside animate.
    if (mProsperityData) mProsperityData->mValue.setCurrent(mProsperityData->mValue.mTarget);
    if (mBehaviour_WeatherOverrideEnabled)
        cWeatherManager::state_SetWeather(
            mBehaviour_WeatherOverrideState,
            cUtil::randomFloat(mBehaviour_WeatherOverrideSeverityMin, mBehaviour_WeatherOverrideSeverityMax), true,
            immediately, true, false);
    if (mBehaviour_LightingDarknessValEnabled) DBPOI::mDarknessValFromRegion_0IsNone = mBehaviour_LightingDarknessVal;
    if (mBehaviour_MusicOverrideEnabled) cAudioMusic::overrideRequest(mBehaviour_MusicOverride, false);
}

// Runs before the next region applies its own behaviours. Leaving for no region, or for one
// without a weather override, draws random weather.
void cPOIData::behaviour_UndoProperties(bool immediately, const cPOIData* newAmbienceRegionIn_CanBeNull) {
    // Two neighbouring regions that both pin the weather never pass through a random draw in between.
    if (mBehaviour_WeatherOverrideEnabled &&
        (!newAmbienceRegionIn_CanBeNull || !newAmbienceRegionIn_CanBeNull->mBehaviour_WeatherOverrideEnabled))
        cWeatherManager::state_RandomiseNow_NormalOrRainOnly(immediately, false, true, false);
    if (mBehaviour_LightingDarknessValEnabled) DBPOI::mDarknessValFromRegion_0IsNone = 0.0f;
    // A map load chooses its own music; only walking out hands back to the default.
    if (mBehaviour_MusicOverrideEnabled && !immediately) cAudioMusic::overrideRequest_Default();
}

cPOIData* DBPOI::cr(int indexLabelIn_NOTUSED, int typeIn, bool hasBeenDiscoveredByDefault,
                    std::unique_ptr<cProsperityData> prosperityDataIn) {
    return cr(indexLabelIn_NOTUSED, typeIn, hasBeenDiscoveredByDefault, std::move(prosperityDataIn), nullptr, nullptr);
}

cPOIData* DBPOI::cr(int indexLabelIn_NOTUSED, int typeIn, bool hasBeenDiscoveredByDefault,
                    std::unique_ptr<cProsperityData> prosperityDataIn, pf::Sprite* POIPrevImageIn,
                    std::unique_ptr<cReward> rewardOnComplete) {
    cPOIData* p = cr();
    if (indexLabelIn_NOTUSED != p->mIndexInDatabase)
        pf::logError("WARNING!!!! POI index does NOT match resolved total index! index label={}, index resolved={}",
                     indexLabelIn_NOTUSED, p->mIndexInDatabase);
    p->mDiscovery_HasDiscovered = hasBeenDiscoveredByDefault;
    p->mDiscovery_HasDiscovered_ByDefault = hasBeenDiscoveredByDefault;
    p->mType = typeIn;
    p->mProsperityData = std::move(prosperityDataIn);
    if (p->mProsperityData) p->mProsperityData->mLinkedPOIData = p;
    p->mSprite_POIPreview = POIPrevImageIn;
    p->mRewardOnComplete = std::move(rewardOnComplete);
    // mInstance and its per-type arrays have to be filled before the rows are made: the sprites
    // are taken here, and later changes to the arrays don't reach existing rows. A type outside 0
    // to 9 leaves these fields as cr() made them.
    if (mInstance && typeIn >= 0 && typeIn < MAX_BASETYPES) {
        p->mSprite_ForWorldMapIcon = mInstance->mBaseTypeCursorSprite[typeIn];
        p->mSprite_ForWorldMapIcon_Complete_CanBeNull = mInstance->mBaseTypeCursorSprite_Complete[typeIn];
        p->mAnimationName = mInstance->mBaseTypeAnimationName[typeIn];
    }
    return p;
}

// Holds plain pointers to rows that mData owns, so build it after the last area was added. A place
// that gets its first rectangle later is missed by the walking check until the list is rebuilt.
void DBPOI::otherList_CanBeDiscoveredByBoundaryList_AfterInit() {
    mData_CanBeDiscoveredByBoundaryList.clear();
    mData_CanBeDiscoveredByBoundaryList.reserve(mData.size());
    for (auto& p : mData) {
        if (!p || !(p->mDiscovery_Enabled || p->mType == BASETYPE_WEATHERREGION)) continue;
        // One rectangle is enough to be listed. Places with map-index areas alone are left out, so
        // just the full table scan can find them.
        const bool hasRect = std::any_of(
            p->mDiscovery_ItemArray.begin(), p->mDiscovery_ItemArray.end(),
            [](const cPOIData_DiscoveryItem& d) { return d.mType == cPOIData_DiscoveryItem::TYPE_BOUNDARY; });
        if (hasRect) mData_CanBeDiscoveredByBoundaryList.push_back(p.get());
    }
    mTotal_CanBeDiscoveredByBoundaryList = static_cast<int>(mData_CanBeDiscoveredByBoundaryList.size());
}

void DBPOI::otherList_SortByY_AfterInit() {
    mData_SORTED_BY_Y_VALUE.clear();
    mData_SORTED_BY_Y_VALUE.reserve(mData.size());
    for (auto& p : mData)
        if (p) otherList_SortByY_AfterInit_Sub(p.get());
    mTotal_YSorted = static_cast<int>(mData_SORTED_BY_Y_VALUE.size());
}

// Inserts into a list that is already sorted. With y values 5 and 9 listed, a new 5 goes between
// them; a 12 finds nothing greater and goes to the end.
void DBPOI::otherList_SortByY_AfterInit_Sub(cPOIData* p) {
    const cMapPosition* at = p->getMapPositionForWorldMap();
    // Rows without a position never enter the list, so the search below can read each listed row's
    // y, and mTotal_YSorted can be lower than the row count.
    if (!at) {
        pf::logWarning("Warning, POI index={} has no associated map position! This can be ignored if this Pos is empty",
                       p->mIndexInDatabase);
        return;
    }
    // Before the first strictly greater y, so equal y keep table order.
    auto it = std::find_if(mData_SORTED_BY_Y_VALUE.begin(), mData_SORTED_BY_Y_VALUE.end(),
                           [&](cPOIData* q) { return q->getMapPositionForWorldMap()->mY > at->mY; });
    mData_SORTED_BY_Y_VALUE.insert(it, p);
}

void DBPOI::discovery_SyncFromMapPosition_RequestLowPriority() {
    discovery_SyncFromMapPosition_RequestLowPriority_FlagBool = true;
}

// Works out the region for a position and, if it changed, swaps the old behaviours for the new.
// The walking form scans the boundary list alone; the other form scans the whole table and so also
// finds places known just by map index.
void DBPOI::discovery_SyncFromMapPosition(const cMapPosition& posIn, bool isFromWalkingAroundLookingForBoundaries,
                                          bool doBehaviourImmediately, bool clearPreivousPOI) {
    // The roguelike floors have no regions: nothing is applied or undone there.
    if (cGameSettings::MODE_ROGUELIKE) {
        mCurrentlyInsideRegion = nullptr;
        return;
    }
    // A map load brings its own music and weather, so the previous region is dropped without undoing it.
    if (clearPreivousPOI) mCurrentlyInsideRegion = nullptr;
    // A sync that gets this far also settles a waiting low-priority request, so updateManual
    // doesn't repeat the check on the next tick.
    discovery_SyncFromMapPosition_RequestLowPriority_FlagBool = false;
    // Null after clearPreivousPOI, so even the same place found again counts as newly entered and
    // has its behaviours applied.
    cPOIData* previous = mCurrentlyInsideRegion;
    cPOIData* current = nullptr;
    // Table order decides overlaps: the lower row is the region.
    if (isFromWalkingAroundLookingForBoundaries) {
        for (int i = 0; i < mTotal_CanBeDiscoveredByBoundaryList; i++) {
            cPOIData* p = mData_CanBeDiscoveredByBoundaryList[static_cast<size_t>(i)];
            if (p->discovery_IsHere(posIn)) {
                current = p;
                break;
            }
        }
    } else {
        for (auto& p : mData)
            if (p && p->discovery_IsHere(posIn)) {
                current = p.get();
                break;
            }
    }
    mCurrentlyInsideRegion = current;
    if (current) {
        // Recalculated on entry alone, and before behaviour_ApplyProperties, which copies the
        // tracker's target into its current value.
        if (current->mProsperityData && current != previous) current->mProsperityData->recalcProsperity();
        cGameChanger::poi_RequestDiscover(current->mIndexInDatabase);
    }
    // Kept so the lights are synced once, and only for a real difference. Going from a 0.3 region
    // to a 0.5 region passes through 0 and syncs; between two 0.3 regions the value ends where it
    // began and nothing is synced.
    const float darknessBefore = mDarknessValFromRegion_0IsNone;
    // Undo has to come first: it writes darkness 0 and may request the default music, which would
    // wipe out what the new region has just set.
    if (previous != current) {
        if (previous) previous->behaviour_UndoProperties(doBehaviourImmediately, current);
        if (current) current->behaviour_ApplyProperties(doBehaviourImmediately);
    }
    if (darknessBefore != mDarknessValFromRegion_0IsNone) cLightManager::syncColor_IfInGame(doBehaviourImmediately);
}

// A request waits for the one-second tick, so many requests within a second cost one scan. A
// region found here has its tracker updated in the same call.
void DBPOI::updateManual() {
    if (discovery_SyncFromMapPosition_RequestLowPriority_FlagBool && cUtil::isUniversalTimeActiveThisFrame_1000ms())
        discovery_SyncFromMapPosition(cCamera::mMapPosition, true, false, false);
    if (mCurrentlyInsideRegion && mCurrentlyInsideRegion->mProsperityData)
        mCurrentlyInsideRegion->mProsperityData->updateManual();
}
