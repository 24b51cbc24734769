// The body table with the element and item tables it reads, all real: the drops that fix an item's crafting values,
// the element defences, the spell chances, and the special drop groups the body ids choose.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>

#include "combat/cElementStats.h"
#include "content/DBElementBH.h"
#include "content/DBEntityBH.h"
#include "content/DBItemBH.h"
#include "content/DBProjectileBH.h"
#include "core/cColor.h"
#include "entities/cEntityData.h"
#include "entities/cSpineHelper_ManualSkin_Data.h"
#include "entities/cSpineHelper_ManualSkin_EfficientSlot.h"
#include "items/cItemData.h"
#include "items/trade/cRandomSpecialItemDrop.h"
#include "platform/Random.h"
#include "text/cLanguage.h"

namespace {

using B = DBEntityBH;
using I = DBItemBH;

class BodyRowsSeam : public ::testing::Test {
protected:
    void SetUp() override {
        cLanguage::init();
        elements.loadDatabase();
        items.loadDatabase();
        bodies.loadDatabase();
    }
    DBElementBH elements;
    DBItemBH items;
    DBEntityBH bodies;
};

// The first body in creation order that drops an item fixes its potency, element and price; later ones change
// nothing. Prices are worked in single precision: 2 + (1 - 0.6) x 0.5 x (2 x 15) comes to 7.99999, so 7.
TEST_F(BodyRowsSeam, TheFirstBodyToDropAnItemFixesItsCraftingValues) {
    ASSERT_NE(I::rRatTooth, nullptr);
    EXPECT_EQ(I::rRatTooth->mShopPrice, 7);
    ASSERT_NE(I::rRatTooth->mCraftData_CanBeNull, nullptr);
    EXPECT_EQ(I::rRatTooth->mCraftData_CanBeNull->mElement_CanBeNull, nullptr) << "de_Rat_S has no element";
    // The golden rat's element comes before its drops, so its fur is earthen; the mega bane has none to give.
    EXPECT_EQ(I::rRatGoldenFur->mCraftData_CanBeNull->mElement_CanBeNull, DBElementBH::rEarth);
    EXPECT_EQ(I::rBaneRock->mCraftData_CanBeNull->mElement_CanBeNull, nullptr);
    EXPECT_EQ(I::rBaneShard->mCraftData_CanBeNull->mElement_CanBeNull, DBElementBH::rFire);
    // The first rat boss drops the same tooth at the same chance, and the large rat at another: the price stays.
    ASSERT_EQ(B::rBoss_AshwickSewer_FirstRat->mDropData.size(), 1u);
    EXPECT_EQ(B::rBoss_AshwickSewer_FirstRat->mDropData[0].mItemData, I::rRatTooth);
    EXPECT_EQ(I::rRatTooth->mShopPrice, 7);
    // Drop lists keep the table's order; the crawlers have none at all.
    ASSERT_EQ(B::de_Rat_L->mDropData.size(), 3u);
    EXPECT_EQ(B::de_Rat_L->mDropData[2].mItemData, I::rRatEye);
    EXPECT_FLOAT_EQ(B::de_Rat_L->mDropData[2].mChance, 0.22f);
    EXPECT_TRUE(B::de_UndeadCrawler->mDropData.empty());
    EXPECT_TRUE(B::de_WaterGern->mDropData.empty());
    ASSERT_EQ(B::de_Naiad_Fire->mDropData.size(), 4u);
}

// A second drop list on one row replaces the first.
TEST_F(BodyRowsSeam, ASecondDropListReplacesTheFirst) {
    B::mCurrentEntity = B::de_Wolf_Cub;
    B::itemDrop(I::rRatTooth, 0.5f, I::rRatTail, 0.5f);
    B::itemDrop(I::rWolfPelt, 0.25f);
    ASSERT_EQ(B::de_Wolf_Cub->mDropData.size(), 1u);
    EXPECT_EQ(B::de_Wolf_Cub->mDropData[0].mItemData, I::rWolfPelt);
    EXPECT_FLOAT_EQ(B::de_Wolf_Cub->mDropData[0].mChance, 0.25f);
}

// The element defence table times the factor; an element outside the five gives zeros but stays the main one.
TEST_F(BodyRowsSeam, ElementDefencesFollowTheTableTimesTheFactor) {
    struct Case {
        cElementData* element;
        float mult;
        std::array<float, 7> want;
    };
    const Case cases[] = {
        {DBElementBH::rEarth, 0.5f, {0, 0, -0.3f, 0, 0.25f, -0.075f, -0.075f}},
        {DBElementBH::rFire, 1, {0, 0, 0.5f, -0.6f, 0, -0.1f, -0.2f}},
        {DBElementBH::rDark, 0.65f, {0, 0, 0.13f, 0.065f, 0, 0.39f, -0.39f}},
        {DBElementBH::rPhysical, 0.8f, {0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        B::mCurrentEntity = B::de_Wolf_Cub;
        B::elem(c.element, c.mult);
        SCOPED_TRACE(c.element->mIndexInDatabase);
        EXPECT_EQ(B::de_Wolf_Cub->mElementMain_CanBeNull, c.element);
        const auto& stats = B::de_Wolf_Cub->mElementStats_DefenceMult_CanBeNull;
        ASSERT_NE(stats, nullptr);
        for (int i = 0; i < cElementStats::TOTAL; ++i) {
            EXPECT_NEAR(stats->mStat_MULT[i], c.want[static_cast<size_t>(i)], 1e-6f) << i;
            EXPECT_EQ(stats->mStat[i], 0) << i;
        }
    }
    // Every spirit is dark, whatever its school.
    for (cEntityData* spirit : {B::de_Spirit_Fire, B::de_Spirit_Lord}) {
        EXPECT_EQ(spirit->mElementMain_CanBeNull, DBElementBH::rDark);
        EXPECT_NEAR(spirit->mElementStats_DefenceMult_CanBeNull->mStat_MULT[cElementStats::ELEMENT_DARK], 0.39f, 1e-6f);
    }
    EXPECT_EQ(B::de_Bane_Mega->mElementStats_DefenceMult_CanBeNull, nullptr);
}

// Spell chance = level / 250 x 0.3 x rate + 1 (clamped to 0.05..10); tiers 1 to level 30, 2 to 80, 3 above.
TEST_F(BodyRowsSeam, SpellChanceAndTierFollowLevelAndRate) {
    struct Formula {
        int level;
        float rate;
        float chance;
        int tiers;
    };
    const Formula formulas[] = {{5, 1, 1.006f, 1},  {74, 0.51f, 1.0453f, 2}, {30, 1, 1.036f, 1},   {31, 1, 1.0372f, 2},
                                {80, 1, 1.096f, 2}, {81, 1, 1.0972f, 3},     {280, 600, 10.0f, 3}, {350, 8, 4.36f, 3}};
    for (const Formula& f : formulas) {
        EXPECT_NEAR(B::spellChance(f.level, f.rate), f.chance, 1e-4f) << f.level << " x" << f.rate;
        EXPECT_EQ(B::spellTierCount(f.level), f.tiers) << f.level;
    }
    struct Row {
        cEntityData* row;
        int school;
        float chance;
        int tiers;
    };
    const Row rows[] = {
        {B::de_Loviebun, DBProjectileBH::SPELLS_MEGA, 1.006f, 1},
        {B::de_Spider_Dark, DBProjectileBH::SPELLS_DARK, 1.00108f, 1},
        {B::de_Curfian_RangeLord, DBProjectileBH::SPELLS_LIGHT, 1.0453f, 2},
        {B::de_Valchist_King, DBProjectileBH::SPELLS_CHAMPION, 1.288f, 3},
        {B::de_Rudira, DBProjectileBH::SPELLS_MEGA, 10.0f, 3},
        {B::de_Skeleton, DBProjectileBH::SPELLS_NONE, 0, 0},
        {B::de_Boss_DarkRolls1, DBProjectileBH::SPELLS_NONE, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.row->mIndexInContainer);
        EXPECT_EQ(r.row->mSpells_ScriptedAttackIndex, r.school);
        EXPECT_NEAR(r.row->mSpells_ChanceToCast, r.chance, 1e-4f);
        EXPECT_EQ(r.row->mSpells_AbilityTierAvailableToEntity, r.tiers);
    }
}

// A killed creature's special drop comes from its family's group for the four unbroken runs, else from id mod 35.
TEST_F(BodyRowsSeam, SpecialDropGroupsFollowTheBodyIds) {
    struct Case {
        cEntityData* body;
        int group;
    };
    const Case cases[] = {
        {B::de_Bane_Fire, I::SPECIALITEMGROUP_BANEIC},
        {B::de_Bane_Mega, I::SPECIALITEMGROUP_BANEIC},
        {B::de_Spirit_Fire, I::SPECIALITEMGROUP_ANCIENT_SPIRIT},
        {B::de_Dragon_Golden, I::SPECIALITEMGROUP_DRAGON},
        {B::de_Valchist_King, I::SPECIALITEMGROUP_VALCHIST},
        {B::de_Rhagdolos_Grunt, 115 % 35},
        {B::de_IceDemon, 282 % 35},
        {B::de_Wyvern, 283 % 35},
    };
    pf::Random::global().seed(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body->mIndexInContainer);
        const auto& group = *I::mRandomSpecialItemDrop_ItemDataGroups[static_cast<size_t>(c.group)];
        ASSERT_GT(group.mItemDataArray_Total, 0);
        const auto first = group.mItemDataArray.begin();
        const auto last = first + group.mItemDataArray_Total;
        for (int roll = 0; roll < 20; ++roll) {
            cItemData* got = cRandomSpecialItemDrop::spawn_Request_ResolveItemDataFromDeadEntity(c.body, 0);
            ASSERT_NE(got, nullptr);
            EXPECT_NE(std::find(first, last, got), last) << "drew from another group";
        }
    }
}

// The skin colour and hair skins: one colour-only skin per palette entry over ten player and eight character
// slots, and fifteen hair skins naming hair attachments 1 to 15.
TEST_F(BodyRowsSeam, SkinColourAndHairSkinsCoverThePalette) {
    ASSERT_EQ(B::mPlayerSkinColors.size(), cColor::mColor_SkinColor_Array.size());
    ASSERT_EQ(B::mNPCSkinColors.size(), 16u);
    EXPECT_EQ(B::mPlayerSkinColors[0]->mData.size(), 10u);
    EXPECT_EQ(B::mNPCSkinColors[15]->mData.size(), 8u);
    const auto& last = *B::mNPCSkinColors[15]->mData[0];
    EXPECT_EQ(last.mAttachmentName, "");
    ASSERT_NE(last.mColor, nullptr);
    EXPECT_FLOAT_EQ(last.mColor->r(), cColor::mColor_SkinColor_Array[15].r());
    EXPECT_EQ(B::mPlayerSkinColors[3]->mData[3]->mEfficientSlot->mSlotName, "de_Human_Player_armbl");
    ASSERT_EQ(B::mPlayerHair.size(), 15u);
    EXPECT_EQ(B::mPlayerHair[0]->mData[0]->mAttachmentName, "de_Human_hair_1");
    EXPECT_EQ(B::mPlayerHair[14]->mData[0]->mAttachmentName, "de_Human_hair_15");
    EXPECT_EQ(B::mPlayerHair[14]->mData[0]->mEfficientSlot, &I::mPlayerSlotHair);
    EXPECT_EQ(B::mPlayerHair[14]->mData[0]->mColor, nullptr);
}

} // namespace
