// The game's places row by row, with the item table loaded first as in the loading stages: every dungeon's type,
// level, cursor, maps and completion reward, the fast-travel points, towns, spawn pools, portal arrivals and weather
// regions, and the lines the table logs while it is built and read.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ambience/cAudioMusicBH.h"
#include "content/DBItemBH.h"
#include "content/DBPOIBH.h"
#include "core/cTextCol.h"
#include "items/DBItem.h"
#include "items/cItemData.h"
#include "items/trade/cReward.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "story/DBPOI.h"
#include "story/cPOIData.h"
#include "support/LogCapture.h"
#include "text/cLanguage.h"

namespace {
using I = DBItemBH;

// Fixture that rebuilds the item and place tables before each test. Rows, named row pointers and
// music records are static and outlive the table objects, so they are cleared both on the way in
// and on the way out; otherwise a row added by one test would shift the positions the next one
// expects.
class PlaceTables : public ::testing::Test {
protected:
    // Declared before the tables and so already capturing when SetUp loads them. The last checks
    // of the second test read lines written during that load.
    testsupport::LogCapture log;
    std::unique_ptr<DBItemBH> items;
    std::unique_ptr<DBPOIBH> table;
    void SetUp() override {
        // Rows are appended to static storage, so the load has to start from an empty table for
        // row 0 to land at position 0.
        DBPOI::resetAllForTest();
        DBPOIBH::resetNamedRowsForTest();
        cAudioMusicBH::resetAllForTest();
        // Music comes before the places because towns and weather regions are compared with the
        // music records, which have to exist when the rows are built.
        cAudioMusicBH::init();
        // Items come before places: a completion reward names its item by index in the item table,
        // and the expected lists below read the same item pointers.
        items = std::make_unique<DBItemBH>();
        items->loadDatabase();
        table = std::make_unique<DBPOIBH>();
        table->loadDatabase();
    }
    void TearDown() override {
        // The table object goes first, then the static rows and names. The items are left to the
        // fixture's own destruction, which runs after TearDown.
        table.reset();
        DBPOI::resetAllForTest();
        DBPOIBH::resetNamedRowsForTest();
        cAudioMusicBH::resetAllForTest();
    }
};

// What one dungeon row should hold. Only the part that differs between rows is listed; what they
// share, such as the experience formula, is checked in the loop.
struct Dungeon {
    int row, type, level;
    // World-map cursor in tiles. The values are wholes or halves, which a float holds exactly, so
    // they can be compared with EXPECT_EQ.
    float cx, cy;
    // Items given after the experience, in order. Empty means the reward is experience alone, as
    // for row 146.
    std::vector<cItemData*> rewards;
    // Maps that belong to the dungeon as a whole, in the order the row adds them. Empty means the
    // row has no such entry, as for rows 118 to 123.
    std::vector<int> maps;
    int ox, oy;
};

// Walks the dungeon rows and compares each with its expected entry, then takes its reward apart
// action by action: experience first, then the items.
TEST_F(PlaceTables, EachDungeonHasItsLevelCursorMapsAndReward) {
    // Built inside the test because it copies the item pointers, which are filled in only once
    // SetUp has loaded the item table.
    const std::vector<Dungeon> rows = {
        {14, 6, 4, 399.5f, 607.5f, {I::rCrystalBean, I::rScroll_End}, {1}, 12, 10},
        {15, 6, 7, 326.5f, 608.5f, {I::rGold, I::rScroll_Dex}, {2}, 0, -7},
        {16, 6, 10, 327.5f, 641.5f, {I::rGold, I::rScroll_Itl}, {3}, 0, -7},
        {17, 6, 20, 375.5f, 508.5f, {I::rCrystalBean, I::rScroll_Str}, {4, 5}, 0, -7},
        {18, 6, 20, 336.5f, 501.5f, {I::rGold, I::rScroll_Dex}, {6}, 0, -7},
        {19, 6, 25, 462.5f, 588.5f, {I::rGold, I::rScroll_Wis}, {7}, 0, -7},
        {78, 6, 35, 490.5f, 500.5f, {I::rGold, I::rScroll_Luck}, {8}, 0, -7},
        {79, 6, 30, 525.5f, 446.5f, {I::rCrystalBean, I::rScroll_End}, {9}, -10, -9},
        {80, 6, 40, 502.5f, 564.5f, {I::rGold, I::rScroll_Dex}, {10}, 0, -7},
        {81, 6, 45, 825.0f, 448.0f, {I::rGold, I::rScroll_BeastTale}, {11}, 0, -7},
        {82, 6, 50, 789.5f, 612.5f, {I::rCrystalBean, I::rScroll_Wis}, {12}, 0, -7},
        {83, 6, 60, 565.5f, 633.5f, {I::rGold, I::rScroll_Stealth}, {13}, 0, -7},
        {84, 6, 55, 526.0f, 709.0f, {I::rGold, I::rScroll_Dex}, {14}, 0, -7},
        {85, 6, 70, 647.0f, 538.0f, {I::rGold, I::rScroll_Dex}, {15}, 0, -7},
        {86, 6, 60, 513.0f, 803.0f, {I::rCrystalBean, I::rScroll_Str}, {16}, 0, -7},
        {87, 6, 65, 410.5f, 764.5f, {I::rGold, I::rScroll_Luck}, {17}, 0, -7},
        {88, 6, 70, 350.5f, 661.5f, {I::rCrystalBean, I::rScroll_Str}, {18}, 0, -7},
        {89, 6, 75, 293.5f, 766.5f, {I::rGold, I::rScroll_Itl}, {19}, 0, -7},
        {90, 6, 75, 433.0f, 817.0f, {I::rGold, I::rScroll_Wis}, {20}, 0, -7},
        {91, 6, 90, 255.5f, 775.5f, {I::rGold, I::rScroll_End}, {21}, 0, -7},
        {92, 6, 85, 233.5f, 844.5f, {I::rGold, I::rScroll_BeastTale}, {22}, 0, -7},
        {93, 6, 85, 136.5f, 821.5f, {I::rGold, I::rScroll_End}, {23}, 0, -7},
        {94, 6, 90, 148.5f, 664.5f, {I::rCrystalBean, I::rScroll_Itl}, {24}, 0, -7},
        {95, 6, 90, 43.5f, 467.5f, {I::rGold, I::rScroll_Itl}, {25}, 0, -7},
        {96, 6, 90, 301.5f, 509.5f, {I::rCrystalBean, I::rScroll_Wis}, {26}, 0, -7},
        {97, 6, 90, 239.5f, 356.5f, {I::rGold, I::rScroll_Stealth}, {27}, 0, -7},
        {98, 6, 90, 449.0f, 369.0f, {I::rGold, I::rScroll_Str}, {28}, 0, -7},
        {99, 6, 95, 366.5f, 335.5f, {I::rGold, I::rScroll_Dex}, {29}, 0, -7},
        {100, 6, 95, 441.0f, 296.0f, {I::rGold, I::rScroll_Wis}, {30}, 0, -7},
        {101, 6, 95, 575.5f, 276.5f, {I::rGold, I::rScroll_Luck}, {31}, 0, -7},
        {102, 6, 100, 661.5f, 349.5f, {I::rCrystalBean, I::rScroll_Str}, {32}, 0, -7},
        {103, 6, 105, 600.0f, 223.0f, {I::rGold, I::rScroll_Stealth}, {33}, 0, -7},
        {104, 6, 105, 551.5f, 164.5f, {I::rGold, I::rScroll_End}, {34}, 0, -7},
        {105, 6, 110, 425.5f, 238.5f, {I::rCrystalBean, I::rScroll_Itl}, {35}, 0, -7},
        {106, 6, 120, 478.5f, 162.5f, {I::rGold, I::rScroll_Dex}, {36}, 0, -7},
        {107, 6, 130, 354.5f, 160.5f, {I::rGold, I::rScroll_BeastTale}, {37}, 0, -7},
        {108, 6, 150, 382.5f, 51.5f, {I::rGold, I::rScroll_Str}, {38}, 0, -7},
        {109, 6, 140, 288.0f, 129.0f, {I::rGold, I::rScroll_End}, {39}, 0, -7},
        {110, 6, 185, 292.5f, 246.5f, {I::rCrystalBean, I::rScroll_Wis}, {40}, 0, -7},
        {111, 6, 190, 236.5f, 189.5f, {I::rGold, I::rScroll_Luck}, {41}, 0, -7},
        {112, 6, 200, 181.0f, 278.0f, {I::rGold, I::rScroll_Itl}, {42}, 0, -7},
        {113, 6, 210, 143.5f, 261.5f, {I::rCrystalBean, I::rScroll_Str}, {43}, 3, -18},
        {114, 6, 230, 139.5f, 376.5f, {I::rGold, I::rScroll_Stealth}, {44}, 0, -7},
        {115, 6, 220, 82.0f, 210.0f, {I::rGold, I::rScroll_Itl}, {45}, 0, -7},
        {116, 6, 240, 195.5f, 370.5f, {I::rCrystalBean, I::rScroll_Wis}, {46}, 0, -7},
        {117, 6, 250, 137.5f, 514.5f, {I::rGold, I::rScroll_End}, {48}, 0, -7},
        {118, 6, 40, 600.0f, 424.0f, {I::rGold, I::rScroll_Wis}, {}, 0, -7},
        {119, 6, 100, 284.0f, 439.0f, {I::rCrystalBean, I::rScroll_Str}, {}, 0, -7},
        {120, 6, 105, 66.0f, 526.0f, {I::rCrystalBean, I::rScroll_Dex}, {}, 0, -7},
        {121, 6, 180, 300.0f, 326.0f, {I::rGold, I::rScroll_End}, {}, 0, -7},
        {122, 6, 110, 91.0f, 700.0f, {I::rCrystalBean, I::rScroll_BeastTale}, {}, 0, -7},
        {123, 6, 75, 331.0f, 695.0f, {I::rGold, I::rScroll_Itl}, {}, 0, -7},
        {146, 1, 100, 699.0f, 707.0f, {}, {49}, 0, -7},
    };
    // 52 rows of type 6 and the single row of type 1, number 146. The count catches an entry
    // dropped from the list, which the loop alone would not notice.
    ASSERT_EQ(rows.size(), 53u);
    for (const Dungeon& d : rows) {
        // Adds the row number to any failure below, since the checks are the same for each row.
        SCOPED_TRACE(d.row);
        const cPOIData* p = DBPOI::getSafe(d.row);
        // An ASSERT ends the whole test here instead of reading through a null row; the rows after
        // it are then not checked.
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->mType, d.type);
        EXPECT_EQ(p->mDungeonLevel, d.level);
        const cMapPosition* at = p->getMapPositionForWorldMap();
        ASSERT_NE(at, nullptr);
        EXPECT_EQ(at->mX, d.cx);
        EXPECT_EQ(at->mY, d.cy);
        // The cursor belongs to map 0 even for a dungeon whose own maps have other numbers.
        EXPECT_EQ(at->mMapIndex, 0);
        EXPECT_EQ(p->mFullMapIcon_TileOffsetX, d.ox);
        EXPECT_EQ(p->mFullMapIcon_TileOffsetY, d.oy);
        EXPECT_NE(p->mProsperityData, nullptr);
        EXPECT_FALSE(p->mDiscovery_HasDiscovered_ByDefault);
        EXPECT_EQ(p->mLanguage->mNameWithColor, cTextCol::goldOrange(p->getName()));
        // Gathers the whole-map entries only, since a row may also hold boundary entries. The
        // comparison includes order: row 17 has to give 4 and then 5.
        std::vector<int> maps;
        for (const auto& it : p->mDiscovery_ItemArray)
            if (it.mType == cPOIData_DiscoveryItem::TYPE_MAPINDEX) maps.push_back(it.mMapIndex);
        EXPECT_EQ(maps, d.maps);
        ASSERT_NE(p->mRewardOnComplete, nullptr);
        const auto& acts = p->mRewardOnComplete->mRewardActionArray;
        // One experience action plus the listed items: three for row 14, one for row 146. Being an
        // ASSERT, it also guards the indexing below.
        ASSERT_EQ(acts.size(), 1 + d.rewards.size());
        EXPECT_EQ(acts[0]->mActionIndex, cActionManager::GAME_EXPERIENCE_GIVE);
        // Experience is the level times 1000, so row 14 at level 4 gives 4000.
        EXPECT_EQ(acts[0]->mCustomFloat1, d.level * 1000.0f);
        EXPECT_EQ(acts[0]->mCustomInt1, 0) << "no message";
        EXPECT_EQ(acts[0]->mCustomInt2, 1) << "all players";
        for (size_t i = 0; i < d.rewards.size(); i++) {
            // Fails if the item table did not fill this pointer, before its index is read.
            ASSERT_NE(d.rewards[i], nullptr);
            EXPECT_EQ(acts[1 + i]->mActionIndex, cActionManager::GAME_ITEM_GIVE);
            // The action refers to the item by its row in the item table, not by pointer.
            EXPECT_EQ(acts[1 + i]->mCustomInt1, d.rewards[i]->mIndexInDatabase);
            // The amount depends on the item: the currency is given as level times 100, so 700 at
            // level 7, and anything else as a single piece.
            EXPECT_EQ(acts[1 + i]->mCustomInt2, d.rewards[i] == DBItem::mCurrencyItemData ? d.level * 100 : 1);
        }
    }
}

