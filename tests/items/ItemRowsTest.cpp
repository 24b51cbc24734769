// The game's item rows of every base type: ids in their fixed order, the builders' price, attack,
// defence and lock formulas, worn skins, and a consumable used from the inventory through the real rules.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "ItemsFixture.h"
#include "combat/cElementData.h"
#include "content/DBElementBH.h"
#include "content/DBEquipSlotBH.h"
#include "content/DBItemBH.h"
#include "content/DBProjectileBH.h"
#include "content/DBSkillBH.h"
#include "core/cGameSettings.h"
#include "entities/cEntityData.h"
#include "entities/cSpineHelper_ManualSkin.h"
#include "entities/cSpineHelper_ManualSkin_Data.h"
#include "entities/cSpineHelper_ManualSkin_EfficientSlot.h"
#include "items/cEquipSlotData.h"
#include "items/cItemData.h"
#include "items/trade/cReward.h"
#include "menus/cWindow_Inventory_Player.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "rules/cGameChangerBH.h"
#include "story/cLock.h"
#include "support/LogCapture.h"

namespace {
// The fixture loads the whole item table before each test and clears it afterwards. Rows are
// reached through static pointers on DBItemBH, so those pointers hold current rows only while a
// test body runs. The tests may also add rows or move the table's cursor fields, because the next
// test starts from a fresh load.
struct ItemRows : ::testing::Test {
    // As a member this is constructed before SetUp runs, so it already records when the tables
    // load. The check on the closing load message depends on that.
    testsupport::LogCapture log;
    std::unique_ptr<itemsfixture::ItemWorld> world;
    DBElementBH elements;
    std::unique_ptr<DBItemBH> table;
    // The order matters: the static item state is cleared first, or rows from an earlier test
    // would shift the ids and totals. The elements are loaded before the items because item rows
    // point at element rows, as the arrow checks below show.
    void SetUp() override {
        DBItem::resetAllForTest();
        DBItemBH::resetAllForTest();
        world = std::make_unique<itemsfixture::ItemWorld>();
        elements.loadDatabase();
        table = std::make_unique<DBItemBH>();
        table->loadDatabase();
    }
    // The table and the world are destroyed before the static state is reset, and the table goes
    // before the world, the reverse of the order in which SetUp built them. The static reset comes
    // last so that nothing is left for the next test to inherit.
    void TearDown() override {
        table.reset();
        world.reset();
        DBItem::resetAllForTest();
        DBItemBH::resetAllForTest();
    }
    // Returns the amount of the first buff of the given type in list order, and -1 when the row
    // has none. Buffs of other types are skipped, so extra buffs on a row don't disturb a check on
    // its attack or defence. Callers treat -1 as absence, which works because the amounts expected
    // here are positive.
    static float firstBuff(const cItemData* d, int type) {
        for (int i = 0; i < d->mBuffTotal; i++)
            if (d->mBuff[static_cast<size_t>(i)].mType == type) return d->mBuff[static_cast<size_t>(i)].mAmount;
        return -1.0f;
    }
};
} // namespace

// Ids are handed out in the order the rows are created, so adding or removing one row shifts the
// rows after it. The pins sit mostly on the first and last row of a run, such as 116 and 117, so
// the first pin that fails shows which run changed length.
TEST_F(ItemRows, EveryFamilyTakesItsIdsInCreationOrder) {
    // Ids start at 0, so 1480 rows occupy 0 to 1479.
    EXPECT_EQ(DBItem::mTotal, 1480);
    struct Pin {
        cItemData* row;
        int id;
        int baseType;
    };
    using I = DBItemBH;
    // The static row pointers are read here, when the test body runs. Moving this list to
    // namespace scope or into a static initialiser could read them before SetUp has filled them.
    for (const Pin& p : {Pin{I::rGold, 0, 1},
                         Pin{I::rPlateOfTheVellmoorGods, 116, 1},
                         Pin{I::rFishingRod_Basic, 117, 2},
                         Pin{I::rFishingBait_Bread, 122, 2},
                         Pin{I::rFish_Dirty, 126, 1},
                         Pin{I::rFrogKing, 150, 1},
                         Pin{I::rJewelers_CrystalShard_S, 151, 1},
                         Pin{I::rJewelers_PowerGem_ElemAttack_Dark, 160, 9},
                         Pin{I::rCreature_SnareTrap_S, 191, 6},
                         Pin{I::rMagicWeaving_Linen_S, 204, 1},
                         Pin{I::rPickaxe, 216, 2},
                         Pin{I::rSmithing_Ore_Iron_S, 219, 1},
                         Pin{I::rSmithing_Charcoal_Legendary, 266, 1},
                         Pin{I::rLegTrap_S, 267, 6},
                         Pin{I::rSummonTrap_L, 287, 6},
                         Pin{I::rWood_Sword, 288, 2},
                         Pin{I::rVellmoorSoulCutter, 316, 2},
                         Pin{I::rWood_HeavySword, 317, 2},
                         Pin{I::rGreatVellmoorGlaive, 432, 2},
                         Pin{I::rMightyVellmoorCrusher, 490, 2},
                         Pin{I::rWood_GlowingStick, 491, 2},
                         Pin{I::rWood_Shiv, 520, 2},
                         Pin{I::rCrudeWood_ShortBow, 549, 2},
                         Pin{I::rVellmoorWrecker, 606, 2},
                         Pin{I::rWoodenArrow, 607, 3},
                         Pin{I::rCrossbowBolt_Dragon, 636, 3},
                         Pin{I::rProjectile_Gloop_Green, 637, 3},
                         Pin{I::rArrowTrap, 647, 3},
                         Pin{I::rWood_Plank, 648, 2},
                         Pin{I::rProtectorOfVellmoor, 676, 2},
                         Pin{I::rVellmoorsLastStand, 705, 2},
                         Pin{I::rCloth_Bandana, 706, 2},
                         Pin{I::rCloth_Vest, 727, 2},
                         Pin{I::rCloth_Shorts, 790, 2},
                         Pin{I::rVellmoorCrystalHighBoots, 831, 2},
                         Pin{I::rWood_helm, 832, 2},
                         Pin{I::rVellmoorRuler_Cuirass, 873, 2},
                         Pin{I::rVellmoorRuler_PlateGreaves, 936, 2},
                         Pin{I::rCotton_Hat, 958, 2},
                         Pin{I::rVellmoorWarlock_GemBoots, 1083, 2},
                         Pin{I::rWrigglingSpiderLeg, 1084, 2},
                         Pin{I::rEverburningVellmoor, 1103, 2},
                         Pin{I::rCloth_Wrap, 1104, 2},
                         Pin{I::rCloth_Belt, 1124, 2},
                         Pin{I::rLeather_Necklace, 1144, 2},
                         Pin{I::rBrittle_Ring, 1168, 2},
                         Pin{I::rRingOfTheFirstVellmoor, 1217, 2},
                         Pin{I::rLeisure_Book, 1218, 2},
                         Pin{I::rStoryOfOurVellmoor, 1235, 2}}) {
        // An assertion that ends the test, because the next checks go through the pointer.
        ASSERT_NE(p.row, nullptr) << p.id;
        EXPECT_EQ(p.row->mIndexInDatabase, p.id);
        EXPECT_EQ(p.row->mBaseType, p.baseType) << p.id;
        // Looks the row up the other way round: the id stored on the row and its position in the
        // database must name the same object.
        EXPECT_EQ(DBItem::getSafe(p.id), p.row);
    }
    // Creature and trap projectiles stay out of the collecting journal; their neighbours are in it.
    for (auto [row, inJournal] :
         {std::pair{I::rCrossbowBolt_Dragon, true}, std::pair{I::rProjectile_Gloop_Green, false},
          std::pair{I::rArrowTrap, false}, std::pair{I::rWood_Plank, true}})
        EXPECT_EQ(row->mIncludeInItemCollectingJournal, inJournal) << row->mSpriteName;
    // The total less the rows kept out of the journal: the 11 ids from 637 to 647 and the 25 quest
    // items from 1455 to 1479, so 1480 - 11 - 25 = 1444. A new row changes this number unless it
    // is excluded too.
    EXPECT_EQ(DBItem::mItemArray_ItemCollecting_Journal_TotalCount, 1444);
    // The sprite name is data of its own and can't be derived from the field name, so code or
    // assets that look up by sprite have to use the string exactly as it is pinned here.
    EXPECT_EQ(I::rGreatVellmoorGlaive->mSpriteName, "dI_GreatHalberdOfVellmoor");
    EXPECT_EQ(I::rJewelers_PowerGem_SkillExpGain->mSpriteName, "rPowerGem_SkinExpGain");
    EXPECT_EQ(I::rJewelers_PowerGem_Health->mSpriteName, "rPowerGem_Health");
    EXPECT_EQ(I::rBeastLure_Ring->mSpriteName, "dI_dI_BeastLure_Ring");
}

