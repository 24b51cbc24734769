// The game's recipe rows: ids in their fixed order, what the builders derive from the result items
// (ingredients by tier, run position, slot and skill; skill level, difficulty and mastery reward by
// level), the tier cursor, the power gems and the start-up coin flips.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "ItemsFixture.h"
#include "combat/cBuff.h"
#include "content/DBElementBH.h"
#include "content/DBItemBH.h"
#include "content/DBQuestBH.h"
#include "content/DBRecipeBH.h"
#include "content/DBSkillBH.h"
#include "content/DBStatusBH.h"
#include "core/cTextCol.h"
#include "entities/cSkillData.h"
#include "items/cEquipSlotData.h"
#include "items/cItem.h"
#include "items/crafting/cRecipeData.h"
#include "items/trade/cReward.h"
#include "platform/Random.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "story/cLock.h"
#include "support/LogCapture.h"
#include "text/cLanguage.h"

namespace {
using I = DBItemBH;
using R = DBRecipeBH;
using S = DBSkillBH;
using AM = cActionManager;

// One ingredient as the tests write it.
using Ing = std::pair<const cItemData*, int>;

// Keeps the order of the row's list. Some tests read the last pair with back(), so the place of an
// ingredient is part of what is checked.
std::vector<Ing> ingredientsOf(const cRecipeData* r) {
    std::vector<Ing> out;
    for (const cRecipeData_Ingredient& i : r->mIngredients)
        out.emplace_back(i.mItemData, i.mQuantityNeeded);
    return out;
}

std::string nameOf(const cItemData* d) {
    return d ? d->mItemName : "none";
}

// Turns a list into text, so a failed comparison prints names and amounts instead of pointers. Two
// items with the same name would look alike here; a direct comparison of ingredientsOf() tells
// them apart.
std::string describe(const std::vector<Ing>& list) {
    std::string s;
    for (const auto& [item, n] : list)
        s += nameOf(item) + " x" + std::to_string(n) + "; ";
    return s;
}

// The weapon, armour and weaving rewards: gold, player experience and craft experience.
std::tuple<int, float, float> masteryOf(const cRecipeData* r) {
    // The first action holds the gold in mCustomInt2, the other two hold experience in
    // mCustomFloat1. With another number of actions the result is -1 three times, so a wrong
    // reward shows up as a mismatch and not as a read past the end.
    const auto& a = r->mRewardOnMastered->mRewardActionArray;
    if (a.size() != 3) return {-1, -1, -1};
    return {a[0]->mCustomInt2, a[1]->mCustomFloat1, a[2]->mCustomFloat1};
}

// Loads the tables for each test in the order they build on one another: elements and statuses,
// items, quests, then recipes, whose builders read the result items and whose locks refer to
// quests. The row pointers and the table are static, so a builder call inside a test adds to the
// loaded rows and moves the shared tier cursor.
struct RecipeTable : ::testing::Test {
    testsupport::LogCapture log;
    itemsfixture::ItemWorld world;
    DBElementBH elements;
    DBStatusBH statuses;
    // These three are held by pointer so that they are constructed in SetUp, after elements and
    // statuses have been loaded. Members are destroyed in reverse order, so recipes go before
    // quests and items, and world outlives them all.
    std::unique_ptr<DBItemBH> items;
    std::unique_ptr<DBQuestBH> quests;
    std::unique_ptr<R> recipes;
    void SetUp() override {
        elements.loadDatabase();
        statuses.loadDatabase();
        items = std::make_unique<DBItemBH>();
        items->loadDatabase();
        quests = std::make_unique<DBQuestBH>();
        // The recipe load draws a random lock state for each gem row, so the generator is seeded
        // before it.
        pf::Random::global().seed(52);
        recipes = std::make_unique<R>();
        recipes->loadDatabase();
    }
    // An equipment row for the builder tests, added after the real table.
    static cItemData* result(int level, const cSkillData* skill, const cEquipSlotData* slot) {
        // A missing slot is passed as -1. The level set here is what the builders turn into skill
        // level, difficulty and reward, while skill and slot influence the ingredients. The cast
        // is needed because the field takes a non-const pointer; the skill itself is not changed
        // here.
        cItemData* d = itemsfixture::ItemWorld::equipment("test result", slot ? slot->mIndexInDatabase : -1);
        d->mDatabase_EquipmentLevel_NOTUSEDFORGAME_JUSTDATABASECALC = level;
        d->mSkillData = const_cast<cSkillData*>(skill);
        return d;
    }
};
} // namespace

