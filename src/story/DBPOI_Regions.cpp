// Discovery areas, the derived lists and the region tracker of the place table.
#include <algorithm>

#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "platform/Log.h"
#include "rules/cGameChanger.h"
#include "story/DBPOI.h"
#include "world/cCamera.h"

void cPOIData_DiscoveryItem::setAsMapIndex(int mapIndexIn) {
    mType = TYPE_MAPINDEX;
    mMapIndex = mapIndexIn;
}

void cPOIData_DiscoveryItem::setAsBoundary(int mapIndexIn, int x, int y, int w, int h) {
    mType = TYPE_BOUNDARY;
    mMapIndex = mapIndexIn;
    mBoundary_LeftX = x;
    mBoundary_RightX = x + w;
    mBoundary_TopY = y;
    mBoundary_BottomY = y + h;
}

bool cPOIData_DiscoveryItem::isHere(const cMapPosition& posIn) const {
    if (posIn.mMapIndex != mMapIndex) return false;
    if (mType == TYPE_MAPINDEX) return true;
    if (mType != TYPE_BOUNDARY) return false;
    return posIn.mX >= static_cast<float>(mBoundary_LeftX) && posIn.mX <= static_cast<float>(mBoundary_RightX) &&
           posIn.mY >= static_cast<float>(mBoundary_TopY) && posIn.mY <= static_cast<float>(mBoundary_BottomY);
}

const cMapPosition* cPOIData::getMapPositionForWorldMap() const {
    if (mMapPosition_WorldMapCursorPosition_CanBeNull) return mMapPosition_WorldMapCursorPosition_CanBeNull.get();
    return mMapPosition_NonDiscovery_IsSet ? &mMapPosition_NonDiscovery : nullptr;
}

cPOIData* cPOIData::setFullMapOffset(int xIn, int yIn) {
    mFullMapIcon_TileOffsetX = xIn;
    mFullMapIcon_TileOffsetY = yIn;
    return this;
}

cPOIData* cPOIData::discovery_AddExtraMapIndexes(const std::vector<int>& mapIndexesIn) {
    mDiscovery_Enabled = true;
    for (int m : mapIndexesIn) {
        mDiscovery_ItemArray.emplace_back();
        mDiscovery_ItemArray.back().setAsMapIndex(m);
    }
    return this;
}

cPOIData* cPOIData::discovery_AddXYWHArea(int mapIndex, int x, int y, int w, int h,
                                          bool setWorldMapCursorPositionAtCentre) {
    mDiscovery_Enabled = true;
    mDiscovery_ItemArray.emplace_back();
    mDiscovery_ItemArray.back().setAsBoundary(mapIndex, x, y, w, h);
    if (setWorldMapCursorPositionAtCentre)
        mMapPosition_WorldMapCursorPosition_CanBeNull =
            std::make_unique<cMapPosition>(static_cast<float>(x + w / 2), static_cast<float>(y + h / 2), mapIndex);
    return this;
}

bool cPOIData::discovery_IsHere(const cMapPosition& posIn) const {
    if (!mDiscovery_Enabled || mDiscovery_ItemArray.empty() || mType == DBPOI::BASETYPE_BLOODSPAWN) return false;
    return std::any_of(mDiscovery_ItemArray.begin(), mDiscovery_ItemArray.end(),
                       [&](const cPOIData_DiscoveryItem& d) { return d.isHere(posIn); });
}

bool cPOIData::discovery_IsHere(int mapIndexIn) const {
    return std::any_of(mDiscovery_ItemArray.begin(), mDiscovery_ItemArray.end(),
                       [&](const cPOIData_DiscoveryItem& d) { return d.isHere(mapIndexIn); });
}

