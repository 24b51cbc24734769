/*
 * Gathers the guide's figures in memory so that the page makers only have to read them.
 * request_CollectAll first creates or clears the records, then loads the maps to count creatures,
 * then walks the treasure, entity, shop, recipe, fishing and item tables to note where each item
 * comes from. Records sit at the index of their table row, with null for an empty row, and the
 * stages find them through the two bounds-checked getters. Nearly all stages add to what is
 * already there, so running one again without the reset counts its sources twice. The ability coin
 * sums stand apart: they are worked out from the tables on each call and stored nowhere.
 */
#include "tools/guide/cGuideMaker.h"

#include <fmt/format.h>

#include "combat/DBAbility.h"
#include "combat/cAbilityData.h"
#include "content/DBSkillBH.h"
#include "core/cUtil.h"
#include "entities/DBEntity.h"
#include "entities/cEntityData.h"
#include "entities/cEntityPlaceholder.h"
#include "items/DBItem.h"
#include "items/cInventory.h"
#include "items/cItem.h"
#include "items/cItemData.h"
#include "items/crafting/DBRecipe.h"
#include "items/crafting/cRecipeData.h"
#include "items/trade/DBShop.h"
#include "items/trade/DBTreasure.h"
#include "items/trade/cReward.h"
#include "items/trade/cShopData.h"
#include "items/trade/cTreasureData.h"
#include "minigames/fishing/DBFishingArea.h"
#include "minigames/fishing/cFishingAreaData.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "rules/cGameChangerBH.h"
#include "story/DBPOI.h"
#include "story/DBSwitch.h"
#include "story/cSwitchData.h"
#include "world/DBMap.h"
#include "world/cItemDrop.h"
#include "world/cMapManager.h"

namespace {
// A row of a table whose vector may be longer than its filled rows; none for an empty slot.
template <class Vec> auto rowAt(const Vec& rows, int total, int i) -> decltype(rows[0].get()) {
    // Negative indexes are rejected before the cast, which would turn them into huge unsigned
    // values. The row total and the vector size are both checked because they may differ.
    if (i < 0 || i >= total || static_cast<size_t>(i) >= rows.size()) return nullptr;
    return rows[static_cast<size_t>(i)].get();
}
} // namespace

// ---- Records ----------------------------------------------------------------------------------------------

cGuideMaker_RegionEntry::cGuideMaker_RegionEntry(cPOIData* regionIn) : mRegion(regionIn) {
    // Empty body rows get an entry with a null pointer too, so that an entry's position equals the
    // body's table index. addCreature relies on this to find the counter without searching.
    mEntityDataArray.reserve(static_cast<size_t>(DBEntity::mTotal));
    for (int i = 0; i < DBEntity::mTotal; i++)
        mEntityDataArray.emplace_back(rowAt(DBEntity::mData, DBEntity::mTotal, i));
}

// Clears the counts but keeps the entries and their body pointers, so a record can be reused while
// the tables stay the same.
void cGuideMaker_RegionEntry::reset() {
    for (auto& e : mEntityDataArray)
        e.reset();
    // -1 means no creature has been counted yet; addCreature takes the first level it sees for
    // both bounds.
    mEntity_LevelLowest = -1;
    mEntity_LevelHighest = -1;
    mEntity_Total = 0;
    mEntity_LevelAverage = 0.0f;
}

// The body must not be null. Creatures of level 3, 7 and 4 leave lowest 3, highest 7, total 3 and
// a level sum of 14.
void cGuideMaker_RegionEntry::addCreature(cEntityData* e) {
    // The cast makes a negative index huge, so one comparison covers both ends. A body outside the
    // list gets no count of its own but still enters the place's totals.
    const size_t at = static_cast<size_t>(e->mIndexInContainer);
    if (at < mEntityDataArray.size()) mEntityDataArray[at].mTotalFound++;
    const int level = e->mLevel;
    if (mEntity_LevelLowest < 0 || level < mEntity_LevelLowest) mEntity_LevelLowest = level;
    if (mEntity_LevelHighest < 0 || level > mEntity_LevelHighest) mEntity_LevelHighest = level;
    // Despite the field's name this is a running sum; makePage_POI_EntityList divides it by the
    // total when it shows the average.
    mEntity_LevelAverage += static_cast<float>(level);
    mEntity_Total++;
}

// With the totals back at 0, the next source is stored in the first slot again. The item pointer
// stays.
void cGuideMaker_ItemEntry::reset() {
    mFoundInTreasureChests_Total = 0;
    mFoundInTreasureChests.fill(nullptr);
    mFoundFromEntityDrop_Total = 0;
    mFoundFromEntityDrop.fill(nullptr);
    mFoundFromShop_Total = 0;
    mFoundFromShop.fill(nullptr);
    mFoundFromRecipe = nullptr;
    mFoundFromFishingArea = nullptr;
    mFoundFromManualString.clear();
}

