// The fishing area table against its rows, the area of a bite and the fish an area lets bite.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/DBElementBH.h"
#include "content/DBFishingAreaBH.h"
#include "content/DBItemBH.h"
#include "content/DBPOIBH.h"
#include "items/DBItem.h"
#include "items/ItemsFixture.h"
#include "items/cItemData.h"
#include "minigames/fishing/DBFishingArea.h"
#include "platform/Random.h"
#include "story/DBPOI.h"
#include "support/LogCapture.h"

namespace {

// The whole game table with its fish and places, as the loading stages make it.
struct FishingAreaCensus : ::testing::Test {
    // Collects the log lines written during the test, so the table's own loading message can be
    // checked.
    testsupport::LogCapture log;
    std::unique_ptr<itemsfixture::ItemWorld> world;
    DBElementBH elements;
    std::unique_ptr<DBItemBH> items;
    std::unique_ptr<DBPOIBH> places;
    std::unique_ptr<DBFishingAreaBH> areas;
    void SetUp() override {
        // The tables are static and shared by the whole test program, so each one is emptied
        // before it is filled again; rows left by an earlier test would otherwise add to the
        // totals.
        DBItem::resetAllForTest();
        DBItemBH::resetAllForTest();
        DBPOI::resetAllForTest();
        DBPOIBH::resetNamedRowsForTest();
        DBFishingArea::resetAllForTest();
        world = std::make_unique<itemsfixture::ItemWorld>();
        elements.loadDatabase();
        items = std::make_unique<DBItemBH>();
        items->loadDatabase();
        places = std::make_unique<DBPOIBH>();
        places->loadDatabase();
        // The areas load last because their rows point at fish and places, which have to exist by
        // then.
        areas = std::make_unique<DBFishingAreaBH>();
        areas->loadDatabase();
    }
    void TearDown() override {
        // Taken down in the reverse order of SetUp, so the areas go before the places and items
        // they point to, and the static tables are emptied last.
        areas.reset();
        places.reset();
        items.reset();
        world.reset();
        DBFishingArea::resetAllForTest();
        DBPOI::resetAllForTest();
        DBPOIBH::resetNamedRowsForTest();
        DBItem::resetAllForTest();
        DBItemBH::resetAllForTest();
    }
};

} // namespace

