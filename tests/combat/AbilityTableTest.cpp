// The ability table as loaded, its unlock rules, pages and random picks.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "AbilityTables.h"
#include "combat/DBAbility.h"
#include "combat/cAbilityTargetingData.h"
#include "content/DBCutsceneBH.h"
#include "core/cGameSettings.h"
#include "entities/DBSkill.h"
#include "entities/cEntity.h"
#include "entities/cPlayerData.h"
#include "platform/Random.h"
#include "story/cLock.h"
#include "story/scripts/Firlun/cDia_Firlun_Rilleno.h"
#include "support/LogCapture.h"

namespace {
using A = DBAbilityBH;

// Pairs a row pointer with its member name as text. The pointer is read when the expression runs,
// so the table must be built before allRows is called.
#define ROW(n)                                                                                                         \
    std::pair<cAbilityData*, const char*> {                                                                            \
        A::n, #n                                                                                                       \
    }
// Lists 118 rows in table order: mMightyStrength1 is the twenty-eighth entry and has index 27. A
// new table row needs an entry here too, or the dump prints an empty name for it.
std::vector<std::pair<cAbilityData*, const char*>> allRows() {
    return {ROW(mFortifyHealth1),
            ROW(mFortifyHealth2),
            ROW(mFortifyHealth3),
            ROW(mFortifyHealth4),
            ROW(mFortifyStrength1),
            ROW(mFortifyStrength2),
            ROW(mFortifyStrength3),
            ROW(mFortifyStrength4),
            ROW(mFortifyDefence1),
            ROW(mFortifyDefence2),
            ROW(mFortifyDefence3),
            ROW(mFortifyDefence4),
            ROW(mMovementSpeed1),
            ROW(mMovementSpeed2),
            ROW(mMovementSpeed3),
            ROW(mMovementSpeed4),
            ROW(mCreatureSpeak1),
            ROW(mCreatureSpeak2),
            ROW(mCreatureSpeak3),
            ROW(mCreatureRaising1),
            ROW(mCreatureRaising2),
            ROW(mCreatureRaising3),
            ROW(mCraftmanship1),
            ROW(mCraftmanship2),
            ROW(mCraftmanship3),
            ROW(mCraftmanship4),
            ROW(mAutoIdentifyItem),
            ROW(mMightyStrength1),
            ROW(mMightyStrength2),
            ROW(mMightyStrength3),
            ROW(mDesperateDefence1),
            ROW(mDesperateDefence2),
            ROW(mDesperateDefence3),
            ROW(mPowerThrow1),
            ROW(mPowerThrow2),
            ROW(mPowerThrow3),
            ROW(mAOEStun1),
            ROW(mAOEStun2),
            ROW(mAOEStun3),
            ROW(mStealth1),
            ROW(mStealth2),
            ROW(mStealth3),
            ROW(mMagicAttackBuff1),
            ROW(mMagicAttackBuff2),
            ROW(mMagicAttackBuff3),
            ROW(mMagicDefenceBuff1),
            ROW(mMagicDefenceBuff2),
            ROW(mMagicDefenceBuff3),
            ROW(mTimeSlow1),
            ROW(mTimeSlow2),
            ROW(mTimeSlow3),
            ROW(mCallMount),
            ROW(mHealthBoost1),
            ROW(mHealthBoost2),
            ROW(mHealthBoost3),
            ROW(mHealthRegen1),
            ROW(mHealthRegen2),
            ROW(mHealthRegen3),
            ROW(mRevive1),
            ROW(mRevive2),
            ROW(mRevive3),
            ROW(mManaRegen1),
            ROW(mManaRegen2),
            ROW(mManaRegen3),
            ROW(mProjectile_Fire1),
            ROW(mProjectile_Fire2),
            ROW(mProjectile_Fire3),
            ROW(mAOE_Fire1),
            ROW(mAOE_Fire2),
            ROW(mAOE_Fire3),
            ROW(mProjectile_Ice1),
            ROW(mProjectile_Ice2),
            ROW(mProjectile_Ice3),
            ROW(mAOE_Ice1),
            ROW(mAOE_Ice2),
            ROW(mAOE_Ice3),
            ROW(mProjectile_Earth1),
            ROW(mProjectile_Earth2),
            ROW(mProjectile_Earth3),
            ROW(mAOE_Earth1),
            ROW(mAOE_Earth2),
            ROW(mAOE_Earth3),
            ROW(mProjectile_Dark1),
            ROW(mProjectile_Dark2),
            ROW(mProjectile_Dark3),
            ROW(mAOE_Dark1),
            ROW(mAOE_Dark2),
            ROW(mAOE_Dark3),
            ROW(mProjectile_Light1),
            ROW(mProjectile_Light2),
            ROW(mProjectile_Light3),
            ROW(mAOE_Light1),
            ROW(mAOE_Light2),
            ROW(mAOE_Light3),
            ROW(mProjectilePoison_1),
            ROW(mProjectilePoison_2),
            ROW(mProjectilePoison_3),
            ROW(mAOEDisease_1),
            ROW(mAOEDisease_2),
            ROW(mAOEDisease_3),
            ROW(mCreatureHealthBoost1),
            ROW(mCreatureHealthBoost2),
            ROW(mCreatureHealthBoost3),
            ROW(mCreatureHealthRegen1),
            ROW(mCreatureHealthRegen2),
            ROW(mCreatureHealthRegen3),
            ROW(mCreatureHealthBoostAll1),
            ROW(mCreatureHealthBoostAll2),
            ROW(mCreatureHealthBoostAll3),
            ROW(mCreatureHealthRegenAll1),
            ROW(mCreatureHealthRegenAll2),
            ROW(mCreatureHealthRegenAll3),
            ROW(mCreatureAttackBoostAll1),
            ROW(mCreatureAttackBoostAll2),
            ROW(mCreatureAttackBoostAll3),
            ROW(mCreatureDefenceBoostAll1),
            ROW(mCreatureDefenceBoostAll2),
            ROW(mCreatureDefenceBoostAll3)};
}
#undef ROW

// Turns the list round for lookup by pointer. If two members pointed at the same row, the later
// name would replace the earlier one.
std::map<const cAbilityData*, std::string> rowNames() {
    std::map<const cAbilityData*, std::string> out;
    for (auto& [row, name] : allRows())
        out[row] = name;
    return out;
}

std::string skillName(const cSkillData* s) {
    // Has to come before the search: a skill pointer that was still null would otherwise match a
    // null argument and give it a name.
    if (!s) return "-";
#define SKILL(n)                                                                                                       \
    std::pair<cSkillData*, const char*> {                                                                              \
        DBSkillBH::n, #n                                                                                               \
    }
    for (auto& [row, name] : {SKILL(rMelee),
                              SKILL(rLongSwords),
                              SKILL(rGreatSwords),
                              SKILL(rAxes),
                              SKILL(rGreatAxes),
                              SKILL(rPolearms),
                              SKILL(rBlunts),
                              SKILL(rGreatBlunts),
                              SKILL(rDaggers),
                              SKILL(rMarksmanship),
                              SKILL(rBows),
                              SKILL(rCrossbows),
                              SKILL(rMagicalStaves),
                              SKILL(rMagicRestoration),
                              SKILL(rMagicDestruction),
                              SKILL(rMagicElement_Fire),
                              SKILL(rMagicElement_Ice),
                              SKILL(rMagicElement_Earth),
                              SKILL(rMagicElement_Dark),
                              SKILL(rMagicElement_Light),
                              SKILL(rArmourAgile),
                              SKILL(rArmourHeavy),
                              SKILL(rArmourMagic),
                              SKILL(rDefensivePhysical),
                              SKILL(rDefensiveMagical),
                              SKILL(rCraft_Cooking),
                              SKILL(rCraft_Fishing),
                              SKILL(rCraft_Mining),
                              SKILL(rCraft_Smelting),
                              SKILL(rCraft_JewelSmith),
                              SKILL(rCraft_WeaponSmith),
                              SKILL(rCraft_ArmourSmith),
                              SKILL(rCraft_MagicWeaving),
                              SKILL(rCraft_Alchemy),
                              SKILL(rMonster_Capturing),
                              SKILL(rMonster_Rearing),
                              SKILL(rStealth),
                              SKILL(rBartering)})
        if (row == s) return name;
#undef SKILL
    // A skill missing from the list shows up as a question mark in the dump, apart from the dash
    // that means no skill at all.
    return "?";
}

// The further requirements of a coin lock, outermost first.
std::string requirements(const cLock* coinLock) {
    std::string out;
    // Starts at the child because the coin lock itself is printed in the coins column. A null coin
    // lock and one without children both end as a dash.
    for (const cLock* l = coinLock ? coinLock->mChildLock : nullptr; l; l = l->mChildLock) {
        if (!out.empty()) out += "+";
        // The meaning of the two integers depends on the lock type: a level lock keeps its level
        // in the first, while skill and attribute locks keep an index in the first and the amount
        // in the second. A level lock of 5 holding a dexterity lock of 30 gives "level5+DEX30".
        if (l->mLockType == cLock::LOCKTYPE_PLAYER_LEVEL)
            out += "level" + std::to_string(l->mRequirementInt1);
        else if (l->mLockType == cLock::LOCKTYPE_PLAYER_SKILL_LEVEL)
            out += skillName(DBSkill::getSafe(l->mRequirementInt1)) + std::to_string(l->mRequirementInt2);
        else if (l->mLockType == cLock::LOCKTYPE_ATTRIBUTE_REQUIREMENT)
            out += std::string(l->mRequirementInt1 == cGameSettings::ATTRIBUTE_DEX   ? "DEX"
                               : l->mRequirementInt1 == cGameSettings::ATTRIBUTE_ITL ? "ITL"
                               : l->mRequirementInt1 == cGameSettings::ATTRIBUTE_WIS ? "WIS"
                                                                                     : "?") +
                   std::to_string(l->mRequirementInt2);
        else
            out += "?";
    }
    return out.empty() ? "-" : out;
}

// The rule set's name, checked against every one of its fourteen values; "bad" when one differs.
std::string ruleSet(const cAbilityTargetingData* t) {
    // The branches below each choose a candidate by one telling field, then compare the whole set
    // with it. A set that has the telling field but differs elsewhere therefore reads "bad"
    // instead of passing under a familiar name.
    if (!t) return "none";
    // The order of the fields matters, since the calls below fill them by position. The teleport
    // entry is compared with two members, the teleport rule and mFinal_AnyFinalToDo, which must
    // agree.
    struct Args {
        bool self, enemies, friends, party, lowest;
        int max, shots;
        float delay;
        bool alive, dead;
        const cStatusData* status;
        bool teleport;
        int override_;
        float distance;
    };
    // Distances and delays are compared exactly, without tolerance, so a set passes only when it
    // holds the same float constants as written here.
    auto is = [t](const Args& a) {
        return t->mRule_SelfCast == a.self && t->mRule_AllowEnemies == a.enemies &&
               t->mRule_AllowFriends_CharactersAndCreaturesOnly == a.friends && t->mPrioritize_Party == a.party &&
               t->mPrioritize_LowestHPPercent == a.lowest && t->mMaxTargets == a.max &&
               t->mNumberToShootAtFoundTarget == a.shots && t->mDelayBetweenEachShotAtSameTarget == a.delay &&
               t->mRule_AllowAlive == a.alive && t->mRule_AllowDead == a.dead &&
               t->mRule_DontTargetIfHasThisStatus == a.status &&
               t->mFinal_TeleportTargetsNearSource_CreaturePartyOnly == a.teleport &&
               t->mFinal_AnyFinalToDo == a.teleport && t->mRuleOVERRIDE == a.override_ &&
               t->mRule_MaxDistanceCheck == a.distance;
    };
    const std::string shots = std::to_string(t->mNumberToShootAtFoundTarget);
    const std::string max = std::to_string(t->mMaxTargets);
    // The number of shots is handed back as its own expected value, so it cannot cause a "bad". It
    // is printed instead, and the comparison with the text file checks it: one shot gives "self",
    // three give "self shots=3".
    if (t->mRule_SelfCast)
        return is({true, true, false, false, false, 1, t->mNumberToShootAtFoundTarget, 0.16f, true, false, nullptr,
                   false, 0, 2.8f})
                   ? (t->mNumberToShootAtFoundTarget == 1 ? "self" : "self shots=" + shots)
                   : "bad";
    // Chosen by the override alone. The comparison then also fixes the override's number at 1 and
    // the target maximum at -1.
    if (t->mRuleOVERRIDE == cAbilityTargetingData::RULEOVERRIDE_JUSTGET_PARTY_ALIVE_ONLY)
        return is({false, false, true, true, false, -1, 1, 0, true, false, nullptr, false, 1, 2.8f}) ? "party" : "bad";
    if (t->mPrioritize_LowestHPPercent)
        return is({false, false, true, true, true, 1, 1, 0.16f, true, false, nullptr, false, 0, 2.8f}) ? "weakest"
                                                                                                       : "bad";
    // The one kind that accepts the dead and refuses the living. It also carries the teleport step
    // and a distance of 0, where the other kinds have 2.8.
    if (t->mRule_AllowDead)
        return is({false, false, true, false, false, t->mMaxTargets, 1, 0, false, true, nullptr, true, 0, 0})
                   ? "deadfriend max=" + max
                   : "bad";
    // A zero delay also belongs to the party and dead friend sets, so this test works only after
    // both have been handled. The expected status is read from the static at the time of the call.
    if (t->mDelayBetweenEachShotAtSameTarget == 0)
        return is({false, true, false, false, false, 1, 1, 0, true, false, DBStatusBH::rDeplete_HP_Poison_ToEnemy,
                   false, 0, 2.8f})
                   ? "unpoisoned"
                   : "bad";
    // What is left must be an ordinary attack on enemies. Target maximum and shots are printed,
    // not judged, as with the self kind.
    return is({false, true, false, false, false, t->mMaxTargets, t->mNumberToShootAtFoundTarget, 0.16f, true, false,
               nullptr, false, 0, 2.8f})
               ? "enemy max=" + max + " shots=" + shots
               : "bad";
}

std::vector<std::string> dumpTable() {
    auto names = rowNames();
    // The lookup inserts an empty name for a row it does not know, so an unlisted row gives a
    // visible mismatch in the dump and no crash.
    auto nameOf = [&](const cAbilityData* a) { return a ? names[a] : std::string("-"); };
    std::vector<std::string> out;
    for (int id = 0; id < DBAbility::mTotal; ++id) {
        const cAbilityData* a = DBAbility::get(id);
        std::string iconName = "?";
        // Spacing and column order must match the text file character for character. The line for
        // row 1 begins "1 mFortifyHealth2 parent=mFortifyHealth1 coins=3".
        out.push_back(std::to_string(id) + " " + nameOf(a) + " parent=" + nameOf(a->mParentAbility) +
                      " coins=" + std::to_string(a->getAbilityCoinsRequired()) + " req=" +
                      requirements(a->mLock_ActualValueStoredInPlayerData) + " rules=" + ruleSet(a->mTargetingData) +
                      " skill=" + skillName(a->mSkillData) + " extra=" + skillName(a->mSkillData_Extra));
    }
    // Indexed by category number, so the order must follow the order in which the categories were
    // created, and there must be at least as many names as categories.
    const char* roles[] = {"passive", "physical", "rogue", "generic", "restorative", "destructive", "creature"};
    // Runs on across categories and does not restart: the first destructive page is printed as
    // page 6.
    int number = 0;
    for (int c = 0; c < DBAbility::mTotal_CategoryData; ++c)
        for (auto& page : DBAbility::mCategoryData[static_cast<size_t>(c)]->mPages) {
            std::string line = "page " + std::to_string(number++) + " " + roles[c] + ":";
            for (const cAbilityData* a : page->mData)
                line += " " + nameOf(a);
            out.push_back(line);
        }
    // Keeps the order of the list, so a reordering in the table shows as a difference even when
    // the same abilities are present.
    auto list = [&](const char* label, const std::vector<cAbilityData*>& l) {
        std::string line = std::string(label) + ":";
        for (const cAbilityData* a : l)
            line += " " + nameOf(a);
        out.push_back(line);
    };
    list("ai_healing", DBAbility::mUseableSpellsForPlayerAI_Healing);
    list("ai_generic", DBAbility::mUseableSpellsForPlayerAI_Generic);
    list("ai_creature", DBAbility::mUseableSpellsForPlayerAI_Creature);
    return out;
}

// Each test gets its own fixture object, so the tables are built afresh and one test's unlocks do
// not reach the next. The hero is declared after the tables and is therefore destroyed while they
// still exist.
class AbilityTable : public ::testing::Test {
protected:
    abilitytest::AbilityTables tables;
    cEntity hero;
    cPlayerData* p = nullptr;
    void SetUp() override {
        hero.setAsPlayer();
        hero.mIsActive = true;
        p = hero.mPlayerData;
        // The arguments are row index, locked flag and cooldown left. Row 0 is closed here, which
        // the tests that begin with a locked first tier depend on.
        p->ability_SetSavedState(0, true, 0);
    }
    // Writes the saved state directly, without asking for coins, level or parent. A test can thus
    // open a third tier while the first two stay closed. The row must not be null.
    void unlock(const cAbilityData* a) { p->ability_SetSavedState(a->mIndexInDatabase, false, 0); }
};
} // namespace