// A fast-travel point by its whole tile x, y. The exact position and the discovery box are derived
// from that tile in the loop; ox, oy is the offset of its full-map icon.
struct Travel {
    int row;
    const char* name;
    int x, y, ox, oy;
};
struct Town {
    int row;
    const char* name;
    // Each area is left, top, width, height. The first one also decides where the town's cursor
    // goes, so the order matters.
    std::vector<std::vector<int>> areas;
    int ox, oy;
};
// A spawn pool, laid out like a travel point but without a name of its own to compare.
struct Spawn {
    int row, x, y, ox, oy;
};
// A portal arrival: the map it lies on, its tile there and its name, which is empty for many of
// them.
struct Portal {
    int row, map, x, y;
    const char* name;
};

// Checks the remaining kinds of row against one list per kind. The kinds differ in name colour, in
// whether they have a completion tracker, and in how their cursor is found.
TEST_F(PlaceTables, TravelPointsTownsPoolsArrivalsAndWeatherFollowTheirLists) {
    // clang-format off
    const std::vector<Travel> travel = {
    {1, "阿什维克运载点", 389, 545, 0, -7},
    {2, "艾尔姆森运载点", 529, 488, -4, 2},
    {3, "罪石运载点", 669, 387, -8, -9},
    {4, "兰顿运载点", 688, 616, 0, -7},
    {5, "叶努尔运载点", 538, 580, 0, -19},
    {6, "费因霍尔运载点", 358, 760, 0, -7},
    {7, "洛维克运载点", 201, 656, 0, -23},
    {8, "托古尔运载点", 562, 360, 0, 13},
    {9, "库尔斯特运载点", 471, 214, 5, 2},
    {10, "波尔胡尔运载点", 269, 274, 1, 2},
    };
    const std::vector<Town> towns = {
    {11, "阿什维克", {{369,578,34,57}}, -4, -5},
    {12, "费伦", {{291,534,36,20}}, -10, -7},
    {13, "埃尔姆森", {{528,473,48,40}}, 0, 2},
    {73, "兰顿", {{704,539,56,53}}, -22, -20},
    {74, "霍杜恩", {{58,730,40,62}, {80,730,38,34}}, 0, -7},
    {75, "蕾娜的家", {{253,652,17,39}}, 0, -7},
    {76, "洛维克城堡", {{163,521,74,116}, {124,507,40,71}}, 0, -7},
    {77, "库尔斯特", {{433,83,45,47}}, 5, -18},
    {124, "皮肤变形使", {{605,486,15,13}}, 0, -7},
    {125, "洛维克图书馆", {{180,453,23,21}}, 0, -7},
    };
    const std::vector<Spawn> spawns = {
    {127, 381, 582, 0, -7},
    {128, 332, 553, 0, -7},
    {129, 430, 498, 0, -7},
    {130, 539, 472, 0, -20},
    {131, 669, 393, 8, 17},
    {132, 725, 564, 10, 6},
    {133, 535, 593, 0, -2},
    {134, 417, 662, 0, -7},
    {135, 191, 726, 0, -7},
    {136, 116, 754, 0, -7},
    {137, 200, 668, 0, 2},
    {138, 200, 518, 0, -7},
    {139, 384, 392, 0, -7},
    {140, 561, 342, 0, -12},
    {141, 466, 204, -9, -12},
    {142, 442, 120, 0, -7},
    {143, 365, 111, 0, -7},
    {144, 263, 263, -5, -12},
    {145, 132, 281, 0, -7},
    };
    const std::vector<Portal> portals = {
    {20, 13, 611, 622, "铁路 #1"},
    {21, 13, 598, 614, "铁路 #2"},
    {22, 13, 607, 587, "铁路 #3"},
    {23, 13, 582, 578, "铁路 #4"},
    {24, 13, 491, 629, "-秘密区域-"},
    {25, 13, 650, 579, "铁路 #5"},
    {26, 13, 599, 685, "铁路 #6"},
    {27, 13, 632, 625, "铁路 #7..?"},
    {28, 13, 577, 620, "铁路 #8"},
    {29, 14, 549, 738, ""},
    {30, 14, 597, 737, ""},
    {31, 14, 505, 657, ""},
    {32, 14, 549, 742, ""},
    {33, 0, 597, 544, "大陆"},
    {34, 0, 625, 534, "卡尔的天堂"},
    {35, 21, 303, 759, ""},
    {36, 21, 354, 760, ""},
    {37, 21, 405, 775, ""},
    {38, 21, 447, 768, ""},
    {39, 21, 510, 763, ""},
    {40, 21, 584, 761, ""},
    {41, 21, 252, 697, ""},
    {42, 21, 303, 707, ""},
    {43, 21, 352, 696, ""},
    {44, 21, 439, 699, ""},
    {45, 21, 485, 679, ""},
    {46, 21, 542, 685, ""},
    {47, 21, 131, 659, ""},
    {48, 21, 280, 600, ""},
    {49, 21, 339, 605, ""},
    {50, 21, 409, 605, ""},
    {51, 21, 493, 614, ""},
    {52, 21, 563, 590, ""},
    {53, 21, 643, 606, ""},
    {54, 0, 261, 775, ""},
    {55, 0, 210, 566, "洛维克城堡"},
    {56, 25, 91, 464, ""},
    {57, 25, 42, 426, ""},
    {58, 25, 119, 386, ""},
    {59, 25, 88, 451, ""},
    {60, 25, 122, 391, ""},
    {61, 25, 135, 399, ""},
    {62, 25, 59, 400, ""},
    {63, 25, 132, 392, ""},
    {64, 25, 126, 424, ""},
    {65, 25, 36, 469, ""},
    {66, 34, 596, 265, ""},
    {67, 34, 577, 205, ""},
    {68, 36, 522, 103, ""},
    {69, 36, 488, 157, ""},
    {70, 0, 304, 107, "外部"},
    {71, 0, 231, 178, "外部"},
    {72, 0, 140, 348, "Scorn"},
    {147, 0, 685, 703, "暗影公会"},
    };
    // clang-format on
    for (const Travel& t : travel) {
        SCOPED_TRACE(t.row);
        const cPOIData* p = DBPOI::get(t.row);
        EXPECT_EQ(p->mType, DBPOI::BASETYPE_FASTTRAVEL);
        EXPECT_EQ(p->getName(), t.name);
        // The colour follows the kind of place: green for travel points, gold for towns, blue for
        // portals and gold-orange for dungeons.
        EXPECT_EQ(p->mLanguage->mNameWithColor, cTextCol::green(t.name));
        // The position is the middle of the tile, so tile 389 becomes 389.5.
        EXPECT_EQ(p->mMapPosition_NonDiscovery.mX, t.x + 0.5f);
        EXPECT_EQ(p->mMapPosition_NonDiscovery.mY, t.y + 0.5f);
        EXPECT_EQ(p->mFullMapIcon_TileOffsetX, t.ox);
        EXPECT_EQ(p->mFullMapIcon_TileOffsetY, t.oy);
        // Exactly one discovery area, checked before element 0 is read.
        ASSERT_EQ(p->mDiscovery_ItemArray.size(), 1u);
        const auto& a = p->mDiscovery_ItemArray[0];
        // The box reaches five tiles to each side of the tile. Row 1 at 389, 545 is found from 384
        // to 394 across and from 540 to 550 down.
        EXPECT_EQ(a.mBoundary_LeftX, t.x - 5);
        EXPECT_EQ(a.mBoundary_RightX, t.x + 5);
        EXPECT_EQ(a.mBoundary_TopY, t.y - 5);
        EXPECT_EQ(a.mBoundary_BottomY, t.y + 5);
        // The cursor uses the point's own position. Taking the middle of the box instead would
        // give 389 for row 1, not 389.5.
        EXPECT_EQ(p->getMapPositionForWorldMap()->mX, t.x + 0.5f);
        EXPECT_EQ(p->mProsperityData, nullptr);
    }
    // The named pointer has to lead to the same record as row 8, so moving rows about without
    // updating the name shows up here.
    EXPECT_EQ(DBPOIBH::rPlace_Torghul_FastTravel, DBPOI::get(8));
    for (const Town& t : towns) {
        SCOPED_TRACE(t.row);
        const cPOIData* p = DBPOI::get(t.row);
        EXPECT_EQ(p->mType, DBPOI::BASETYPE_SETTLEMENT);
        EXPECT_EQ(p->getName(), t.name);
        EXPECT_EQ(p->mLanguage->mNameWithColor, cTextCol::gold(t.name));
        EXPECT_NE(p->mProsperityData, nullptr);
        // Towns have a tracker but no reward, unlike the dungeons, which have both.
        EXPECT_EQ(p->mRewardOnComplete, nullptr);
        EXPECT_EQ(p->mFullMapIcon_TileOffsetX, t.ox);
        EXPECT_EQ(p->mFullMapIcon_TileOffsetY, t.oy);
        // The table stores edges while the list holds sizes, so width and height are worked out as
        // right minus left and bottom minus top. Entries for whole maps are skipped, as a town may
        // have those as well.
        std::vector<std::vector<int>> areas;
        for (const auto& a : p->mDiscovery_ItemArray)
            if (a.mType == cPOIData_DiscoveryItem::TYPE_BOUNDARY)
                areas.push_back({a.mBoundary_LeftX, a.mBoundary_TopY, a.mBoundary_RightX - a.mBoundary_LeftX,
                                 a.mBoundary_BottomY - a.mBoundary_TopY});
        EXPECT_EQ(areas, t.areas);
        const cMapPosition* at = p->getMapPositionForWorldMap();
        ASSERT_NE(at, nullptr);
        // The cursor is the middle of the first area in whole tiles, with halves dropped. Row 11
        // gives 369 + 34 / 2 = 386 and 578 + 57 / 2 = 606. Row 74 has two areas and takes 78, 761
        // from the first.
        EXPECT_EQ(at->mX, t.areas[0][0] + t.areas[0][2] / 2);
        EXPECT_EQ(at->mY, t.areas[0][1] + t.areas[0][3] / 2);
    }
    for (const Spawn& s : spawns) {
        SCOPED_TRACE(s.row);
        const cPOIData* p = DBPOI::get(s.row);
        EXPECT_EQ(p->mType, DBPOI::BASETYPE_BLOODSPAWN);
        EXPECT_EQ(p->mMapPosition_NonDiscovery.mX, s.x + 0.5f);
        EXPECT_EQ(p->mMapPosition_NonDiscovery.mY, s.y + 0.5f);
        EXPECT_EQ(p->mFullMapIcon_TileOffsetX, s.ox);
        EXPECT_EQ(p->mFullMapIcon_TileOffsetY, s.oy);
        // Spawn pools are discovered without a message.
        EXPECT_FALSE(p->mDiscovery_ShowMessageOnDiscovery);
        ASSERT_EQ(p->mDiscovery_ItemArray.size(), 1u);
        // The same five-tile box as a travel point: row 127 at 381, 582 has its left edge at 376
        // and its bottom edge at 587.
        EXPECT_EQ(p->mDiscovery_ItemArray[0].mBoundary_LeftX, s.x - 5);
        EXPECT_EQ(p->mDiscovery_ItemArray[0].mBoundary_BottomY, s.y + 5);
    }
    // Rows 20 to 72 are 53 portals, and row 147 is the last one.
    ASSERT_EQ(portals.size(), 54u);
    for (const Portal& s : portals) {
        SCOPED_TRACE(s.row);
        const cPOIData* p = DBPOI::get(s.row);
        EXPECT_EQ(p->mType, DBPOI::BASETYPE_PORTAL);
        EXPECT_EQ(p->mMapPosition_NonDiscovery.mX, s.x + 0.5f);
        EXPECT_EQ(p->mMapPosition_NonDiscovery.mY, s.y + 0.5f);
        // Here the map matters, because many arrivals lie on maps other than 0; row 20, for
        // example, is on map 13.
        EXPECT_EQ(p->mMapPosition_NonDiscovery.mMapIndex, s.map);
        EXPECT_EQ(p->getName(), s.name);
        EXPECT_EQ(p->mLanguage->mNameWithColor, cTextCol::blue(s.name));
        EXPECT_EQ(p->mProsperityData, nullptr);
    }
    // Weather regions.
    const cPOIData* snow = DBPOI::get(148);
    // Two areas are needed for the checks below: the first sets the cursor, the second only widens
    // the region.
    ASSERT_EQ(snow->mDiscovery_ItemArray.size(), 2u);
    // Whole-number halves again: 258 + 95 = 353 across and 137 + 43 = 180 down.
    EXPECT_EQ(snow->getMapPositionForWorldMap()->mX, 258 + 191 / 2);
    EXPECT_EQ(snow->getMapPositionForWorldMap()->mY, 137 + 87 / 2);
    EXPECT_EQ(snow->mDiscovery_ItemArray[1].mBoundary_LeftX, 246);
    // The bottom edge is top plus height, 31 + 129 = 160.
    EXPECT_EQ(snow->mDiscovery_ItemArray[1].mBoundary_BottomY, 31 + 129);
    EXPECT_EQ(snow->mBehaviour_MusicOverride, cAudioMusicBH::mMusic_Snow);
    EXPECT_EQ(snow->mBehaviour_WeatherOverrideSeverityMin, 0.3f);
    EXPECT_EQ(snow->mBehaviour_WeatherOverrideSeverityMax, 1.0f);
    EXPECT_FALSE(snow->mDiscovery_ShowMessageOnDiscovery);
    EXPECT_EQ(snow->mLanguage, nullptr);
    const cPOIData* rain = DBPOI::get(149);
    EXPECT_EQ(rain->mBehaviour_WeatherOverrideState, 0);
    // State 0 is a real weather state, so the flag and not the state's value tells that an
    // override is on.
    EXPECT_TRUE(rain->mBehaviour_WeatherOverrideEnabled);
    EXPECT_FALSE(rain->mBehaviour_MusicOverrideEnabled);
    // Logs.
    EXPECT_TRUE(log.contains("Database POI BH loaded! Total=150"));
    // A row without a map position is only warned about. Rows 0 and 126 are such rows, and the
    // load still ends with all 150.
    EXPECT_TRUE(
        log.contains("Warning, POI index=0 has no associated map position! This can be ignored if this Pos is empty"));
    EXPECT_TRUE(log.contains("Warning, POI index=126 has no associated map position!"));
    // Each game row carries its own number as a label; the last test below shows the warning a
    // wrong label causes.
    EXPECT_FALSE(log.contains("POI index does NOT match"));
    // Settlement behaviours.
    EXPECT_EQ(DBPOIBH::rSettlement_Raderer->mBehaviour_WeatherOverrideState, 0);
    EXPECT_EQ(DBPOIBH::rSettlement_Raderer->mBehaviour_WeatherOverrideSeverityMin, 0.3f);
    // Coulstell plays the same music as the snow region.
    EXPECT_EQ(DBPOIBH::rSettlement_Coulstell->mBehaviour_MusicOverride, cAudioMusicBH::mMusic_Snow);
    // Asks by map number alone, with no tile: being anywhere on map 47 counts as being in the
    // house.
    EXPECT_TRUE(DBPOIBH::rSettlement_HouseOfVazi->discovery_IsHere(47));
    EXPECT_FALSE(DBPOIBH::rPlace_SkinMorpher->mBehaviour_MusicOverrideEnabled);
    // The places block says how many places it holds against the table's own count.
    pf::BinaryWriter w;
    // A block written from the loaded table is read straight back, so both numbers in the logged
    // line have to be 150.
    DBPOIBH::toSaveString(w);
    pf::BinaryReader r(w.bytes());
    EXPECT_TRUE(DBPOIBH::parseFromSaveString_(r));
    EXPECT_TRUE(log.contains("Loading POI total=150, should be =150"));
}

// The label passed to cr is only compared with the row's real position and does not choose it.
TEST_F(PlaceTables, ARowWhoseLabelIsNotItsPositionIsLoggedAndKeepsItsPosition) {
    // The table already holds rows 0 to 149, so the new row resolves to 150 although its label
    // says 3.
    DBPOI::cr(3, DBPOI::BASETYPE_PORTAL, false, nullptr);
    EXPECT_TRUE(
        log.contains("WARNING!!!! POI index does NOT match resolved total index! index label=3, index resolved=150"));
}

} // namespace
