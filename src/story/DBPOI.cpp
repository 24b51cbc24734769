/*
 * Stores the places of the world as rows and answers lookups by index, name, distance and map. The
 * lookups scan the rows in creation order, so that order decides which row wins when several
 * match. The rows also carry their discovery state, their language container and a cached file
 * name for the guide pages.
 */
#include "story/DBPOI.h"

#include <algorithm>
#include <cctype>

#include "items/trade/cReward.h"
#include "world/DBMap.h"

DBPOI::~DBPOI() {
    if (mInstance == this) mInstance = nullptr;
}

cPOIData::cPOIData() = default;
cPOIData::~cPOIData() = default;

void DBPOI::setArraySize(int sizeIn) {
    // Only reserves space, so getSafe still returns null until cr adds rows.
    if (mData.capacity() == 0 && sizeIn > 0) mData.reserve(static_cast<size_t>(sizeIn));
}

cPOIData* DBPOI::cr() {
    auto row = std::make_unique<cPOIData>();
    row->mIndexInDatabase = mTotal;
    mData.push_back(std::move(row));
    mTotal = static_cast<int>(mData.size());
    return mData.back().get();
}

cPOIData* DBPOI::getSafe(int indexIn) {
    if (indexIn < 0 || indexIn >= mTotal || indexIn >= static_cast<int>(mData.size())) return nullptr;
    return mData[static_cast<size_t>(indexIn)].get();
}

void DBPOI::resetAllForTest() {
    mData.clear();
    // setArraySize looks at the capacity, which clear alone would leave in place.
    mData.shrink_to_fit();
    mTotal = 0;
    mCurrentlyInsideRegion = nullptr;
    mData_CanBeDiscoveredByBoundaryList.clear();
    mTotal_CanBeDiscoveredByBoundaryList = 0;
    mData_SORTED_BY_Y_VALUE.clear();
    mTotal_YSorted = 0;
    discovery_SyncFromMapPosition_RequestLowPriority_FlagBool = false;
    mDarknessValFromRegion_0IsNone = 0.0f;
}

void DBPOI::resetToEmpty_ForNewGame() {
    mDarknessValFromRegion_0IsNone = 0.0f;
    for (auto& p : mData)
        if (p) p->resetToEmpty_ForNewGame();
}

void cPOIData::resetToEmpty_ForNewGame() {
    // Goes back to the row's own default, so a place discovered by default is still discovered in
    // a new game.
    mDiscovery_HasDiscovered = mDiscovery_HasDiscovered_ByDefault;
    if (mProsperityData) mProsperityData->resetToEmpty_ForNewGame();
}

void cPOIData::setLanguage(cLanguageContainer containerIn) {
    // The row takes over the container and mLanguage points into it. A second call frees the
    // earlier container, so pointers to that one must not be kept.
    mLanguage_Owned = std::make_unique<cLanguageContainer>(std::move(containerIn));
    mLanguage = mLanguage_Owned.get();
}

// Built on the first call and then kept, so a later change of name does not alter it. "Miner's
// Rest: East" becomes "miners_rest__east": the apostrophe is dropped, while the colon and the
// space each give an underscore.
const std::string& cPOIData::getFileName_ForGuideMaker() {
    if (mFilenameForGuideMaker.empty()) {
        // The name becomes a file name: no character may reach another folder or be refused by a file system,
        // and a leading dot would hide the page.
        for (char ch : getName()) {
            if (ch == '\'') continue;
            switch (ch) {
            case ' ':
            case '/':
            case '\\':
            case ':':
            case '*':
            case '?':
            case '"':
            case '<':
            case '>':
            case '|':
                mFilenameForGuideMaker += '_';
                break;
            default:
                mFilenameForGuideMaker += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            }
        }
        if (!mFilenameForGuideMaker.empty() && mFilenameForGuideMaker.front() == '.') mFilenameForGuideMaker[0] = '_';
        // Places without a name would all share one page.
        if (mFilenameForGuideMaker.empty()) mFilenameForGuideMaker = "place_" + std::to_string(mIndexInDatabase);
    }
    return mFilenameForGuideMaker;
}

// The limit is a squared distance, which saves the square root: pass 25 to search within 5 units.
// A place 3 and 4 units away on the two axes gives 9 + 16 = 25 and is still accepted.
cPOIData* DBPOI::findNearest(const cMapPosition& posIn, float onlyIfWithinDistance_NOSQUAREROOT) {
    cPOIData* best = nullptr;
    float bestSq = onlyIfWithinDistance_NOSQUAREROOT;
    for (auto& p : mData) {
        // Rows without a set position or on another map are not candidates.
        if (!p || !p->mMapPosition_NonDiscovery_IsSet || p->mMapPosition_NonDiscovery.mMapIndex != posIn.mMapIndex)
            continue;
        const float dx = p->mMapPosition_NonDiscovery.mX - posIn.mX;
        const float dy = p->mMapPosition_NonDiscovery.mY - posIn.mY;
        const float sq = dx * dx + dy * dy;
        // Strictly nearer replaces, so ties keep the earlier row; the first one found may equal the limit.
        if (best ? sq < bestSq : sq <= bestSq) {
            best = p.get();
            bestSq = sq;
        }
    }
    return best;
}

// The match is exact, including case. Rows without a language container are skipped, and the first
// of several equal names wins.
cPOIData* DBPOI::getFromName(const std::string& nameIn) {
    for (auto& p : mData)
        if (p && p->mLanguage && p->mLanguage->mNameOriginal == nameIn) return p.get();
    return nullptr;
}

bool DBPOI::fastTravel_HasMoreThanOneLocaitonBeenDiscovered() {
    int n = 0;
    // The counter is raised only after the type and discovery tests pass, and the scan stops at
    // the second hit.
    for (auto& p : mData)
        if (p && p->mType == BASETYPE_FASTTRAVEL && p->mDiscovery_HasDiscovered && ++n > 1) return true;
    return false;
}

// Rows with discovery disabled are passed over; if several cover the map, the earliest row is
// returned.
cPOIData* DBPOI::getRegionFromMapIndex_ForGuideMaker(int mapIndexIn) {
    for (auto& p : mData)
        if (p && p->mDiscovery_Enabled && p->discovery_IsHere(mapIndexIn)) return p.get();
    return nullptr;
}

cPOIData* DBPOI::getRegionFrom_ForGuideMaker_WorldMapSpecific_MapPosition(const cMapPosition* mapPositionIn,
                                                                          bool includeWeatherRegions) {
    if (!mapPositionIn) return nullptr;
    const cMapData* map = DBMap::getSafe(mapPositionIn->mMapIndex);
    // Positions on an unknown map or on one that is not an overworld map belong to no region here.
    if (!map || map->mBaseType != DBMap::BASETYPE_OVERWORLD) return nullptr;
    for (auto& p : mData) {
        // Weather regions are skipped unless asked for, since one in an earlier row would
        // otherwise hide a later region at the same position.
        if (!p || (!includeWeatherRegions && p->mType == BASETYPE_WEATHERREGION)) continue;
        if (p->discovery_IsHere(*mapPositionIn)) return p.get();
    }
    return nullptr;
}
