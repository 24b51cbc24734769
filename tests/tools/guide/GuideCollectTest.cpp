// The collection pass: maps read through the real map manager, creatures filed by the real place table, item
// sources from real chest, shop, recipe and fishing rows.
#include "GuideFixture.h"

#include "story/cSwitchData.h"

namespace {
// A region record keeps one counter slot per entity row, so the row's container index picks the
// slot. The index must therefore match the row's current position in the table.
int found(const cGuideMaker_RegionEntry* r, const cEntityData* e) {
    return r->mEntityDataArray[static_cast<size_t>(e->mIndexInContainer)].mTotalFound;
}
} // namespace

TEST_F(GuideTest, WorldMapCreaturesAreFiledByTheFirstPlaceAroundThem) {
    map(DBMap::BASETYPE_OVERWORLD);
    cEntityData* rat = body("Rat", 3, true);
    cPOIData* weather = place("Storm", DBPOI::BASETYPE_WEATHERREGION);
    weather->discovery_AddXYWHArea(0, 30, 30, 9, 9, false);
    cPOIData* town = place("Ashwick", DBPOI::BASETYPE_SETTLEMENT);
    town->discovery_AddXYWHArea(0, 0, 0, 20, 20, false);
    // Created after the town and overlapping it: the rat at (6, 6) lies in both the 20 by 20 town
    // and this area, which starts at (5, 5). The earlier place takes it, so swapping the two
    // creations would change the expected counts.
    cPOIData* overlap = place("Field", DBPOI::BASETYPE_MYLOCATION);
    overlap->discovery_AddXYWHArea(0, 5, 5, 10, 10, false);
    // Inside both places; inside the weather region only; outside everything.
    mapFile(0, 40, {{rat, 6, 6}, {rat, 32, 32}, {rat, 38, 2}});

    cGuideMaker::request_CollectAll();

    // The game-wide total counts all three rats, including the two that no region record receives.
    EXPECT_EQ(rat->mExtension_GuideMaker.mTotalInGame, 3);
    const auto* townRecord = cGuideMaker::getRegionEntrySafe(town->mIndexInDatabase);
    EXPECT_EQ(townRecord->mEntity_Total, 1);
    EXPECT_EQ(found(townRecord, rat), 1);
    EXPECT_EQ(cGuideMaker::getRegionEntrySafe(overlap->mIndexInDatabase)->mEntity_Total, 0);
    EXPECT_EQ(cGuideMaker::getRegionEntrySafe(weather->mIndexInDatabase)->mEntity_Total, 0);
}

TEST_F(GuideTest, OtherMapsCountForTheirClaimingPlaceOrAreSkipped) {
    map(DBMap::BASETYPE_OVERWORLD);
    // The overworld above took index 0, so these dungeons become maps 1 to 4, the numbers the
    // places claim below.
    for (int i = 1; i <= 4; i++)
        map(DBMap::BASETYPE_DUNGEON);
    cEntityData* wolf = body("Wolf", 4, true);
    cEntityData* boar = body("Boar", 8, true);
    cPOIData* mine = place("Old Mine", DBPOI::BASETYPE_DUNGEON);
    mine->discovery_AddExtraMapIndexes({1, 2});
    cPOIData* closed = place("Closed Cave", DBPOI::BASETYPE_DUNGEON);
    closed->discovery_AddExtraMapIndexes({3});
    // The place keeps its claim on map 3 but is switched off, which leaves that map without a
    // region.
    closed->mDiscovery_Enabled = false;
    cPOIData* empty = place("Empty Hall", DBPOI::BASETYPE_DUNGEON);
    empty->discovery_AddExtraMapIndexes({4});
    mapFile(0, 20, {});
    mapFile(1, 20, {{wolf, 2, 2}, {wolf, 3, 3}});
    mapFile(2, 20, {{boar, 4, 4}});
    mapFile(3, 20, {{boar, 5, 5}});
    // Map 4 has no file.

    testsupport::LogCapture log;
    cGuideMaker::request_CollectAll();

    const auto* mineRecord = cGuideMaker::getRegionEntrySafe(mine->mIndexInDatabase);
    EXPECT_EQ(mineRecord->mEntity_Total, 3);
    EXPECT_EQ(found(mineRecord, wolf), 2);
    EXPECT_EQ(found(mineRecord, boar), 1);
    EXPECT_EQ(mineRecord->mEntity_LevelLowest, 4);
    EXPECT_EQ(mineRecord->mEntity_LevelHighest, 8);
    // This field holds the levels added up, not divided by the count: two wolves of level 4 and
    // one boar of level 8 give 4 + 4 + 8 = 16.
    EXPECT_FLOAT_EQ(mineRecord->mEntity_LevelAverage, 16.0f);
    // The map only a closed place claims is never loaded, so its boar counts nowhere.
    EXPECT_EQ(boar->mExtension_GuideMaker.mTotalInGame, 1);
    EXPECT_TRUE(log.contains("No associated region with map#3! Skipping this map..."));
    // Maps 0, 1 and 2 are loaded. Map 3 is skipped before loading, and map 4 is tried but cannot
    // be opened.
    EXPECT_EQ(log.countHolding("MAP LOADED!"), 3u);
    EXPECT_TRUE(log.contains("Writing map, resolved Region=Old Mine"));
    EXPECT_TRUE(log.contains("COULD NOT OPEN MAP INDEX=4"));
    const auto* emptyRecord = cGuideMaker::getRegionEntrySafe(empty->mIndexInDatabase);
    // A place whose map yields no creatures reports -1 for both level bounds, so -1 has to be read
    // as "none" and not as a level.
    EXPECT_EQ(emptyRecord->mEntity_LevelLowest, -1);
    EXPECT_EQ(emptyRecord->mEntity_LevelHighest, -1);
    EXPECT_EQ(emptyRecord->mEntity_Total, 0);
    EXPECT_EQ(cGuideMaker::getRegionEntrySafe(closed->mIndexInDatabase)->mEntity_Total, 0);
}