// Ids follow the order of creation, and the list pins the rows where one craft's block ends and
// the next begins. Saved crafts name their recipe by mIndexInDatabase, as the save tests write it,
// so a row inserted in the middle would make older saves point at a different recipe.
TEST_F(RecipeTable, RowsTakeTheirIdsCraftByCraft) {
    EXPECT_EQ(R::mTotal, 827);
    EXPECT_EQ(log.countHolding("Database Recipe BH loaded! Total=827"), 1u);
    for (const auto& [row, id] : std::vector<std::pair<cRecipeData*, int>>{
             {R::rAlchemy_Potion_Health_S, 0},
             {R::rAlchemy_SwiftWing, 34},
             {R::rCooking_SmellyBroth, 35},
             {R::rPlateOfTheVellmoorGods, 65},
             {R::rSmithing_Ingot_Iron_S, 66},
             {R::rSmithing_Ingot_Legendary_L, 89},
             {R::rIron_Sword, 90},
             {R::rEdgeOfVellmoor, 326},
             {R::rIronArrow, 327},
             {R::rCrossbowBolt_Dragon, 351},
             {R::rSteel_ShortBow, 352},
             {R::rVellmoorWrecker, 397},
             {R::rSnakeSkin_Shield, 398},
             {R::rIron_KiteShield, 426},
             {R::rSteelChain_Cap, 454},
             {R::rIron_HalfHelm, 556},
             {R::rVellmoorRuler_Sabatons, 675},
             {R::rSilk_Hat, 676},
             {R::rDimlit_Crown, 678},
             {R::rVellmoorWarlock_Crown, 695},
             {R::rVellmoorWarlock_GemBoots, 795},
             {R::rJewelery_Weapon_ElementAttack_Physical, 796},
             {R::rJewelery_Weapon_ElementAttack_Fire, 798},
             {R::rJewelery_Armour_ElementAttackMult_Physical, 807},
             {R::rJewelery_Armour_ElementDefence_Physical, 814},
             {R::rJewelery_Generic_SkillEXPBoost, 825},
             {R::rJewelery_Generic_EXPBoost, 826},
         }) {
        ASSERT_NE(row, nullptr) << id;
        EXPECT_EQ(row->mIndexInDatabase, id);
        EXPECT_EQ(DBRecipe::get(id), row);
    }
    // The crafts' ranges; the crowns are armour smithing among the weaving head pieces.
    const std::set<int> crowns{678, 682, 686, 687, 688, 691, 693, 694, 695};
    // The seven ranges run from 0 to 826 without gap or overlap, so each of the 827 rows is
    // checked once. mastery is the value expected in mTotalNeededForMastery for the whole range.
    struct Range {
        int first, last;
        cSkillData* craft;
        int mastery;
    };
    for (const Range& g : {Range{0, 34, S::rCraft_Alchemy, 60}, Range{35, 65, S::rCraft_Cooking, 60},
                           Range{66, 89, S::rCraft_Smelting, 60}, Range{90, 397, S::rCraft_WeaponSmith, 10},
                           Range{398, 675, S::rCraft_ArmourSmith, 10}, Range{676, 795, S::rCraft_MagicWeaving, 10},
                           Range{796, 826, S::rCraft_JewelSmith, 15}})
        for (int id = g.first; id <= g.last; id++) {
            const cRecipeData* r = DBRecipe::get(id);
            // The nine crown ids lie inside the weaving range 676 to 795. They differ from their
            // neighbours in the skill, while the mastery count of 10 is the same.
            const bool crown = crowns.count(id) > 0;
            EXPECT_EQ(r->mRelatedSkill, crown ? S::rCraft_ArmourSmith : g.craft) << id;
            EXPECT_EQ(r->mTotalNeededForMastery, g.mastery) << id;
            EXPECT_NE(r->mResult, nullptr) << id;
            EXPECT_NE(r->mRewardOnMastered, nullptr) << id;
        }
    // Ammunition yields pieces, everything else one item.
    EXPECT_EQ(R::rCrossbowBolt_Iron->mQuantityProducedMult, 13);
    EXPECT_EQ(R::rEarthArrow->mQuantityProducedMult, 5);
    EXPECT_EQ(R::rIron_Sword->mQuantityProducedMult, 1);
    // The cursor still stands where the last weaving row left it, because the gem rows after it do
    // not move it. A count of 0 means that this row was the first of its run.
    EXPECT_EQ(R::mTierCurrent, 22);
    EXPECT_EQ(R::mTierCurrentCount, 0);
    EXPECT_EQ(log.countHolding("hasnt got relevant skill"), 0u);
    // This is level 69 worked through: 69 / 200 gives the difficulty 0.345, and half of 69 is
    // 34.5, cut to 34 for the skill level. The next check shows that no other logged line holds
    // the word.
    EXPECT_EQ(log.countHolding("BANIEC SKILLVL = 34, diff = 0.345, lvl=69"), 1u);
    EXPECT_EQ(log.countHolding("BANIEC"), 1u);
}

TEST_F(RecipeTable, EveryRowOwnsItsLockAndANewGameClosesAllButTheStarters) {
    // A set drops equal pointers, so 827 entries mean that no two rows share a lock. With a shared
    // lock, opening one recipe would open the other too.
    std::set<const cLock*> locks;
    for (int id = 0; id < R::mTotal; id++)
        locks.insert(DBRecipe::get(id)->mLock);
    EXPECT_EQ(locks.size(), 827u);
    // Quest wait locks on the teas and the broth; the rest wait for their own craft level.
    for (int id = 0; id < 398; id++) {
        const cRecipeData* r = DBRecipe::get(id);
        // Thirteen rows wait for a quest: ids 18 to 29 and id 35. For the others up to 397,
        // mRequirementInt1 is the row number of the craft skill and mRequirementInt2 the level
        // needed, which must equal the level shown on the row itself.
        const bool quest = (id >= 18 && id <= 29) || id == 35;
        EXPECT_EQ(r->mLock->mLockType, quest ? cLock::LOCKTYPE_QUEST_WAITFORUNLOCK : cLock::LOCKTYPE_PLAYER_SKILL_LEVEL)
            << id;
        if (!quest) {
            EXPECT_EQ(r->mLock->mRequirementInt1, r->mRelatedSkill->mIndexInDatabase) << id;
            EXPECT_EQ(r->mLock->mRequirementInt2, r->mRelatedSkillLevel) << id;
        }
    }
    EXPECT_EQ(R::rAlchemy_Tea_Red_S->mLock->mRequirementInt1, DBQuestBH::rVaziQuest->mIndexInArray);
    EXPECT_EQ(R::rCooking_SmellyBroth->mLock->mRequirementInt1, DBQuestBH::rAshwick_Foddy_Food->mIndexInArray);
    // Opened in the last game, closed again by a new one.
    R::rAlchemy_Tea_Red_S->mLock->mIsLocked = false;
    R::rIron_HalfHelm->mNumberSuccessfullyCreated = 4;
    // The gem locks are noted before the reset, because they are drawn at load time and have no
    // fixed expected value.
    std::vector<bool> jewelsBefore;
    for (int id = 796; id <= 826; id++)
        jewelsBefore.push_back(DBRecipe::get(id)->mLock->mIsLocked);
    DBRecipe::resetToEmpty_ForNewGame();
    EXPECT_TRUE(R::rAlchemy_Tea_Red_S->mLock->mIsLocked);
    EXPECT_EQ(R::rIron_HalfHelm->mNumberSuccessfullyCreated, 0);
    std::vector<int> open;
    for (int id = 0; id < 796; id++)
        if (!DBRecipe::get(id)->mLock->mIsLocked) open.push_back(id);
    // The two open rows are rAlchemy_Potion_Health_S with id 0 and rIron_Sword with id 90. The
    // loop stops before 796, because an open gem row depends on its coin flip.
    EXPECT_EQ(open, (std::vector<int>{0, 90}));
    // The gem recipes keep the start-up's coin flips through every new game of the run.
    for (int id = 796; id <= 826; id++)
        EXPECT_EQ(DBRecipe::get(id)->mLock->mIsLocked, jewelsBefore[static_cast<size_t>(id - 796)]) << id;
    // Locked gem recipes never craft; every other locked recipe but alchemy still does.
    for (int id = 0; id < R::mTotal; id++) {
        const cRecipeData* r = DBRecipe::get(id);
        const bool strict = id <= 34 || id >= 796;
        EXPECT_EQ(r->mCanBeMadeEvenIfIsLocked, !strict) << id;
    }
}