void cGuideMaker_ItemEntry::addFoundFrom_ManualString(const std::string& s) {
    if (mFoundFromManualString.empty())
        mFoundFromManualString = s;
    else
        mFoundFromManualString += ", " + s;
}

// ---- Creating and resetting ---------------------------------------------------------------------------------

bool cGuideMaker::records_MatchTables() {
    // The sizes are compared first, since the loops below index the records by table row.
    if (mPOIDataArray.size() != static_cast<size_t>(DBPOI::mTotal) ||
        mItemEntryArray.size() != static_cast<size_t>(DBItem::mTotal))
        return false;
    for (int i = 0; i < DBPOI::mTotal; i++) {
        cPOIData* p = rowAt(DBPOI::mData, DBPOI::mTotal, i);
        const auto& r = mPOIDataArray[static_cast<size_t>(i)];
        // The two negations compare emptiness: a row without a record, or a record without a row,
        // is a mismatch. The creature list's size is tested here because the inner loop indexes
        // it.
        if (!p != !r || (r && (r->mRegion != p || r->mEntityDataArray.size() != static_cast<size_t>(DBEntity::mTotal))))
            return false;
        // Each record also holds a pointer to every body row, so a rebuilt entity table makes it
        // stale even when the place row is unchanged. Empty rows must match as null.
        if (r)
            for (int b = 0; b < DBEntity::mTotal; b++)
                if (r->mEntityDataArray[static_cast<size_t>(b)].mEntityData !=
                    rowAt(DBEntity::mData, DBEntity::mTotal, b))
                    return false;
    }
    for (int i = 0; i < DBItem::mTotal; i++) {
        cItemData* d = rowAt(DBItem::mData, DBItem::mTotal, i);
        const auto& r = mItemEntryArray[static_cast<size_t>(i)];
        if (!d != !r || (r && r->mItemData != d)) return false;
    }
    return true;
}

// Clearing the arrays destroys the old records, so a record pointer obtained earlier must not be
// used after this.
void cGuideMaker::records_Create() {
    mPOIDataArray.clear();
    mItemEntryArray.clear();
    for (int i = 0; i < DBPOI::mTotal; i++) {
        cPOIData* p = rowAt(DBPOI::mData, DBPOI::mTotal, i);
        // A null is pushed for an empty row; skipping it would shift every later record away from
        // its place's index.
        mPOIDataArray.push_back(p ? std::make_unique<cGuideMaker_RegionEntry>(p) : nullptr);
    }
    for (int i = 0; i < DBItem::mTotal; i++) {
        cItemData* d = rowAt(DBItem::mData, DBItem::mTotal, i);
        mItemEntryArray.push_back(d ? std::make_unique<cGuideMaker_ItemEntry>(d) : nullptr);
    }
    // The game-wide creature counts live on the body rows, not in the records, so making new
    // records would not clear them.
    for (int i = 0; i < DBEntity::mTotal; i++)
        if (cEntityData* e = rowAt(DBEntity::mData, DBEntity::mTotal, i)) e->mExtension_GuideMaker.reset();
}

// Passing false while the records still match leaves their counts as they are. Freshly made
// records start at zero and need no reset.
void cGuideMaker::fullyInit_AndReset(bool resetNowIfAlreadyInit) {
    // The records are made once; only when the loading stages ran again (a new program state, tests) do they
    // follow the new rows instead of pointing at rows that are gone.
    if (!mHasFullyInit || !records_MatchTables()) {
        mHasFullyInit = true;
        records_Create();
    } else if (resetNowIfAlreadyInit) {
        for (auto& r : mPOIDataArray)
            if (r) r->reset();
        for (auto& r : mItemEntryArray)
            if (r) r->reset();
        for (int i = 0; i < DBEntity::mTotal; i++)
            if (cEntityData* e = rowAt(DBEntity::mData, DBEntity::mTotal, i)) e->mExtension_GuideMaker.reset();
    }
    // request_Sub_Entity_Load only adds to this total, so it has to be cleared on every path;
    // otherwise a second pass over 200 bodies would report 400. The item journal's total is
    // cleared by its own stage instead.
    cGuideMaker_EntityEntry::mTotalEntityInHuntingJournal = 0;
}

// Null can mean an index outside the array or an empty row, so callers have to test the result
// either way.
cGuideMaker_RegionEntry* cGuideMaker::getRegionEntrySafe(int poiIndexIn) {
    if (poiIndexIn < 0 || static_cast<size_t>(poiIndexIn) >= mPOIDataArray.size()) return nullptr;
    return mPOIDataArray[static_cast<size_t>(poiIndexIn)].get();
}