TEST_F(AbilityTable, MatchesTheHandWrittenDumpRowByRow) {
    std::ifstream in(std::string(LORWYCK_TEST_DATA) + "/ability_table.txt");
    // Stops here when the file cannot be opened; otherwise the test would go on to report a
    // misleading difference in size.
    ASSERT_TRUE(in.good());
    std::vector<std::string> want;
    // Blank lines and lines starting with # are dropped, so the file can carry remarks without
    // upsetting the row numbers compared below.
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') want.push_back(line);
    // The dump's icon column is compared apart: the table keeps only the looked-up sprite.
    std::vector<std::string> got = dumpTable();
    // Has to be an assertion that ends the test, because the loop indexes both lists up to the
    // length of the expected one.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        std::string w = want[i];
        // Cuts from the icon column to the end of the line, so that column has to stay the last
        // one; anything written after it would go unchecked.
        if (const size_t at = w.find(" icon="); at != std::string::npos) w.erase(at);
        // The number reported counts the kept lines from zero. It is not the line number in the
        // text file.
        EXPECT_EQ(got[i], w) << "line " << i;
    }
}

TEST_F(AbilityTable, CountsChainsCoinsAndFixedRows) {
    EXPECT_EQ(DBAbility::mTotal, 118);
    EXPECT_EQ(DBAbility::mTotal_CategoryData, 7);
    EXPECT_EQ(A::mAbilityCointsCounter, 417);
    EXPECT_EQ(DBAbility::mInstance, &tables.abilities);
    std::vector<int> pageSizes;
    for (auto& c : DBAbility::mCategoryData)
        for (auto& page : c->mPages)
            pageSizes.push_back(static_cast<int>(page->mData.size()));
    // The sizes add up to 118, the number of rows. The first two pages hold 16 + 11 = 27 passive
    // rows, which is why mMightyStrength1, the first row after them, has index 27.
    EXPECT_EQ(pageSizes, (std::vector<int>{16, 11, 12, 3, 10, 12, 12, 12, 6, 6, 12, 6}));
    int fourTiers = 0, threeTiers = 0, singles = 0;
    for (int id = 0; id < DBAbility::mTotal; ++id) {
        const cAbilityData* a = DBAbility::get(id);
        EXPECT_EQ(a->mIndexInDatabase, id);
        if (a->mParentAbility) {
            // A parent must be created before its child, so its index is lower. The next check
            // makes sure the link back from the parent leads to this very row.
            EXPECT_LT(a->mParentAbility->mIndexInDatabase, id);
            EXPECT_EQ(a->mParentAbility->mChildAbility, a);
            // Rows with a parent leave here, so each chain is counted once, from its first tier,
            // and the lock checks further down look at first tiers.
            continue;
        }
        int length = 1;
        for (const cAbilityData* c = a->mChildAbility; c; c = c->mChildAbility)
            ++length;
        fourTiers += length == 4;
        threeTiers += length == 3;
        singles += length == 1;
        // Every lock is a coin lock that is never remembered as open.
        EXPECT_EQ(a->mLock_ActualValueStoredInPlayerData->mLockType, cLock::LOCKTYPE_ABILITYCOINCOST);
        EXPECT_TRUE(a->mLock_ActualValueStoredInPlayerData->mAlwaysCheckLock_IsUnlockedStoredElsewhereInGame);
    }
    // The three counts account for the whole table: 5 x 4 + 32 x 3 + 2 x 1 = 118.
    EXPECT_EQ(fourTiers, 5);
    EXPECT_EQ(threeTiers, 32);
    EXPECT_EQ(singles, 2);
    EXPECT_EQ(A::mFortifyHealth2->mIndexInDatabase, 1);
    EXPECT_EQ(A::mMightyStrength1->mIndexInDatabase, 27);
    EXPECT_EQ(A::mMightyStrength1->mParentAbility, nullptr);
    EXPECT_EQ(A::mRevive3->mLinkedProjectileData, A::mRevive2->mLinkedProjectileData);
    EXPECT_EQ(A::mCallMount->mScriptedAttack, DBProjectileBH::SCRIPTEDATTACK_CALL_MOUNT);
    // The nesting level counts the ancestors: the fourth tier has three above it, a first tier
    // would give 0.
    EXPECT_EQ(A::mFortifyHealth4->calcNestLevel_Slow(), 3);
    // Only the stealth chain stays off a mount; stealth ends with the burst, stun, mount call and destruction rows.
    for (int id = 0; id < DBAbility::mTotal; ++id) {
        const cAbilityData* a = DBAbility::get(id);
        SCOPED_TRACE(id);
        // These are fixed row indices, so a row inserted earlier in the table moves them. Rows 39
        // to 41 are the three stealth tiers.
        const bool stealthChain = id >= 39 && id <= 41;
        EXPECT_EQ(a->mMount_CanBeUsedOnMount, !stealthChain);
        // Rows 33 to 38 are the power throw and stun tiers, 51 is the mount call, and 64 to 99 run
        // from the first fire projectile to the last disease tier.
        const bool ends = (id >= 33 && id <= 38) || id == 51 || (id >= 64 && id <= 99);
        EXPECT_EQ(a->mOnUse_RemoveStealthFromUser, ends);
        // Comparing the two truth values checks both directions: a passive row has no rule set,
        // and a row that is not passive must have one.
        EXPECT_EQ(a->mTargetingData == nullptr, a->mBaseType == DBAbility::BASETYPE_PASSIVE);
    }
    EXPECT_TRUE(A::isAbilityRestorativeSpell(A::mCreatureHealthBoost1));
    EXPECT_FALSE(A::isAbilityRestorativeSpell(A::mProjectile_Fire1));
}