TEST_F(RecipeTable, TheGemCoinFlipsRepeatUnderOneSeedAndDifferUnderAnother) {
    // Gives one character for each of the 31 gem rows in id order, so two loads can be compared as
    // a whole. It reads mLockedOnNewGame, which keeps the result of the flip, and not the lock,
    // which can change during play.
    auto flips = [] {
        std::string s;
        for (int id = 796; id <= 826; id++)
            s += DBRecipe::get(id)->mLockedOnNewGame ? '1' : '0';
        return s;
    };
    const std::string first = flips();
    // resetAllForTest() comes first so that ids start again and 796 to 826 are the gem rows of the
    // new load. The seed is set directly before loadDatabase(), because the flips are drawn there;
    // an extra draw ahead of them could change the whole string.
    auto reload = [&](int32_t seed) {
        R::resetAllForTest();
        recipes = std::make_unique<R>();
        pf::Random::global().seed(seed);
        recipes->loadDatabase();
        return flips();
    };
    EXPECT_EQ(reload(52), first);
    EXPECT_NE(reload(53), first);
    EXPECT_NE(first.find('0'), std::string::npos);
    EXPECT_NE(first.find('1'), std::string::npos);
}

TEST_F(RecipeTable, WorkedRowsOfTheDerivedCrafts) {
    // The reward follows from the halved and cut item level. For skill level 39 the gold is 1500 +
    // 10 * 39 * 39 = 16710, the player experience is 500 less, 16210, and the craft experience is
    // half of that, 8105. The difficulty uses the uncut level: 0.395 belongs to item level 79.
    struct Worked {
        cRecipeData* row;
        int skillLevel;
        float difficulty;
        std::vector<Ing> ingredients;
        int gold;
        float playerExp, craftExp;
    };
    // rIron_Sword has skill level 0 but a gold reward of 1540, which is 1500 + 10 * 2 * 2. Its
    // skill level is overridden, while difficulty 0.025 and the reward still come from item level
    // 5, which gives 2 when halved and cut.
    const Worked rows[] = {
        {R::rIron_Sword, 0, 0.025f, {{I::rSmithing_Ingot_Iron_S, 2}}, 1540, 1040, 520},
        {R::rIron_Hanger, 4, 0.045f, {{I::rSmithing_Ingot_Iron_S, 5}, {I::rSmithing_Ingot_Iron_M, 1}}, 1660, 1160, 580},
        {R::rBaneicsWedge,
         39,
         0.395f,
         {{I::rSmithing_Ingot_Steel_L, 10}, {I::rSmithing_Ingot_Gold_M, 10}, {I::rBaneCrystal, 12}},
         16710,
         16210,
         8105},
        {R::rDragon_Baselard,
         65,
         0.65f,
         {{I::rSmithing_Ingot_Legendary_M, 15},
          {I::rDragonHorn, 30},
          {I::rDragonScaleFire, 22},
          {I::rDragonMoltenCore, 5}},
         43750,
         43250,
         21625},
        {R::rVellmoorWrecker,
         75,
         0.75f,
         {{I::rSmithing_Ingot_Legendary_L, 30}, {I::rDragonMoltenCore, 20}, {I::rValchistHeart, 20}},
         57750,
         57250,
         28625},
        {R::rSnakeSkin_Shield, 2, 0.025f, {{I::rSnakeSkin_Green, 4}}, 1540, 1040, 520},
        {R::rSnakeSkin_Protector,
         4,
         0.045f,
         {{I::rSmithing_Ingot_Iron_S, 3}, {I::rSnakeSkin_Green, 12}},
         1660,
         1160,
         580},
        {R::rIron_Mail, 2, 0.02f, {{I::rSmithing_Ingot_Iron_S, 6}}, 1540, 1040, 520},
        {R::rSteelChain_Cap, 4, 0.04f, {{I::rSmithing_Ingot_Steel_S, 1}}, 1660, 1160, 580},
        {R::rFelwormMitts,
         22,
         0.22f,
         {{I::rSmithing_Ingot_Iron_L, 3},
          {I::rSmithing_Ingot_Gold_M, 5},
          {I::rFelwormScaleGold, 3},
          {I::rFelwormHideGold, 2}},
         6340,
         5840,
         2920},
        {R::rBaneicHeartFullHelm,
         34,
         0.345f,
         {{I::rSmithing_Ingot_Steel_L, 9}, {I::rSmithing_Ingot_Gold_M, 7}, {I::rBaneShard, 7}},
         13060,
         12560,
         6280},
        {R::rBaneicSoulViel,
         34,
         0.345f,
         {{I::rSmithing_Ingot_Steel_L, 7}, {I::rSmithing_Ingot_Gold_M, 6}, {I::rBaneShard, 6}},
         13060,
         12560,
         6280},
        {R::rDragon_ToothBuckler,
         55,
         0.55f,
         {{I::rSmithing_Ingot_Legendary_S, 7}, {I::rDragonHorn, 4}, {I::rDragonScaleFire, 7}, {I::rDragonScaleGold, 2}},
         31750,
         31250,
         15625},
        {R::rDragon_Gloves,
         60,
         0.6f,
         {{I::rSmithing_Ingot_Legendary_S, 12},
          {I::rDragonHorn, 9},
          {I::rDragonScaleDark, 12},
          {I::rDragonMoltenCore, 1}},
         37500,
         37000,
         18500},
        {R::rDragon_Boots,
         55,
         0.55f,
         {{I::rSmithing_Ingot_Legendary_S, 7}, {I::rDragonHorn, 4}, {I::rDragonScaleIce, 8}, {I::rDragonScaleGold, 2}},
         31750,
         31250,
         15625},
        {R::rWraithKing_Hauberk,
         65,
         0.65f,
         {{I::rSmithing_Ingot_Legendary_M, 63}, {I::rValchistHorn, 21}, {I::rValchistHeart, 4}, {I::rWraithSoul, 42}},
         43750,
         43250,
         21625},
        {R::rVellmoorRuler_Sabatons,
         70,
         0.7f,
         {{I::rSmithing_Ingot_Legendary_L, 22}, {I::rDragonMoltenCore, 14}, {I::rValchistHeart, 14}},
         50500,
         50000,
         25000},
        {R::rCeremonialLightShield,
         19,
         0.195f,
         {{I::rSmithing_Ingot_Steel_M, 5}, {I::rSmithing_Ingot_Gold_S, 4}},
         5110,
         4610,
         2305},
        {R::rDimlit_Crown, 3, 0.03f, {{I::rSmithing_Ingot_Iron_S, 6}}, 1590, 1090, 545},
        {R::rSilk_Hat, 2, 0.02f, {{I::rMagicWeaving_Linen_S, 2}}, 1540, 1040, 520},
        {R::rSilk_Hood, 2, 0.025f, {{I::rMagicWeaving_Linen_S, 3}}, 1540, 1040, 520},
        {R::rSpellweave_Hood,
         5,
         0.05f,
         {{I::rMagicWeaving_Linen_S, 3}, {I::rMagicWeaving_Linen_M, 1}},
         1750,
         1250,
         625},
        {R::rNaiad_SpellVestment,
         7,
         0.075f,
         {{I::rMagicWeaving_Linen_S, 20}, {I::rMagicWeaving_LinenQuality_S, 6}, {I::rNaiadSkull, 25}},
         1990,
         1490,
         745},
        {R::rBaneicMind_Robe,
         34,
         0.345f,
         {{I::rMagicWeaving_Linen_S, 13}, {I::rMagicWeaving_LinenQuality_S, 3}, {I::rNaiadSkull, 17}},
         13060,
         12560,
         6280},
        {R::rDeathmare_Vestment,
         49,
         0.49f,
         {{I::rMagicWeaving_Linen_L, 34},
          {I::rMagicWeaving_LinenQuality_L, 34},
          {I::rMagicWeaving_LinenBrilliant_L, 34}},
         25510,
         25010,
         12505},
        {R::rDemonSoul_Robe,
         65,
         0.65f,
         {{I::rMagicWeaving_LinenLegendary_M, 34},
          {I::rValchistHorn, 8},
          {I::rValchistHeart, 3},
          {I::rDemonHornBlack, 34}},
         43750,
         43250,
         21625},
        {R::rVellmoorWarlock_GemBoots,
         70,
         0.7f,
         {{I::rMagicWeaving_LinenLegendary_L, 11}, {I::rDragonMoltenCore, 5}, {I::rValchistHeart, 5}},
         50500,
         50000,
         25000},
    };
    for (const Worked& w : rows) {
        ASSERT_NE(w.row, nullptr);
        SCOPED_TRACE(nameOf(w.row->mResult));
        EXPECT_EQ(w.row->mRelatedSkillLevel, w.skillLevel);
        EXPECT_FLOAT_EQ(w.row->mDifficulty, w.difficulty);
        EXPECT_EQ(describe(ingredientsOf(w.row)), describe(w.ingredients));
        EXPECT_EQ(masteryOf(w.row), std::make_tuple(w.gold, w.playerExp, w.craftExp));
        EXPECT_TRUE(w.row->mCanIncreaseMaxUniqueBuffSlots);
        EXPECT_EQ(w.row->mType, DBRecipe::BASETYPE_GENERIC);
    }
    // Ammunition differs from the rows above in that it cannot raise the buff slots. Difficulty
    // and skill level keep the same ratio: 0.5 goes with level 50.
    EXPECT_FALSE(R::rIronArrow->mCanIncreaseMaxUniqueBuffSlots);
    EXPECT_FLOAT_EQ(R::rIronArrow->mDifficulty, 0.04f);
    EXPECT_FLOAT_EQ(R::rDragonArrow->mDifficulty, 0.5f);
    EXPECT_EQ(R::rDragonArrow->mRelatedSkillLevel, 50);
    // The dark arrow takes the light ingot, crosswise.
    EXPECT_EQ(describe(ingredientsOf(R::rDarkArrow)),
              describe({{I::rSmithing_Ingot_Gold_L, 1}, {I::rSmithing_Ingot_Light_M, 1}}));
}

