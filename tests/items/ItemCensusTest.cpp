// The whole item table against the row lists: every named field at the id its list gives, the records made
// before the load and filled in place, the drop groups, the fixed lists and the journals.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ItemsFixture.h"
#include "content/DBElementBH.h"
#include "content/DBItemBH.h"
#include "content/DBSkillBH.h"
#include "items/DBItem.h"
#include "items/cItemData.h"
#include "items/trade/cRandomSpecialItemDrop.h"
#include "items/trade/cReward.h"
#include "minigames/fishing/DBFishingArea.h"
#include "minigames/fishing/cFishingAreaData.h"
#include "minigames/fishing/cFishingGameManager.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "support/LogCapture.h"

namespace {
// The row fields in creation order, one a line, typed from the row lists.
std::vector<std::string> rowNamesInCreationOrder() {
    // A file that can't be opened yields an empty list, not an error, so the caller has to check
    // the number of names before relying on them.
    std::ifstream in(std::string(LORWYCK_TEST_DATA) + "/item_rows.txt");
    std::vector<std::string> names;
    // Blank lines and lines starting with '#' are skipped and take up no position. Each line that
    // is left must be exactly one field name, because its position in the result is used as the
    // row's id.
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') names.push_back(line);
    return names;
}

// Searches the named records one by one and reads through the field's address at the time of the
// call. The result is thus the record the field points to now, which lets a test compare it with
// the pointer noted before the load. An unknown name gives null.
cItemData* field(const std::string& nameIn) {
    for (const DBItemBH::NamedRecord& r : DBItemBH::namedRecords())
        if (nameIn == r.name) return *r.field;
    return nullptr;
}

// Item rows and named fields are static, so the fixture clears them both before and after each
// test. It stops short of loading: the snapshot of the fields is taken first, and each test calls
// loadDatabase() itself. A test that reads ids before that call would see 0 in each of them.
struct ItemCensus : ::testing::Test {
    testsupport::LogCapture log;
    std::unique_ptr<itemsfixture::ItemWorld> world;
    DBElementBH elements;
    std::unique_ptr<DBItemBH> table;
    std::map<std::string, cItemData*> before;
    void SetUp() override {
        // Clears what an earlier test in the same process may have left, since a failed or foreign
        // test need not have tidied up.
        DBItem::resetAllForTest();
        DBItemBH::resetAllForTest();
        world = std::make_unique<itemsfixture::ItemWorld>();
        elements.loadDatabase();
        table = std::make_unique<DBItemBH>();
        // Notes which record each field points to before the load, so that a test can tell a
        // record filled in place from one that was replaced.
        for (const DBItemBH::NamedRecord& r : DBItemBH::namedRecords())
            before[r.name] = *r.field;
    }
    void TearDown() override {
        // Taken down in the reverse order of SetUp, the table before the world it was built in.
        // The static tables are emptied last, when neither object exists any more.
        table.reset();
        world.reset();
        DBItem::resetAllForTest();
        DBItemBH::resetAllForTest();
    }
};
} // namespace

TEST_F(ItemCensus, EveryRecordExistsEmptyBeforeTheLoadAndKeepsItsIdentity) {
    ASSERT_EQ(DBItemBH::namedRecords().size(), 1480u);
    std::set<const cItemData*> distinct;
    for (const auto& [name, row] : before) {
        ASSERT_NE(row, nullptr) << name;
        // Id 0 and price 0 mark a record that exists but has not been filled yet.
        EXPECT_EQ(row->mIndexInDatabase, 0) << name;
        EXPECT_EQ(row->mShopPrice, 0) << name;
        distinct.insert(row);
    }
    // As many addresses as names: no two fields share a record.
    EXPECT_EQ(distinct.size(), 1480u);
    // The records exist but are not yet counted as rows of the table; the load does that.
    EXPECT_EQ(DBItem::mTotal, 0);

    table->loadDatabase();
    // The load must fill the records where they are. A pointer taken from a field beforehand would
    // otherwise go on referring to an empty record.
    for (const auto& [name, row] : before)
        EXPECT_EQ(field(name), row) << name;
    // Unfilled records have id 0 as well, so row 0 would prove little here. An id of 1 can only
    // have come from the load.
    EXPECT_EQ(DBItemBH::rApple->mIndexInDatabase, 1);
    EXPECT_EQ(DBItem::get(1), before["rApple"]);
}

