/*
 * Registers item kinds in the static item table and checks what each row takes from its arguments
 * and from the table's state at that moment: its id, flags, sounds, glow, icon and journal place.
 * Rows are found again by id, by name or by a random walk over a list. One test loads the game's
 * whole table and pins ids and sprite names. The table is shared by the whole process, so the
 * fixture resets it before and after each test, and a test that changes other static state has to
 * restore it itself.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/cGameSettings.h"
#include "platform/Atlas.h"
#include "platform/AtlasWriter.h"

#include <tuple>

#include <optional>

#include "ambience/cAudioCollection_Item.h"
#include "combat/cElementData.h"
#include "content/DBItemBH.h"
#include "items/DBItem.h"
#include "items/cInventory.h"
#include "items/cItemData.h"
#include "platform/Random.h"
#include "story/cLock.h"
#include "support/LogCapture.h"

namespace {
// A fresh item table for each test; rows are made through the real registration.
struct ItemTable : ::testing::Test {
    // Captures log lines for the whole life of the fixture, from before SetUp until after
    // TearDown.
    testsupport::LogCapture log;
    void SetUp() override { DBItem::resetAllForTest(); }
    void TearDown() override { DBItem::resetAllForTest(); }

    // The registration hands the new row back through the reference it is given. The sprite name
    // is the row's name with dI_ in front, so a row named Ghost looks for dI_Ghost.
    static cItemData* row(const std::string& name, int baseType = cItemData::BASETYPE_CONSUMABLE,
                          cAudioCollection_Item* sounds = nullptr, std::optional<cColor> glow = std::nullopt,
                          cElementData* element = nullptr, cEquipSet* set = nullptr) {
        cItemData* ref = nullptr;
        DBItem::cr(ref, "dI_" + name, baseType, nullptr, 0.5f, 10, sounds, name, glow, element, set, nullptr, 0, false);
        return ref;
    }
};
} // namespace

TEST_F(ItemTable, RowsTakeConsecutiveIdsAndTheSafeLookupsGuardTheRange) {
    // A capacity of 10 with two rows made puts ids 2 and 9 inside the array but on empty places,
    // which the guarded lookups must tell apart from real rows.
    DBItem::setArraySize(10);
    cItemData* a = row("Apple");
    cItemData* b = row("Pear");
    EXPECT_EQ(a->mIndexInDatabase, 0);
    EXPECT_EQ(b->mIndexInDatabase, 1);
    EXPECT_EQ(DBItem::get(1), b);
    // Ids between the rows made and the capacity hold no row.
    for (auto [id, want] :
         std::vector<std::pair<int, cItemData*>>{{-1, nullptr}, {0, a}, {1, b}, {2, nullptr}, {9, nullptr}})
        EXPECT_EQ(DBItem::getSafe(id), want) << id;
    EXPECT_EQ(DBItem::getNameSafe(1), b->getName());
    EXPECT_EQ(DBItem::getNameSafe(2), "NULL ITEM");
    EXPECT_EQ(DBItem::getNameSafe(-3), "NULL ITEM");
}

TEST_F(ItemTable, NameLookupIgnoresCaseAndTakesTheEarliestRow) {
    cItemData* first = row("Bread Roll");
    // The second row matches the same search text, so finding the first proves that the search
    // goes in id order.
    row("bread roll");
    EXPECT_EQ(DBItem::getFromName("BREAD ROLL"), first);
    // The whole name has to match; a leading part is not enough.
    EXPECT_EQ(DBItem::getFromName("Bread"), nullptr);
}

TEST_F(ItemTable, StackingAndDepletionFollowTheBaseType) {
    struct Case {
        int baseType;
        bool stacks, depletes;
    };
    // Types 1 and 6 stack and are used up, 3, 7 and 8 stack without being used up, and the rest do
    // neither. The value -1 must also give a plain row and not an error.
    const Case cases[] = {{0, false, false}, {1, true, true},   {2, false, false},  {3, true, false},
                          {4, false, false}, {5, false, false}, {6, true, true},    {7, true, false},
                          {8, true, false},  {9, false, false}, {12, false, false}, {-1, false, false}};
    for (const Case& c : cases) {
        cItemData* d = row("Kind", c.baseType);
        EXPECT_EQ(d->mDoesStack, c.stacks) << c.baseType;
        EXPECT_EQ(d->mDepleteOnUse, c.depletes) << c.baseType;
        // The rule can also be asked without a row, and has to agree with the flag that
        // registration stored.
        EXPECT_EQ(DBItemBH::calcDoesStackBasedOnItemBaseType(c.baseType), c.stacks) << c.baseType;
    }
}

TEST_F(ItemTable, JournalListFollowsTheFlagAtCreation) {
    cItemData* in = row("In");
    // The flag is read when a row is made, so clearing it affects the rows made until it is set
    // again and leaves earlier ones alone. Here that is just the second of three.
    DBItem::mIncludeInItemCollectingJournal = false;
    cItemData* out = row("Out");
    DBItem::mIncludeInItemCollectingJournal = true;
    cItemData* again = row("Again");
    EXPECT_TRUE(in->mIncludeInItemCollectingJournal);
    EXPECT_FALSE(out->mIncludeInItemCollectingJournal);
    EXPECT_EQ(DBItem::mItemArray_ItemCollecting_Journal, (std::vector<cItemData*>{in, again}));
    EXPECT_EQ(DBItem::mItemArray_ItemCollecting_Journal_TotalCount, 2);
}

TEST_F(ItemTable, SoundsFallBackToTheCurrentThenTheDefaultCollection) {
    cAudioCollection_Item own, current, fallback;
    DBItem::mDefaultAudioCollection = &fallback;
    EXPECT_EQ(row("A", 1, &own)->mAudioCollection, &own);
    // No current collection has been set yet, so the row gets the default one; the same call after
    // the next assignment gets the current one.
    EXPECT_EQ(row("B")->mAudioCollection, &fallback);
    DBItem::mCurrentAudioCollection = &current;
    EXPECT_EQ(row("C")->mAudioCollection, &current);
    EXPECT_EQ(row("D", 1, &own)->mAudioCollection, &own);
}

TEST_F(ItemTable, GlowComesFromTheRowThenTheSetThenTheElement) {
    cElementData fire;
    fire.mGlowColor = cColor(1, 0, 0, 1);
    // The first colour is the one used as glow. Each source has its own mark: red 1 for the
    // element, green 1 for the set's first colour, blue for its second, and 0.5 for the row's own,
    // so each check can pass with just one of them.
    cEquipSet set(cColor(0, 1, 0, 1), cColor(0, 0, 1, 1));
    EXPECT_FALSE(row("Plain")->mColorGlow.has_value());
    EXPECT_FLOAT_EQ(row("Elem", 2, nullptr, std::nullopt, &fire)->mColorGlow->r(), 1.0f);
    // The set wins over the element.
    EXPECT_FLOAT_EQ(row("Set", 2, nullptr, std::nullopt, &fire, &set)->mColorGlow->g(), 1.0f);
    EXPECT_FLOAT_EQ(row("Own", 2, nullptr, cColor(0.5f, 0.5f, 0.5f, 1), &fire, &set)->mColorGlow->r(), 0.5f);
}

// A sprite missing from a loaded atlas is an error; with no art loaded at all (the resource pack builds the
// table to draw the icons from it) nothing was looked for, and nothing is said.
TEST_F(ItemTable, AMissingIconIsLoggedAndTheRowStillRegisters) {
    pf::AtlasWriter w(16);
    w.addSolid("dI_Apple", 4, 4, {255, 0, 0, 255});
    const pf::AtlasWriter::Output out = w.build("items.png");
    std::unique_ptr<pf::Atlas> atlas = pf::Atlas::fromMemory("Test/items", out.json, out.png);
    // Stops the test before the global atlas pointer is touched, so an early exit here leaves
    // nothing to restore.
    ASSERT_NE(atlas, nullptr);
    // Counts the error lines for the Ghost icon logged so far, which allows the count to be taken
    // both before and after the atlas is set.
    auto said = [&] {
        size_t n = 0;
        for (auto& l : log.lines)
            n += l.second.find("ERRROR! Item sprite not found! fn=dI_Ghost") != std::string::npos;
        return n;
    };
    // A game run earlier in the process leaves its atlas loaded; this case starts from none.
    pf::Atlas* const loaded = cGameSettings::mSpriteAtlas_GameItem;
    cGameSettings::mSpriteAtlas_GameItem = nullptr;
    cItemData* silent = row("Ghost");
    EXPECT_EQ(silent->mSprite, nullptr);
    EXPECT_EQ(said(), 0u);
    // From here on an atlas is loaded that holds just the Apple icon, so the second Ghost is
    // looked for and missed.
    cGameSettings::mSpriteAtlas_GameItem = atlas.get();
    cItemData* d = row("Ghost");
    EXPECT_NE(row("Apple")->mSprite, nullptr);
    // The atlas belongs to this test and is destroyed at its end, so the global pointer has to go
    // back to its former value first.
    cGameSettings::mSpriteAtlas_GameItem = loaded;
    EXPECT_EQ(d->mSprite, nullptr);
    // Both Ghost rows and the Apple row were registered; a missing icon costs a row its sprite but
    // not its place in the table.
    EXPECT_EQ(DBItem::mTotal, 3);
    EXPECT_EQ(said(), 1u);
}

TEST_F(ItemTable, NamesCarryTheItemColourAndGroupedQuantities) {
    cItemData* d = row("Apple");
    const std::string coloured = "'<color=#b9e28aff>Apple</color>'";
    EXPECT_EQ(d->getName(), coloured);
    // Zero is still written out, a minus sign follows the x, commas group the digits by thousands,
    // and the last quantity needs more than 32 bits.
    for (auto [q, want] :
         std::vector<std::pair<int64_t, std::string>>{{0, "x0 " + coloured},
                                                      {1500, "x1,500 " + coloured},
                                                      {-7, "x-7 " + coloured},
                                                      {1234567890123LL, "x1,234,567,890,123 " + coloured}}) {
        EXPECT_EQ(d->getName(q), want) << q;
        EXPECT_EQ(d->getName_WithQuantity(q), want) << q;
    }
    // The shop form replaces the item colour with grey and has no quotes around it.
    EXPECT_EQ(d->getName_Shop_CantAfford(), "<color=#aaaaaaff>Apple</color>");
    EXPECT_EQ(d->getName_NoQuotes_NoColor(), "Apple");
}

TEST_F(ItemTable, BuffBuildersReplaceOrAppend) {
    cItemData* d = row("Sword", 2);
    // This makes room for six buffs without filling in any of them.
    d->itemBuff_SetArraySize(6);
    d->addBuff_Slow(cBuff(6, 3.0f, 0, nullptr));
    // The empty array is discarded: exactly the new buff remains.
    EXPECT_EQ(d->mBuff.size(), 1u);
    EXPECT_EQ(d->mBuffTotal, 1);
    // Appends to the existing buff, 1 + 2 = 3, so index 2 holds the last argument, type 3.
    d->addBuff_Slow(cBuff(7, 1.0f, 0, nullptr), cBuff(3, 2.0f, 0, nullptr));
    EXPECT_EQ(d->mBuffTotal, 3);
    EXPECT_EQ(d->mBuff[2].mType, 3);
    // Unlike the calls above, this replaces the list: the three buffs are gone and one remains.
    d->crItemBuffs(cBuff(4, 1.0f, 0, nullptr));
    EXPECT_EQ(d->mBuffTotal, 1);
    EXPECT_EQ(d->mBuff.size(), 1u);
    cBuff* fresh = d->itemBuff_CreateNew();
    EXPECT_EQ(d->mBuffTotal, 2);
    // The result points at the element inside the row and not at a copy, so writing through it
    // changes the row's buff.
    EXPECT_EQ(fresh, &d->mBuff[1]);
}

TEST_F(ItemTable, SoulBoundKindsAreNumberedInRegistrationOrder) {
    cItemData* a = row("A", 2);
    cItemData* b = row("B", 2);
    // Bound in the opposite order to their ids: B has id 1 but is bound first and gets soul-bound
    // index 0. The order of these calls sets the numbering, not the order of the rows.
    b->setSoulBindActive(2.0f, nullptr);
    a->setSoulBindActive(1.0f, nullptr);
    EXPECT_EQ(b->mSoulBound_IndexInArray, 0);
    EXPECT_EQ(a->mSoulBound_IndexInArray, 1);
    EXPECT_EQ(DBItem::mSoulBound_ArrayForPlayers, (std::vector<cItemData*>{b, a}));
}

TEST_F(ItemTable, RandomHeldItemWalksOnFromOneRandomStart) {
    // Twelve entries are two more than the ten attempts, so some remain out of reach from any one
    // start.
    std::vector<cItemData*> list;
    for (int i = 0; i < 12; i++)
        list.push_back(row("K" + std::to_string(i)));
    cInventory inv(nullptr, false, 10);
    EXPECT_EQ(DBItem::getRandomItem_CheckInv_Max10Attempts(nullptr, &list), nullptr);
    EXPECT_EQ(DBItem::getRandomItem_CheckInv_Max10Attempts(&inv, nullptr), nullptr);

    // Find a seed whose first draw starts at 0: then only the first ten entries are tried.
    pf::Random probe;
    int seed = 0;
    // This relies on the lookup drawing its start with the same range(0, 12) as its first draw. If
    // that draw changed, the seed found here would no longer mean a start at 0.
    for (;; seed++) {
        probe.seed(seed);
        if (probe.range(0, 12) == 0) break;
    }
    // From start 0 the ten attempts cover indices 0 to 9, so the held item at index 10 is just out
    // of reach.
    inv.addItem(list[10], 1, false, false);
    pf::Random::global().seed(seed);
    EXPECT_EQ(DBItem::getRandomItem_CheckInv_Max10Attempts(&inv, &list), nullptr);
    // Index 9 is the tenth and last attempt, so this one is found.
    inv.addItem(list[9], 1, false, false);
    // The previous call used up random numbers, so the generator is seeded again to get the same
    // start.
    pf::Random::global().seed(seed);
    EXPECT_EQ(DBItem::getRandomItem_CheckInv_Max10Attempts(&inv, &list), list[9]);
}

TEST_F(ItemTable, TheGameTableStartsWithTheCurrencyAndKeepsItsOrder) {
    DBItemBH table;
    table.loadDatabase();
    // The total is exact, so adding or removing a row means changing this number.
    EXPECT_EQ(DBItem::mTotal, 1480);
    EXPECT_EQ(DBItem::mCurrencyItemData, DBItemBH::rGold);
    EXPECT_EQ(DBItem::mDefaultItemDragonWing, DBItemBH::rDragonWing);
    EXPECT_EQ(DBItem::mDefaultItemCrystalBean, DBItemBH::rCrystalBean);
    struct Pin {
        cItemData* row;
        int id;
        const char* sprite;
    };
    // An item record in a save stores its kind as this table index, so a row inserted or moved in
    // the middle would make existing saves load other items. The sprite names are pinned as
    // registered and need not match the row's variable: rHealth_S uses dI_Haste_S, and
    // rSeasoning_S has no dI_ in front.
    for (const Pin& p :
         {Pin{DBItemBH::rGold, 0, "dI_Silver"}, Pin{DBItemBH::rRawMeat_S, 13, "dI_RawMeat_S"},
          Pin{DBItemBH::rSeasoning_S, 20, "rSeasoning_S"}, Pin{DBItemBH::rCrystalSalts, 31, "rCrystalSalts"},
          Pin{DBItemBH::rHealth_S, 36, "dI_Haste_S"}, Pin{DBItemBH::rTea_Legendary_L, 65, "dI_Tea_Legendary_L"},
          Pin{DBItemBH::rStickyPaste, 73, "dI_StickyPaste"}, Pin{DBItemBH::rScroll_Stealth, 82, "dI_Scroll_Spellcraft"},
          Pin{DBItemBH::rSpawnPortalStone, 85, "dI_SpawnPortalStone"},
          Pin{DBItemBH::rAlchemy_Catalyst_L, 91, "dI_Alchemy_Catalyst_L"},
          Pin{DBItemBH::rCooking_SmellyBroth, 92, "dI_Cooking_SmellyBroth"},
          Pin{DBItemBH::rCooking_MeatSalad, 97, "dI_Cooking_MeatSalad"},
          Pin{DBItemBH::rCooking_BasicSalad, 98, "dI_Cooking_BasicSalad"},
          Pin{DBItemBH::rCooking_FriedShellfish, 109, "dI_Cooking_GrilledShellfish"},
          Pin{DBItemBH::rPlateOfTheVellmoorGods, 116, "dI_PlateOfTheVellmoorGods"}}) {
        // Ends the test on a row that was never registered, before the next lines read through the
        // pointer.
        ASSERT_NE(p.row, nullptr);
        EXPECT_EQ(p.row->mIndexInDatabase, p.id);
        EXPECT_EQ(p.row->mSpriteName, p.sprite);
    }
    EXPECT_EQ(DBItemBH::rSeasoning_M->mBaseType, cItemData::BASETYPE_CRAFTBUFF);
    EXPECT_TRUE(DBItemBH::rSeasoning_M->isCraftingItem_IsBuff());
    EXPECT_EQ(DBItemBH::rSalt->mCraftData_CanBeNull->mCraftTypeIndex, DBItemBH::CRAFT_SIMPLEINGREDIENT);
    // The alchemy ingredients: infusion crystals raise the yield, catalysts the success rate.
    for (auto [row, kind, potency] : {std::tuple{DBItemBH::rAlchemy_InfusionCrystals_S, 1, 0.2f},
                                      std::tuple{DBItemBH::rAlchemy_InfusionCrystals_L, 1, 0.6f},
                                      std::tuple{DBItemBH::rAlchemy_Catalyst_M, 2, 0.4f}}) {
        SCOPED_TRACE(row->mSpriteName);
        EXPECT_EQ(row->mBaseType, cItemData::BASETYPE_CRAFTBUFF);
        // The crafting data may be null, so this check has to stop the test before the two reads
        // that follow.
        ASSERT_TRUE(row->isCraftingItem_IsBuff());
        EXPECT_EQ(row->mCraftData_CanBeNull->mCraftBuff, kind);
        EXPECT_FLOAT_EQ(row->mCraftData_CanBeNull->mPotency, potency);
    }
    EXPECT_EQ(DBItemBH::rCooking_PotatoSoup->mShopPrice, 63);
    EXPECT_EQ(DBItemBH::rCooking_PotatoSoup->mBaseType, cItemData::BASETYPE_CONSUMABLE);
}

TEST_F(ItemTable, ANewGameClearsFoundFlagsAndLocksEquipmentAgain) {
    cLock child;
    cLock lock;
    // The child lock is reachable just through its parent, so finding it locked afterwards proves
    // that the reset follows the chain.
    lock.mChildLock = &child;
    cItemData* d = row("Helmet", 2);
    d->mEquipment_Lock = &lock;
    // The found flag and both locks are put in the opposite state to the one expected, so each
    // check below needs the reset to have acted.
    d->mCurrentGame_HasFoundOne = true;
    lock.mIsLocked = false;
    child.mIsLocked = false;
    // Clears the progress of a game but keeps the rows, so the pointer to the helmet is still used
    // afterwards.
    DBItem::resetToEmpty_ForNewGame();
    EXPECT_FALSE(d->mCurrentGame_HasFoundOne);
    EXPECT_TRUE(lock.mIsLocked);
    EXPECT_TRUE(child.mIsLocked);
}