TEST_F(AbilityTable, LookupsGiveNoneOutsideTheRows) {
    EXPECT_EQ(DBAbility::getSafe(-1), nullptr);
    // The table has room for 132 rows, so this is the first index beyond its capacity.
    EXPECT_EQ(DBAbility::getSafe(132), nullptr);
    // Past the rows but inside the capacity: an unfilled slot.
    EXPECT_EQ(DBAbility::getSafe(DBAbility::mTotal), nullptr);
    EXPECT_EQ(DBAbility::getSafe(0), A::mFortifyHealth1);
    EXPECT_EQ(DBAbility::getNameSafe(-3), "Null abilit");
    // Index 118 lies just past the last row, so the name lookup falls back to its null text here
    // too. The expected text is matched exactly as spelled.
    EXPECT_EQ(DBAbility::getNameSafe(118), "Null abilit");
    EXPECT_EQ(DBAbility::getFromName(A::mFortifyHealth1->mLanguage.mNameOriginal), A::mFortifyHealth1);
    EXPECT_EQ(DBAbility::getFromName("no such ability"), nullptr);
}

TEST_F(AbilityTable, RowsAndCategoriesPastTheCapacityAreRefusedWithOneLine) {
    testsupport::LogCapture log;
    cAbilityData extra;
    cAbilityCategory* c = nullptr;
    // The start value is read once, before mTotal begins to grow with the added rows. With 118
    // rows loaded, 132 - 118 = 14 more must be accepted, each without an error.
    for (int i = DBAbility::mTotal; i < 132; ++i)
        ASSERT_TRUE(DBAbility::cr(&extra, 1, 0, nullptr, 0, 0, nullptr, nullptr, nullptr, {}, nullptr, 1, 1, 0, 0,
                                  nullptr, nullptr, "", false, true, nullptr));
    EXPECT_EQ(log.count(pf::LogLevel::Error), 0u);
    // The same call as in the loop, now with the table full. It must return false, leave mTotal at
    // 132 and log a single error; the refused eighth category adds the second.
    EXPECT_FALSE(DBAbility::cr(&extra, 1, 0, nullptr, 0, 0, nullptr, nullptr, nullptr, {}, nullptr, 1, 1, 0, 0, nullptr,
                               nullptr, "", false, true, nullptr));
    EXPECT_EQ(DBAbility::crCategory(c, "eighth"), nullptr);
    EXPECT_EQ(c, nullptr);
    EXPECT_EQ(log.count(pf::LogLevel::Error), 2u);
    EXPECT_EQ(DBAbility::mTotal, 132);
    EXPECT_EQ(DBAbility::mTotal_CategoryData, 7);
}