TEST_F(ItemCensus, EveryNamedFieldSitsAtTheIdOfItsRowList) {
    table->loadDatabase();
    const std::vector<std::string> names = rowNamesInCreationOrder();
    // Stops before the loop, which would pass without checking a thing if the list were empty.
    ASSERT_EQ(names.size(), 1480u);
    ASSERT_EQ(DBItem::mTotal, 1480);
    for (size_t i = 0; i < names.size(); i++) {
        // Ties three things together for each position: the name leads to a record, the record
        // carries the position as its id, and the table returns that same record for the id. A row
        // inserted in the middle shifts the ids of all rows after it, so the list needs the new
        // name at the same place.
        cItemData* row = field(names[i]);
        ASSERT_NE(row, nullptr) << names[i] << " is no field of the table";
        EXPECT_EQ(row->mIndexInDatabase, static_cast<int>(i)) << names[i];
        EXPECT_EQ(DBItem::get(static_cast<int>(i)), row) << names[i];
    }
    EXPECT_TRUE(log.contains("Database item BH loaded! Total=1480"));
}

TEST_F(ItemCensus, DropGroupsHoldTheirFamiliesAtTheRoomTheyWereMadeWith) {
    table->loadDatabase();
    using I = DBItemBH;
    // What one drop group should look like once loaded. The member count and the room differ: the
    // array is made with its full size, and the count says how much of it is in use.
    struct Group {
        int index;
        int members;
        // Compared with the array's size(), not its capacity. The rings, for example, have 44
        // members in an array of 45.
        size_t room;
        cItemData* first;
        cItemData* last;
    };
    // Each line names its group by index, so a line can be moved without changing what is checked.
    // Adding a member at the end of a family changes its count and its last item here, and the
    // room too if the array has to grow.
    const Group groups[] = {
        {I::SPECIALITEMGROUP_SWORDS, 22, 32, I::rWood_Sword, I::rViciousFalchion},
        {I::SPECIALITEMGROUP_SWORDS_2H, 22, 32, I::rWood_HeavySword, I::rFeatherClaymore},
        {I::SPECIALITEMGROUP_AXES, 22, 32, I::rWood_Axe, I::rSharpenedDoubleAxe},
        {I::SPECIALITEMGROUP_AXES_2H, 22, 32, I::rWood_LongCleaver, I::rSpikedGiantAxe},
        {I::SPECIALITEMGROUP_POLEARMS, 22, 32, I::rWood_Sharpstick, I::rLanceOfJustice},
        {I::SPECIALITEMGROUP_BLUNTS, 22, 32, I::rWood_Club, I::rKnightsMorningStar},
        {I::SPECIALITEMGROUP_BLUNTS_2H, 22, 32, I::rWood_HeavyClub, I::rCrusadersWarHammer},
        {I::SPECIALITEMGROUP_STAVES, 22, 32, I::rWood_GlowingStick, I::rHerosBlight},
        {I::SPECIALITEMGROUP_DAGGERS, 22, 32, I::rWood_Shiv, I::rRogueBlade},
        {I::SPECIALITEMGROUP_BOWS, 22, 32, I::rCrudeWood_ShortBow, I::rGhostBow},
        {I::SPECIALITEMGROUP_CROSSBOWS, 22, 32, I::rWood_CrossBow, I::rDoubleCrossBow},
        {I::SPECIALITEMGROUP_SHIELDS, 22, 32, I::rWood_Plank, I::rGhostShield},
        {I::SPECIALITEMGROUP_SHIELDS_HEAVY, 22, 32, I::rWood_KiteShield, I::rKnightsRealmGreatShield},
        {I::SPECIALITEMGROUP_ARMOUR_LIGHT_HAT, 15, 32, I::rCloth_Bandana, I::rCowlOfDeceit},
        {I::SPECIALITEMGROUP_ARMOUR_LIGHT_TORSO, 15, 32, I::rCloth_Vest, I::rBrigandineOfDeceit},
        {I::SPECIALITEMGROUP_ARMOUR_LIGHT_ARMS, 15, 32, I::rCloth_Cuffs, I::rVambracesOfDeceit},
        {I::SPECIALITEMGROUP_ARMOUR_LIGHT_GLOVES, 15, 32, I::rCloth_Gloves, I::rGlovesOfDeceit},
        {I::SPECIALITEMGROUP_ARMOUR_LIGHT_LEGS, 15, 32, I::rCloth_Shorts, I::rLeggingsOfDeceit},
        {I::SPECIALITEMGROUP_ARMOUR_LIGHT_BOOTS, 15, 32, I::rCloth_Sandals, I::rBootsOfDeceit},
        {I::SPECIALITEMGROUP_ARMOUR_HEAVY_HAT, 15, 32, I::rWood_helm, I::rFallenKnightHelm},
        {I::SPECIALITEMGROUP_ARMOUR_HEAVY_TORSO, 15, 32, I::rWoodPlated_Brigandine, I::rFallenKnightCuirass},
        {I::SPECIALITEMGROUP_ARMOUR_HEAVY_ARMS, 15, 32, I::rWoodPlated_Bracers, I::rFallenKnightVambraces},
        {I::SPECIALITEMGROUP_ARMOUR_HEAVY_GLOVES, 15, 32, I::rWoodPlated_Gloves, I::rFallenKnightGauntlets},
        {I::SPECIALITEMGROUP_ARMOUR_HEAVY_LEGS, 15, 32, I::rWoodPlated_Schynbald, I::rFallenKnightGreaves},
        {I::SPECIALITEMGROUP_ARMOUR_HEAVY_BOOTS, 15, 32, I::rWoodPlated_Shoes, I::rFallenKnightSabatons},
        {I::SPECIALITEMGROUP_ARMOUR_MAGIC_HAT, 15, 32, I::rCotton_Hat, I::rDeathmare_Crown},
        {I::SPECIALITEMGROUP_ARMOUR_MAGIC_TORSO, 15, 32, I::rCotton_Tunic, I::rDeathmare_Vestment},
        {I::SPECIALITEMGROUP_ARMOUR_MAGIC_ARMS, 15, 32, I::rCotton_Wraps, I::rDeathmare_Bracelets},
        {I::SPECIALITEMGROUP_ARMOUR_MAGIC_GLOVES, 15, 32, I::rCotton_Gloves, I::rDeathmare_Gloves},
        {I::SPECIALITEMGROUP_ARMOUR_MAGIC_LEGS, 15, 32, I::rCotton_Shorts, I::rDeathmare_WaistRobes},
        {I::SPECIALITEMGROUP_ARMOUR_MAGIC_BOOTS, 15, 32, I::rCotton_Boots, I::rDeathmare_GemBoots},
        {I::SPECIALITEMGROUP_CAPES, 15, 32, I::rCloth_Wrap, I::rCloakOfCurses},
        {I::SPECIALITEMGROUP_BELTS, 15, 32, I::rCloth_Belt, I::rCursedBelt},
        {I::SPECIALITEMGROUP_NECKLACES, 18, 32, I::rLeather_Necklace, I::rBloodTorn_Amulet},
        {I::SPECIALITEMGROUP_RINGS, 44, 45, I::rBrittle_Ring, I::rBlack_Ring},
        {I::SPECIALITEMGROUP_BANEIC, 31, 32, I::rBaneicsWedge, I::rBaneicMind_GemBoots},
        {I::SPECIALITEMGROUP_ANCIENT_SPIRIT, 31, 32, I::rAncientSpiritBlade, I::rAncientSpirit_Boots},
        {I::SPECIALITEMGROUP_DRAGON, 88, 89, I::rDragon_Scimitar, I::rLavaDragon_Ring},
        {I::SPECIALITEMGROUP_VALCHIST, 71, 72, I::rSwordOfValchist, I::rRingOfTheFirstVellmoor},
    };
    // A group added to the table without a line here fails at this point. The sizes must agree
    // before the loop uses the indexes.
    ASSERT_EQ(DBItemBH::mRandomSpecialItemDrop_ItemDataGroups.size(), std::size(groups));
    for (const Group& g : groups) {
        SCOPED_TRACE(g.index);
        const auto& group = *DBItemBH::mRandomSpecialItemDrop_ItemDataGroups[static_cast<size_t>(g.index)];
        ASSERT_EQ(group.mItemDataArray_Total, g.members);
        // No group outgrew the room it was made with.
        EXPECT_EQ(group.mItemDataArray.size(), g.room);
        EXPECT_EQ(group.mItemDataArray.front(), g.first);
        // The last member is found through the count, because back() would return an unused place
        // whenever the room is larger: 22 members end at index 21 of 32.
        EXPECT_EQ(group.mItemDataArray[static_cast<size_t>(g.members - 1)], g.last);
        // Members in creation order; the random groups' levels never fall.
        for (int i = 1; i < g.members; i++) {
            const cItemData* a = group.mItemDataArray[static_cast<size_t>(i - 1)];
            const cItemData* b = group.mItemDataArray[static_cast<size_t>(i)];
            EXPECT_LT(a->mIndexInDatabase, b->mIndexInDatabase);
            // Groups from this index on are held to creation order alone. Below it the level must
            // not fall from one member to the next, though equal levels may follow each other.
            if (g.index < I::SPECIALITEMGROUP_MAX_RANDOM) {
                EXPECT_LE(a->mDatabase_EquipmentLevel_NOTUSEDFORGAME_JUSTDATABASECALC,
                          b->mDatabase_EquipmentLevel_NOTUSEDFORGAME_JUSTDATABASECALC);
            }
        }
    }
    const auto& dragon = *DBItemBH::mRandomSpecialItemDrop_ItemDataGroups[I::SPECIALITEMGROUP_DRAGON];
    // The name points to the other family, but the belt belongs to the dragon group. The checks on
    // the count and on both ends would not notice if it were swapped for another item.
    EXPECT_NE(std::find(dragon.mItemDataArray.begin(), dragon.mItemDataArray.end(), I::rValchistTongueBelt),
              dragon.mItemDataArray.end());
}

