#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "combat/cFormulaManagerBH.h"
#include "combat/cStatus.h"
#include "content/DBSkillBH.h"
#include "entities/DBSkill.h"
#include "entities/cCreatureParty.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "entities/cPlayerData.h"
#include "entities/cSkillData.h"
#include "items/cItemData.h"
#include "items/crafting/cRecipeData.h"
#include "world/cItemDrop.h"

namespace {

class ProgressionFormulas : public ::testing::Test {
protected:
    cFormulaManagerBH formulas;
};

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
    cEntity noLeader;
    cCreatureParty creature(&noLeader);
    creature.mLevel = 4;
    creature.mLoyalty = 0.4f;
    creature.mCombatPower_FromGenetics = 20;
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
        EXPECT_NEAR(c.run(), c.want, 0.01f);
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
        EXPECT_NEAR(cFormulaManagerBH::creature_CalcBaitAdditionAmount(1, &s, &body, 1), 0.5f * 0.99f * k * 4, 1e-4f);
        cStatus charm(nullptr);
        charm.mExtraValue_ForMiscPurposes = 10;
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
    const std::vector<Hunt> hunts = {
        {50, 4, 3, false, false, 0.45f}, {50, 4, 4, false, false, 0.55f}, {150, 0, 0, false, false, 1},
        {50, 0, 0, true, true, 0.55f},   {0, 2, 2, true, false, 0.09f},
    };
    for (const Hunt& h : hunts) {
        SCOPED_TRACE(h.kills);
        cEntityData body;
        body.mHuntingJournal_NumberKilled = h.kills;
        body.mDropData.resize(static_cast<size_t>(h.drops));
        for (int i = 0; i < h.found; ++i)
            body.mDropData[static_cast<size_t>(i)].mHuntingJournal_HasBeenFound = true;
        body.mCreature_CaptureDefence = h.capturable ? 0.3f : 0;
        body.mHuntingJournal_HasBeenCaptured = h.captured;
        EXPECT_NEAR(cFormulaManagerBH::journal_EntityHunting_CalcCompletion(&body), h.want, 1e-5f);
    }
    const std::vector<std::tuple<int, int, float>> recipes = {{10, 50, 0.2f}, {50, 50, 1}, {70, 50, 1}, {3, 0, 1}};
    for (auto [made, mastery, want] : recipes) {
        cRecipeData r;
        r.mNumberSuccessfullyCreated = made;
        r.mTotalNeededForMastery = mastery;
        EXPECT_NEAR(cFormulaManagerBH::journal_Crafting_CalcCompletion(&r), want, 1e-5f) << made << "/" << mastery;
    }
}