TEST_F(ItemRows, MonsterDropsAndQuestItemsCloseTheTable) {
    using I = DBItemBH;
    // The four rows pin both ends of the two closing runs: 219 monster drops from 1236 to 1454,
    // then 25 quest items from 1455 to 1479.
    EXPECT_EQ(DBItem::getSafe(1236), I::rRatTooth);
    EXPECT_EQ(DBItem::getSafe(1454), I::rValchistHeart);
    EXPECT_EQ(DBItem::getSafe(1455), I::rQuestItem_AshwickSewerKey);
    EXPECT_EQ(DBItem::getSafe(1479), I::rQuestItem_ScornOfHellKey);
    // One past the last id: the lookup answers null instead of reading beyond the rows.
    EXPECT_EQ(DBItem::getSafe(1480), nullptr);
    // Creation order, not field order: the black demon wing sits between the wing and the horn.
    EXPECT_EQ(I::rDemonWingBlack->mIndexInDatabase, I::rDemonWing->mIndexInDatabase + 1);
    // Compared with its neighbour instead of a fixed number, so this check tests the order alone
    // and still holds if rows are added ahead of all three.
    EXPECT_EQ(I::rDemonHorn->mIndexInDatabase, I::rDemonWingBlack->mIndexInDatabase + 1);
    EXPECT_EQ(I::rLyncSkull->mSpriteName, "rLyncWhisker");
    EXPECT_EQ(I::rBalhoundHorn->mSpriteName, "rBalhoundHornDark");
    EXPECT_EQ(I::rRatTooth->mSpriteName, "rRatTooth");
    // The craft type chooses the skills: only the rat tail cooks, the smithing parts serve three crafts.
    int cooking = 0, smith = 0;
    for (int id = 1236; id <= 1454; ++id) {
        const cItemData* d = DBItem::getSafe(id);
        ASSERT_NE(d, nullptr) << id;
        EXPECT_EQ(d->mBaseType, cItemData::BASETYPE_MONSTERDROP) << id;
        EXPECT_EQ(d->mShopPrice, 10) << id;
        EXPECT_TRUE(d->mIncludeInItemCollectingJournal) << id;
        // Monster drops must have craft data, although the field may be null on other rows. The
        // loop reads through it from here on, so a missing one ends the test.
        ASSERT_NE(d->mCraftData_CanBeNull, nullptr) << id;
        if (d->mCraftData_CanBeNull->hasSkill(DBSkillBH::rCraft_Cooking)) ++cooking;
        // The craft type is stored as an index, and the skills are a separate list filled from it.
        // A smithing row must therefore carry all three craft skills at once, and the count below
        // pins how many rows chose that type.
        if (d->mCraftData_CanBeNull->mCraftTypeIndex == DBItemBH::CRAFT_SMITH) {
            ++smith;
            EXPECT_TRUE(d->mCraftData_CanBeNull->hasSkill(DBSkillBH::rCraft_ArmourSmith));
            EXPECT_TRUE(d->mCraftData_CanBeNull->hasSkill(DBSkillBH::rCraft_WeaponSmith));
            EXPECT_TRUE(d->mCraftData_CanBeNull->hasSkill(DBSkillBH::rCraft_MagicWeaving));
        }
    }
    EXPECT_EQ(cooking, 1);
    // Together with the count of 1 above, this shows the rat tail is the one cooking row among the
    // drops, not merely one of several.
    EXPECT_TRUE(I::rRatTail->mCraftData_CanBeNull->hasSkill(DBSkillBH::rCraft_Cooking));
    EXPECT_EQ(smith, 46);
    EXPECT_FLOAT_EQ(I::rRatTooth->mCraftData_CanBeNull->mPotency, 0.33f);
    for (int id = 1455; id <= 1479; ++id) {
        const cItemData* d = DBItem::getSafe(id);
        ASSERT_NE(d, nullptr) << id;
        EXPECT_EQ(d->mBaseType, cItemData::BASETYPE_QUEST) << id;
        EXPECT_EQ(d->mShopPrice, 1) << id;
        EXPECT_FALSE(d->mIncludeInItemCollectingJournal) << id;
    }
    EXPECT_EQ(I::rQuestItem_IceMainKey->mSpriteName, "dI_GreatIceKey");
    bool logged = false;
    // The text must match the whole message, including the total, so a change in the number of
    // rows has to be carried over here as well as to the total and the journal count.
    for (const auto& l : log.lines)
        logged = logged || l.second == "Database item BH loaded! Total=1480";
    EXPECT_TRUE(logged);
}