TEST_F(AbilityTable, PageNumbersRunOverEveryCategory) {
    struct Case {
        int page;
        cAbilityCategory* category;
        int indexInCategory;
    };
    // The passive category takes pages 0 and 1, the next four categories one page each, the
    // destructive spells 6 to 9 and the creature spells 10 and 11. Page 9 is therefore the fourth
    // destructive page, index 3. The values 12 and -1 lie just outside the range.
    for (const Case& c : {Case{0, A::mCategory_Passive, 0}, Case{1, A::mCategory_Passive, 1},
                          Case{6, A::mCategory_Spells_Destructive, 0}, Case{9, A::mCategory_Spells_Destructive, 3},
                          Case{11, A::mCategory_Spells_Creature, 1}, Case{12, nullptr, -1}, Case{-1, nullptr, -1}}) {
        SCOPED_TRACE(c.page);
        cAbilityCategory* cat = nullptr;
        cAbilityCategoryPage* page = nullptr;
        // A value the function would not return, so a count that was never written is noticed. The
        // count must be filled in even when the page number is out of range.
        int count = -5;
        DBAbility::resolveAbilityCategoryFromPageIndex_AndGetMaxPagesToo(c.page, cat, page, count);
        EXPECT_EQ(count, 12);
        EXPECT_EQ(cat, c.category);
        if (c.category) {
            ASSERT_NE(page, nullptr);
            EXPECT_EQ(page->mPageIndex, c.indexInCategory);
        } else {
            EXPECT_EQ(page, nullptr);
        }
    }
}

