/*
 * Keeps one place table alive across scenes, fills it, and supplies the builders for each kind of
 * place. Loading sizes the table, sets the cursor pictures, adds the rows and then prepares the
 * lists that depend on them. The builders create a row through cr and add its name, point, area or
 * reward; callers chain further settings on the returned row.
 */
#include "content/DBPOIBH.h"

#include "core/cTextCol.h"
#include "items/DBItem.h"
#include "items/trade/cReward.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "rules/cAction.h"
#include "text/cLanguage.h"

// A later copy leaves mInstance alone, which is how onCreate recognises it and removes it.
DBPOIBH::DBPOIBH() {
    if (!mInstance) mInstance = this;
}

void DBPOIBH::onCreate() {
    if (mInstance != this) {
        // Only this copy goes: whatever else its scene object carries stays.
        pf::Object::destroyComponent(this);
        return;
    }
    if (object()) object()->root()->setKeepAcrossScenes(true);
}

void DBPOIBH::loadDatabase() {
    setArraySize(ROW_COUNT + 1);
    loadPresentation();
    loadPlaces();
    // Must follow loadPlaces: many areas are added by calls chained after a row's builder has
    // returned.
    otherList_CanBeDiscoveredByBoundaryList_AfterInit();
    otherList_SortByY_AfterInit();
    pf::logInfo("Database POI BH loaded! Total={}", mTotal);
}

namespace {
// Builds the plain and the coloured name from one string, so the two cannot drift apart.
cLanguageContainer named(const std::string& nameIn, std::string (*colourIn)(const std::string&)) {
    cLanguageContainer c = cLanguage::lang(nameIn, "", "");
    c.mNameWithColor = colourIn(nameIn);
    return c;
}

// Adding 0.5 puts the point in the middle of its tile: 389 becomes 389.5. The flag has to be set
// along with the position.
void setPoint(cPOIData* p, int mapIndexIn, int xIn, int yIn) {
    p->mMapPosition_NonDiscovery.set(static_cast<float>(xIn) + 0.5f, static_cast<float>(yIn) + 0.5f, mapIndexIn);
    p->mMapPosition_NonDiscovery_IsSet = true;
}
} // namespace

// The discovery area is 10 by 10 and starts five tiles before the target: (389, 545) gives an area
// from (384, 540).
cPOIData* DBPOIBH::crFastTravel(int indexLabelIn_NOTUSED, const std::string& nameIn, int mapIndexIn, int finalTargetXIn,
                                int finalTargetYIn) {
    cPOIData* p = cr(indexLabelIn_NOTUSED, BASETYPE_FASTTRAVEL, false, nullptr);
    p->setLanguage(named(nameIn, cTextCol::green));
    setPoint(p, mapIndexIn, finalTargetXIn, finalTargetYIn);
    // Not centred, so the full map draws the place at its point.
    p->discovery_AddXYWHArea(mapIndexIn, finalTargetXIn - 5, finalTargetYIn - 5, 10, 10, false);
    return p;
}

// Takes ownership of the reward, which may be null. refIn is set before the return, so the named
// field already points to the row while the caller chains settings.
cPOIData* DBPOIBH::crSettlement(int indexLabelIn_NOTUSED, cPOIData*& refIn, const std::string& nameIn,
                                bool hasProsperityData, std::unique_ptr<cReward> rewardOnComplete,
                                bool hasBeenDiscoveredByDefault) {
    cPOIData* p =
        cr(indexLabelIn_NOTUSED, BASETYPE_SETTLEMENT, hasBeenDiscoveredByDefault,
           hasProsperityData ? std::make_unique<cProsperityData>() : nullptr, nullptr, std::move(rewardOnComplete));
    p->setLanguage(named(nameIn, cTextCol::gold));
    refIn = p;
    return p;
}