// Expected amounts are written as products, so the factor that changed can be found when a case
// fails. Apart from the pickaxe and the ammunition, the prices in this list are level times 275:
// 825 is level 3, 38500 is level 140 and 41250 is level 150.
TEST_F(ItemRows, BuildersDeriveLevelsIntoPricesAttacksDefencesAndLocks) {
    using I = DBItemBH;
    constexpr int ATT = cBuff::TYPE_ELEMENTAL_MOD_ATTACK;
    constexpr int DEF = cBuff::TYPE_ELEMENTAL_MOD_DEFENCE;
    struct Case {
        cItemData* row;
        int price;
        int buffType;
        float amount;
        int lockLevel; // 0: no lock
    };
    // Defence starts from 3 + level x level x 0.03: 3.12 at level 2, 3.27 at level 3, 591 at level
    // 140 and 678 at level 150. It is then multiplied by a slot factor (head 1.5, torso 3, legs 2,
    // feet and arms 1.1) and an armour factor (agile 0.9, magic 1.3, heavy 3). The cloth bandana
    // comes to 3.12 x 1.5 x 0.9 = 4.212.
    const Case cases[] = {
        // One-handed sword at speed 1: level x 11.342 x 1.2 x 1.1 x 0.71.
        {I::rWood_Sword, 825, ATT, 3 * 11.342f * 1.2f * 1.1f * 0.71f, 0},
        // Two-handed at speed 1.8: factor 2 and multiplier 0.51.
        {I::rWood_HeavySword, 825, ATT, 3 * 11.342f * 1.8f * 1.2f * 2.0f * 0.51f, 0},
        // Ranged bows take no melee factor.
        {I::rCrudeWood_ShortBow, 825, ATT, 3 * 11.342f * 1.1f * 0.43f, 0},
        {I::rIron_ArmingSword, 8 * 275, ATT, 8 * 11.342f * 1.2f * 1.1f * 0.71f, 4},
        {I::rVellmoorSoulCutter, 41250, ATT, 150 * 11.342f * 1.2f * 1.1f * 0.71f, 90},
        {I::rWood_Plank, 825, DEF, 3.27f * 1.2f, 0},
        {I::rWood_KiteShield, 825, DEF, 3.27f * 2.3f, 0},
        {I::rSnakeSkin_StudShield, 8 * 275, DEF, (3 + 64 * 0.03f) * 1.2f, 3},
        {I::rProtectorOfVellmoor, 41250, DEF, 678.0f * 1.2f, 60},
        {I::rCloth_Bandana, 550, DEF, 3.12f * 1.5f * 0.9f, 0},
        {I::rCloth_Vest, 550, DEF, 3.12f * 3.0f * 0.9f, 0},
        {I::rCloth_Shorts, 550, DEF, 3.12f * 2.0f * 0.9f, 0},
        {I::rVellmoorCrystalHighBoots, 38500, DEF, 591.0f * 1.1f * 0.9f, 56},
        {I::rWoodenArrow, 12, ATT, 10.0f, 0},
        {I::rCrossbowBolt_Dragon, 450, ATT, 6250.0f, 0},
        {I::rPickaxe, 1000, ATT, 3 * 11.342f * 1.8f * 1.2f * 2.0f * 0.04f, 0},
        {I::rWood_helm, 550, DEF, 3.12f * 1.5f * 3.0f, 0},
        {I::rWoodPlated_Bracers, 550, DEF, 3.12f * 1.1f * 3.0f, 0},
        {I::rVellmoorRuler_Cuirass, 38500, DEF, 591.0f * 3.0f * 3.0f, 56},
        {I::rCotton_Hat, 550, DEF, 3.12f * 1.5f * 1.3f, 0},
        {I::rVellmoorWarlock_Crown, 38500, DEF, 591.0f * 1.5f * 1.3f, 56},
        // Capes add their place in the run to the defence: the first adds 1.
        {I::rCloth_Wrap, 825, DEF, 1 + 3.27f * 0.6f, 0},
        {I::rSnakeLined_Cape, 1100, DEF, 2 + 3.48f * 0.6f, 0},
        // A belt's slot factor comes before its accessory factor; no accessory carries a lock.
        {I::rCloth_Belt, 825, DEF, 1 + 3.27f * 0.7f * 0.4f, 0},
        {I::rRingOfTheFirstVellmoor, 41250, DEF, 50 + 678.0f * 0.06f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row->mSpriteName);
        EXPECT_EQ(c.row->mShopPrice, c.price);
        // The tolerance scales with the amount, since the values run from about 2 to several
        // thousand. A fixed margin that suits the 6250 of the dragon bolt would hide a wrong
        // factor on a belt.
        EXPECT_NEAR(firstBuff(c.row, c.buffType), c.amount, c.amount * 1e-4f);
        if (c.lockLevel == 0) {
            EXPECT_EQ(c.row->mEquipment_Lock, nullptr);
        } else {
            ASSERT_NE(c.row->mEquipment_Lock, nullptr);
            // The skill needed is the level times 0.6 for weapons and times 0.4 for armour and
            // shields, with the fraction dropped: a level 8 sword gives 4.8 and so 4, a level 8
            // shield gives 3.2 and so 3. At level 150 the same factors give 90 and 60.
            EXPECT_EQ(c.row->mEquipment_Lock->mRequirementInt2, c.lockLevel);
        }
    }
    // A weapon's lock pairs its skill with its leading attribute: level 8 needs skill 4 and strength 5.
    ASSERT_NE(I::rIron_ArmingSword->mEquipment_Lock->mChildLock, nullptr);
    // In the child lock the first number says which attribute is meant and the second how much of
    // it is needed. The 5 follows from the skill requirement already rounded down: 4 x 1.3 = 5.2.
    // Taking 1.3 times the unrounded 4.8 would give 6.
    EXPECT_EQ(I::rIron_ArmingSword->mEquipment_Lock->mChildLock->mRequirementInt1, cGameSettings::ATTRIBUTE_STR);
    EXPECT_EQ(I::rIron_ArmingSword->mEquipment_Lock->mChildLock->mRequirementInt2, 5);
    // Dark arrows carry the light element, and no-element rows hit physically.
    EXPECT_EQ(I::rDarkArrow->mElementData, DBElementBH::rLight);
    // The element is held twice, as a pointer on the row and as a database index inside the attack
    // buff. Both must name the same element, so a change to one has to be made to the other.
    EXPECT_EQ(I::rDarkArrow->mBuff[0].mCustomInt1, DBElementBH::rLight->mIndexInDatabase);
    EXPECT_EQ(I::rWoodenArrow->mBuff[0].mCustomInt1, DBElementBH::rPhysical->mIndexInDatabase);
    // Trinkets and books carry exactly their own buffs; the others append theirs after the defence.
    for (auto [row, count] :
         {std::pair{I::rWarriorsHeart, 2}, std::pair{I::rEverburningVellmoor, 4}, std::pair{I::rCloakOfTheDamned, 3},
          std::pair{I::rCloth_Wrap, 1}, std::pair{I::rLeather_Necklace, 1}, std::pair{I::rStoryOfOurVellmoor, 2}})
        EXPECT_EQ(row->mBuffTotal, count) << row->mSpriteName;
    // The defence sits at index 0 and the row's own buffs follow it, so the cloak's count of 3 is
    // the defence and two extras.
    EXPECT_EQ(I::rCloakOfTheDamned->mBuff[0].mType, DEF);
    EXPECT_FALSE(I::rWarriorsHeart->mColorGlow.has_value());
    // The books alone bind to the soul, in creation order, and open their text when used worn.
    EXPECT_EQ(DBItem::mSoulBound_ArrayForPlayers_TotalCount, 18);
    // The position in the soul-bound list counts separately from the item id. The 18 books hold
    // ids 1218 to 1235, so here the position equals the id less 1218, and the last one is 17.
    EXPECT_EQ(I::rLeisure_Book->mSoulBound_IndexInArray, 0);
    EXPECT_EQ(I::rStoryOfOurVellmoor->mSoulBound_IndexInArray, 17);
    EXPECT_NE(I::rSpellTalk->mEquipmentOnly_SecondaryFunction, nullptr);
    // Bait is equipment that stacks and defends nothing.
    EXPECT_TRUE(I::rFishingBait_Worm->mDoesStack);
    EXPECT_EQ(I::rFishingBait_Worm->mBuffTotal, 0);
    // The row stores the slot's database index, not a pointer to the slot.
    EXPECT_EQ(I::rFishingBait_Worm->mEquipmentSlot, DBEquipSlotBH::EQUIP_SLOT_FISHING_BAIT->mIndexInDatabase);
}

