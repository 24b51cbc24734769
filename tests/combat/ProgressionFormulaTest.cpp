/*
 * Compares the progression formulas of cFormulaManagerBH with numbers worked out by hand:
 * experience goals, prices, creatures, crafting, capture and journal completion, along with the
 * fixed answers of the base cFormulaManager. Most tests are tables whose rows pair inputs or a
 * callable with the wanted result, run in order by one loop. The callables run only in that loop
 * and share the local objects above them, so a row that depends on changeable state sets it just
 * before its call. Wanted values are often left as sums, to show the terms they are made of.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "combat/cAbilityData.h"
#include "combat/cFormulaManager.h"
#include "combat/cFormulaManagerBH.h"
#include "combat/cStatus.h"
#include "content/DBElementBH.h"
#include "content/DBSkillBH.h"
#include "core/cGameSettings.h"
#include "entities/DBSkill.h"
#include "entities/cCreatureParty.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "entities/cEntityPlaceholder.h"
#include "entities/cPlayerData.h"
#include "entities/cSkillData.h"
#include "items/cItemData.h"
#include "items/crafting/cRecipeData.h"
#include "items/crafting/cWindow_Crafting_ItemDataSlots.h"
#include "story/cLock.h"
#include "world/cItemDrop.h"

namespace {

class ProgressionFormulas : public ::testing::Test {
protected:
    // The calls made through this object are the ones that need an instance; the others are static
    // and are called by class name.
    cFormulaManagerBH formulas;
};

// Builds a bare player record with no entity behind it, since the goal is asked for by level
// alone.
float expToNextAtLevel(cFormulaManagerBH& f, int level) {
    cPlayerData p(nullptr);
    p.mLevel = level;
    return f.calcEXPTNL(&p);
}

} // namespace

TEST_F(ProgressionFormulas, EachFormulaGivesItsWorkedValues) {
    struct Case {
        const char* what;
        std::function<float()> run;
        float want;
    };
    cEntityData body0, body10, body150;
    body0.mLevel = 0;
    body10.mLevel = 10;
    body150.mLevel = 150;
    cEntity dead0, dead10;
    dead0.mEntityData = &body0;
    dead10.mEntityData = &body10;
    cSkill skill0, skill99, skill100;
    skill99.mLevel = 99;
    skill100.mLevel = 100;
    // Never made a player, so the creature's leader is an ordinary entity; the rows named as
    // having no leader rest on this.
    cEntity noLeader;
    cCreatureParty creature(&noLeader);
    creature.mLevel = 4;
    creature.mLoyalty = 0.4f;
    creature.mCombatPower_FromGenetics = 20;
    // The lambdas capture the locals by reference and are run before those go out of scope.
    // Whole-number results are cast so that all rows share one type.
    const std::vector<Case> cases = {
        {"player level 0", [&] { return expToNextAtLevel(formulas, 0); }, 5},
        {"player level 1", [&] { return expToNextAtLevel(formulas, 1); }, 165},
        {"player level 10", [&] { return expToNextAtLevel(formulas, 10); }, 12540},
        {"skill level 0", [&] { return formulas.calcSkillEXPTNL(nullptr, &skill0); }, 0.4f},
        {"skill level 99", [&] { return formulas.calcSkillEXPTNL(nullptr, &skill99); }, 0.4f + 20 * 99 * 99},
        {"creature level 4", [&] { return cFormulaManagerBH::calcEXPTNL_CreatureParty(&creature); }, 350},
        {"kill of level 0", [&] { return float(formulas.calcEXPFromDeadEntity(&dead0, nullptr)); }, 11},
        {"kill of level 10", [&] { return float(formulas.calcEXPFromDeadEntity(&dead10, nullptr)); }, 86},
        {"weapon attack 10 rank 0", [&] { return float(formulas.calcItemPrice_Weapon(10, 0)); }, 87},
        {"armour level 10 rank 5 two buffs", [&] { return float(formulas.calcItemPrice_EquipNonWeapon(10, 5, 2)); },
         57},
        {"armour level 10 rank 0 one buff", [&] { return float(formulas.calcItemPrice_EquipNonWeapon(10, 0, 1)); }, 21},
        {"creature speed", [&] { return cFormulaManagerBH::creature_MovementSpeedMult(&creature); }, 1.24f},
        {"creature points without a leader",
         [&] { return float(cFormulaManagerBH::creature_CalcAttributePointsPerLevel(&creature)); }, 8},
        {"morph bonus without a leader",
         [&] { return cFormulaManagerBH::creature_Morph_GetBonusMultFromLeader(&creature); }, 1},
        {"caught skill experience", [&] { return cFormulaManagerBH::creature_CalcSkillEXP_FromCaught(&body10); }, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Near 196020, the goal at skill level 99, neighbouring floats lie 1/64 apart, about
        // 0.016. A tolerance of 0.01 is tighter than that, so this row has to give the very same
        // float.
        EXPECT_NEAR(c.run(), c.want, 0.01f);
    }
}

// The formulas of crafting, capture, soul binding, bodies and weapons that no other case reaches, and the engine
// layer's harmless defaults.
TEST_F(ProgressionFormulas, TheOtherFormulasGiveTheirWorkedValues) {
    struct Case {
        const char* what;
        std::function<float()> run;
        float want;
    };
    // The tables must be loaded before the lines below read DBSkillBH's and DBElementBH's rows or
    // use a skill's index.
    DBElementBH elements;
    elements.loadDatabase();
    DBSkillBH skills;
    skills.loadDatabase();
    cEntity hero;
    hero.setAsPlayer();
    // Points into data that hero holds, so hero has to outlive every lambda that uses it.
    cPlayerData* pd = hero.mPlayerData;
    // Writes the total directly, so the formulas see exactly this number, with nothing added from
    // levels or equipment.
    auto attr = [pd](int a, int v) { pd->mAttribute_Total[static_cast<size_t>(a)] = v; };
    auto skill = [pd](cSkillData* s, int level) {
        pd->mSkill[static_cast<size_t>(s->mIndexInDatabase)].mLevel = level;
    };
    // One body serves the bait, mini-boss and enemy attack rows, so a change to any of its numbers
    // shifts several wanted values.
    cEntityData crab;
    crab.mCreature_CaptureDefence = 0.5f;
    crab.mLevel = 10;
    crab.mStatTHP = 1000;
    crab.mAttackProjectile = 100;
    cSkill catching;
    catching.mLevel = 20;
    cEntityPlaceholder miniBoss;
    miniBoss.mEntityData = &crab;
    cItemData sword;
    sword.mWeaponAttributeMult[cMoreIndepthData::ATTRIBUTE_STR] = 1;
    sword.mWeaponAttributeMult[cMoreIndepthData::ATTRIBUTE_DEX] = 0.5f;
    sword.mSkillData = DBSkillBH::rLongSwords;
    sword.mSkillData_CombatCollective = DBSkillBH::rMelee;
    cRecipeData recipe;
    recipe.mRelatedSkill = DBSkillBH::rLongSwords;
    recipe.mRelatedSkillLevel = 50;
    cLock closed;
    closed.mIsLocked = true;
    // Rewrites each field of the shared recipe that the rows vary, and ITL too, so no row inherits
    // from the one before. Unlocked means a null lock. The skill and its level of 50 stay the same
    // throughout.
    auto chance = [&](int made, bool locked, bool makeable, float difficulty, int itl, float extra) {
        recipe.mNumberSuccessfullyCreated = made;
        recipe.mLock = locked ? &closed : nullptr;
        recipe.mCanBeMadeEvenIfIsLocked = makeable;
        recipe.mDifficulty = difficulty;
        attr(cMoreIndepthData::ATTRIBUTE_ITL, itl);
        return cFormulaManagerBH::craft_GetChanceOfSuccess(&recipe, pd, extra);
    };
    cItemData ore, herb;
    ore.mCraftData_CanBeNull = std::make_unique<cItemData_CraftData>(&ore);
    ore.mCraftData_CanBeNull->mPotency = 2;
    ore.mCraftData_CanBeNull->mCraftTypeIndex = 3;
    herb.mCraftData_CanBeNull = std::make_unique<cItemData_CraftData>(&herb);
    herb.mCraftData_CanBeNull->mPotency = 1;
    herb.mCraftData_CanBeNull->mCraftTypeIndex = 4;
    // Three slots are filled but only two are in use. The ore is of the asked type 3 and gives 2 x
    // 2 x 10 = 40; the herb is of type 4 and gives 1 x 5 x 10 x 0.32 = 16, so 56 in all. The third
    // slot holds 100 ore, so counting it by mistake would throw the sum far off.
    cWindow_Crafting_ItemDataSlots slots;
    slots.mCurrentTotalSlots = 2;
    slots.mItemDataSlot = {&ore, &herb, &ore};
    slots.mCalculatedQuantitiesTemp_UseForCalculatingMaxQuantityOnly = {2, 5, 100};
    // Filled in through the crafting points row while the table runs, and so checked only after
    // the loop.
    bool matched = false;
    cFormulaManager engine;
    cSkill level30, level80;
    level30.mLevel = 30;
    level80.mLevel = 80;
    skill(DBSkillBH::rLongSwords, 50);
    skill(DBSkillBH::rMelee, 25);
    attr(cMoreIndepthData::ATTRIBUTE_STR, 19);
    attr(cMoreIndepthData::ATTRIBUTE_DEX, 38);
    // The soul binding rows use the comma operator to set ITL first and return the bonus second.
    // In the bait row the sum is 20 + (100 + 90) x 1.2 = 248. The hard locked recipe comes to
    // about 0.61 with the last argument at 1, and the next row raises that argument to 2 to reach
    // the cap of 1.
    const std::vector<Case> cases = {
        {"bait skill experience",
         [&] { return cFormulaManagerBH::creature_CalcSkillEXP_FromBaitPotency(3, &catching, &crab); },
         20 + (0.5f * 10 * 20 + 30 * 3) * 1.2f},
        {"soul binding at ITL 50",
         [&] { return attr(cMoreIndepthData::ATTRIBUTE_ITL, 50), cFormulaManagerBH::soulBind_CalcIntBonus(pd); }, 1.5f},
        {"soul binding at ITL 600",
         [&] { return attr(cMoreIndepthData::ATTRIBUTE_ITL, 600), cFormulaManagerBH::soulBind_CalcIntBonus(pd); }, 5},
        {"random mini-boss", [&] { return cFormulaManagerBH::calcTHP_Enemy_RandomMiniBoss(&miniBoss); }, 4500},
        {"random mini-boss in hard mode",
         [&] {
             // A global switch that other formulas may read, so the result is kept in v and the
             // switch put back before returning. The wanted 45000 is ten times the normal 4500.
             cGameSettings::MODE_HARDMODE = true;
             const float v = cFormulaManagerBH::calcTHP_Enemy_RandomMiniBoss(&miniBoss);
             cGameSettings::MODE_HARDMODE = false;
             return v;
         },
         45000},
        {"an enemy without a body", [&] { return float(cFormulaManagerBH::calcTHP_Enemy_Current(nullptr)); }, 100},
        {"body projectile attack at level 10",
         [&] { return formulas.calcEntityDataAttack_Enemy_Projectile_InitialStoredIntoEntityData(&crab); }, 20},
        {"body melee attack",
         [&] {
             return formulas.calcEntityDataAttack_Enemy_Melee_InitialStoredIntoEntityData_ENSURECALCPROJECTILEFIRST(
                 &crab);
         },
         48.9f},
        {"attributes towards a physical weapon",
         [&] {
             // STR 19 gives 1 x 0.8 x 1 = 0.8 and DEX 38 gives 2 x 0.2 x 0.5 = 0.2, so the two add
             // up to 1.
             return cFormulaManagerBH::
                 towardsAttack_Attributes_MeleeAndRanged_ItemBasedAttack_CalcAttributesContribution(
                     pd, &sword, DBElementBH::rPhysical);
         },
         19.0f / 19 * 0.8f * 1 + 38.0f / 19 * 0.2f * 0.5f},
        {"skills towards a weapon",
         [&] {
             // Long swords at 50 count in full as 0.5, and melee at 25 counts for four tenths of
             // 0.25, which makes 0.6.
             return cFormulaManagerBH::towardsAttack_Attributes_MeleeAndRanged_ItemBasedAttack_CalcSkillContribution(
                 pd, &sword);
         },
         0.5f + 0.25f * 0.4f},
        {"generic skill factor below its floor",
         [&] { return cFormulaManagerBH::calcSkillMult_Generic(&level30, 0.5f); }, 0.5f},
        {"generic skill factor above its floor",
         [&] { return cFormulaManagerBH::calcSkillMult_Generic(&level80, 0.5f); }, 0.8f},
        {"a known recipe never made", [&] { return chance(0, false, true, 0, 10, 1); }, 0.09f + 15.0f / 47},
        {"a known recipe made before", [&] { return chance(1, false, true, 0, 10, 1); }, 0.13f + 15.0f / 47},
        {"a locked recipe that cannot be made", [&] { return chance(1, true, false, 0, 10, 1); }, 0},
        {"a locked recipe that can, hard and with ITL past its cap",
         [&] { return chance(1, true, true, 0.1f, 400, 1); }, 0.05f - 0.04f + 15.0f / 47 + 170.0f / 180 * 0.3f},
        {"the chance stops at 1", [&] { return chance(1, true, true, 0.1f, 400, 2); }, 1},
        {"crafting points of the window's slots in use",
         [&] { return cFormulaManagerBH::craft_CalculateCraftPointsBasedOnItem_Total(slots, 3, nullptr, matched); },
         2 * 2 * 10 + 1 * 5 * 10 * 0.32f},
        {"engine experience goal", [&] { return engine.calcEXPTNL(pd); }, 100},
        {"engine skill goal", [&] { return engine.calcSkillEXPTNL(pd, &catching); }, 100},
        {"engine body projectile attack",
         [&] { return engine.calcEntityDataAttack_Enemy_Projectile_InitialStoredIntoEntityData(&crab); }, 10},
        {"engine body melee attack",
         [&] {
             return engine.calcEntityDataAttack_Enemy_Melee_InitialStoredIntoEntityData_ENSURECALCPROJECTILEFIRST(
                 &crab);
         },
         10},
        {"engine kill experience", [&] { return float(engine.calcEXPFromDeadEntity(nullptr, nullptr)); }, 10},
        {"engine weapon price", [&] { return float(engine.calcItemPrice_Weapon(10, 0)); }, 1},
        {"engine equipment price", [&] { return float(engine.calcItemPrice_EquipNonWeapon(10, 0, 0)); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Around 45000 neighbouring floats are about 0.004 apart, so at this tolerance the largest
        // rows must match exactly.
        EXPECT_NEAR(c.run(), c.want, 1e-4f);
    }
    EXPECT_TRUE(matched) << "the ore is of the asked craft type";

    // An ability's skill experience: capped by its cooldown, raised by targets and tier, halved for the extra skill.
    cAbilityData ability;
    ability.mTier = 1;
    struct Use {
        float cooldown, targets;
        bool main;
        float want;
    };
    // The first use wants 1.6 x 2 x 60 x 2 = 384 and the second 0.5 x 2 x 100 x 2 = 200.
    for (const Use u : {Use{5, 2, true, 1.6f * 2 * 60 * 2}, Use{20, 0, false, 0.5f * 2 * 100 * 2}}) {
        ability.mCooldown_DelayMS = u.cooldown;
        const float got = cFormulaManagerBH::skillExp_CalcFromSuccessfulAbility(&ability, u.targets, u.main);
        // The result may lie a tenth to either side, so 384 allows 345.6 to 422.4 and 200 allows
        // 180 to 220; the 0.01 is for rounding.
        EXPECT_GE(got, u.want * 0.9f - 0.01f) << u.cooldown;
        EXPECT_LE(got, u.want * 1.1f + 0.01f) << u.cooldown;
    }
}

TEST_F(ProgressionFormulas, LevelHundredsAreWholeNumbersOnBothSidesOfAHundred) {
    cEntityData body;
    body.mLevel = 0;
    body.mCreature_CaptureDefence = 0.5f;
    // K = level / 100 in whole numbers + 0.1; R = 1 - 0.01 at level 0.
    const std::vector<std::pair<int, float>> cases = {{0, 0.1f}, {99, 0.1f}, {100, 1.1f}, {199, 1.1f}, {200, 2.1f}};
    for (auto [level, k] : cases) {
        SCOPED_TRACE(level);
        cSkill s;
        s.mLevel = level;
        // At level 100 this is 0.5 x 0.99 x 1.1 x 4 = 2.178, against 0.198 at level 99.
        EXPECT_NEAR(cFormulaManagerBH::creature_CalcBaitAdditionAmount(1, &s, &body, 1), 0.5f * 0.99f * k * 4, 1e-4f);
        cStatus charm(nullptr);
        charm.mExtraValue_ForMiscPurposes = 10;
        // At level 100 the chance is (0.5 x 1.1 x 0.99 + 0.2) x 0.7, about 0.521. The highest row,
        // level 200, reaches about 0.868, so the cap at 1 is not met here.
        const float chance = (10.0f / 20 * k * 0.99f + 0.5f * 0.4f) * 0.7f;
        EXPECT_NEAR(cFormulaManagerBH::creature_CalcCanBeCaught(1, &s, &body, &charm, 1), std::min(chance, 1.0f),
                    1e-4f);
    }
}

TEST_F(ProgressionFormulas, JournalEntriesNeverPassOneNorDivideByNothing) {
    struct Fish {
        int needed, caught;
        bool huge;
        float want;
    };
    // The catch count is all or nothing: 4 of 5 gives 0 and not a share, while 5 of 5 gives 0.9.
    // The huge fish adds its 0.1 on its own, even when the count is short.
    const std::vector<Fish> fish = {
        {5, 4, false, 0},    {5, 5, false, 0.9f},  {5, 5, true, 1},
        {5, 4, true, 0.1f},  {5, 10, false, 0.9f}, // twice the need stays at one full set
        {0, 0, false, 0.9f},                       // nothing needed counts as reached
        {-3, 0, true, 1},
    };
    for (const Fish& f : fish) {
        SCOPED_TRACE(std::to_string(f.needed) + "/" + std::to_string(f.caught));
        cItemData_FishingData d(nullptr);
        d.mTotalNeededForJournalCompletion = f.needed;
        d.mNumberCaught = f.caught;
        d.mHasCaughtHugeOne = f.huge;
        EXPECT_NEAR(cFormulaManagerBH::journal_Fishing_CalcCompletion(&d), f.want, 1e-5f);
    }
    struct Hunt {
        int kills, drops, found;
        bool capturable, captured;
        float want;
    };
    // Finding the last of four drops lifts 0.45 to 0.55. A body with no drops and no capture to
    // make can still reach 1 by kills alone, so parts that do not apply must not hold it back or
    // divide by 0. With no kills at all, two found drops still give 0.09.
    const std::vector<Hunt> hunts = {
        {50, 4, 3, false, false, 0.45f}, {50, 4, 4, false, false, 0.55f}, {150, 0, 0, false, false, 1},
        {50, 0, 0, true, true, 0.55f},   {0, 2, 2, true, false, 0.09f},
    };
    for (const Hunt& h : hunts) {
        SCOPED_TRACE(h.kills);
        cEntityData body;
        body.mHuntingJournal_NumberKilled = h.kills;
        body.mDropData.resize(static_cast<size_t>(h.drops));
        // A row's found must not exceed its drops, or this would write past the resized list.
        for (int i = 0; i < h.found; ++i)
            body.mDropData[static_cast<size_t>(i)].mHuntingJournal_HasBeenFound = true;
        // Capture defence above 0 is what marks a body as one that can be caught; 0 takes capture
        // out of the reckoning.
        body.mCreature_CaptureDefence = h.capturable ? 0.3f : 0;
        body.mHuntingJournal_HasBeenCaptured = h.captured;
        EXPECT_NEAR(cFormulaManagerBH::journal_EntityHunting_CalcCompletion(&body), h.want, 1e-5f);
    }
    // Here the share does count: 10 of 50 gives 0.2. Making 70 of 50 stops at 1, and a need of 0
    // is complete at once instead of dividing by it.
    const std::vector<std::tuple<int, int, float>> recipes = {{10, 50, 0.2f}, {50, 50, 1}, {70, 50, 1}, {3, 0, 1}};
    for (auto [made, mastery, want] : recipes) {
        cRecipeData r;
        r.mNumberSuccessfullyCreated = made;
        r.mTotalNeededForMastery = mastery;
        EXPECT_NEAR(cFormulaManagerBH::journal_Crafting_CalcCompletion(&r), want, 1e-5f) << made << "/" << mastery;
    }
}