TEST_F(RecipeTable, EachFamilysSkillPicksItsBaneSaltsAndScales) {
    // One weapon family with its row in tier 10, its row in tier 11 and its first dragon row. In
    // all three the last ingredient is the one chosen by the weapon skill; the ingots come before
    // it.
    struct Family {
        cRecipeData* tier10;
        cRecipeData* tier11;
        cRecipeData* firstDragon;
        const cItemData* bane;
        int baneCount;
        const cItemData* salts;
        const cItemData* scale;
    };
    // The bane ingredient changes in kind and amount: 12 or 9 crystals, or 7 rocks. Salts and
    // scales change only in element, with the same element for both within a family, and their
    // amounts stay at 10 and 7.
    const Family families[] = {
        {R::rBaneicsWedge, R::rAncientSpiritBlade, R::rDragon_Scimitar, I::rBaneCrystal, 12, I::rSpiritSaltsFire,
         I::rDragonScaleFire},
        {R::rBaneicColossus, R::rAncientSpiritSabbotius, R::rDragon_GreatSword, I::rBaneRock, 7, I::rSpiritSaltsDark,
         I::rDragonScaleDark},
        {R::rBaneicSwing, R::rAncientSpiritDoublAxe, R::rDragon_LongHatchet, I::rBaneCrystal, 12, I::rSpiritSaltsEarth,
         I::rDragonScaleEarth},
        {R::rBaneicGiantAxe, R::rAncientSpiritGreatAxe, R::rDragon_EtchedBroadAxe, I::rBaneRock, 7, I::rSpiritSaltsDark,
         I::rDragonScaleDark},
        {R::rBaneicGreatSpear, R::rAncientSpiritHalberd, R::rDragon_ShortSpear, I::rBaneRock, 7, I::rSpiritSaltsIce,
         I::rDragonScaleIce},
        {R::rBaneicBreaker, R::rAncientSpiritHammer, R::rDragon_Mace, I::rBaneCrystal, 9, I::rSpiritSaltsIce,
         I::rDragonScaleIce},
        {R::rBaneicSkullCrusher, R::rAncientSpiritReckoning, R::rDragon_HeavyClub, I::rBaneRock, 7, I::rSpiritSaltsDark,
         I::rDragonScaleDark},
        {R::rBaneicCharm, R::rAncientSpiritGreatStaff, R::rDragon_QuickWand, I::rBaneRock, 7, I::rSpiritSaltsLight,
         I::rDragonScaleLight},
        {R::rBaneicSharpSword, R::rAncientSpiritSlicer, R::rDragon_Dagger, I::rBaneCrystal, 9, I::rSpiritSaltsEarth,
         I::rDragonScaleEarth},
        {R::rBaneicLongBow, R::rAncientSpiritBow, R::rDragon_QuickBow, I::rBaneCrystal, 12, I::rSpiritSaltsFire,
         I::rDragonScaleFire},
        {R::rBaneicGreatCrossBow, R::rAncientSpiritCrossBow, R::rDragon_CrossBow, I::rBaneRock, 7, I::rSpiritSaltsLight,
         I::rDragonScaleLight},
    };
    for (const Family& f : families) {
        SCOPED_TRACE(nameOf(f.tier10->mResult));
        EXPECT_EQ(ingredientsOf(f.tier10).back(), Ing(f.bane, f.baneCount));
        EXPECT_EQ(ingredientsOf(f.tier11).back(), Ing(f.salts, 10));
        EXPECT_EQ(ingredientsOf(f.firstDragon).back(), Ing(f.scale, 7));
    }
    // The three dragon rows of a run: three, then four with gold scales, then four with a core.
    EXPECT_EQ(describe(ingredientsOf(R::rDragon_Estoc)), describe({{I::rSmithing_Ingot_Legendary_S, 20},
                                                                   {I::rDragonHorn, 15},
                                                                   {I::rDragonScaleFire, 15},
                                                                   {I::rDragonScaleGold, 3}}));
    // Five iron rows: 2, 4, 8, 11, then 5 and a medium ingot; five gold rows likewise.
    const std::vector<std::pair<cRecipeData*, std::vector<Ing>>> runs = {
        {R::rIron_LongSword, {{I::rSmithing_Ingot_Iron_S, 4}}},
        {R::rIron_Estoc, {{I::rSmithing_Ingot_Iron_S, 8}}},
        {R::rIron_ArmingSword, {{I::rSmithing_Ingot_Iron_S, 11}}},
        {R::rGold_Sword, {{I::rSmithing_Ingot_Gold_S, 3}}},
        {R::rGold_ArmingSword, {{I::rSmithing_Ingot_Gold_S, 14}}},
        {R::rGold_Hanger, {{I::rSmithing_Ingot_Gold_S, 7}, {I::rSmithing_Ingot_Gold_M, 2}}},
        {R::rSteel_ShortBow, {{I::rSmithing_Ingot_Steel_S, 2}}},
        {R::rSnakeSkin_LightShield, {{I::rSmithing_Ingot_Iron_S, 1}, {I::rSnakeSkin_Green, 6}}},
    };
    // Within a run the position alone changes the list. rGold_ArmingSword takes 14 of
    // rSmithing_Ingot_Gold_S, while rGold_Hanger at the end of the run takes only 7 but adds 2 of
    // rSmithing_Ingot_Gold_M.
    for (const auto& [row, want] : runs)
        EXPECT_EQ(describe(ingredientsOf(row)), describe(want)) << nameOf(row->mResult);
}