// Level sets the reward: level 7 gives 7000 experience, and 700 of an item if it is the currency,
// otherwise one.
cPOIData* DBPOIBH::crDungeon(int indexLabelIn_NOTUSED, int levelIn, cPOIData*& refIn, const std::string& nameIn,
                             const cItemData* reward1, const cItemData* reward2, bool canBeCompleteted) {
    // Experience first, then the items in order; a missing first item lets the second take its place.
    std::vector<cAction::Ptr> actions{cAction::crPlayerExp(static_cast<float>(levelIn * 1000), true, false, nullptr)};
    for (const cItemData* item : {reward1, reward2})
        if (item)
            actions.push_back(
                cAction::crItemGive(item, item == DBItem::mCurrencyItemData ? levelIn * 100 : 1, nullptr));
    // actions holds one to three entries, since experience is always there and each non-null item
    // adds one.
    std::unique_ptr<cReward> reward = actions.size() == 3
                                          ? std::make_unique<cReward>(actions[0], actions[1], actions[2])
                                      : actions.size() == 2 ? std::make_unique<cReward>(actions[0], actions[1])
                                                            : std::make_unique<cReward>(actions[0]);
    cPOIData* p = cr(indexLabelIn_NOTUSED, canBeCompleteted ? BASETYPE_DUNGEON_COMPLETEABLE : BASETYPE_DUNGEON, false,
                     std::make_unique<cProsperityData>(), nullptr, std::move(reward));
    p->setLanguage(named(nameIn, cTextCol::goldOrange));
    p->mDungeonLevel = levelIn;
    refIn = p;
    return p;
}

// Builds on the overload above, always as a completeable dungeon, then adds its map and its cursor
// on map 0. A cursor of (0, 0) is stored like the others, as (0.5, 0.5).
cPOIData* DBPOIBH::crDungeon(int indexLabelIn_NOTUSED, int levelIn, cPOIData*& refIn, const std::string& nameIn,
                             int mapIndex, int mapPositionX, int mapPositionY, const cItemData* reward1,
                             const cItemData* reward2) {
    cPOIData* p = crDungeon(indexLabelIn_NOTUSED, levelIn, refIn, nameIn, reward1, reward2, true);
    p->discovery_AddExtraMapIndexes({mapIndex});
    p->mMapPosition_WorldMapCursorPosition_CanBeNull = std::make_unique<cMapPosition>(
        static_cast<float>(mapPositionX) + 0.5f, static_cast<float>(mapPositionY) + 0.5f, 0);
    return p;
}

// Sets a point but no discovery area. The name may be empty.
cPOIData* DBPOIBH::crPortalDest(int indexLabelIn_NOTUSED, int mapIndexIn, int xIn, int yIn, const std::string& nameIn) {
    cPOIData* p = cr(indexLabelIn_NOTUSED, BASETYPE_PORTAL, false, nullptr);
    p->setLanguage(named(nameIn, cTextCol::blue));
    setPoint(p, mapIndexIn, xIn, yIn);
    return p;
}

// Points to the shared default text instead of filling a name of its own, so changing that text
// changes it for every spawn point.
cPOIData* DBPOIBH::crSpawnPoint(int indexLabelIn_NOTUSED, int mapIndexIn, int finalTargetXIn, int finalTargetYIn) {
    cPOIData* p = cr(indexLabelIn_NOTUSED, BASETYPE_BLOODSPAWN, false, nullptr);
    p->mLanguage = &cLanguage::poi_LanguageDefault_SpawnPoint;
    setPoint(p, mapIndexIn, finalTargetXIn, finalTargetYIn);
    p->discovery_AddXYWHArea(mapIndexIn, finalTargetXIn - 5, finalTargetYIn - 5, 10, 10, false);
    p->mDiscovery_ShowMessageOnDiscovery = false;
    p->mIsSpawnPoint = true;
    return p;
}

// Has neither name nor point: the region exists through its areas and the behaviours chained on
// it.
cPOIData* DBPOIBH::crWeatherRegion(int indexLabelIn_NOTUSED, int mapIndexIn, int xIn, int yIn, int wIn, int hIn) {
    cPOIData* p = cr(indexLabelIn_NOTUSED, BASETYPE_WEATHERREGION, false, nullptr);
    p->discovery_AddXYWHArea(mapIndexIn, xIn, yIn, wIn, hIn, true);
    p->mDiscovery_ShowMessageOnDiscovery = false;
    return p;
}