// Glow, equipment set and drop group are three separate properties. The checks below take them one
// by one, including rows that have one without another.
TEST_F(ItemRows, SetsGlowsAndDropGroupsFollowTheTierLadder) {
    using I = DBItemBH;
    const cColor yellow(true, 254, 245, 101, 255), aqua(true, 96, 246, 230, 255), red(true, 255, 55, 55, 255);
    // The three dragon rows of a family share one set and glow in the set's order.
    for (auto [row, want] : {std::pair{I::rDragon_Scimitar, yellow}, std::pair{I::rDragon_Estoc, aqua},
                             std::pair{I::rDragon_Baselard, red}, std::pair{I::rDragon_ToothBuckler, yellow}}) {
        SCOPED_TRACE(row->mSpriteName);
        ASSERT_TRUE(row->mColorGlow.has_value());
        EXPECT_EQ(*row->mColorGlow, want);
        // Set membership is compared by pointer, so equal contents in a second set object would
        // not pass. The buckler belongs to the same set as the swords, yet its glow begins again
        // at yellow because it opens another family.
        EXPECT_EQ(row->mEquipSet, I::rDragon_Scimitar->mEquipSet);
    }
    EXPECT_EQ(*I::rSoulBaselard->mColorGlow, aqua);
    // A glow does not imply a set: the soul baselard has the colour of the second place and
    // belongs to no set. Code that finds a glow must not assume the set pointer is filled.
    EXPECT_EQ(I::rSoulBaselard->mEquipSet, nullptr);
    EXPECT_FALSE(I::rFallenBaselard->mColorGlow.has_value());
    const auto& groups = DBItemBH::mRandomSpecialItemDrop_ItemDataGroups;
    const auto& swords = *groups[DBItemBH::SPECIALITEMGROUP_SWORDS];
    EXPECT_EQ(swords.mItemDataArray_Total, 22);
    EXPECT_EQ(swords.mItemDataArray[0], I::rWood_Sword);
    // Starts at 1 so that each entry can be compared with the one before it. Equal levels are
    // allowed; a drop in level is not. The bound is the stored total, not the size of the array.
    for (int i = 1; i < swords.mItemDataArray_Total; i++)
        EXPECT_LE(
            swords.mItemDataArray[static_cast<size_t>(i - 1)]->mDatabase_EquipmentLevel_NOTUSEDFORGAME_JUSTDATABASECALC,
            swords.mItemDataArray[static_cast<size_t>(i)]->mDatabase_EquipmentLevel_NOTUSEDFORGAME_JUSTDATABASECALC);
    const auto& baneic = *groups[DBItemBH::SPECIALITEMGROUP_BANEIC];
    EXPECT_EQ(baneic.mItemDataArray[0], I::rBaneicsWedge);
    EXPECT_EQ(groups[DBItemBH::SPECIALITEMGROUP_ARMOUR_LIGHT_HAT]->mItemDataArray_Total, 15);
}

// Uses the iron flail because it fills the weapon, chain and ball slots at once, so one item
// exercises the full mapping from back hand to front hand.
TEST_F(ItemRows, WornSkinsNameTheirSlotsAndTheOffHandCopyMovesThem) {
    using I = DBItemBH;
    const cSpineHelper_ManualSkin* main = I::rIron_Flail->mSpineManualSkin;
    const cSpineHelper_ManualSkin* off = I::rIron_Flail->mSpineManualSkin_OFFHAND;
    ASSERT_NE(main, nullptr);
    ASSERT_NE(off, nullptr);
    // The sizes are asserted before the loop below indexes both lists up to 3.
    ASSERT_EQ(main->mData.size(), 3u);
    ASSERT_EQ(off->mData.size(), 3u);
    const std::tuple<cSpineHelper_ManualSkin_EfficientSlot*, cSpineHelper_ManualSkin_EfficientSlot*, const char*>
        want[] = {{&I::mPlayerSlotWeapB, &I::mPlayerSlotWeapF, "equipBlunt_004"},
                  {&I::mPlayerSlotWeapMaceChainB, &I::mPlayerSlotWeapMaceChainF, "equipBluent_Chain_004"},
                  {&I::mPlayerSlotWeapMaceBallB, &I::mPlayerSlotWeapMaceBallF, "equipBlunt_Ball_004"}};
    for (size_t i = 0; i < 3; i++) {
        // Slots are compared by address. Skin entries point at the shared static slot objects on
        // DBItemBH, so the off-hand copy has to point at the front-hand objects while the
        // attachment names stay the same.
        EXPECT_EQ(main->mData[i]->mEfficientSlot, std::get<0>(want[i]));
        EXPECT_EQ(off->mData[i]->mEfficientSlot, std::get<1>(want[i]));
        EXPECT_EQ(main->mData[i]->mAttachmentName, std::get<2>(want[i]));
        EXPECT_EQ(off->mData[i]->mAttachmentName, std::get<2>(want[i]));
    }
    // Null goes in and null comes out, so an item without a skin can be passed through the copy
    // without a check at the call.
    EXPECT_EQ(table->skinWeap_Offhand(nullptr), nullptr);
    // Only the cloth and first snakeskin heads leave the hair shown.
    EXPECT_TRUE(I::rCloth_Bandana->mSpineManualSkin->mSPECIAL_SHOW_HAIR_FROM_PLAYER);
    // Showing and removing the hair are two separate flags. A head skin here sets one and leaves
    // the other clear, so a change to one has to consider both.
    EXPECT_FALSE(I::rCloth_Bandana->mSpineManualSkin->mSPECIAL_REMOVE_HAIR_FROM_PLAYER);
    EXPECT_TRUE(I::rSnakeskin_Cap->mSpineManualSkin->mSPECIAL_REMOVE_HAIR_FROM_PLAYER);
    // Legs always fill six slots, hips first, back leg before front.
    const cSpineHelper_ManualSkin* legs = I::rCloth_Shorts->mSpineManualSkin;
    ASSERT_EQ(legs->mData.size(), 6u);
    EXPECT_EQ(legs->mData[0]->mAttachmentName, "de_Human_clothes_hips");
    EXPECT_EQ(legs->mData[1]->mAttachmentName, "de_Human_shorts_legbu");
    EXPECT_EQ(legs->mData[2]->mAttachmentName, "de_Human_shorts_legfu");
    // Arms, gloves and boots are worn without a skin; shields use one skin for either hand.
    EXPECT_EQ(I::rCloth_Sandals->mSpineManualSkin, nullptr);
    // Both fields hold the same skin object, unlike a weapon, whose off-hand skin is a separate
    // copy. A change made through one field shows through the other.
    EXPECT_EQ(I::rWood_Plank->mSpineManualSkin, I::rWood_Plank->mSpineManualSkin_OFFHAND);
    // The empty skins exist for six slots only.
    int emptySkins = 0;
    // The array has an entry per equipment slot with null where no empty skin exists, so the
    // comparison adds 1 or 0 and anyone reading an entry must allow for null.
    for (auto* s : DBItem::mSpineManualSkin_EmptyEquip)
        emptySkins += s != nullptr;
    EXPECT_EQ(emptySkins, 6);
    EXPECT_NE(DBItem::mSpineManualSkin_EmptyEquip[static_cast<size_t>(DBEquipSlotBH::ID_HAND_B)], nullptr);
}