TEST_F(RecipeTable, BuildersBeyondTheTablesAndOddLevels) {
    // A skill-less weapon falls to the last line; rows past the tables' reach get no ingredients.
    cItemData* plain = result(80, nullptr, nullptr);
    cRecipeData* r = nullptr;
    R::crWeap(r, plain, R::WEAPTIER_BANEIC, nullptr, nullptr, true, -1);
    EXPECT_EQ(ingredientsOf(r).back(), Ing(I::rBaneRock, 7));
    // Tier 8 has no weapon list, so the row is still built, with no ingredients. The later calls
    // use this tier to test levels alone.
    R::crWeap(r, plain, 8, nullptr, nullptr, true, -1);
    EXPECT_TRUE(r->mIngredients.empty());
    // The tier changes here, so the four calls take positions 0 to 3, and only 0 to 2 have a list.
    // The iron loop below goes one past its five lists in the same way.
    for (int i = 0; i < 4; i++)
        R::crWeap(r, plain, R::WEAPTIER_DRAGON, nullptr, nullptr, true, -1);
    EXPECT_TRUE(r->mIngredients.empty()) << "a 4th dragon row";
    for (int i = 0; i < 6; i++)
        R::crWeap(r, plain, R::WEAPTIER_IRON, nullptr, nullptr, true, -1);
    EXPECT_TRUE(r->mIngredients.empty()) << "a 6th iron row";
    // 32-bit floats, truncated: levels 106 and 118 give 52 and 58; the override leaves the reward alone.
    for (auto [level, want] : {std::pair{106, 52}, {118, 58}, {5, 2}, {150, 75}}) {
        // The -1 means that the skill level is derived and not overridden. Exact halving would
        // give 53 and 59 for 106 and 118, but the float result lies just below and is cut to 52
        // and 58. A switch to integer arithmetic would raise such rows by one level.
        R::crWeap(r, result(level, nullptr, nullptr), 8, nullptr, nullptr, true, -1);
        EXPECT_EQ(r->mRelatedSkillLevel, want) << level;
        R::crArmour(r, result(level, nullptr, nullptr), 8, nullptr, nullptr, nullptr, nullptr, true);
        EXPECT_EQ(r->mRelatedSkillLevel, want) << level;
    }
    // The override puts 3 on the row, but the gold is still worked out from the derived level 50:
    // 1500 + 25000 = 26500. The false in front of it leaves the lock open.
    R::crWeap(r, result(100, nullptr, nullptr), 8, nullptr, nullptr, false, 3);
    EXPECT_EQ(r->mRelatedSkillLevel, 3);
    EXPECT_EQ(std::get<0>(masteryOf(r)), 1500 + 10 * 50 * 50);
    EXPECT_FALSE(r->mLock->mIsLocked);
}