// Compares the loaded table field by field with a hand-written copy, then probes the index limits
// of the lookup.
TEST_F(FishingAreaCensus, TwentyAreasWithTruncatedCentresHalfRangesPlacesAndFish) {
    using I = DBItemBH;
    using P = DBPOIBH;
    struct Row {
        int map;
        float x, y, halfX, halfY;
        cPOIData* place;
        std::vector<cItemData*> fish;
    };
    // A row's position here is its expected index, so the order matters as much as the values.
    // Each range is half of the rectangle's side: row 3, centred on (551, 488) with halves 48.5
    // and 53.5, reaches from 502.5 to 599.5 in x and from 434.5 to 541.5 in y.
    const std::vector<Row> rows = {
        {0, 0, 0, 0.5f, 0.5f, nullptr, {I::rFish_Dirty}},
        {0, 320, 550, 61, 29, P::rSettlement_Firlun, {I::rFish_Plump, I::rFish_Dirty}},
        {0, 383, 460, 91, 58.5f, P::rDungeon_GiirhunsDen, {I::rFish_Striped, I::rFish_Plump, I::rFish_Dirty}},
        {0, 551, 488, 48.5f, 53.5f, P::rSettlement_Elmson, {I::rFish_Great, I::rFish_Plump, I::rFish_Dirty}},
        {0, 806, 445, 114, 97, P::rDungeon_Sinrock, {I::rFish_Pike, I::rFish_Plump, I::rFish_Dirty}},
        {0, 648, 536, 40, 29.5f, P::rDungeon_CalsParadise, {I::rFrogKing, I::rFrogGross, I::rFish_Plump}},
        {0, 761, 613, 80.5f, 79, P::rSettlement_Rhunden, {I::rFish_SalmonRed, I::rFish_Plump, I::rFish_Dirty}},
        {0,
         516,
         712,
         72,
         113.5f,
         P::rDungeon_BlacksteelFortress,
         {I::rFish_FlatFish, I::rFish_BoopsBoops, I::rFish_Plump}},
        {0, 380, 819, 94.5f, 60.5f, P::rDungeon_FeinhallRuin, {I::rFish_Flounder, I::rFish_Plump, I::rFish_Dirty}},
        {0,
         153,
         782,
         132,
         89,
         P::rSettlement_Raderer,
         {I::rFish_BigJaw, I::rFish_Great, I::rFish_Plump, I::rFish_Dirty}},
        {0, 189, 581, 65, 66.5f, P::rSettlement_LorwyckCastle, {I::rFish_Golden, I::rFish_Plump, I::rFish_Dirty}},
        {0,
         62,
         522,
         58.5f,
         60.5f,
         P::rDungeon_LucentSpring,
         {I::rFish_BlackEel, I::rFish_BennyFish, I::rFrogGross, I::rFish_Plump, I::rFish_Dirty}},
        {0,
         175,
         420,
         94.5f,
         60.5f,
         P::rDungeon_VlaksForrest,
         {I::rFish_Grouper, I::rFish_Great, I::rFish_Plump, I::rFish_Dirty}},
        {0,
         430,
         349,
         65,
         47.5f,
         P::rDungeon_KrinsorDam,
         {I::rShellfish_Lobster, I::rShellfish_Crab, I::rShellfish_Prawn, I::rFish_Plump}},
        {0, 640, 331, 47, 26.5f, P::rDungeon_FoldOfRines, {I::rFish_Fairy, I::rFish_Plump, I::rFish_Dirty}},
        {0,
         577,
         218,
         79,
         83.5f,
         P::rDungeon_Minhern,
         {I::rFish_MegaBass, I::rFish_Pike, I::rFish_Plump, I::rFish_Dirty}},
        {0, 365, 93, 123.5f, 62.5f, P::rSettlement_Coulstell, {I::rFish_SalmonBlue, I::rFish_Great, I::rFish_Plump}},
        {0, 257, 269, 71.5f, 72, P::rDungeon_TinkersCave, {I::rFish_Rainbow, I::rFish_Great, I::rFish_Dirty}},
        {0,
         95,
         240,
         90,
         108,
         P::rDungeon_ShadowOfRudira,
         {I::rFish_Legendary, I::rFish_Rainbow, I::rFish_Striped, I::rFish_Plump, I::rFish_Dirty}},
        {36,
         484,
         174,
         93.5f,
         98.5f,
         P::rDungeon_OlsynCove,
         {I::rFish_KingCarp, I::rFish_Golden, I::rFish_Great, I::rFish_Dirty}},
    };
    ASSERT_EQ(DBFishingArea::mTotal, 20);
    EXPECT_TRUE(log.contains("Database Fishing Area BH loaded! Total=20"));
    // Row 0 doubles as the default area, the one a position outside all the others gets.
    EXPECT_EQ(DBFishingArea::mDefault_Data, DBFishingArea::get(0));
    for (size_t i = 0; i < rows.size(); i++) {
        const Row& want = rows[i];
        const cFishingAreaData* a = DBFishingArea::getSafe(static_cast<int>(i));
        // Stops the test here, since the lines below read through the pointer.
        ASSERT_NE(a, nullptr) << i;
        EXPECT_EQ(a->mIndexInArray, static_cast<int>(i));
        EXPECT_EQ(a->mMapPosition.mMapIndex, want.map) << i;
        // Exact comparison is fine for these floats: whole numbers and halves of this size have no
        // rounding error.
        EXPECT_EQ(a->mMapPosition.mX, want.x) << i;
        EXPECT_EQ(a->mMapPosition.mY, want.y) << i;
        EXPECT_EQ(a->mTileRangeHalfX, want.halfX) << i;
        EXPECT_EQ(a->mTileRangeHalfY, want.halfY) << i;
        EXPECT_EQ(a->mNearbyPOIData, want.place) << i;
        // The comparison above would also pass if both the row and the named place were null. This
        // catches a place that was never loaded; only the default area has none.
        if (i > 0) {
            EXPECT_NE(a->mNearbyPOIData, nullptr) << i;
        }
        EXPECT_EQ(a->mFishItemDataArray, want.fish) << i;
        // For the same reason each fish is checked for being there at all, and for carrying the
        // fishing data that marks it as something to catch.
        for (cItemData* f : a->mFishItemDataArray)
            EXPECT_TRUE(f && f->mFishingData) << i;
        EXPECT_FALSE(a->mHasCaughtFishHere);
    }
    // One below the first index, one past the last, and one far beyond: all give null instead of a
    // row.
    EXPECT_EQ(DBFishingArea::getSafe(-1), nullptr);
    EXPECT_EQ(DBFishingArea::getSafe(20), nullptr);
    EXPECT_EQ(DBFishingArea::getSafe(40), nullptr);
}