cGuideMaker_ItemEntry* cGuideMaker::getItemEntrySafe(int itemIndexIn) {
    if (itemIndexIn < 0 || static_cast<size_t>(itemIndexIn) >= mItemEntryArray.size()) return nullptr;
    return mItemEntryArray[static_cast<size_t>(itemIndexIn)].get();
}

// ---- Creatures of the maps ----------------------------------------------------------------------------------

cGuideMaker_RegionEntry* cGuideMaker::resolveRegionRentryFromMapIndex(int mapIndexIn) {
    cPOIData* p = DBPOI::getRegionFromMapIndex_ForGuideMaker(mapIndexIn);
    return p ? getRegionEntrySafe(p->mIndexInDatabase) : nullptr;
}

// The record may be null only for the world map, whose creatures are assigned to places by
// position. Any other map adds all its creatures to the one record given.
void cGuideMaker::request_Sub_Enemies_Load(int mapIndexIn, cGuideMaker_RegionEntry* r, bool isWorldMap) {
    // Such a map is not even loaded, so its creatures are missing from the game-wide counts as
    // well as from the places.
    if (!r && !isWorldMap) {
        cUtil::log(fmt::format("No associated region with map#{}! Skipping this map...", mapIndexIn));
        return;
    }
    if (r) cUtil::log("Writing map, resolved Region=" + (r->mRegion ? r->mRegion->getName() : std::string()));
    // The file's creature records become placeholders; nothing else of a visit happens.
    cMapManager::loadMap(mapIndexIn, false, -1000, -1000, false);
    // The placeholders describe the map just loaded, so they are counted before the next call
    // loads another one.
    for (int i = 0; i < cEntityPlaceholder::mStaticArrayTotal; i++) {
        const cEntityPlaceholder* p = cEntityPlaceholder::mStaticArray[static_cast<size_t>(i)];
        if (!p || !p->mEntityData) continue;
        cEntityData* body = p->mEntityData;
        // Counted before the place is looked up: a world-map creature standing in no known place
        // still raises the game-wide total.
        body->mExtension_GuideMaker.mTotalInGame++;
        if (isWorldMap) {
            cPOIData* where = DBPOI::getRegionFrom_ForGuideMaker_WorldMapSpecific_MapPosition(&p->mMapPosition, false);
            if (cGuideMaker_RegionEntry* placeRecord = where ? getRegionEntrySafe(where->mIndexInDatabase) : nullptr)
                placeRecord->addCreature(body);
        } else {
            r->addCreature(body);
        }
    }
}

// ---- Item sources -------------------------------------------------------------------------------------------

namespace {
// Passes null through for a missing item, so the stages below need just one test on the record.
cGuideMaker_ItemEntry* recordOf(const cItemData* d) {
    return d ? cGuideMaker::getItemEntrySafe(d->mIndexInDatabase) : nullptr;
}
} // namespace

// Reads the inventory a new game starts with. Each filled slot counts as one source, so an item in
// two slots of a chest is counted twice.
void cGuideMaker::request_Sub_Treasure_Load(cTreasureData* t) {
    if (!t || !t->mReward_Inventory_DefaultNewGame) return;
    const cInventory& inv = *t->mReward_Inventory_DefaultNewGame;
    for (int i = 0; i < inv.mTotalInArray && static_cast<size_t>(i) < inv.mItem.size(); i++) {
        const cItem* item = inv.mItem[static_cast<size_t>(i)].get();
        if (cGuideMaker_ItemEntry* g = item ? recordOf(item->mItemData) : nullptr) g->addFoundInTreasureChest(t);
    }
}

// Bodies outside the hunting journal are skipped altogether, so an item that only they drop gets
// no enemy as its source.
void cGuideMaker::request_Sub_Entity_Load() {
    for (int i = 0; i < DBEntity::mTotal; i++) {
        cEntityData* e = rowAt(DBEntity::mData, DBEntity::mTotal, i);
        if (!e || !e->mHuntingJournal_IncludedInHuntingJournal) continue;
        cGuideMaker_EntityEntry::mTotalEntityInHuntingJournal++;
        for (const cItemDrop& drop : e->mDropData)
            if (cGuideMaker_ItemEntry* g = recordOf(drop.mItemData)) g->addFoundFromEntityDrop(e);
    }
}

void cGuideMaker::request_Sub_Shop_Load() {
    for (int i = 0; i < DBShop::mTotal; i++) {
        cShopData* s = rowAt(DBShop::mData, DBShop::mTotal, i);
        if (!s) continue;
        for (int k = 0; k < s->mTotalItems && static_cast<size_t>(k) < s->mItemArray.size(); k++) {
            const cItem* item = s->mItemArray[static_cast<size_t>(k)].get();
            if (cGuideMaker_ItemEntry* g = item ? recordOf(item->mItemData) : nullptr) g->addFoundFromShop(s);
        }
    }
}