TEST_F(RecipeTable, ArmourScalesBySlotAndLineAndTruncates) {
    using E = DBEquipSlotBH;
    // EQUIP_SLOT_HAND_F with light armour shows the base list unscaled: 16, 10 and 10. The heavy
    // numbers fit a quarter more, so 16 becomes 20, and 12.5 is cut to 12.
    struct Case {
        const cEquipSlotData* slot;
        bool heavy;
        std::vector<int> want; // Legendary L 16, core 10, heart 10, scaled
    };
    // The cut comes after both slot and armour line have been applied. Light gloves show 13, and a
    // quarter more on that would be cut to 16, but heavy gloves expect 17. Rounding down in
    // between would lose a piece.
    const Case cases[] = {
        {E::EQUIP_SLOT_HEAD, false, {14, 9, 9}},     {E::EQUIP_SLOT_HEAD, true, {18, 11, 11}},
        {E::EQUIP_SLOT_TORSO, false, {27, 17, 17}},  {E::EQUIP_SLOT_TORSO, true, {34, 21, 21}},
        {E::EQUIP_SLOT_ARMS, false, {19, 12, 12}},   {E::EQUIP_SLOT_ARMS, true, {24, 15, 15}},
        {E::EQUIP_SLOT_GLOVES, false, {13, 8, 8}},   {E::EQUIP_SLOT_GLOVES, true, {17, 10, 10}},
        {E::EQUIP_SLOT_LEGS, false, {22, 14, 14}},   {E::EQUIP_SLOT_LEGS, true, {28, 17, 17}},
        {E::EQUIP_SLOT_BOOTS, false, {18, 11, 11}},  {E::EQUIP_SLOT_BOOTS, true, {22, 14, 14}},
        {E::EQUIP_SLOT_HAND_F, false, {16, 10, 10}}, {E::EQUIP_SLOT_HAND_F, true, {20, 12, 12}},
    };
    for (const Case& c : cases) {
        cRecipeData* r = nullptr;
        // The calls repeat one tier, so the run position rises from case to case while the base
        // list stays the same. The list of this tier does not depend on the position.
        R::crArmour(r, result(140, c.heavy ? S::rArmourHeavy : S::rArmourAgile, c.slot), R::ARMTIER_VELLMOOR, nullptr,
                    nullptr, nullptr, nullptr, true);
        std::vector<int> got;
        for (const auto& [item, n] : ingredientsOf(r))
            got.push_back(n);
        EXPECT_EQ(got, c.want) << c.slot->mIndexInDatabase << (c.heavy ? " heavy" : " light");
    }
    // An own list stands as given, unscaled, whatever the slot.
    const std::vector<cItemData*> own{I::rBone};
    const std::vector<int> five{5};
    cRecipeData* r = nullptr;
    // The given list wins over the steel table, and 5 bones stay 5 although a heavy torso row
    // would scale table amounts up. Weaving has the opposite precedence, as the next test shows.
    R::crArmour(r, result(40, S::rArmourHeavy, E::EQUIP_SLOT_TORSO), R::ARMTIER_STEEL, &own, &five, nullptr, nullptr,
                true);
    EXPECT_EQ(ingredientsOf(r), (std::vector<Ing>{{I::rBone, 5}}));
}

TEST_F(RecipeTable, WeavingListsReplaceGivenOnesAndRunOutByPosition) {
    using E = DBEquipSlotBH;
    const std::vector<cItemData*> given{I::rBone};
    const std::vector<int> one{1};
    cRecipeData* r = nullptr;
    // The bone is passed in but does not appear in the result. While the weaving table has a list
    // for the tier and position, that list replaces the caller's.
    R::crMagicWeaving(r, result(21, S::rArmourMagic, E::EQUIP_SLOT_TORSO), R::ARMTIER_MAGELORE, &given, &one, nullptr,
                      nullptr, true);
    EXPECT_EQ(describe(ingredientsOf(r)),
              describe({{I::rMagicWeaving_LinenQuality_M, 6}, {I::rMagicWeaving_LinenBrilliant_S, 10}}));
    // The first call only brings the cursor to the start of the dimlit run. The second call, at
    // position 1, is the one that is checked.
    R::crMagicWeaving(r, result(6, S::rArmourMagic, E::EQUIP_SLOT_TORSO), R::ARMTIER_DIMLIT, nullptr, nullptr, nullptr,
                      nullptr, true);
    R::crMagicWeaving(r, result(6, S::rArmourMagic, E::EQUIP_SLOT_TORSO), R::ARMTIER_DIMLIT, nullptr, nullptr, nullptr,
                      nullptr, true);
    EXPECT_TRUE(r->mIngredients.empty()) << "a second dimlit row has no list";
    R::crMagicWeaving(r, result(6, S::rArmourMagic, E::EQUIP_SLOT_TORSO), R::ARMTIER_DIMLIT, &given, &one, nullptr,
                      nullptr, true);
    EXPECT_EQ(ingredientsOf(r), (std::vector<Ing>{{I::rBone, 1}})) << "past the tables a given list stays";
    R::crMagicWeaving(r, result(8, S::rArmourMagic, E::EQUIP_SLOT_TORSO), R::ARMTIER_SPELLWEAVE, nullptr, nullptr,
                      nullptr, nullptr, true);
    R::crMagicWeaving(r, result(8, S::rArmourMagic, E::EQUIP_SLOT_TORSO), R::ARMTIER_SPELLWEAVE, nullptr, nullptr,
                      nullptr, nullptr, true);
    EXPECT_EQ(describe(ingredientsOf(r)), describe({{I::rMagicWeaving_Linen_S, 6}, {I::rMagicWeaving_Linen_M, 3}}));
    // This is the tier of rDemonSoul_Robe seen through another slot: the robe takes 34, 8, 3 and
    // 34, the boots take 22, 5, 2 and 22. The last ingredient is a wing here and a horn for the
    // robe.
    R::crMagicWeaving(r, result(130, S::rArmourMagic, E::EQUIP_SLOT_BOOTS), R::ARMTIER_DEMONSOUL, nullptr, nullptr,
                      nullptr, nullptr, true);
    EXPECT_EQ(describe(ingredientsOf(r)), describe({{I::rMagicWeaving_LinenLegendary_M, 22},
                                                    {I::rValchistHorn, 5},
                                                    {I::rValchistHeart, 2},
                                                    {I::rDemonWingBlack, 22}}));
}