// Each skin builder on arguments of its own: the skeleton slots it fills in order, by the slot names the skeletons
// carry, with the attachment and tint given (none: white), and the hair flag a hat sets.
TEST_F(ItemRows, SkinBuildersFillTheirSlotsInOrder) {
    const cColor red(true, 200, 20, 20, 255), blue(true, 20, 20, 200, 255);
    // A null colour in an entry means the skin entry must have no colour either. It does not mean
    // that the colour goes unchecked.
    struct Entry {
        const char* slot;
        const char* attachment;
        const cColor* colour;
    };
    struct Case {
        const char* what;
        cSpineHelper_ManualSkin* skin;
        std::vector<Entry> entries;
        bool showHair = false, removeHair = false;
    };
    // Built ahead of the list because two cases need it: it is checked as it stands, and it is the
    // source of the off-hand copy. Its tints differ per part, with none on the chain, so a copy
    // that mixed up colours would show.
    cSpineHelper_ManualSkin* flail = table->skinWeap("w", &red, "chain", nullptr, "ball", &blue);
    // A part left out still gets an entry, with an empty attachment and no colour: a plain weapon
    // has three entries and bare legs have six. Code that indexes the entries can therefore count
    // on the positions. The leg builder takes the front piece before the back piece but stores the
    // back one first, and the hips attachment is fixed, with just its tint coming from the caller.
    const Case cases[] = {
        {"weapon", flail, {{"weapb", "w", &red}, {"maceChainB", "chain", nullptr}, {"maceBallB", "ball", &blue}}},
        {"weapon, off hand",
         table->skinWeap_Offhand(flail),
         {{"weapf", "w", &red}, {"maceChainF", "chain", nullptr}, {"maceBallF", "ball", &blue}}},
        {"plain weapon",
         table->skinWeap("w", nullptr),
         {{"weapb", "w", nullptr}, {"maceChainB", "", nullptr}, {"maceBallB", "", nullptr}}},
        {"shield",
         table->skinShield("s", &red),
         {{"weapf", "s", &red}, {"maceChainF", "", nullptr}, {"maceBallF", "", nullptr}}},
        {"hat over the hair", table->skinHat("h", &red), {{"hat", "h", &red}}, false, true},
        {"hat showing the hair", table->skinHat("h", nullptr, true), {{"hat", "h", nullptr}}, true, false},
        {"body", table->skinBody("b", &red, "wg", &blue), {{"equipTorso", "b", &red}, {"wings", "wg", &blue}}},
        {"legs",
         table->skinLegs(&red, "fu", "bu", &blue, "fl", "bl", nullptr, "robe", &red),
         {{"de_Human_hips", "de_Human_clothes_hips", &red},
          {"equip_LegBU", "bu", &blue},
          {"equip_LegFU", "fu", &blue},
          {"equip_LegBL", "bl", nullptr},
          {"equip_LegFL", "fl", nullptr},
          {"waistRobe", "robe", &red}}},
        {"bare legs",
         table->skinLegs(nullptr, "", ""),
         {{"de_Human_hips", "de_Human_clothes_hips", nullptr},
          {"equip_LegBU", "", nullptr},
          {"equip_LegFU", "", nullptr},
          {"equip_LegBL", "", nullptr},
          {"equip_LegFL", "", nullptr},
          {"waistRobe", "", nullptr}}},
        {"cape", table->skinCape("c", &blue), {{"cape", "c", &blue}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.skin, nullptr);
        // An exact match in length, asserted first because the loop indexes both lists together.
        ASSERT_EQ(c.skin->mData.size(), c.entries.size());
        for (size_t i = 0; i < c.entries.size(); i++) {
            const cSpineHelper_ManualSkin_Data& d = *c.skin->mData[i];
            ASSERT_NE(d.mEfficientSlot, nullptr) << i;
            EXPECT_EQ(d.mEfficientSlot->mSlotName, c.entries[i].slot) << i;
            EXPECT_EQ(d.mAttachmentName, c.entries[i].attachment) << i;
            // Asserts that both sides agree on whether there is a colour, so that the comparison
            // below can dereference both pointers once one is known to be set.
            ASSERT_EQ(d.mColor != nullptr, c.entries[i].colour != nullptr) << i;
            if (d.mColor) {
                // Compares the colour values and not the addresses, so it holds whether the skin
                // keeps the caller's colour or its own.
                EXPECT_EQ(*d.mColor, *c.entries[i].colour) << i;
            }
        }
        EXPECT_EQ(c.skin->mSPECIAL_SHOW_HAIR_FROM_PLAYER, c.showHair);
        EXPECT_EQ(c.skin->mSPECIAL_REMOVE_HAIR_FROM_PLAYER, c.removeHair);
    }
    // The copy for the off hand leaves the weapon's own skin on the back hand.
    EXPECT_EQ(flail->mData[0]->mEfficientSlot, &DBItemBH::mPlayerSlotWeapB);
}

// The on-use action, craft data, recovery lists and sounds are independent parts of a consumable.
// A row may lack one and still have the others, as the checks below show.
TEST_F(ItemRows, ConsumablesCarryTheirChainsListsAndSounds) {
    using I = DBItemBH;
    // Rows without an on-use action cannot be used; the others have one.
    for (cItemData* none : {I::rRawMeat_Legendary, I::rSalt, I::rSeasoning_M, I::rLegendaryMushroom})
        EXPECT_EQ(none->mOnUseAction, nullptr) << none->mSpriteName;
    for (cItemData* some : {I::rApple, I::rHealth_S, I::rBandage_S, I::rScroll_Exp, I::rDragonWing,
                            I::rCooking_Fish_MasterBake, I::rCreature_MorphStone_S})
        EXPECT_NE(some->mOnUseAction, nullptr) << some->mSpriteName;
    EXPECT_TRUE(I::rLegendaryMushroom->mCraftData_CanBeNull->INIT_SPECIAL_HasDataBeenManipulatedByMonster);
    ASSERT_EQ(I::rWater->mCraftData_CanBeNull->mRelevantCraftSkill.size(), 1u);
    // Craft data can be present with an empty skill list, so testing the pointer alone doesn't
    // tell whether a craft uses the item.
    EXPECT_TRUE(I::rAppleJuice->mCraftData_CanBeNull->mRelevantCraftSkill.empty());
    EXPECT_EQ(DBItem::mItemArray_RecoveryItems_Food.size(), 10u);
    EXPECT_EQ(DBItem::mItemArray_RecoveryItems_Food_Extra.size(), 25u);
    EXPECT_EQ(DBItem::mItemArray_RecoveryItems_Potions.size(), 12u);
    // The position is pinned as well as the length, since inserting a row earlier in the list
    // would move this one away from index 5.
    EXPECT_EQ(DBItem::mItemArray_RecoveryItems_Food_Extra[5], I::rCooking_MeatSalad);
    // The portal stone is silent when used but still sounds when dropped; bandages take the generic sounds.
    EXPECT_EQ(I::rSpawnPortalStone->mAudioCollection->mUse, nullptr);
    // The same shared object, not a copy: changing the sounds through the bandage would change
    // them for other rows that use the default.
    EXPECT_EQ(I::rBandage_S->mAudioCollection, DBItem::mDefaultAudioCollection);
    EXPECT_NE(I::rApple->mAudioCollection, I::rHealth_S->mAudioCollection);
    // A quantity puts a prefix in front of the plain name, here x3 and a space; the name itself is
    // unchanged.
    EXPECT_EQ(I::rHealth_S->getName(3), "x3 " + I::rHealth_S->getName());
}

TEST_F(ItemRows, AHealthPotionClickedInTheInventoryHealsAndIsUsedUp) {
    cEntity& hero = world->hero;
    cItem* potions = world->give(DBItemBH::rHealth_S, 3);
    // The total and the starting health leave room for the full effect: 100 + 480 + 450 = 1030,
    // well under 2000, so no upper limit can hide a wrong amount.
    hero.mStatTHP = 2000.0f;
    hero.mStatHP_ = 100.0f;
    // The typed null says that no inventory window is open. The use must work from the item stack
    // and the player's seat alone.
    cGameChanger::item_ClickContext_FromInventoryOnly_RequestProcess(static_cast<cWindow_Inventory_Player*>(nullptr),
                                                                     potions, world->seat, false);
    // 24 % of the total first (480), then 450 on top.
    EXPECT_NEAR(hero.mStatHP_, 100.0f + 480.0f + 450.0f, 0.5f);
    // One click takes one potion from the stack of 3 and leaves the same item object in place.
    EXPECT_EQ(potions->mQuantity, 2);
    // The cooldown holds the second click back.
    cGameChanger::item_ClickContext_FromInventoryOnly_RequestProcess(static_cast<cWindow_Inventory_Player*>(nullptr),
                                                                     potions, world->seat, false);
    // No time passes between the two clicks, so the second one falls within the cooldown. The
    // unchanged quantity shows that a refused click doesn't use up a potion.
    EXPECT_EQ(potions->mQuantity, 2);
}

// Each trap item carries its named attack: three sizes each of leg trap, arrow burst, fire, ice, rock, dark void
// and summon, and the creature snares and baits carry none.
TEST_F(ItemRows, TrapItemsCarryTheirNamedScriptedAttacks) {
    using I = DBItemBH;
    using P = DBProjectileBH;
    // Each size has a code of its own, so a trap of the wrong size fails here even though its
    // family, and so its conclusion below, would be right. The value 0 means that the item carries
    // no attack.
    const std::pair<const cItemData*, uint8_t> cases[] = {
        {I::rLegTrap_S, P::SCRIPTEDATTACK_ITEM_DEPLETEHP_S},
        {I::rLegTrap_M, P::SCRIPTEDATTACK_ITEM_DEPLETEHP_M},
        {I::rLegTrap_L, P::SCRIPTEDATTACK_ITEM_DEPLETEHP_L},
        {I::rArrowBurst_S, P::SCRIPTEDATTACK_ITEM_ARROWBURST_S},
        {I::rArrowBurst_M, P::SCRIPTEDATTACK_ITEM_ARROWBURST_M},
        {I::rArrowBurst_L, P::SCRIPTEDATTACK_ITEM_ARROWBURST_L},
        {I::rFireBomb_S, P::SCRIPTEDATTACK_ITEM_FIRECIRCLE_S},
        {I::rFireBomb_M, P::SCRIPTEDATTACK_ITEM_FIRECIRCLE_M},
        {I::rFireBomb_L, P::SCRIPTEDATTACK_ITEM_FIRECIRCLE_L},
        {I::rIceStorm_S, P::SCRIPTEDATTACK_ITEM_ICESTORM_S},
        {I::rIceStorm_M, P::SCRIPTEDATTACK_ITEM_ICESTORM_M},
        {I::rIceStorm_L, P::SCRIPTEDATTACK_ITEM_ICESTORM_L},
        {I::rEarthBomb_S, P::SCRIPTEDATTACK_ITEM_ROCK_S},
        {I::rEarthBomb_M, P::SCRIPTEDATTACK_ITEM_ROCK_M},
        {I::rEarthBomb_L, P::SCRIPTEDATTACK_ITEM_ROCK_L},
        {I::rGravityPull_S, P::SCRIPTEDATTACK_ITEM_DARKVOID_S},
        {I::rGravityPull_M, P::SCRIPTEDATTACK_ITEM_DARKVOID_M},
        {I::rGravityPull_L, P::SCRIPTEDATTACK_ITEM_DARKVOID_L},
        {I::rSummonTrap_S, P::SCRIPTEDATTACK_ITEM_SUMMON_S},
        {I::rSummonTrap_M, P::SCRIPTEDATTACK_ITEM_SUMMON_M},
        {I::rSummonTrap_L, P::SCRIPTEDATTACK_ITEM_SUMMON_L},
        {I::rCreature_SnareTrap_S, 0},
        {I::rCreature_Bait_L, 0},
    };
    for (const auto& [row, code] : cases) {
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->mScriptedAttackForTrap, code) << row->mItemName;
    }
    // Each family comes to its own end: health drained, arrows, a spell, a summoned beast.
    const std::pair<const cItemData*, int> ends[] = {
        {I::rLegTrap_M, P::SCRIPTEDATTACK_ITEM_CONCLUSION___DEPLETEHP},
        {I::rArrowBurst_L, P::SCRIPTEDATTACK_ITEM_CONCLUSION___PROJECTILEBURST},
        {I::rFireBomb_S, P::SCRIPTEDATTACK_ITEM_CONCLUSION___DOSPELL},
        {I::rGravityPull_L, P::SCRIPTEDATTACK_ITEM_CONCLUSION___DOSPELL},
        {I::rSummonTrap_S, P::SCRIPTEDATTACK_ITEM_CONCLUSION___SUMMON},
        {I::rCreature_Bait_L, 0},
    };
    // The conclusion is worked out from the attack code and is not stored on the row, so a new
    // attack code also needs an answer from this function. Code 0 gives 0.
    for (const auto& [row, end] : ends)
        EXPECT_EQ(P::scriptedAttack_ItemConclusion(row->mScriptedAttackForTrap), end) << row->mItemName;
    // A code other than 0 can give 0 as well, so a caller must treat 0 as having no conclusion
    // whatever code went in.
    EXPECT_EQ(P::scriptedAttack_ItemConclusion(22), 0);
}