TEST_F(ItemCensus, FixedListsAndJournalsHoldTheirRowsInOrder) {
    table->loadDatabase();
    using I = DBItemBH;
    using List = std::vector<cItemData*>;
    // Whole lists are compared, so the order counts as well as the contents.
    EXPECT_EQ(DBItem::mItemArray_RecoveryItems_Food,
              (List{I::rCookedMeat_S, I::rCookedMeat_M, I::rCookedMeat_L, I::rApple, I::rPeach, I::rPear, I::rPotato,
                    I::rBreadRoll_S, I::rBreadRoll_M, I::rBreadRoll_L}));
    EXPECT_EQ(DBItem::mItemArray_RecoveryItems_Potions,
              (List{I::rHealth_S, I::rHealth_M, I::rHealth_L, I::rElixer_S, I::rElixer_M, I::rElixer_L, I::rTea_Red_S,
                    I::rTea_Red_M, I::rTea_Red_L, I::rTea_Legendary_S, I::rTea_Legendary_M, I::rTea_Legendary_L}));
    const List& extra = DBItem::mItemArray_RecoveryItems_Food_Extra;
    // Asserted first, since the fixed indexes below need the list to be long enough.
    ASSERT_EQ(extra.size(), 25u);
    EXPECT_EQ(extra[5], I::rCooking_MeatSalad);
    EXPECT_EQ(extra[6], I::rCooking_BasicSalad);
    EXPECT_EQ(extra.back(), I::rPlateOfTheVellmoorGods);
    EXPECT_EQ(DBItem::mDefaultItemDragonWing, I::rDragonWing);
    EXPECT_EQ(DBItem::mDefaultItemCrystalBean, I::rCrystalBean);
    EXPECT_EQ(DBItem::mCurrencyItemData, I::rGold);

    ASSERT_EQ(DBItem::mSoulBound_ArrayForPlayers.size(), 18u);
    EXPECT_EQ(DBItem::mSoulBound_ArrayForPlayers.front(), I::rLeisure_Book);
    EXPECT_EQ(DBItem::mSoulBound_ArrayForPlayers.back(), I::rStoryOfOurVellmoor);

    // The collecting journal: every row but the creature and trap projectiles and the quest items.
    const List& journal = DBItem::mItemArray_ItemCollecting_Journal;
    // 1480 rows less the 11 with ids 637 to 647 and the 25 with ids 1455 to 1479 leaves 1444.
    ASSERT_EQ(journal.size(), 1444u);
    // Strictly rising ids rule out duplicates. Together with the count and the excluded ranges
    // below, this leaves room for exactly one possible list.
    for (size_t i = 1; i < journal.size(); i++)
        ASSERT_LT(journal[i - 1]->mIndexInDatabase, journal[i]->mIndexInDatabase);
    for (const cItemData* d : journal) {
        const int id = d->mIndexInDatabase;
        EXPECT_FALSE((id >= 637 && id <= 647) || id >= 1455) << id;
    }
    // The capacity still equals the table's, so the list was given its room up front and did not
    // have to move its elements while the rows were added.
    EXPECT_EQ(journal.capacity(), static_cast<size_t>(DBItemBH::TABLE_CAPACITY));

    // The fishing journal: the 25 fish kinds in creation order.
    const List& fish = cFishingGameManager::mFishingJournal_TotalFish_ItemDataArray;
    ASSERT_EQ(fish.size(), 25u);
    // Checks both ends and the two neighbours where the fish give way to the shellfish.
    for (auto [at, row] : {std::pair{0, I::rFish_Dirty}, std::pair{19, I::rFish_Legendary},
                           std::pair{20, I::rShellfish_Prawn}, std::pair{24, I::rFrogKing}})
        EXPECT_EQ(fish[static_cast<size_t>(at)], row) << at;
    for (size_t i = 0; i < fish.size(); i++) {
        // The catches are created back to back, so their ids run without a gap from 126 to 126 +
        // 24 = 150. A row created between two of them breaks this.
        EXPECT_EQ(fish[i]->mIndexInDatabase, 126 + static_cast<int>(i));
        // Row and fishing data must refer to each other; data linked to a different row would
        // credit the wrong catch.
        EXPECT_EQ(fish[i]->mFishingData->mLinkedItemData, fish[i]);
    }
}