TEST_F(AbilityTable, UnlockRulesGiveTheirReasons) {
    std::string why;
    // The parent comes first and alone, whatever the coins.
    p->mAbilityCoins_ = 100;
    p->mLevel = 50;
    // Both forms of the check must refuse alike: this one gives just the answer, the next one also
    // the reason.
    EXPECT_FALSE(DBAbility::canUnlockAbility(p, A::mFortifyHealth2));
    EXPECT_FALSE(DBAbility::canUnlockAbility(p, A::mFortifyHealth2, why));
    EXPECT_EQ(why, cLanguage::ABILITY_LOCK_CHECKING_ERROR__UNLOCK_PARENT_FIRST(A::mFortifyHealth1));
    // Too few coins and too low a level: both reasons, the level first, one a line.
    unlock(A::mFortifyHealth1);
    p->mAbilityCoins_ = 2;
    p->mLevel = 1;
    // Emptied before the check so that the comparison below sees the text of this call alone.
    why.clear();
    EXPECT_FALSE(DBAbility::canUnlockAbility(p, A::mFortifyHealth2, why));
    EXPECT_EQ(why, cLanguage::ABILITY_LOCK_CHECKING_ERROR__NOT_HIGH_ENOUGH_LEVEL(5) + "\n" +
                       cLanguage::ABILITY_LOCK_CHECKING_ERROR__NOT_ENOUGH_POINTS);
    // Three coins at level 5 open it; checking pays nothing.
    p->mAbilityCoins_ = 3;
    p->mLevel = 5;
    why.clear();
    EXPECT_TRUE(DBAbility::canUnlockAbility(p, A::mFortifyHealth2, why));
    EXPECT_TRUE(why.empty());
    EXPECT_EQ(p->mAbilityCoins_, 3);
    // Attribute and skill requirements of the light magic row.
    EXPECT_FALSE(DBAbility::canUnlockAbility(p, A::mProjectile_Light1));
    p->skill_Get(DBSkillBH::rMagicRestoration)->mLevel = 20;
    p->skill_Get(DBSkillBH::rMagicDestruction)->mLevel = 20;
    EXPECT_TRUE(DBAbility::canUnlockAbility(p, A::mProjectile_Light1));
    EXPECT_EQ(A::mProjectile_Light1->mSkillData, DBSkillBH::rMagicElement_Light);
    EXPECT_EQ(A::mProjectile_Light1->mSkillData_Extra, DBSkillBH::rMagicDestruction);
    p->mAttribute_Total[cGameSettings::ATTRIBUTE_DEX] = 29;
    EXPECT_FALSE(DBAbility::canUnlockAbility(p, A::mStealth1));
    // Stealth opens once dexterity has gone from 29 to 30 and the coins from 3 to 5.
    p->mAttribute_Total[cGameSettings::ATTRIBUTE_DEX] = 30;
    p->mAbilityCoins_ = 5;
    EXPECT_TRUE(DBAbility::canUnlockAbility(p, A::mStealth1));
    EXPECT_FALSE(DBAbility::canUnlockAbility(p, nullptr));
}