TEST_F(GuideTest, ItemSourcesKeepEightOfEachListAndTheLatestRecipeAndArea) {
    cItemData* bread = item("Bread");
    cItemData* pike = item("Pike");
    cItemData* ore = item("Ore");
    cItemData* hidden = item("Hidden", false);
    smelted(ore);
    smelted(hidden);
    std::vector<cShopData*> shops;
    // Nine shops against eight kept entries: the total still reaches 9, while the list holds the
    // first eight in creation order. The total can therefore exceed the number of stored entries
    // and must not be used alone as a loop bound.
    for (int i = 0; i < 9; i++)
        shops.push_back(shop({bread}));
    recipe(bread);
    cRecipeData* laterRecipe = recipe(bread);
    fishingArea({pike});
    cFishingAreaData* laterArea = fishingArea({pike, bread});
    // One kind in two slots of one chest is two finds.
    cTreasureData* twice = chest({pike, pike});

    for (int pass = 0; pass < 2; pass++) {
        cGuideMaker::request_CollectAll();
        const auto* b = cGuideMaker::getItemEntrySafe(bread->mIndexInDatabase);
        EXPECT_EQ(b->mFoundFromShop_Total, 9);
        for (int i = 0; i < 8; i++)
            EXPECT_EQ(b->mFoundFromShop[static_cast<size_t>(i)], shops[static_cast<size_t>(i)]);
        EXPECT_EQ(b->mFoundFromRecipe, laterRecipe);
        EXPECT_EQ(b->mFoundFromFishingArea, laterArea);
        // Pike is in both fishing areas and the later one replaces the earlier. Its chest total is
        // 2 from a single chest, with the same chest stored again at index 1.
        const auto* p = cGuideMaker::getItemEntrySafe(pike->mIndexInDatabase);
        EXPECT_EQ(p->mFoundFromFishingArea, laterArea);
        EXPECT_EQ(p->mFoundInTreasureChests_Total, 2);
        EXPECT_EQ(p->mFoundInTreasureChests[1], twice);
        // A second pass starts from nothing: the word once, the counts as before.
        EXPECT_EQ(cGuideMaker::getItemEntrySafe(ore->mIndexInDatabase)->mFoundFromManualString, "挖矿");
        EXPECT_EQ(cGuideMaker::getItemEntrySafe(hidden->mIndexInDatabase)->mFoundFromManualString, "");
        // Bread, pike and ore count; the hidden item does not. A total carried over from the first
        // pass would show 6 in the second.
        EXPECT_EQ(cGuideMaker_ItemEntry::mTotalItemsInJournal, 3);
    }
}