// Checks the lookup by position: player and lure must lie in the same rectangle on the same map,
// its border counts as inside, the highest matching index wins, and area 0 is the answer when
// nothing matches.
TEST_F(FishingAreaCensus, ABiteNeedsBothPositionsInOneRectangleAndLaterAreasWin) {
    struct Case {
        const char* what;
        // A position is written as x, y and map index.
        cMapPosition player, lure;
        int want;
    };
    // Area 3 ends at 551 + 48.5 = 599.5, so 599.5 is in and 599.6 is out. Area 11 spans x 3.5 to
    // 120.5 and area 12 spans 80.5 to 269.5, so x = 100 lies in both and x = 60 only in area 11.
    // On map 0 the lure at (500, 200) is inside area 15, which starts at x = 498, but the player
    // at 484 is not, so the default area answers.
    const std::vector<Case> cases = {
        {"both in area 3", {551, 488, 0}, {560, 470, 0}, 3},
        {"player in area 3, lure outside it", {551, 488, 0}, {601, 488, 0}, 0},
        {"lure in area 3, player outside it", {601, 488, 0}, {551, 488, 0}, 0},
        {"both on area 3's far corner", {599.5f, 541.5f, 0}, {502.5f, 434.5f, 0}, 3},
        {"just past area 3's border", {599.6f, 541.5f, 0}, {551, 488, 0}, 0},
        {"area 19 on its own map", {484, 174, 36}, {500, 200, 36}, 19},
        {"area 19's tiles on the world map", {484, 174, 0}, {500, 200, 0}, 0},
        {"area 3's tiles on another map", {551, 488, 5}, {551, 488, 5}, 0},
        {"where areas 11 and 12 overlap", {100, 470, 0}, {110, 475, 0}, 12},
        {"only area 11", {60, 520, 0}, {62, 530, 0}, 11},
        {"the default area's own corner", {0.5f, 0.5f, 0}, {0.2f, 0.3f, 0}, 0},
        {"the pond by the north gate", {320, 550, 0}, {322, 548, 0}, 1},
    };
    for (const Case& c : cases) {
        const cFishingAreaData* a = DBFishingArea::getFromPosition(c.player, c.lure);
        // Even a position outside all rectangles yields an area, so null is a failure here.
        ASSERT_NE(a, nullptr) << c.what;
        EXPECT_EQ(a->mIndexInArray, c.want) << c.what;
    }
}

TEST_F(FishingAreaCensus, ANewGameClearsEveryCaughtFlag) {
    // One flag in the middle and one in the last row, so a reset that stopped early would be
    // noticed.
    DBFishingArea::get(4)->mHasCaughtFishHere = true;
    DBFishingArea::get(19)->mHasCaughtFishHere = true;
    for (int i = 0; i < DBFishingArea::mTotal; i++)
        DBFishingArea::get(i)->resetForNewGame();
    for (int i = 0; i < DBFishingArea::mTotal; i++)
        EXPECT_FALSE(DBFishingArea::get(i)->mHasCaughtFishHere) << i;
}

namespace {

// Fish kinds of a hand-made area, each with its rarity.
struct FishChoice : ::testing::Test {
    // Each kind sits in its own allocation, so the raw pointers in the area's list stay valid
    // while this vector grows.
    std::vector<std::unique_ptr<cItemData>> kinds;
    cFishingAreaData area;
    // Adds one fish with the given rarity to the area and returns it. The order of calls is the
    // order of the list.
    cItemData* fish(float rarityIn) {
        kinds.push_back(std::make_unique<cItemData>());
        kinds.back()->createFishingData()->mFishing_RarirtyMult = rarityIn;
        area.mFishItemDataArray.push_back(kinds.back().get());
        return kinds.back().get();
    }
};

} // namespace