// An amount loses its fraction and is then raised to at least 1: 2.9 gives 2, while 0.99 and -3
// both give 1. Scaling down can therefore shrink an ingredient but never remove it from a recipe.
TEST_F(RecipeTable, IngredientQuantitiesAreAtLeastOneAndTruncated) {
    for (auto [in, want] : {std::pair{0.0f, 1},
                            {0.4f, 1},
                            {0.99f, 1},
                            {1.0f, 1},
                            {1.5f, 1},
                            {2.9f, 2},
                            {7.5f, 7},
                            {12.0f, 12},
                            {-3.0f, 1}}) {
        std::vector<cItemData*> items;
        std::vector<int> quantities;
        R::crIngredientsSub(items, quantities, I::rBone, in);
        EXPECT_EQ(quantities, std::vector<int>{want}) << in;
        EXPECT_EQ(items, std::vector<cItemData*>{I::rBone});
    }
    std::vector<cItemData*> items;
    std::vector<int> quantities;
    // Items and amounts alternate in the arguments, and the two vectors grow together. The null
    // item is added with its amount, 0.1 raised to 1, so both vectors stay equally long and later
    // items keep their own amounts.
    R::crIngredientsSub(items, quantities, I::rBone, 2.5f, nullptr, 0.1f, I::rGold, 3.0f, I::rBone, 4.9f);
    EXPECT_EQ(quantities, (std::vector<int>{2, 1, 3, 4}));
    EXPECT_EQ(items[1], nullptr) << "items go in untested";
}

TEST_F(RecipeTable, TheTierCursorCountsRunsAcrossBuilders) {
    cItemData* sword = result(10, S::rLongSwords, nullptr);
    cRecipeData* r = nullptr;
    std::vector<int> positions;
    // The position is 0 for the first row of a tier and rises by one for each further row of that
    // tier. Going to 5 and back to 3 starts at 0 again, so rows of one run must be created
    // directly after one another to get their intended lists.
    for (int tier : {3, 3, 3, 5, 3}) {
        R::crWeap(r, sword, tier, nullptr, nullptr, true, -1);
        positions.push_back(R::mTierCurrentCount);
    }
    EXPECT_EQ(positions, (std::vector<int>{0, 1, 2, 0, 0}));
    // Ammunition restarts the count but keeps the tier, so the next weapon of that tier is second.
    R::crWeap(r, sword, 3, nullptr, nullptr, true, -1);
    R::crWeap(r, sword, 3, nullptr, nullptr, true, -1);
    // The count stands at 2 before this call. Without the ammunition row the next weapon would
    // take position 3; with it the count restarts at 0 and the weapon takes position 1, whose list
    // asks for 6 ingots.
    R::crAmmo(r, 8, I::rIronArrow, I::rSmithing_Ingot_Iron_S, nullptr, 10, nullptr, true);
    EXPECT_EQ(R::mTierCurrent, 3);
    R::crWeap(r, sword, 3, nullptr, nullptr, true, -1);
    EXPECT_EQ(R::mTierCurrentCount, 1);
    EXPECT_EQ(describe(ingredientsOf(r)), describe({{I::rSmithing_Ingot_Gold_S, 6}}));
    // Alchemy, cooking, smelting and gems leave it alone; armour and weaving share it.
    R::crAlc(r, 1, 0.1f, I::rHealth_S, 0, 1.0f, nullptr, nullptr, nullptr, true, nullptr);
    EXPECT_EQ(R::mTierCurrentCount, 1);
    // An armour row with the same tier number continues the count from 1 to 2. Weapon and armour
    // tiers are thus compared as plain numbers, and an armour run placed directly after a weapon
    // run with an equal number would start in the middle of its lists.
    R::crArmour(r, result(10, S::rArmourAgile, nullptr), 3, nullptr, nullptr, nullptr, nullptr, true);
    EXPECT_EQ(R::mTierCurrentCount, 2);
}

// With assertions on, EXPECT_DEBUG_DEATH runs the call in a child process and expects it to die.
// With NDEBUG it runs the call in this process, which must return without adding a row. In both
// builds the table count and r have to stay unchanged here.
TEST_F(RecipeTable, AMalformedStationRowIsLoggedAndNeverRegistered) {
    const int before = R::mTotal;
    // The lists do not match: two ingredients but one amount. The smelting call passes one amount
    // and no ingredient list at all, which counts as the same mistake.
    const std::vector<cItemData*> two{I::rWater, I::rCarrot};
    const std::vector<int> one{1};
    cRecipeData* r = nullptr;
    EXPECT_DEBUG_DEATH(R::crCooking(r, 1, 0.1f, I::rCooking_VegSoup, &two, &one, nullptr, nullptr, true, nullptr), "");
    EXPECT_DEBUG_DEATH(
        R::crSmelting(r, 1, 0.1f, I::rSmithing_Ingot_Iron_S, nullptr, &one, nullptr, nullptr, true, nullptr), "");
    EXPECT_EQ(R::mTotal, before);
    EXPECT_EQ(r, nullptr);
#ifdef NDEBUG
    // The log can be checked only with NDEBUG. In the other build the child process writes the
    // message into its own copy of the capture, and this one never sees it. Each of the two calls
    // adds one line.
    EXPECT_EQ(log.countHolding(
                  cTextCol::orange("ERRRORRR! recipe ingredient quantities length dont match ingredients length!")),
              2u);
#endif
}