TEST_F(GuideTest, OnlyHuntingJournalBodiesGiveDropsAndAbilityCoins) {
    cItemData* tail = item("Tail");
    cEntityData* rows[4] = {body("A", 1, true), body("B", 2, false), body("C", 3, true), body("D", 5, false)};
    for (cEntityData* e : rows)
        drops(e, tail);
    // Row 3 is the journal's coin row; outside the journal it gives no coins.
    cEntityData* coinRow = body("E", 2, true);
    ASSERT_EQ(coinRow->mIndexInContainer % 20, 4);
    // The fifth body moves to position 3 and D to position 4. Both stored indexes are then
    // rewritten, because records are looked up by them and would otherwise refer to the wrong row.
    std::swap(DBEntity::mData[3], DBEntity::mData[4]);
    DBEntity::mData[3]->mIndexInContainer = 3;
    DBEntity::mData[4]->mIndexInContainer = 4;
    // Zero and negative amounts add nothing, so the map total is 3 + 4 = 7; adding the -2 as well
    // would give 5.
    for (int coins : {3, 0, -2, 4}) {
        auto s = std::make_unique<cSwitchData>();
        s->mAbilityCoinsToGive = coins;
        DBSwitch::mData.push_back(std::move(s));
        DBSwitch::mTotal++;
    }

    cGuideMaker::request_CollectAll();

    // A, C and the coin row are in the journal. All of A to D drop the tail, but just A and C are
    // journal bodies, so the item lists two sources.
    EXPECT_EQ(cGuideMaker_EntityEntry::mTotalEntityInHuntingJournal, 3);
    const auto* t = cGuideMaker::getItemEntrySafe(tail->mIndexInDatabase);
    ASSERT_EQ(t->mFoundFromEntityDrop_Total, 2);
    EXPECT_EQ(t->mFoundFromEntityDrop[0], rows[0]);
    EXPECT_EQ(t->mFoundFromEntityDrop[1], rows[2]);
    // Starting at -1 makes an output that was never written show up as a failure.
    int fromMap = -1, fromJournal = -1, needed = -1;
    cGuideMaker::util_CalcAbilityCoins(fromMap, fromJournal, needed);
    EXPECT_EQ(fromMap, 7);
    EXPECT_EQ(fromJournal, 2);
    EXPECT_EQ(needed, 0);
    // The same body outside the journal: no coins from it.
    DBEntity::mData[3]->mHuntingJournal_IncludedInHuntingJournal = false;
    cGuideMaker::util_CalcAbilityCoins(fromMap, fromJournal, needed);
    EXPECT_EQ(fromJournal, 0);
}

TEST_F(GuideTest, RecordsFollowTablesThatWereBuiltAgain) {
    map(DBMap::BASETYPE_OVERWORLD);
    cEntityData* rat = body("Rat", 1, true);
    cPOIData* town = place("Ashwick", DBPOI::BASETYPE_SETTLEMENT);
    town->discovery_AddXYWHArea(0, 0, 0, 10, 10, false);
    mapFile(0, 20, {{rat, 1, 1}});
    cGuideMaker::request_CollectAll();
    // Confirms that the first run really stored a pointer to the old row; without that the later
    // comparison would prove little.
    ASSERT_EQ(cGuideMaker::getRegionEntrySafe(0)->mRegion, town);

    // A new run of the loading stages makes new rows; the records must not point at the old ones.
    DBPOI::resetAllForTest();
    // From here on rat and town refer to removed rows and must not be used. The map table is kept,
    // so map 0 is still the overworld and only needs its file written again.
    DBEntity::resetAllForTest();
    cEntityData* wolf = body("Wolf", 2, true);
    cPOIData* again = place("Ashwick", DBPOI::BASETYPE_SETTLEMENT);
    again->discovery_AddXYWHArea(0, 0, 0, 10, 10, false);
    mapFile(0, 20, {{wolf, 1, 1}});
    cGuideMaker::request_CollectAll();
    EXPECT_EQ(cGuideMaker::getRegionEntrySafe(0)->mRegion, again);
    // Wolf takes the table position rat had, so a counter left over from the first run would make
    // this 2 instead of 1.
    EXPECT_EQ(found(cGuideMaker::getRegionEntrySafe(0), wolf), 1);
}