TEST_F(AbilityTable, LockedStateTellsWhetherTheParentIsOpen) {
    bool parentLocked = false;
    EXPECT_TRUE(A::mFortifyHealth2->isLocked_(p, parentLocked));
    EXPECT_TRUE(parentLocked);
    unlock(A::mFortifyHealth1);
    // The row's own lock and its parent's are reported separately: opening the parent changes the
    // second answer and leaves the first as it was.
    EXPECT_TRUE(A::mFortifyHealth2->isLocked_(p, parentLocked));
    EXPECT_FALSE(parentLocked);
    // A first tier has no parent, which must be reported as a parent that is not locked.
    EXPECT_FALSE(A::mFortifyHealth1->isLocked_(p, parentLocked));
    EXPECT_FALSE(parentLocked);
}

TEST_F(AbilityTable, RandomPicksVisitEachEntryOnceFromARandomStart) {
    // A fixed seed makes the draws below the same on each run.
    pf::Random::global().seed(5);
    std::vector<cAbilityData*> list = {A::mHealthBoost1, A::mHealthBoost2, A::mHealthBoost3, A::mHealthRegen1};
    EXPECT_EQ(DBAbility::getRandomAbility(p, nullptr), nullptr);
    std::vector<cAbilityData*> empty;
    EXPECT_EQ(DBAbility::getRandomAbility(p, &empty), nullptr);
    // The list is filled but nothing in it is unlocked yet, so the search must end with none after
    // one round and not keep looking.
    EXPECT_EQ(DBAbility::getRandomAbility(p, &list), nullptr);
    unlock(A::mHealthBoost3);
    // The one open entry is at index 2 of 4 and must be found from any start. A forward walk that
    // starts at index 3 has to wrap round through 0 and 1 to reach it.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(DBAbility::getRandomAbility(p, &list), A::mHealthBoost3);
    // Now indices 0 and 2 are open. Whichever way the walk goes round, two of the four starts lead
    // to each, so both should turn up well within forty draws.
    unlock(A::mHealthBoost1);
    bool sawFirst = false, sawThird = false;
    for (int i = 0; i < 40; ++i) {
        cAbilityData* a = DBAbility::getRandomAbility(p, &list);
        sawFirst |= a == A::mHealthBoost1;
        sawThird |= a == A::mHealthBoost3;
        EXPECT_TRUE(a == A::mHealthBoost1 || a == A::mHealthBoost3);
    }
    EXPECT_TRUE(sawFirst && sawThird);
}