// Looks only at what a recipe makes; its ingredients are not sources.
void cGuideMaker::request_Sub_Recipe_Load() {
    for (int i = 0; i < DBRecipe::mTotal; i++) {
        cRecipeData* r = rowAt(DBRecipe::mData, DBRecipe::mTotal, i);
        if (cGuideMaker_ItemEntry* g = r ? recordOf(r->mResult) : nullptr) g->addFoundFromRecipe(r);
    }
}

void cGuideMaker::request_Sub_FishingArea_Load() {
    for (int i = 0; i < DBFishingArea::mTotal; i++) {
        cFishingAreaData* f = rowAt(DBFishingArea::mData, DBFishingArea::mTotal, i);
        if (!f) continue;
        for (const cItemData* fish : f->mFishItemDataArray)
            if (cGuideMaker_ItemEntry* g = recordOf(fish)) g->addFoundFromFishingArea(f);
    }
}

void cGuideMaker::request_Sub_ItemData_Load() {
    cGuideMaker_ItemEntry::mTotalItemsInJournal = 0;
    for (int i = 0; i < DBItem::mTotal; i++) {
        cItemData* d = rowAt(DBItem::mData, DBItem::mTotal, i);
        if (!d || !d->mIncludeInItemCollectingJournal) continue;
        cGuideMaker_ItemEntry::mTotalItemsInJournal++;
        // The skill row is tested first, so without it the mining note is left out for every item.
        // The note is the only source in this file stored as text.
        if (DBSkillBH::rCraft_Smelting && d->skill_Crafting_Contains(DBSkillBH::rCraft_Smelting))
            if (cGuideMaker_ItemEntry* g = recordOf(d)) g->addFoundFrom_ManualString("挖矿");
    }
}

// The reset must come first because the stages add to the records. The table stages after the maps
// fill separate fields and do not depend on one another's results.
void cGuideMaker::request_CollectAll() {
    fullyInit_AndReset(true);
    // Map 0 is handled as the world map; it is loaded even when no place belongs to it.
    for (int m = 0; m < DBMap::mTotal; m++)
        request_Sub_Enemies_Load(m, resolveRegionRentryFromMapIndex(m), m == 0);
    for (int i = 0; i < DBTreasure::mTotal; i++)
        request_Sub_Treasure_Load(rowAt(DBTreasure::mData, DBTreasure::mTotal, i));
    request_Sub_Entity_Load();
    request_Sub_Shop_Load();
    request_Sub_Recipe_Load();
    request_Sub_FishingArea_Load();
    request_Sub_ItemData_Load();
}

// ---- Ability coins ------------------------------------------------------------------------------------------

void cGuideMaker::util_CalcAbilityCoins(int& coins_FromMap, int& coins_FromHuntingJournal,
                                        int& coins_Needed_ToUnlockAllAbilities) {
    // The caller's values are overwritten, not added to.
    coins_FromMap = 0;
    coins_FromHuntingJournal = 0;
    coins_Needed_ToUnlockAllAbilities = 0;
    // Only positive amounts are added, so a negative value in a switch cannot lower the sum.
    for (int i = 0; i < DBSwitch::mTotal; i++)
        if (const cSwitchData* s = rowAt(DBSwitch::mData, DBSwitch::mTotal, i))
            if (s->mAbilityCoinsToGive > 0) coins_FromMap += s->mAbilityCoinsToGive;
    for (int i = 0; i < DBEntity::mTotal; i++) {
        const cEntityData* e = rowAt(DBEntity::mData, DBEntity::mTotal, i);
        if (!e || !e->mHuntingJournal_IncludedInHuntingJournal) continue;
        // The reward is built anew for each journal body and only its first action is examined.
        // Coins given by a later action would not be counted.
        const cReward reward = cGameChangerBH::reward_GenerateHuntingJournalRewardBasedOnEntityData(e);
        if (reward.mRewardActionArray.empty() || !reward.mRewardActionArray[0]) continue;
        const cAction& first = *reward.mRewardActionArray[0];
        if (first.mActionIndex == cActionManager::GAME_ABILITY_GIVECOIN) coins_FromHuntingJournal += first.mCustomInt1;
    }
    // This table's elements are used as pointers directly, so the bounds test is written out here
    // instead of going through rowAt, which calls get() on them.
    for (int i = 0; i < DBAbility::mTotal && static_cast<size_t>(i) < DBAbility::mData.size(); i++)
        if (const cAbilityData* a = DBAbility::mData[static_cast<size_t>(i)])
            coins_Needed_ToUnlockAllAbilities += a->getAbilityCoinsRequired();
}