// A catch's journal entry pays its item, fishing experience and experience (the Benny fish its two crystal beans
// alone); a book's binding pays its own list, in order.
TEST_F(ItemRows, CatchesAndBooksCarryTheirCompletionRewards) {
    using I = DBItemBH;
    // The options field counts the actions at the top level of the reward. A null item means that
    // the case checks the number of actions and that none is null, without looking at what they
    // give.
    struct Case {
        const char* what;
        const cReward* reward;
        size_t options;
        const cItemData* gives;
        int quantity;
    };
    const Case cases[] = {
        {"dirty fish", I::rFish_Dirty->mFishingData->mRewardForCompletion, 3, I::rFishingBait_Worm, 60},
        {"king frog", I::rFrogKing->mFishingData->mRewardForCompletion, 3, I::rFishingRod_Legendary, 1},
        {"benny fish", I::rFish_BennyFish->mFishingData->mRewardForCompletion, 1, I::rCrystalBean, 2},
        {"story book", I::rStory_Book->mSoulBound_Reward, 1, I::rCrystalBean, 1},
        {"tales of old", I::rTalesOfOld->mSoulBound_Reward, 1, I::rSpawnPortalStone, 5},
        {"leisure book", I::rLeisure_Book->mSoulBound_Reward, 1, nullptr, 0},
        {"the last book", I::rStoryOfOurVellmoor->mSoulBound_Reward, 2, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.reward, nullptr);
        // Asserted before index 0 is read, and also what keeps index 1 valid for the last book
        // after the loop, since a failed assertion ends the test.
        ASSERT_EQ(c.reward->mRewardActionArray.size(), c.options);
        for (const auto& a : c.reward->mRewardActionArray)
            EXPECT_NE(a, nullptr);
        if (!c.gives) continue;
        const cAction& give = *c.reward->mRewardActionArray[0];
        // The item is the first action of the reward. It names the item by database index in its
        // first number and the quantity in its second, so the dirty fish must hold the bait worm's
        // id and 60.
        EXPECT_EQ(give.mActionIndex, cActionManager::GAME_ITEM_GIVE);
        EXPECT_EQ(give.mCustomInt1, c.gives->mIndexInDatabase);
        EXPECT_EQ(give.mCustomInt2, c.quantity);
    }
    // The last book's stealth lesson carries the bartering lesson as its child.
    EXPECT_NE(I::rStoryOfOurVellmoor->mSoulBound_Reward->mRewardActionArray[1]->mChildAction, nullptr);
}