TEST_F(ItemCensus, ANewGameClearsTheFishingJournalAndTheAreasCaughtFlags) {
    table->loadDatabase();
    // The area table is separate from the item table and is not touched by the fixture, so it is
    // emptied here to hold just the two areas made below.
    DBFishingArea::resetAllForTest();
    DBFishingArea::cr();
    DBFishingArea::cr();
    for (int i = 0; i < DBFishingArea::mTotal; i++)
        DBFishingArea::get(i)->mHasCaughtFishHere = true;
    for (cItemData* f : cFishingGameManager::mFishingJournal_TotalFish_ItemDataArray) {
        // Each entry is brought exactly to its own total, which is enough to count as complete.
        // The size and the huge-one flag are set as well, so that the reset below has something to
        // clear in each field.
        f->mFishingData->mNumberCaught = f->mFishingData->mTotalNeededForJournalCompletion;
        f->mFishingData->mLargestFoundCM = 10.0f;
        f->mFishingData->mHasCaughtHugeOne = true;
    }
    EXPECT_TRUE(cFishingGameManager::fishingJournal_HaveAllEntriesBeenComplete_Slow());
    // One entry short of its total is enough to make the whole journal incomplete.
    DBItemBH::rFish_Legendary->mFishingData->mNumberCaught = 0;
    EXPECT_FALSE(cFishingGameManager::fishingJournal_HaveAllEntriesBeenComplete_Slow());

    // A single call has to clear both the catch records and the flags of the areas, which are kept
    // in different tables.
    cFishingGameManager::fishingJournal_ResetForNewGame();
    for (cItemData* f : cFishingGameManager::mFishingJournal_TotalFish_ItemDataArray) {
        EXPECT_EQ(f->mFishingData->mNumberCaught, 0);
        EXPECT_EQ(f->mFishingData->mLargestFoundCM, 0.0f);
        EXPECT_FALSE(f->mFishingData->mHasCaughtHugeOne);
    }
    for (int i = 0; i < DBFishingArea::mTotal; i++)
        EXPECT_FALSE(DBFishingArea::get(i)->mHasCaughtFishHere);
    // The fixture's TearDown leaves the areas alone, so they have to be removed here or they would
    // still be there for later tests.
    DBFishingArea::resetAllForTest();
}