cPOIData* DBPOI::cr(int indexLabelIn_NOTUSED, int typeIn, bool hasBeenDiscoveredByDefault,
                    std::unique_ptr<cProsperityData> prosperityDataIn) {
    cPOIData* p = cr();
    if (indexLabelIn_NOTUSED != p->mIndexInDatabase)
        pf::logWarning("WARNING!!!! POI index does NOT match resolved total index! index label={}, index resolved={}",
                       indexLabelIn_NOTUSED, p->mIndexInDatabase);
    p->mHasBeenDiscovered = hasBeenDiscoveredByDefault;
    p->mDiscovery_HasDiscovered_ByDefault = hasBeenDiscoveredByDefault;
    p->mType = typeIn;
    p->mProsperityData = std::move(prosperityDataIn);
    if (mInstance && typeIn >= 0 && typeIn < MAX_BASETYPES) {
        p->mSprite_ForWorldMapIcon = mInstance->mBaseTypeCursorSprite[typeIn];
        p->mSprite_ForWorldMapIcon_Complete_CanBeNull = mInstance->mBaseTypeCursorSprite_Complete[typeIn];
        p->mAnimationName = mInstance->mBaseTypeAnimationName[typeIn];
    }
    return p;
}

void DBPOI::otherList_CanBeDiscoveredByBoundaryList_AfterInit() {
    mData_CanBeDiscoveredByBoundaryList.clear();
    for (auto& p : mData) {
        if (!p || !(p->mDiscovery_Enabled || p->mType == BASETYPE_WEATHERREGION)) continue;
        const bool hasRect = std::any_of(
            p->mDiscovery_ItemArray.begin(), p->mDiscovery_ItemArray.end(),
            [](const cPOIData_DiscoveryItem& d) { return d.mType == cPOIData_DiscoveryItem::TYPE_BOUNDARY; });
        if (hasRect) mData_CanBeDiscoveredByBoundaryList.push_back(p.get());
    }
    mTotal_CanBeDiscoveredByBoundaryList = static_cast<int>(mData_CanBeDiscoveredByBoundaryList.size());
}

void DBPOI::otherList_SortByY_AfterInit() {
    mData_SORTED_BY_Y_VALUE.clear();
    for (auto& p : mData) {
        if (!p) continue;
        const cMapPosition* at = p->getMapPositionForWorldMap();
        if (!at) {
            pf::logWarning(
                "Warning, POI index={} has no associated map position! This can be ignored if this Pos is empty",
                p->mIndexInDatabase);
            continue;
        }
        // Before the first strictly greater y, so equal y keep table order.
        auto it = std::find_if(mData_SORTED_BY_Y_VALUE.begin(), mData_SORTED_BY_Y_VALUE.end(),
                               [&](cPOIData* q) { return q->getMapPositionForWorldMap()->mY > at->mY; });
        mData_SORTED_BY_Y_VALUE.insert(it, p.get());
    }
    mTotal_YSorted = static_cast<int>(mData_SORTED_BY_Y_VALUE.size());
}

void DBPOI::discovery_SyncFromMapPosition_RequestLowPriority() {
    mDiscovery_RequestedLowPriority = true;
}

// LATER(story): the region behaviours (pinned weather, music, darkness) and the completion tracker's shown
// value; the tracker finds and discovers the region.
void DBPOI::discovery_SyncFromMapPosition(const cMapPosition& posIn, bool isFromWalkingAroundLookingForBoundaries, bool,
                                          bool clearPreviousRegion) {
    if (cGameSettings::MODE_ROGUELIKE) {
        mCurrentlyInsideRegion = nullptr;
        return;
    }
    if (clearPreviousRegion) mCurrentlyInsideRegion = nullptr;
    mDiscovery_RequestedLowPriority = false;
    cPOIData* previous = mCurrentlyInsideRegion;
    cPOIData* current = nullptr;
    if (isFromWalkingAroundLookingForBoundaries) {
        for (cPOIData* p : mData_CanBeDiscoveredByBoundaryList)
            if (p && p->discovery_IsHere(posIn)) {
                current = p;
                break;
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
        if (current != previous && current->mProsperityData) current->mProsperityData->recalcProsperity();
        cGameChanger::poi_RequestDiscover(current->mIndexInDatabase);
    }
}

void DBPOI::updateManual() {
    if (mDiscovery_RequestedLowPriority && cUtil::isUniversalTimeActiveThisFrame_1000ms())
        discovery_SyncFromMapPosition(cCamera::mMapPosition, true, false, false);
}