// The builders' formulas on rows made for the purpose, one case a row: the cursor a run would set, the row's
// level, and the price, buff and lock the builder derives.
TEST_F(ItemRows, TheBuildersWorkedNumbers) {
    using S = DBEquipSlotBH;
    constexpr int ATT = cBuff::TYPE_ELEMENTAL_MOD_ATTACK;
    constexpr int DEF = cBuff::TYPE_ELEMENTAL_MOD_DEFENCE;
    enum class Builder { Weapon, Equipment, Ammunition };
    struct Case {
        const char* what;
        Builder builder;
        int level;
        // The builders take slot, skill, weapon type and speed from fields on the table, not from
        // arguments. This function sets those fields before the case's builder runs.
        std::function<void(DBItemBH&)> cursor;
        int price;
        float buff;        // -1: no buff of that type
        int lockLevel;     // 0: no lock
        int lockAttribute; // the child lock's value; 0: none
    };
    // The inner function copies the values it needs, because it runs later in the loop, when the
    // parameters of this call no longer exist. Capturing them by reference would leave it reading
    // dead variables.
    auto weapon = [](bool twoHanded, bool ranged, float speed, cSkillData* skill) {
        return [=](DBItemBH& t) {
            t.mEquipSlotCurrent = S::EQUIP_SLOT_HAND_B->mIndexInDatabase;
            t.mWeaponIs2H = twoHanded;
            t.mWeaponIsRanged = ranged;
            t.mWeaponSpeed = speed;
            t.mEquipmentSkill = skill;
            t.mWeapon_Attribute_1 = cGameSettings::ATTRIBUTE_STR;
        };
    };
    // The cursor fields keep their values from case to case, so the subtype is written even when
    // it is 0; otherwise the book would inherit the heavy shield's. The counter is set to 0 so
    // that a cape counts as the first of its run: 1 + 3.27 x 0.6 = 2.962.
    auto equipment = [](const cEquipSlotData* slot, cSkillData* skill, int subType = 0) {
        return [=](DBItemBH& t) {
            t.mEquipSlotCurrent = slot->mIndexInDatabase;
            t.mEquipmentSkill = skill;
            t.mSubType = subType;
            t.mExtraDefenceCounter = 0;
        };
    };
    // At level 10 a sword gives 10 x 11.342 x 1.2 x 1.1 x 0.71 = 106.297; the slower two-handed
    // one gives 249.887, having 2.0 in place of 1.1. Locks begin at level 8. Level 170 would need
    // skill 102 but is held at 99, and the attribute comes from the held value: 99 x 1.3 = 128.7,
    // so 128. Magic legs at level 20 give 15 x 2 x 1.3 = 39.
    const Case cases[] = {
        {"one-handed, no skill", Builder::Weapon, 10, weapon(false, false, 1.0f, nullptr), 2750, 106.297f, 0, 0},
        {"two-handed, speed 1.8", Builder::Weapon, 10, weapon(true, false, 1.8f, nullptr), 2750, 249.887f, 0, 0},
        {"ranged bow", Builder::Weapon, 20, weapon(false, true, 1.0f, DBSkillBH::rBows), 5500, 107.295f, 12, 15},
        {"weapon lock below 8", Builder::Weapon, 7, weapon(false, false, 1.0f, DBSkillBH::rLongSwords), 1925,
         7 * 11.342f * 1.2f * 1.1f * 0.71f, 0, 0},
        {"weapon lock at 8", Builder::Weapon, 8, weapon(false, false, 1.0f, DBSkillBH::rLongSwords), 2200,
         8 * 11.342f * 1.2f * 1.1f * 0.71f, 4, 5},
        {"weapon lock at 10", Builder::Weapon, 10, weapon(false, false, 1.0f, DBSkillBH::rLongSwords), 2750, 106.297f,
         6, 7},
        {"weapon lock at 100", Builder::Weapon, 100, weapon(false, false, 1.0f, DBSkillBH::rLongSwords), 27500,
         1062.97f, 60, 78},
        {"weapon lock clamped", Builder::Weapon, 170, weapon(false, false, 1.0f, DBSkillBH::rLongSwords), 46750,
         1807.05f, 99, 128},
        {"equipment lock at 8", Builder::Equipment, 8, equipment(S::EQUIP_SLOT_HEAD, DBSkillBH::rArmourAgile), 2200,
         (3 + 64 * 0.03f) * 1.5f * 0.9f, 3, 0},
        {"equipment lock at 100", Builder::Equipment, 100, equipment(S::EQUIP_SLOT_HEAD, DBSkillBH::rArmourAgile),
         27500, (3 + 10000 * 0.03f) * 1.5f * 0.9f, 40, 0},
        {"heavy torso", Builder::Equipment, 7, equipment(S::EQUIP_SLOT_TORSO, DBSkillBH::rArmourHeavy), 1925,
         (3 + 49 * 0.03f) * 9.0f, 0, 0},
        {"heavy torso at 10", Builder::Equipment, 10, equipment(S::EQUIP_SLOT_TORSO, DBSkillBH::rArmourHeavy), 2750,
         54.0f, 4, 0},
        {"agile hat", Builder::Equipment, 10, equipment(S::EQUIP_SLOT_HEAD, DBSkillBH::rArmourAgile), 2750, 8.1f, 4, 0},
        {"magic legs", Builder::Equipment, 20, equipment(S::EQUIP_SLOT_LEGS, DBSkillBH::rArmourMagic), 5500, 39.0f, 8,
         0},
        {"agile shield", Builder::Equipment, 10,
         equipment(S::EQUIP_SLOT_HAND_F, DBSkillBH::rDefensivePhysical, cItemData::SUBTYPE_SHIELD_AGILE), 2750, 7.2f, 4,
         0},
        {"heavy shield", Builder::Equipment, 10,
         equipment(S::EQUIP_SLOT_HAND_F, DBSkillBH::rDefensivePhysical, cItemData::SUBTYPE_SHIELD_HEAVY), 2750, 13.8f,
         4, 0},
        {"book", Builder::Equipment, 10, equipment(S::EQUIP_SLOT_BOOK, nullptr), 2750, -1, 0, 0},
        {"relic", Builder::Equipment, 10, equipment(S::EQUIP_SLOT_RELIC, nullptr), 2750, -1, 0, 0},
        {"bait", Builder::Equipment, 10, equipment(S::EQUIP_SLOT_FISHING_BAIT, nullptr), 2750, -1, 0, 0},
        {"arrow slot", Builder::Equipment, 10, equipment(S::EQUIP_SLOT_AMMO_ARROW, nullptr), 2750, -1, 0, 0},
        {"the first cape of a run", Builder::Equipment, 3, equipment(S::EQUIP_SLOT_CAPE, nullptr), 825, 2.962f, 0, 0},
        {"ammunition", Builder::Ammunition, 10, equipment(S::EQUIP_SLOT_AMMO_ARROW, nullptr), 40, 250.0f, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Must come before the builder call, which would otherwise work with the slot, skill and
        // speed left by the previous case.
        c.cursor(*table);
        // The builder fills this pointer through its first parameter. Starting from null lets the
        // assertion below tell whether a row was made.
        cItemData* row = nullptr;
        switch (c.builder) {
        case Builder::Weapon:
            table->crWeap(row, c.what, "dI_Worked", c.level, nullptr, -1, 0);
            break;
        case Builder::Equipment:
            table->crEquip(row, c.what, "dI_Worked", -1, 0, c.level);
            break;
        case Builder::Ammunition:
            // Ammunition is given its price directly, so 40 comes back as 40 with no 275 per
            // level. Its attack still follows the level, 250 at level 10.
            table->crProj(row, c.what, "dI_Worked", 40, c.level);
            break;
        }
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->mShopPrice, c.price);
        // Equipment is measured by its defence buff, weapons and ammunition by their attack buff.
        // Books, relics, bait and the arrow slot come through the equipment builder without a
        // defence buff, which shows as -1.
        const float buff = firstBuff(row, c.builder == Builder::Equipment ? DEF : ATT);
        if (c.buff < 0) {
            // An exact comparison works here because -1 is the literal that firstBuff returns and
            // not a computed amount.
            EXPECT_EQ(buff, -1.0f);
        } else {
            EXPECT_NEAR(buff, c.buff, c.buff * 1e-5f);
        }
        if (c.lockLevel == 0) {
            EXPECT_EQ(row->mEquipment_Lock, nullptr);
            // With no lock there is no child lock to look at, so the rest of the loop body is
            // skipped.
            continue;
        }
        ASSERT_NE(row->mEquipment_Lock, nullptr);
        EXPECT_EQ(row->mEquipment_Lock->mRequirementInt2, c.lockLevel);
        if (c.lockAttribute == 0) {
            // Equipment asks for the skill alone, so its lock has no child. The attribute
            // requirement belongs to weapons.
            EXPECT_EQ(row->mEquipment_Lock->mChildLock, nullptr);
        } else {
            ASSERT_NE(row->mEquipment_Lock->mChildLock, nullptr);
            EXPECT_EQ(row->mEquipment_Lock->mChildLock->mRequirementInt2, c.lockAttribute);
        }
    }

    // A creature of level 10 dropping at half chance fixes a plain row's potency and price, once.
    cItemData* drop = nullptr;
    table->crI(drop, "worked drop", "dI_Worked", 10, 0);
    cEntityData rat, wolf;
    rat.mLevel = 10;
    wolf.mLevel = 60;
    // Adds to the same table after the loop.
    DBItemBH::craft_AddEntityInfoToData(drop, &rat, 0.5f);
    EXPECT_NEAR(drop->mCraftData_CanBeNull->mPotency, 0.0255f, 1e-6f);
    EXPECT_EQ(drop->mShopPrice, 39);
    // The second creature is stronger and drops at another chance, yet potency and price stay at
    // 0.0255 and 39. The first creature to be applied decides, so the order in which creatures are
    // processed affects the result.
    DBItemBH::craft_AddEntityInfoToData(drop, &wolf, 0.1f);
    EXPECT_NEAR(drop->mCraftData_CanBeNull->mPotency, 0.0255f, 1e-6f);
    EXPECT_EQ(drop->mShopPrice, 39);
    // A base type override of 0 stays 0; -1 is a consumable.
    cItemData* plain = nullptr;
    cItemData* overridden = nullptr;
    table->crI(plain, "plain", "dI_Worked", 1, 0);
    // The placeholders before it fill the optional parameters up to the base type. The 0 is passed
    // explicitly, so the builder has to tell it apart from a value that was not given.
    table->crI(overridden, "zero", "dI_Worked", 1, 0, std::nullopt, nullptr, nullptr, nullptr, 0);
    EXPECT_EQ(plain->mBaseType, cItemData::BASETYPE_CONSUMABLE);
    EXPECT_EQ(overridden->mBaseType, 0);
}