TEST_F(FishChoice, ASingleFishComesWithoutADraw) {
    // The limit passed below is 0, far under this fish's 0.9, and it still comes: with one entry
    // there is nothing to choose.
    cItemData* only = fish(0.9f);
    pf::Random::global().seed(3);
    // Comparing the generator's state before and after shows that no number was drawn, which a
    // matching result alone could not.
    const auto before = pf::Random::global().state();
    cItemData* got = nullptr;
    ASSERT_TRUE(area.resolveRandomFish(0.0f, got));
    EXPECT_EQ(got, only);
    EXPECT_EQ(pf::Random::global().state(), before);
}

TEST_F(FishChoice, AnEmptyListGivesNone) {
    // Starts from a pointer that is not null, so the null found afterwards must have been written
    // by the call.
    cItemData* got = reinterpret_cast<cItemData*>(&area);
    EXPECT_FALSE(area.resolveRandomFish(1.0f, got));
    EXPECT_EQ(got, nullptr);
}

TEST_F(FishChoice, WithoutARarityAboveEveryFishTheLeastRareOneComes) {
    fish(0.5f);
    // The least rare fish stands in the middle, so neither taking the first nor taking the last
    // entry would pass.
    cItemData* least = fish(0.2f);
    fish(0.8f);
    for (float r : {0.0f, 0.1f, 0.2f}) {
        // Many seeds give many random starting points; the answer must not depend on them.
        for (int32_t seed = 1; seed <= 50; seed++) {
            pf::Random::global().seed(seed);
            cItemData* got = nullptr;
            ASSERT_TRUE(area.resolveRandomFish(r, got));
            EXPECT_EQ(got, least) << "R=" << r << " seed=" << seed;
        }
    }
}

TEST_F(FishChoice, OnATieTheFirstMetFromTheRandomStartComes) {
    // The walk starts anywhere, so either of two equally common fish can be the fallback, never the rarer one.
    cItemData* a = fish(0.3f);
    // The rarer fish stands between the two equal ones, and the limit of 0.25 lies below all
    // three, so only the fallback can decide.
    fish(0.6f);
    cItemData* b = fish(0.3f);
    int seenA = 0, seenB = 0;
    for (int32_t seed = 1; seed <= 60; seed++) {
        pf::Random::global().seed(seed);
        cItemData* got = nullptr;
        ASSERT_TRUE(area.resolveRandomFish(0.25f, got));
        ASSERT_TRUE(got == a || got == b) << seed;
        // The comparison counts as 1 or 0, so these are tallies of how often each fish came.
        seenA += got == a;
        seenB += got == b;
    }
    EXPECT_GT(seenA, 0);
    EXPECT_GT(seenB, 0);
}

TEST_F(FishChoice, ARareFishWinsByItsOwnChanceFromARandomStart) {
    // With R above both, the rare one comes when its 0.25 chance wins: at once from its own start, or after
    // the common one's 0.95 chance failed; every other walk ends on the common one.
    cItemData* common = fish(0.1f);
    // The two win chances, 0.95 for rarity 0.1 and 0.25 for rarity 0.8, both equal 1.05 minus the
    // rarity.
    cItemData* rare = fish(0.8f);
    pf::Random::global().seed(17);
    int rareCount = 0;
    const int draws = 8000;
    for (int i = 0; i < draws; i++) {
        cItemData* got = nullptr;
        ASSERT_TRUE(area.resolveRandomFish(1.0f, got));
        ASSERT_TRUE(got == common || got == rare);
        rareCount += got == rare;
    }
    // Half the walks start at the rare fish and half at the common one: 0.125 + 0.00625 = 0.13125,
    // about 1050 of 8000 draws. The standard deviation of that share is about 0.004, so a
    // tolerance of 0.015 leaves close to four of them.
    const double want = 0.5 * 0.25 + 0.5 * 0.05 * 0.25;
    EXPECT_NEAR(static_cast<double>(rareCount) / draws, want, 0.015);
}