// Checks three rewards closely, including whether an action has a child. The catch and book tests
// further down cover all rows but do not look at children.
TEST_F(ItemCensus, JournalAndBookRewardsCarryTheirActionsInOrder) {
    table->loadDatabase();
    using I = DBItemBH;
    using AM = cActionManager;
    // One expected action. For an item the first number is the item's id and the second the
    // quantity; for a skill the first is the skill's id and the float the experience.
    struct Want {
        int index;
        int int1;
        float amount;
        int int2;
        bool hasChild;
    };
    struct Case {
        const char* what;
        const cReward* reward;
        std::vector<Want> actions;
    };
    // Has to come after the load: the item ids are read while this table is built and would still
    // be 0 before it.
    const Case cases[] = {
        {"dirty fish",
         I::rFish_Dirty->mFishingData->mRewardForCompletion,
         {{AM::GAME_ITEM_GIVE, I::rFishingBait_Worm->mIndexInDatabase, 0, 60, false},
          {AM::GAME_SKILL_EXPERIENCE_GIVE, DBSkillBH::rCraft_Fishing->mIndexInDatabase, 3000, 0, false},
          {AM::GAME_EXPERIENCE_GIVE, 0, 3000, 1, false}}},
        {"benny fish",
         I::rFish_BennyFish->mFishingData->mRewardForCompletion,
         {{AM::GAME_ITEM_GIVE, I::rCrystalBean->mIndexInDatabase, 0, 2, false}}},
        {"the last book",
         I::rStoryOfOurVellmoor->mSoulBound_Reward,
         {{AM::GAME_SKILL_EXPERIENCE_GIVE, DBSkillBH::rMonster_Rearing->mIndexInDatabase, 150000, 0, false},
          {AM::GAME_SKILL_EXPERIENCE_GIVE, DBSkillBH::rStealth->mIndexInDatabase, 150000, 0, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.reward, nullptr);
        // Compared before the loop, so that a reward with too few actions ends the test instead of
        // being read past its end.
        ASSERT_EQ(c.reward->mRewardActionArray.size(), c.actions.size());
        for (size_t i = 0; i < c.actions.size(); i++) {
            const cAction& a = *c.reward->mRewardActionArray[i];
            const Want& w = c.actions[i];
            EXPECT_EQ(a.mActionIndex, w.index) << i;
            EXPECT_EQ(a.mCustomInt1, w.int1) << i;
            EXPECT_EQ(a.mCustomInt2, w.int2) << i;
            // An item gift has its quantity in the second number, so the 0 in the amount column is
            // a filler and is not compared here.
            if (w.index != AM::GAME_ITEM_GIVE) {
                EXPECT_FLOAT_EQ(a.mCustomFloat1, w.amount) << i;
            }
            EXPECT_EQ(a.mChildAction != nullptr, w.hasChild) << i;
        }
    }
    // Action 1 is the stealth experience. Bartering hangs below it as a child instead of being a
    // third entry, so the book pays three skills although its array holds two actions. Code that
    // walks the array without following children would miss it.
    const cAction& bartering = *I::rStoryOfOurVellmoor->mSoulBound_Reward->mRewardActionArray[1]->mChildAction;
    EXPECT_EQ(bartering.mCustomInt1, DBSkillBH::rBartering->mIndexInDatabase);
    EXPECT_FLOAT_EQ(bartering.mCustomFloat1, 150000);
}

namespace {

// One reward action as the rows build it: its action, the row it names (item or skill id), the amount (skill or
// player experience) and the second number (a quantity, or "to every player" for experience).
struct Act {
    int index;
    int int1;
    float amount;
    int int2;
};
// Reads the id when called, so it gives a usable result only after the load. The quantity goes
// into the second number, not the amount: 60 worms become {GAME_ITEM_GIVE, id of the worm, 0, 60}.
Act give(const cItemData* itemIn, int quantityIn) {
    return {cActionManager::GAME_ITEM_GIVE, itemIn->mIndexInDatabase, 0, quantityIn};
}
// Skill and player experience from a journal or a book come without a message.
Act skill(const cSkillData* skillIn, float amountIn) {
    return {cActionManager::GAME_SKILL_EXPERIENCE_GIVE, skillIn->mIndexInDatabase, amountIn, 0};
}
// Experience for the player names no row, hence the 0 in the place of an id.
Act exp(float amountIn) {
    return {cActionManager::GAME_EXPERIENCE_GIVE, 0, amountIn, 1};
}

// Compares a reward action by action, in order. A failed ASSERT leaves this helper but not the
// test that called it, so the caller goes on with its next row and one run can report several
// wrong rewards. Children of an action are not compared.
void expectReward(const cReward* rewardIn, const std::vector<Act>& wantIn) {
    // Both asserts protect the loop: the first from a null reward, the second from an index past
    // the shorter list.
    ASSERT_NE(rewardIn, nullptr);
    ASSERT_EQ(rewardIn->mRewardActionArray.size(), wantIn.size());
    for (size_t i = 0; i < wantIn.size(); i++) {
        const cAction& a = *rewardIn->mRewardActionArray[i];
        EXPECT_EQ(a.mActionIndex, wantIn[i].index) << i;
        EXPECT_EQ(a.mCustomInt1, wantIn[i].int1) << i;
        EXPECT_FLOAT_EQ(a.mCustomFloat1, wantIn[i].amount) << i;
        EXPECT_EQ(a.mCustomInt2, wantIn[i].int2) << i;
    }
}

// The 25 catches in journal order, each with its size, rarity, journal total and the reward its entry pays.
TEST_F(ItemCensus, EveryCatchCarriesItsJournalNumbersAndReward) {
    // The expected table below reads item and skill ids while it is built, so the rows must be
    // loaded by then.
    table->loadDatabase();
    using I = DBItemBH;
    using S = DBSkillBH;
    struct Catch {
        cItemData* row;
        float sizeCM, rarity;
        int total;
        std::vector<Act> reward;
    };
    // The usual shape of a journal reward: an item, then fishing experience, then player
    // experience. The order matters because the actions are compared by position. For rFish_Dirty
    // it gives 60 worms, 3000 for the skill and 3000 for the player.
    const auto fishing = [](const cItemData* itemIn, int quantityIn, float skillExpIn, float expIn) {
        return std::vector<Act>{give(itemIn, quantityIn), skill(S::rCraft_Fishing, skillExpIn), exp(expIn)};
    };
    // The order of the lines is itself under test, as line n must be entry n of the journal. It is
    // not sorted by rarity: rFish_BennyFish with 0.6 stands before rFish_Grouper with 0.51. That
    // same rFish_BennyFish is the one catch that pays a lone item, so it is written out without
    // the helper.
    const Catch catches[] = {
        {I::rFish_Dirty, 15, 0, 50, fishing(I::rFishingBait_Worm, 60, 3000, 3000)},
        {I::rFish_Plump, 25, 0.1f, 40, fishing(I::rFishingBait_JuicyWorm, 20, 3000, 4000)},
        {I::rFish_Striped, 45, 0.13f, 30, fishing(I::rFishingRod_Elm, 1, 4000, 5000)},
        {I::rFish_Great, 70, 0.19f, 30, fishing(I::rFishingBait_JuicyWorm, 50, 4000, 6000)},
        {I::rFish_Pike, 160, 0.24f, 20, fishing(I::rFishingBait_JuicyWorm, 50, 5000, 7000)},
        {I::rFish_BoopsBoops, 13, 0.26f, 20, fishing(I::rFishingBait_StickyMagic, 3, 4000, 6000)},
        {I::rFish_FlatFish, 45, 0.27f, 20, fishing(I::rFishingBait_StickyMagic, 3, 5000, 8000)},
        {I::rFish_SalmonRed, 120, 0.32f, 20, fishing(I::rFishingBait_StickyMagic, 7, 10000, 9000)},
        {I::rFish_SalmonBlue, 130, 0.37f, 20, fishing(I::rFishingRod_Lucky, 1, 10000, 10000)},
        {I::rFish_Flounder, 95, 0.41f, 20, fishing(I::rFishingBait_StickyMagic, 10, 5000, 11000)},
        {I::rFish_BigJaw, 110, 0.45f, 20, fishing(I::rColdOnion, 15, 5000, 12000)},
        {I::rFish_BennyFish, 6, 0.6f, 15, {give(I::rCrystalBean, 2)}},
        {I::rFish_Grouper, 240, 0.51f, 20, fishing(I::rFishingRod_Lucky, 1, 10000, 13000)},
        {I::rFish_Golden, 130, 0.55f, 20, fishing(I::rFishingRod_OfGiantPower, 1, 12000, 14000)},
        {I::rFish_BlackEel, 150, 0.62f, 20, fishing(I::rFishingRod_OfGiantPower, 1, 12000, 15000)},
        {I::rFish_Fairy, 75, 0.7f, 20, fishing(I::rFishingBait_StickyMagic, 40, 15000, 16000)},
        {I::rFish_MegaBass, 130, 0.75f, 20, fishing(I::rRichBaste, 10, 20000, 17000)},
        {I::rFish_KingCarp, 160, 0.8f, 5, fishing(I::rHoney, 12, 20000, 18000)},
        {I::rFish_Rainbow, 200, 0.86f, 10, fishing(I::rFishingBait_StickyMagic, 50, 20000, 19000)},
        {I::rFish_Legendary, 300, 0.86f, 5, fishing(I::rFishingBait_StickyMagic, 100, 50000, 20000)},
        {I::rShellfish_Prawn, 20, 0.1f, 40, fishing(I::rFishingBait_Worm, 50, 5000, 5000)},
        {I::rShellfish_Crab, 40, 0.4f, 20, fishing(I::rFishingBait_JuicyWorm, 50, 9000, 10000)},
        {I::rShellfish_Lobster, 100, 0.6f, 5, fishing(I::rFishingBait_StickyMagic, 20, 15000, 15000)},
        {I::rFrogGross, 40, 0.4f, 20, fishing(I::rFishingBait_JuicyWorm, 50, 16000, 10000)},
        {I::rFrogKing, 60, 0.86f, 5, fishing(I::rFishingRod_Legendary, 1, 20000, 20000)},
    };
    const auto& journal = cFishingGameManager::mFishingJournal_TotalFish_ItemDataArray;
    // The loop steps through journal and table together, so the journal must have an entry for
    // each of the 25 lines.
    ASSERT_EQ(journal.size(), 25u);
    size_t position = 0;
    for (const Catch& c : catches) {
        SCOPED_TRACE(c.row->mItemName);
        // Ends the test before the reference below is formed from a null pointer.
        ASSERT_NE(c.row->mFishingData, nullptr);
        const auto& f = *c.row->mFishingData;
        // Advances once per line, whether or not the comparison holds, so one misplaced catch does
        // not shift the lines after it.
        EXPECT_EQ(journal[position++], c.row);
        EXPECT_FLOAT_EQ(f.mFishing_SizeInCMMax, c.sizeCM);
        EXPECT_FLOAT_EQ(f.mFishing_RarirtyMult, c.rarity);
        EXPECT_EQ(f.mTotalNeededForJournalCompletion, c.total);
        expectReward(f.mRewardForCompletion, c.reward);
    }
}

// The 18 books in soul-bound order: the text each opens, how fast it binds and what binding it pays.
TEST_F(ItemCensus, EveryBookOpensItsTextAndPaysItsBinding) {
    table->loadDatabase();
    using I = DBItemBH;
    using S = DBSkillBH;
    // One expected book. Its place in the table stands for its index in the soul-bound array, so
    // there is no field for that.
    struct Book {
        cItemData* row;
        int literature;
        float speed;
        std::vector<Act> reward;
    };
    // Keep the lines in soul-bound order. The text numbers rise in step with it: index 0 opens 51
    // and index 17 opens 51 + 17 = 68. A line moved or left out therefore fails on the index of
    // each book it displaces.
    const Book books[] = {
        {I::rLeisure_Book, 51, 1, {exp(2000)}},
        {I::rStory_Book, 52, 1, {give(I::rCrystalBean, 1)}},
        {I::rTalesOfOld, 53, 1, {give(I::rSpawnPortalStone, 5)}},
        {I::rMamasRecipes, 54, 1, {skill(S::rCraft_Cooking, 15000)}},
        {I::rFishWhisperer, 55, 1, {skill(S::rCraft_Fishing, 15000)}},
        {I::rTheOldPickaxe, 56, 1, {skill(S::rCraft_Mining, 15000)}},
        {I::rAnvilConfessions, 57, 1, {skill(S::rCraft_WeaponSmith, 15000)}},
        {I::rIdentifyingGems, 58, 1, {skill(S::rCraft_JewelSmith, 15000)}},
        {I::rWhatCreaturesSay, 59, 1, {skill(S::rMonster_Capturing, 15000), skill(S::rMonster_Rearing, 15000)}},
        {I::rCrashCrashBoom, 60, 1, {skill(S::rCraft_Alchemy, 15000)}},
        {I::rSpellTalk, 61, 1, {skill(S::rMagicRestoration, 15000), skill(S::rMagicDestruction, 15000)}},
        {I::rBookOfAgility, 62, 5, {skill(S::rDaggers, 30000), skill(S::rBows, 30000), skill(S::rCrossbows, 30000)}},
        {I::rBookOfProtection,
         63,
         5,
         {skill(S::rMelee, 30000), skill(S::rArmourAgile, 30000), skill(S::rArmourHeavy, 30000)}},
        {I::rBookOfTheMind,
         64,
         5,
         {skill(S::rMagicalStaves, 30000), skill(S::rMagicRestoration, 30000), skill(S::rMagicDestruction, 30000)}},
        {I::rLevelMeUp, 65, 6, {exp(100000)}},
        {I::rSoundsOfTheBroke, 66, 6, {skill(S::rBartering, 100000), give(I::rGold, 50000)}},
        {I::rValchistUnwoke, 67, 6, {skill(S::rMelee, 140000), skill(S::rMagicDestruction, 140000)}},
        {I::rStoryOfOurVellmoor, 68, 10, {skill(S::rMonster_Rearing, 150000), skill(S::rStealth, 150000)}},
    };
    int index = 0;
    for (const Book& b : books) {
        SCOPED_TRACE(b.row->mItemName);
        EXPECT_EQ(b.row->mSoulBound_IndexInArray, index++);
        EXPECT_FLOAT_EQ(b.row->mSoulBound_ProgressSpeedMult, b.speed);
        // The text is opened through the book's secondary function, an action that asks for the
        // literature by number. Without one there is nothing to read the number from, so the test
        // ends here.
        ASSERT_NE(b.row->mEquipmentOnly_SecondaryFunction, nullptr);
        EXPECT_EQ(b.row->mEquipmentOnly_SecondaryFunction->mActionIndex, cActionManager::GAME_REQUEST_LITERATURE);
        EXPECT_EQ(b.row->mEquipmentOnly_SecondaryFunction->mCustomInt1, b.literature);
        // The child action of the last book's stealth experience is not seen here; the test of the
        // three chosen rewards covers it.
        expectReward(b.row->mSoulBound_Reward, b.reward);
    }
    // No other row binds.
    int bindable = 0;
    // Goes through the whole table and adds 1 for each row that has a binding reward. The loop
    // above has already asked for a reward on each of the 18 listed books, so a total of 18 leaves
    // no room for another. A new book therefore needs a line above and a higher number here.
    for (int i = 0; i < DBItem::mTotal; i++)
        bindable += DBItem::getSafe(i)->mSoulBound_Reward != nullptr;
    EXPECT_EQ(bindable, 18);
}

} // namespace