TEST_F(AbilityTable, UnlockedPassiveTiersAddUpAtTheRecalculation) {
    unlock(A::mFortifyHealth1);
    unlock(A::mFortifyHealth2);
    unlock(A::mAutoIdentifyItem);
    // An unlock alone does not touch the player's bonuses; the recalculation reads the unlocked
    // rows and applies them. The 1.13 below is the joint effect of the first two health tiers.
    hero.recalc_Entity(false);
    EXPECT_FLOAT_EQ(p->mBuff_Ability_HPMult, 1.13f);
    EXPECT_TRUE(p->mAutoIdentifyItems);
    p->ability_SetSavedState(A::mAutoIdentifyItem->mIndexInDatabase, true, 0);
    // Locking the row again must take the effect away, so the recalculation has to clear old
    // results before it applies the unlocked rows.
    hero.recalc_Entity(false);
    EXPECT_FALSE(p->mAutoIdentifyItems);
}

TEST_F(AbilityTable, AnyUnlockedRowFromTheFirstSpellCountsAsKnowingASpell) {
    struct Case {
        cAbilityData* row;
        bool spell;
    };
    // The cases sit on both sides of the boundary: mStealth3 is row 41 and does not count,
    // mMagicAttackBuff1 is row 42 and does. The last row of the table, 117, still counts.
    for (const Case& c :
         {Case{A::mTimeSlow1, true}, Case{A::mCreatureDefenceBoostAll3, true}, Case{A::mMagicAttackBuff1, true},
          Case{A::mStealth3, false}, Case{A::mAOEStun1, false}, Case{A::mAutoIdentifyItem, false}}) {
        SCOPED_TRACE(c.row->mIndexInDatabase);
        // A new player for each case, since an unlock left over from an earlier case would make
        // the later ones count as knowing a spell.
        cEntity other;
        other.setAsPlayer();
        other.mPlayerData->ability_SetSavedState(c.row->mIndexInDatabase, false, 0);
        EXPECT_EQ(A::knowsAnySpell(other.mPlayerData), c.spell);
        // The dialogue and cutscene checks ask the same question.
        EXPECT_EQ(cDia_Firlun_Rilleno::specialCheck_KnowAnySpells(&other), c.spell);
        EXPECT_EQ(DBCutsceneBH::specialCheck(&other, DBCutsceneBH::SPECIALCHECK_KNOWSANYSPELL), c.spell);
    }
}

TEST_F(AbilityTable, SavedStateOutsideTheTableIsIgnored) {
    // The last valid index is written first, to show that the three calls after it are refused for
    // their index and not for their other arguments.
    p->ability_SetSavedState(117, false, 3.5f);
    p->ability_SetSavedState(118, false, 9);
    p->ability_SetSavedState(-1, false, 9);
    p->ability_SetSavedState(5000, false, 9);
    EXPECT_FALSE(A::mCreatureDefenceBoostAll3->isLocked(p));
    EXPECT_FLOAT_EQ(p->mAbilityCooldown_TimeLeft[117], 3.5f);
    // The out-of-range writes must not have enlarged the saved state: it still has one entry per
    // row.
    EXPECT_EQ(p->mAbilityLocked.size(), 118u);
}