TEST_F(RecipeTable, RewardsNamesAndGems) {
    // Alchemy names its rewards; cooking and smelting leave theirs unnamed.
    EXPECT_EQ(R::rAlchemy_Potion_Health_M->mRewardOnMastered->mName, S::rCraft_Alchemy->getName() + " - " +
                                                                         cLanguage::REWARD_NAME_RECIPE_MASTERYOF + " " +
                                                                         I::rHealth_M->getName_NoQuotes());
    EXPECT_EQ(R::rCooking_BoringMeat->mRewardOnMastered->mName, "");
    EXPECT_EQ(R::rSmithing_Ingot_Gold_L->mRewardOnMastered->mRewardActionArray.size(), 3u);
    // The plate of the gods teaches alchemy, not cooking.
    const auto& plate = R::rPlateOfTheVellmoorGods->mRewardOnMastered->mRewardActionArray;
    ASSERT_EQ(plate.size(), 2u);
    EXPECT_EQ(plate[0]->mActionIndex, AM::GAME_SKILL_EXPERIENCE_GIVE);
    EXPECT_EQ(plate[0]->mCustomInt1, S::rCraft_Alchemy->mIndexInDatabase);
    EXPECT_FLOAT_EQ(plate[0]->mCustomFloat1, 30000.0f);
    // Zesty fish: two actions, the floo fruit riding on the dish.
    const auto& zesty = R::rCooking_FishZesty->mRewardOnMastered->mRewardActionArray;
    ASSERT_EQ(zesty.size(), 2u);
    EXPECT_EQ(zesty[0]->mCustomInt1, S::rCraft_Cooking->mIndexInDatabase);
    EXPECT_EQ(zesty[1]->mCustomInt1, I::rCooking_FishZesty->mIndexInDatabase);
    EXPECT_EQ(zesty[1]->mCustomInt2, 20);
    // The fruit is not a third entry of the array. It hangs as a child on the dish's action, so
    // code that walks only mRewardActionArray would miss it.
    ASSERT_NE(zesty[1]->mChildAction, nullptr);
    EXPECT_EQ(zesty[1]->mChildAction->mCustomInt1, I::rFlooFruit->mIndexInDatabase);
    EXPECT_EQ(zesty[1]->mChildAction->mCustomInt2, 40);
    // The fire gem: named by its buff, and so is its reward.
    const cRecipeData* fire = R::rJewelery_Weapon_ElementAttack_Fire;
    // The expected name comes from the same language function, given the buff type and the
    // element's row number. The test thus checks the link between recipe and buff and does not
    // depend on the wording of the text.
    const std::string name = cLanguage::buff_GetName_AsRecipe(cBuff::TYPE_ELEMENTAL_MOD_ATTACK,
                                                              DBElementBH::rFire->mIndexInDatabase, nullptr);
    EXPECT_EQ(fire->mName, name);
    EXPECT_EQ(fire->mRewardOnMastered->mName,
              S::rCraft_JewelSmith->getName() + " - " + cLanguage::REWARD_NAME_RECIPE_MASTERYOF + " " + name);
    const auto& gifts = fire->mRewardOnMastered->mRewardActionArray;
    ASSERT_EQ(gifts.size(), 2u);
    EXPECT_EQ(gifts[0]->mCustomInt1, I::rJewelers_CrystalShard_S->mIndexInDatabase);
    EXPECT_EQ(gifts[1]->mCustomInt2, 5);
    EXPECT_EQ(fire->mType, DBRecipe::BASETYPE_POINTSBASED);
    EXPECT_EQ(fire->mIngredients_ExtraThatsFlexible.size(), 9u);
    EXPECT_TRUE(fire->mExtraIngredientsThatsFlexible_AtLeastOneIsRequired);
    EXPECT_EQ(fire->mUniqueItemBuffToGiveItems_ElementData, DBElementBH::rFire);
    // "Attack mult" rows make defence gems with buff 8; on-hit rows carry a status action.
    EXPECT_EQ(R::rJewelery_Armour_ElementAttackMult_Ice->mResult, I::rJewelers_PowerGem_ElemDefence_Ice);
    EXPECT_EQ(R::rJewelery_Armour_ElementAttackMult_Ice->mUniqueItemBuffToGiveItems, cBuff::TYPE_ELEMENTAL_MULT_ATTACK);
    ASSERT_NE(R::rJewelery_Weapon_Slow->mUniqueItemBuffToGiveItems_Action, nullptr);
    EXPECT_FLOAT_EQ(R::rJewelery_Weapon_Slow->mUniqueItemBuffToGiveItems_Action->mProbability_, 0.4f);

    for (auto [row, isGem, type] : {std::tuple{R::rJewelery_Generic_EXPBoost, true, 3},
                                    {R::rJewelery_Weapon_Bleeding, true, 1},
                                    {R::rJewelery_Armour_ElementDefence_Dark, true, 2},
                                    {R::rSilk_Hat, false, 0}}) {
        // Starting at -1 proves that the 0 expected for rSilk_Hat was really written. The other
        // rows give 1 for a weapon gem, 2 for an armour gem and 3 for a generic one.
        int got = -1;
        EXPECT_EQ(R::isPowerUpGem(row, got), isGem);
        EXPECT_EQ(got, type);
    }
    // The gem item carries the same number as its recipe. The compatibility checks below are given
    // the item and not the recipe: type 2 refuses the sword and accepts the robe, and type 3
    // accepts the sword.
    for (auto [gem, type] : {std::pair{I::rJewelers_PowerGem_ElemAttack_Phys, 1},
                             {I::rJewelers_PowerGem_ElemDefence_Phys, 2},
                             {I::rJewelers_PowerGem_Health, 3}})
        EXPECT_EQ(gem->mCraftData_CanBeNull->mPowerGem_EquipmentApplicationType, type);
    cItem sword(nullptr, 0), robe(nullptr, 1);
    sword.mItemData = I::rIron_Sword;
    robe.mItemData = I::rShaman_Robe;
    EXPECT_FALSE(DBRecipe::powerGem_IsCompatibleWithItem(I::rJewelers_PowerGem_ElemDefence_Phys, &sword));
    EXPECT_TRUE(DBRecipe::powerGem_IsCompatibleWithItem(I::rJewelers_PowerGem_ElemDefence_Phys, &robe));
    EXPECT_TRUE(DBRecipe::powerGem_IsCompatibleWithItem(I::rJewelers_PowerGem_Health, &sword));
}

TEST_F(RecipeTable, TheJournalSortsCookingArmourAndWeavingByLevel) {
    // Crafts without the sort flag are listed by id. For armour smithing id order would not do,
    // because the crowns have ids in the weaving block: rDimlit_Crown with level 3 and id 678
    // would come after rVellmoorRuler_Sabatons with level 70 and id 675.
    for (auto [craft, sorted] : {std::pair{S::rCraft_Cooking, true},
                                 {S::rCraft_ArmourSmith, true},
                                 {S::rCraft_MagicWeaving, true},
                                 {S::rCraft_Alchemy, false},
                                 {S::rCraft_Smelting, false},
                                 {S::rCraft_WeaponSmith, false},
                                 {S::rCraft_JewelSmith, false}}) {
        std::vector<cRecipeData*> list;
        const int n = DBRecipe::calcTotalRecipesRelatedToSkill(craft, list);
        ASSERT_GT(n, 0);
        bool byLevel = true, byId = true;
        // Equal levels may stand next to each other, but ids are unique and must rise strictly. A
        // list with a single row would pass both checks, and an empty one is stopped by the assert
        // above.
        for (size_t i = 1; i < list.size(); i++) {
            byLevel = byLevel && list[i - 1]->mRelatedSkillLevel <= list[i]->mRelatedSkillLevel;
            byId = byId && list[i - 1]->mIndexInDatabase < list[i]->mIndexInDatabase;
        }
        EXPECT_EQ(craft->mRecipeData_SortedBySkillLevel_MarkAsEnabled, sorted) << craft->mIndexInDatabase;
        EXPECT_TRUE(sorted ? byLevel : byId) << craft->mIndexInDatabase;
    }
}
