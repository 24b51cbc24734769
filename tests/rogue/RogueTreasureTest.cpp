// The run's chests: one seed gives one content and leaves the game's sequence where it was, the floor's tier picks
// the potion and ammunition sizes, an empty chest saves as opened and empty, and a placed chest's contents come
// back the same from the save.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "RogueFixture.h"
#include "content/DBElementBH.h"
#include "content/DBEquipSlotBH.h"
#include "content/DBItemBH.h"
#include "content/DBSkillBH.h"
#include "items/DBItem.h"
#include "items/cInventory.h"
#include "items/cItem.h"
#include "items/trade/cTreasureData.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"
#include "rules/cGameChanger.h"
#include "support/LogCapture.h"
#include "text/cLanguage.h"
#include "world/cMapObject.h"
#include "world/cMapObjectPlaceholder.h"

namespace {
using R = cRogueManager;
using Contents = std::vector<std::pair<std::string, int64_t>>;

// The real item table: the sizes of a kind stand one after another in it.
class RogueTreasure : public RogueTest {
protected:
    // Holds the five chance settings in the order potions, gear, arrows, bolts, bait. SetUp and
    // TearDown use the same indexes, so a new setting needs a slot in both.
    float mSaved[5] = {};
    DBSkillBH mSkills;
    DBEquipSlotBH mSlots;
    DBElementBH mElements;
    // Held by pointer so that TearDown can destroy the table at a chosen moment, after the base
    // teardown and before the static item lists are reset.
    std::unique_ptr<DBItemBH> mItems;
    // Clears the static item lists before a fresh table fills them, and loads skills, slots and
    // elements ahead of the items. The base SetUp comes after that, with mHasFullyInit cleared, so
    // the run manager starts with the item rows already in place.
    void SetUp() override {
        cLanguage::init();
        mSkills.loadDatabase();
        mSlots.loadDatabase();
        mElements.loadDatabase();
        DBItem::resetAllForTest();
        DBItemBH::resetAllForTest();
        mItems = std::make_unique<DBItemBH>();
        mItems->loadDatabase();
        R::mHasFullyInit = false;
        RogueTest::SetUp();
        // Read after the base SetUp, so these are the values in force when a test body begins. The
        // chances are statics and would otherwise carry over from one test to the next.
        mSaved[0] = R::mTreasure_Chance_Potions;
        mSaved[1] = R::mTreasure_Chance_Weapons_Armour;
        mSaved[2] = R::mTreasure_Chance_Arrows;
        mSaved[3] = R::mTreasure_Chance_Bolts;
        mSaved[4] = R::mTreasure_Chance_Bait;
    }
    void TearDown() override {
        R::mTreasure_Chance_Potions = mSaved[0];
        R::mTreasure_Chance_Weapons_Armour = mSaved[1];
        R::mTreasure_Chance_Arrows = mSaved[2];
        R::mTreasure_Chance_Bolts = mSaved[3];
        R::mTreasure_Chance_Bait = mSaved[4];
        RogueTest::TearDown();
        mItems.reset();
        DBItem::resetAllForTest();
        DBItemBH::resetAllForTest();
    }
    // Sets all five chances at once, so a test can isolate one kind: with 1 for potions and 0
    // elsewhere a chest holds potions and nothing else, and with five zeros it ends up empty.
    static void chances(float potions, float gear, float arrows, float bolts, float bait) {
        R::mTreasure_Chance_Potions = potions;
        R::mTreasure_Chance_Weapons_Armour = gear;
        R::mTreasure_Chance_Arrows = arrows;
        R::mTreasure_Chance_Bolts = bolts;
        R::mTreasure_Chance_Bait = bait;
    }
    // A chest record on that floor with that seed, as the floor build leaves it.
    static cTreasureData* chest(int floorIn, int32_t seedIn) {
        // Takes the first slot of the floor's own range. The save test relies on this arithmetic:
        // floors 3, 4 and 5 give records 15, 20 and 25, so there are five slots to a floor.
        const int index = floorIn * R::MAX_TREASURE_PER_FLOOR;
        cTreasureData* t = R::treasure_GetCreate(index);
        t->mRogueSeedGen = seedIn;
        // Records are reused between calls with the same floor, so the claimed flag is lowered to
        // let the next generation run.
        t->mHasBeenClaimed = false;
        // treasure_GetSafe gives null from mTreasure_TotalInArray upwards, so the total has to
        // cover this record: floor 2 is record 10 and needs a total of 11. It is only raised, so
        // adding a chest on a lower floor does not hide a higher one.
        if (R::mTreasure_TotalInArray < index + 1) R::mTreasure_TotalInArray = index + 1;
        return t;
    }
    // Flattens a chest into comparable values: the item's row and slot as text such as "12@0",
    // paired with the quantity. Entries keep inventory order, so two chests are equal only if
    // rows, slots, quantities and order all agree. A chest without an inventory counts as empty.
    static Contents contents(const cTreasureData* t) {
        Contents out;
        const cInventory* inv = t->mReward_Inventory_CurrentGame.get();
        if (!inv) return out;
        for (int i = 0; i < inv->mTotalInArray; ++i) {
            const cItem* it = inv->mItem[static_cast<size_t>(i)].get();
            // Item objects are pooled, so an entry can exist without being in use; inactive ones
            // are left out.
            if (it && it->mPooled_IsActive && it->mItemData)
                out.emplace_back(std::to_string(it->mItemData->mIndexInDatabase) + "@" +
                                     std::to_string(it->mInventory_SlotPosition),
                                 it->mQuantity);
        }
        return out;
    }
};

// The seeds run up to RANDOM_MAX_SEED_INT - 1 to include the top of the range. The same floor 30
// record is reseeded for each one.
TEST_F(RogueTreasure, OneSeedGivesOneContentAndTheGameSequenceIsLeftWhereItWas) {
    for (int32_t seed : {1, 77, 123456, R::RANDOM_MAX_SEED_INT - 1}) {
        SCOPED_TRACE(seed);
        cTreasureData* t = chest(30, seed);
        // Puts the global generator in a known state and copies it, so a single draw taken from it
        // during generation would show as a difference.
        pf::Random::global().seed(99);
        const pf::Random::State before = pf::Random::global().state();
        R::treasure_GenerateNow_FROMGAMEPLAY(t, nullptr);
        EXPECT_EQ(pf::Random::global().state(), before);
        EXPECT_TRUE(t->mHasBeenClaimed);
        const Contents first = contents(t);
        // A second generation (another run from the same save) empties the chest and fills it the same way.
        t->mHasBeenClaimed = false;
        // A different global seed from the first time: equal contents then prove that the chest's
        // own seed alone decides them.
        pf::Random::global().seed(4242);
        R::treasure_GenerateNow_FROMGAMEPLAY(t, nullptr);
        EXPECT_EQ(contents(t), first);
    }
}

TEST_F(RogueTreasure, PotionsTakeTheFloorsSizeAndFoodIgnoresIt) {
    ASSERT_NE(DBItemBH::rHealth_S, nullptr);
    chances(1, 0, 0, 0, 0);
    // The small size of each potion kind. The larger sizes follow directly in the table, so adding
    // the tier to a small row's index gives the row expected on that floor.
    const std::vector<cItemData*> smalls = {DBItemBH::rHealth_S, DBItemBH::rMana_S,   DBItemBH::rPower_S,
                                            DBItemBH::rHaste_S,  DBItemBH::rWisdom_S, DBItemBH::rElixer_S};
    // Floors on both sides of each tier change: 20 is still tier 0 and 21 is tier 1, 50 is still
    // tier 1 and 51 is tier 2.
    for (const auto& [floor, tier] :
         std::vector<std::pair<int, int>>{{1, 0}, {20, 0}, {21, 1}, {50, 1}, {51, 2}, {100, 2}}) {
        for (int32_t seed = 1; seed < 40; ++seed) {
            SCOPED_TRACE(std::to_string(floor) + " seed " + std::to_string(seed));
            cTreasureData* t = chest(floor, seed);
            R::treasure_GenerateNow_FROMGAMEPLAY(t, nullptr);
            const cInventory* inv = t->mReward_Inventory_CurrentGame.get();
            ASSERT_NE(inv, nullptr);
            int potions = 0;
            for (int i = 0; i < inv->mTotalInArray; ++i) {
                const cItem* it = inv->mItem[static_cast<size_t>(i)].get();
                if (!it->mPooled_IsActive) continue;
                ++potions;
                // The kind is free but the size is not: on floor 21 the item must be one row past
                // some small potion, and a small one itself would fail unless it happened to be
                // another kind's neighbour.
                bool sized = false;
                for (const cItemData* s : smalls)
                    sized = sized || it->mItemData->mIndexInDatabase == s->mIndexInDatabase + tier;
                EXPECT_TRUE(sized) << std::to_string(it->mItemData->mIndexInDatabase);
                // Stacks run from 3 to 29, the upper bound being exclusive.
                EXPECT_GE(it->mQuantity, 3);
                EXPECT_LT(it->mQuantity, 15 * 2);
            }
            EXPECT_GE(potions, 1);
            EXPECT_LE(potions, 2);
        }
    }
    // Now bait alone. This kind mixes food, which has no sizes, with bait and snare traps, which
    // follow the floor's tier.
    chances(0, 0, 0, 0, 1);
    ASSERT_NE(DBItemBH::rCreature_Food_Str, nullptr);
    const int food = DBItemBH::rCreature_Food_Str->mIndexInDatabase;
    for (int floor : {1, 60}) {
        const int tier = R::treasure_FloorTier(floor);
        for (int32_t seed = 1; seed < 60; ++seed) {
            cTreasureData* t = chest(floor, seed);
            R::treasure_GenerateNow_FROMGAMEPLAY(t, nullptr);
            const cInventory* inv = t->mReward_Inventory_CurrentGame.get();
            for (int i = 0; i < inv->mTotalInArray; ++i) {
                const cItem* it = inv->mItem[static_cast<size_t>(i)].get();
                if (!it->mPooled_IsActive) continue;
                const int id = it->mItemData->mIndexInDatabase;
                // Three food rows stand together from rCreature_Food_Str on, and any of them is
                // accepted on either floor because no tier is added.
                const bool isFood = id >= food && id < food + 3;
                const bool isBait = id == DBItemBH::rCreature_Bait_S->mIndexInDatabase + tier;
                const bool isTrap = id == DBItemBH::rCreature_SnareTrap_S->mIndexInDatabase + tier;
                EXPECT_TRUE(isFood || isBait || isTrap)
                    << floor << " " << std::to_string(it->mItemData->mIndexInDatabase);
            }
        }
    }
}

TEST_F(RogueTreasure, AmmunitionRowsGrowWithTheFloorAndStayInsideTheList) {
    struct Case {
        float factor;
        int floor, length, row;
    };
    // The expected rows fit factor x floor / 100 x (length - 1), cut down to a whole number and
    // held inside the list. Factor 0.8 on floor 100 gives 0.8 x 14 = 11.2, so row 11; factor 1.2
    // gives 16.8 and stops at 14. A negative floor or an empty list gives 0.
    for (const Case& c : {Case{1.0f, 1, 15, 0}, Case{1.2f, 5, 15, 0}, Case{1.0f, 50, 15, 7}, Case{0.8f, 100, 15, 11},
                          Case{1.2f, 100, 15, 14}, Case{1.2f, 200, 15, 14}, Case{1.0f, -5, 15, 0}, Case{1.0f, 50, 0, 0},
                          Case{1.0f, 100, 1, 0}})
        EXPECT_EQ(R::treasure_AmmoRow(c.factor, c.floor, c.length), c.row) << c.factor << " " << c.floor;
    // Both real lists have the length 15 used in the cases above, and start with their wooden row,
    // so row 0 is the weakest floor's choice.
    EXPECT_EQ(R::mTreasure_Items_Arrows.size(), 15u);
    EXPECT_EQ(R::mTreasure_Items_Bolts.size(), 15u);
    EXPECT_EQ(R::mTreasure_Items_Arrows.front(), DBItemBH::rWoodenArrow);
    EXPECT_EQ(R::mTreasure_Items_Bolts.front(), DBItemBH::rCrossbowBolt_Wooden);
}

TEST_F(RogueTreasure, AnEmptyChestSavesAsOpenedAndEmptyAndFullOnesComeBackTheSame) {
    chances(0, 0, 0, 0, 0);
    cTreasureData* empty = chest(3, 5);
    R::treasure_GenerateNow_FROMGAMEPLAY(empty, nullptr);
    // Opening counts as claiming even when nothing was rolled, which is what lets the save tell
    // this chest from an unopened one.
    EXPECT_TRUE(empty->mHasBeenClaimed);
    EXPECT_TRUE(contents(empty).empty());
    chances(1, 0, 1, 1, 1);
    cTreasureData* full = chest(4, 8);
    R::treasure_GenerateNow_FROMGAMEPLAY(full, nullptr);
    // Copied out before the reset below discards the records. The check that follows keeps the
    // later comparison from passing on two empty lists.
    const Contents fullContents = contents(full);
    ASSERT_FALSE(fullContents.empty());
    cTreasureData* shut = chest(5, 31337);

    pf::BinaryWriter w;
    R::toSaveString(w);
    R::reset_ForNewGame_(false);
    EXPECT_EQ(R::treasure_GetSafe(15), nullptr) << "a new game forgets the run's chests";
    pf::BinaryReader r(w.bytes());
    ASSERT_TRUE(R::parseFromSaveString(r));
    // The highest record made here is 25, so the saved table must reach at least 26 entries.
    ASSERT_GE(R::mSavedTreasures.size(), 26u);
    EXPECT_TRUE(R::mSavedTreasures[15].mClaimed);
    EXPECT_TRUE(R::mSavedTreasures[15].mEmptied);
    // Slot 16 belongs to floor 3 but no chest was placed there, so the gap must load as absent and
    // not as an empty chest.
    EXPECT_FALSE(R::mSavedTreasures[16].mPresent);
    ASSERT_NE(R::treasure_GetSafe(15), nullptr);
    EXPECT_TRUE(R::treasure_GetSafe(15)->mHasBeenClaimed);
    EXPECT_TRUE(contents(R::treasure_GetSafe(15)).empty());
    ASSERT_NE(R::treasure_GetSafe(20), nullptr);
    EXPECT_EQ(contents(R::treasure_GetSafe(20)), fullContents);
    ASSERT_NE(R::treasure_GetSafe(25), nullptr);
    EXPECT_FALSE(R::treasure_GetSafe(25)->mHasBeenClaimed);
    // An unopened chest needs its seed back, since its contents are generated from that when it is
    // opened.
    EXPECT_EQ(R::treasure_GetSafe(25)->mRogueSeedGen, 31337);
    (void)shut;
    // Opening the unopened chest after the load gives what opening it before would have.
    cTreasureData* again = R::treasure_GetSafe(25);
    R::treasure_GenerateNow_FROMGAMEPLAY(again, nullptr);
    const Contents afterLoad = contents(again);
    // Floors 5 and 6 both lie in tier 0, so the floor difference does not change the sizes.
    cTreasureData* twin = chest(6, 31337);
    R::treasure_GenerateNow_FROMGAMEPLAY(twin, nullptr);
    // Same seed and the same floor band: the same items.
    EXPECT_EQ(afterLoad, contents(twin));
    // Indices outside the run's table give no record.
    for (int bad : {-1, R::mTreasure_TotalInArray, R::MAX_TREASURES, 1 << 30})
        EXPECT_EQ(R::treasure_GetSafe(bad), nullptr) << bad;
}
TEST_F(RogueTreasure, AChestFlagOutsideTheRunsChestsOpensNothingAndSaysSoOnce) {
    // Makes record 10 and so a total of 11, which turns 11 into the first index past the run's
    // chests.
    chest(2, 9);
    cMapObjectPlaceholder placeholder;
    cMapObject standIn;
    standIn.mLinkedPlaceholder = &placeholder;
    for (int bad : {-1, 11, R::MAX_TREASURES + 3}) {
        SCOPED_TRACE(bad);
        // A new capture for each index, so the count of one is per request and not a sum over the
        // loop.
        testsupport::LogCapture log;
        placeholder.flag_Create(bad, 0);
        EXPECT_FALSE(cGameChanger::treasure_RequestClaimFromMapObject(nullptr, &standIn));
        EXPECT_EQ(log.countHolding("is not one of the run's chests"), 1u);
    }
    // A real record with no one to show it to is still generated once, and only once.
    placeholder.flag_Create(10, 0);
    // The result is false because there is no entity to open the chest for, yet the record behind
    // it has been generated, as the claimed flag shows next.
    EXPECT_FALSE(cGameChanger::treasure_RequestClaimFromMapObject(nullptr, &standIn));
    EXPECT_TRUE(R::treasure_GetSafe(10)->mHasBeenClaimed);
}
} // namespace
