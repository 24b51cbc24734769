/*
 * Checks the achievement table against the events that feed it: unlocks and their rewards, the
 * notify hooks, kill counting, the save block and the report to the platform services. The fixture
 * builds the table and places one hero in the save manager's first player slot, so an unlock shows
 * in the row's flags, in the hero's pending rewards and on the autosave clock. Rows, counters and
 * content pointers are static, so what one step leaves behind is still there for the next. The
 * usual course of a test is therefore to reset the run, fire a hook and compare the whole list of
 * unlocked row ids.
 */
#include <gtest/gtest.h>

#include <limits>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "../platform/TempFolder.h"
#include "combat/DBAbility.h"
#include "combat/cAbilityData.h"
#include "content/DBAbilityBH.h"
#include "content/DBAchievementBH.h"
#include "content/DBEntityBH.h"
#include "content/DBRecipeBH.h"
#include "content/DBSkillBH.h"
#include "entities/cAIManager.h"
#include "entities/cCreatureParty.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "entities/cPlayerData.h"
#include "entities/cSkillData.h"
#include "items/crafting/DBRecipe.h"
#include "items/crafting/cRecipeData.h"
#include "items/trade/cReward.h"
#include "minigames/cards/DBCard.h"
#include "minigames/cards/cCardGamePlayer.h"
#include "minigames/cards/cCardInventory_Player.h"
#include "platform/App.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"
#include "platform/Files.h"
#include "platform/LocalGameServices.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "rules/cGameChanger.h"
#include "saves/cAndroidGooglePlay.h"
#include "saves/cGameSaveManager.h"
#include "story/DBPOI.h"
#include "story/cPOIData.h"
#include "story/cProsperityData.h"
#include "support/LogCapture.h"

namespace {

using A = DBAchievementBH;

// Log lines containing the text.
size_t linesWith(const testsupport::LogCapture& log, const std::string& text) {
    // Each captured line is a pair whose second part is the text. The comparison adds 0 or 1, so a
    // line holding the text twice still counts once.
    size_t n = 0;
    for (const auto& l : log.lines)
        n += l.second.find(text) != std::string::npos;
    return n;
}

// The table built as stage 8 builds it, with a player whose pending rewards show what an unlock gave.
class Achievements : public ::testing::Test {
protected:
    DBAchievementBH table;
    cEntity hero;
    // The hero is declared above so that it is constructed before its address is taken here and
    // destroyed after this record. The link the other way, from hero to player data, is made in
    // SetUp.
    cPlayerData heroData{&hero};
    // One victim serves for the kills; tests change the AI type or row index of its body, or swap
    // the body, to change what the next kill counts as.
    cEntity enemy;
    cEntityData body;

    void SetUp() override {
        // The build comes first because the tests reach the rows through static fields, which it
        // fills.
        table.loadDatabase();
        hero.mPlayerData = &heroData;
        cGameSaveManager::mPlayerEntitiesInGameSave = {};
        cGameSaveManager::mPlayerEntitiesInGameSave[0] = &hero;
        enemy.mEntityData = &body;
        // The autosave clock far from due, so a request is seen as the clock set to 0.
        cGameSaveManager::autoSave_SecondsTillAutoSave = 240.0f;
        // A request leaves the clock at 0, so a test that looks for a second request has to put
        // both of these values back first.
        cGameSaveManager::autoSave_LowPrioritySaveSafeguard_TimeSinceLastRequest_Cooldown = 0.0f;
    }
    // The static array would otherwise keep a pointer to the hero, which dies with the fixture.
    void TearDown() override { cGameSaveManager::mPlayerEntitiesInGameSave = {}; }

    int rewardsGiven() const { return heroData.mRewardsPending_Total; }
    // The rows unlocked in the running game, by id.
    static std::vector<int> unlockedRows() {
        // Ids are gathered in ascending order, so expected lists must be written that way too. A
        // row that a load marked as saved does not appear, because just the flag of the running
        // game is read.
        std::vector<int> ids;
        for (int i = 0; i < DBAchievement::mTotal; i++)
            if (DBAchievement::getSafe(i)->mHasBeenAchieved_ThisSession) ids.push_back(i);
        return ids;
    }
    // Unlike resetToEmpty_ForNewGame, this leaves the kill counters and the saved flags as they
    // are, so a test can lock the rows again and go on counting from a chosen number.
    static void clearRunFlags() {
        for (int i = 0; i < DBAchievement::mTotal; i++)
            DBAchievement::getSafe(i)->mHasBeenAchieved_ThisSession = false;
    }
    void kill(cEntity* killer, bool legitimate = true) {
        // Set on every call, so an illegitimate kill does not carry over to the next one.
        enemy.mLegitimateKill = legitimate;
        table.notify_EnemyKilled(&enemy, killer);
    }
};

TEST_F(Achievements, FiftyRowsInFieldOrderWithTheirPlatformIdsAndRequirements) {
    ASSERT_EQ(DBAchievement::mTotal, 50);
    // The storage has 60 slots for 50 rows, so its size is not the number of rows; loops over the
    // table go by mTotal.
    EXPECT_EQ(DBAchievement::mData.size(), 60u);
    // A null title means that the row's name is not compared. A requirement of 0 belongs to rows
    // that are reached by a single event and not by a number.
    struct Case {
        cAchievementData* row;
        int id;
        int requirement;
        const char* title;
    } cases[] = {
        {A::aCreature_Catch1, 0, 1, "你是我的了！"},
        {A::aCreature_Level100, 2, 100, nullptr},
        {A::aCard_Win100Matches, 6, 100, nullptr},
        {A::aKill_Enemies_1000, 18, 1000, "杀手"},
        {A::aKill_Enemies_10000, 19, 10000, nullptr},
        {A::aKill_Dragon_500, 20, 500, nullptr},
        {A::aKill_Valchist_100, 21, 100, nullptr},
        {A::aLevel_50, 41, 50, nullptr},
        {A::aLevel_100, 42, 100, nullptr},
        {A::aMisc_RideMinecart, 47, 0, "我们冲吧！"},
        {A::aMisc_TeaMaster, 49, 0, nullptr},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.row, nullptr) << c.id;
        EXPECT_EQ(c.row->mIndexInDatabase, c.id);
        EXPECT_EQ(DBAchievement::getSafe(c.id), c.row);
        EXPECT_EQ(c.row->mRequirementInt, c.requirement) << c.id;
        // The platform id is the row id padded to two digits, so row 6 gives ach_06. Moving a row
        // would therefore also change the id it is reported under.
        EXPECT_EQ(c.row->mGooglePlayID, fmt::format("ach_{:02d}", c.id));
        if (c.title) {
            EXPECT_EQ(c.row->mName, c.title);
        }
        EXPECT_NE(c.row->mRewardOnCompletion, nullptr) << c.id;
    }
    EXPECT_EQ(A::aCreature_Catch1->mDescription, "抓住一只魔物");
    EXPECT_EQ(A::aMisc_RideMinecart->mDescription, "乘坐矿车");
    // The bound is the number of rows and not the storage: 50 and 59 lie inside the 60 slots and
    // still give null.
    for (int bad : {-1, 50, 59, 60})
        EXPECT_EQ(DBAchievement::getSafe(bad), nullptr) << bad;
    // A second build changes nothing.
    cAchievementData* first = A::aCreature_Catch1;
    table.loadDatabase();
    EXPECT_EQ(DBAchievement::mTotal, 50);
    EXPECT_EQ(A::aCreature_Catch1, first);
}

TEST_F(Achievements, RowsExistBeforeTheTableIsBuiltSoEarlierContentCanNameThem) {
    DBAchievement::resetAllForTest();
    EXPECT_EQ(A::aMisc_TeaMaster, nullptr) << "emptying the table clears the fields that held its rows";
    A::createRows();
    ASSERT_NE(A::aMisc_TeaMaster, nullptr);
    EXPECT_EQ(A::aMisc_TeaMaster->mIndexInDatabase, 49);
    // An action can be made this early because createRows has already given the row its id. The
    // action carries the number 49, which has to name the same row once the table is built.
    auto unlock = cAction::crUnlockAchievement(A::aMisc_TeaMaster, nullptr);
    cAchievementData* before = A::aMisc_TeaMaster;
    table.loadDatabase();
    EXPECT_EQ(A::aMisc_TeaMaster, before) << "registration keeps the record made in advance";
    EXPECT_EQ(unlock->mCustomInt1, 49);
}

TEST_F(Achievements, ARowRegisteredOutOfOrderIsLoggedInRedAndStoredAtTheNextIndex) {
    DBAchievement::resetAllForTest();
    cAchievementData* a = nullptr;
    cAchievementData* b = nullptr;
    DBAchievement::makeInAdvance(a);
    DBAchievement::makeInAdvance(b);
    testsupport::LogCapture log;
    // The two records made in advance hold ids 0 and 1. Registering the second one first finds
    // index 0 free, so the log names 1 as the id held and 0 as the one due, and the record is
    // renumbered to 0.
    DBAchievement::cr(b, 0, "second", "", "x", nullptr);
    EXPECT_TRUE(linesWith(log, "ERRRORR! AChievement Index is=1 when it should be 0! Achievement name=second") > 0);
    EXPECT_EQ(DBAchievement::getSafe(0), b);
    EXPECT_EQ(b->mIndexInDatabase, 0);
}

TEST_F(Achievements, AnUnlockRewardsOncePerSavedGameAndReportsOncePerRun) {
    cAchievementData* row = A::aCreature_Catch1;
    // Two flags steer an unlock: the one for this session stops everything on a repeat, while the
    // saved one holds back just the reward. The steps below go through both flags clear, both set,
    // and the saved one set alone.
    DBAchievement::processAchievement(row, true);
    EXPECT_TRUE(row->mHasBeenAchieved_ThisSession);
    EXPECT_TRUE(row->mHasBeenAchieved_OnceAndSaved);
    EXPECT_EQ(rewardsGiven(), 1);
    // The pending list holds the row's own reward object, not a copy, so the pointers are
    // compared.
    EXPECT_EQ(heroData.mRewardsPending[0], row->mRewardOnCompletion.get());
    EXPECT_EQ(cGameSaveManager::autoSave_SecondsTillAutoSave, 0.0f) << "the unlock asked for an autosave";

    // Again in the same run: nothing at all.
    cGameSaveManager::autoSave_SecondsTillAutoSave = 240.0f;
    cGameSaveManager::autoSave_LowPrioritySaveSafeguard_TimeSinceLastRequest_Cooldown = 0.0f;
    DBAchievement::processAchievement(row, true);
    EXPECT_EQ(rewardsGiven(), 1);
    EXPECT_EQ(cGameSaveManager::autoSave_SecondsTillAutoSave, 240.0f);

    // A later run of the same saved game: the load sets only the saved flag; no reward, still an autosave.
    table.resetToEmpty_ForNewGame();
    // The reset clears the saved flag as well, which is why the next line sets it by hand in place
    // of a load.
    EXPECT_FALSE(row->mHasBeenAchieved_OnceAndSaved);
    row->mHasBeenAchieved_OnceAndSaved = true;
    DBAchievement::processAchievement(row, true);
    EXPECT_TRUE(row->mHasBeenAchieved_ThisSession);
    EXPECT_EQ(rewardsGiven(), 1);
    EXPECT_EQ(cGameSaveManager::autoSave_SecondsTillAutoSave, 0.0f);

    // Without saving no autosave is asked for; none and an action id without a row do nothing.
    cGameSaveManager::autoSave_SecondsTillAutoSave = 240.0f;
    cGameSaveManager::autoSave_LowPrioritySaveSafeguard_TimeSinceLastRequest_Cooldown = 0.0f;
    DBAchievement::processAchievement(A::aMisc_PerformBackstab, false);
    // The second argument governs the autosave alone: with false the reward is still given, taking
    // the total from 1 to 2.
    EXPECT_EQ(rewardsGiven(), 2);
    EXPECT_EQ(cGameSaveManager::autoSave_SecondsTillAutoSave, 240.0f);
    DBAchievement::processAchievement(nullptr, true);
    // These ids lie just below, just above and far beyond the valid range of 0 to 49.
    for (int id : {-1, 50, 1000}) {
        cAction a(cActionManager::GAME_ACHIEVEMENT_UNLOCK, id, 0.0f, nullptr, 0, 1.0f, nullptr);
        cActionManager::processAction(&a, nullptr, nullptr, nullptr, 1, nullptr, nullptr, nullptr);
    }
    EXPECT_EQ(rewardsGiven(), 2);
    // Row 46 comes from the unlock without an autosave. Row 0 was unlocked again after the reset,
    // this time without a second reward.
    EXPECT_EQ(unlockedRows(), (std::vector<int>{0, 46}));
}

TEST_F(Achievements, EachHooksConditionUnlocksItsRowsOnly) {
    // The hooks know a skill or ability by its address, so empty local records are enough once the
    // static fields point at them. The stealth record is put in no field and so plays the skill
    // that matches nothing.
    cSkillData cooking, alchemy, destruction, restoration, melee, stealth;
    cAbilityData spell, revive, swing;
    spell.mBaseType = DBAbility::BASETYPE_SPELL;
    swing.mBaseType = DBAbility::BASETYPE_SPELL + 1;
    // The tuple copies the pointers, not references to the fields, so the old values survive the
    // assignments below. They must be put back at the end, or the static fields would point at
    // locals that are gone.
    const auto skills = std::make_tuple(DBSkillBH::rCraft_Cooking, DBSkillBH::rCraft_Alchemy,
                                        DBSkillBH::rMagicDestruction, DBSkillBH::rMagicRestoration, DBSkillBH::rMelee);
    cAbilityData* revive1 = DBAbilityBH::mRevive2;
    DBSkillBH::rCraft_Cooking = &cooking;
    DBSkillBH::rCraft_Alchemy = &alchemy;
    DBSkillBH::rMagicDestruction = &destruction;
    DBSkillBH::rMagicRestoration = &restoration;
    DBSkillBH::rMelee = &melee;
    DBAbilityBH::mRevive2 = &revive;
    cEntity creature;
    cCreatureParty party(&creature);
    cCardInventory_Player cards(&heroData);
    // This entity has no player data, which is what makes the coin hook pass over it even at twice
    // the required sum.
    cEntity noPlayer;

    // The wanted list is everything unlocked after a reset, not just the row of interest, so a
    // hook that unlocks too much fails as well.
    struct Case {
        const char* what;
        std::function<void()> fire;
        std::vector<int> want;
    };
    const Case cases[] = {
        {"level 49", [&] { table.notify_LevelUp(49); }, {}},
        {"level 50", [&] { table.notify_LevelUp(50); }, {41}},
        {"level 100 unlocks both", [&] { table.notify_LevelUp(100); }, {41, 42}},
        {"a craft skill at 99", [&] { table.notify_SkillLevelUp(&cooking, 99); }, {}},
        {"cooking at 100", [&] { table.notify_SkillLevelUp(&cooking, 100); }, {24}},
        {"alchemy at 120", [&] { table.notify_SkillLevelUp(&alchemy, 120); }, {24}},
        {"destruction at 100", [&] { table.notify_SkillLevelUp(&destruction, 100); }, {34}},
        {"restoration at 100", [&] { table.notify_SkillLevelUp(&restoration, 100); }, {35}},
        {"melee at 100", [&] { table.notify_SkillLevelUp(&melee, 100); }, {31}},
        {"another skill at 100", [&] { table.notify_SkillLevelUp(&stealth, 100); }, {}},
        {"9,999,999 coins", [&] { table.notify_ItemCurrencyCount(&hero, 9999999); }, {}},
        {"10,000,000 coins", [&] { table.notify_ItemCurrencyCount(&hero, 10000000); }, {10}},
        {"coins of a non-player", [&] { table.notify_ItemCurrencyCount(&noPlayer, 20000000); }, {}},
        {"a creature joins a party of 9",
         [&] {
             // The size is taken from the player data as already including the newcomer: 9 unlocks
             // row 0 alone, and 10 unlocks row 1 as well.
             heroData.mCreatureParty_EntityList_Total = 9;
             A::notify_CreatureAddedToParty(&heroData, &party);
         },
         {0}},
        {"a creature joins a party of 10",
         [&] {
             heroData.mCreatureParty_EntityList_Total = 10;
             A::notify_CreatureAddedToParty(&heroData, &party);
         },
         {0, 1}},
        {"morph generation 49",
         [&] {
             // A single morph is enough for row 3 whatever the generation; row 4 needs the
             // generation to have reached 50.
             party.mMorphGeneration = 49;
             A::notify_CreatureMorphed(&party);
         },
         {3}},
        {"morph generation 50",
         [&] {
             party.mMorphGeneration = 50;
             A::notify_CreatureMorphed(&party);
         },
         {3, 4}},
        {"creature level 99",
         [&] {
             party.mLevel = 99;
             A::notify_CreatureLeveledUp(&party);
         },
         {}},
        {"creature level 100",
         [&] {
             party.mLevel = 100;
             A::notify_CreatureLeveledUp(&party);
         },
         {2}},
        {"a spell", [&] { A::notify_SpellUsed(nullptr, &spell); }, {32}},
        {"a revive ability", [&] { A::notify_SpellUsed(nullptr, &revive); }, {33}},
        {"another ability", [&] { A::notify_SpellUsed(nullptr, &swing); }, {}},
        {"one ability still locked",
         [&] {
             // One locked entry anywhere in the list holds the row back, whichever ability was
             // just unlocked.
             heroData.mAbilityLocked = {false, true, false};
             A::notify_AbilityUnlocked(&heroData, &spell);
         },
         {}},
        {"no ability locked",
         [&] {
             heroData.mAbilityLocked = {false, false, false};
             A::notify_AbilityUnlocked(&heroData, &spell);
         },
         {9}},
        {"one card game won",
         [&] {
             // The hook reads the win count and does not raise it, so the case sets the count
             // itself. Both thresholds are minimums, so 100 wins reach row 5 as well as row 6.
             cards.mStat_TotalGamesWon = 1;
             A::notify_CardGameWon(&cards);
         },
         {5}},
        {"100 card games won",
         [&] {
             cards.mStat_TotalGamesWon = 100;
             A::notify_CardGameWon(&cards);
         },
         {5, 6}},
        {"no card inventory", [&] { A::notify_CardGameWon(nullptr); }, {}},
        {"the companion renamed", [&] { A::notify_CompanionNameChanged(); }, {40}},
        {"a journal entry without recipe ranges", [&] { A::notify_CraftJournalEntryComplete(&cooking); }, {}},
    };
    for (const Case& c : cases) {
        // The reset locks the rows again but does not touch the player, party or card fields set
        // by earlier cases. A case that depends on such a field has to set it before it fires.
        table.resetToEmpty_ForNewGame();
        c.fire();
        EXPECT_EQ(unlockedRows(), c.want) << c.what;
    }
    std::tie(DBSkillBH::rCraft_Cooking, DBSkillBH::rCraft_Alchemy, DBSkillBH::rMagicDestruction,
             DBSkillBH::rMagicRestoration, DBSkillBH::rMelee) = skills;
    DBAbilityBH::mRevive2 = revive1;
}

TEST_F(Achievements, MasteringACraftsWholeRecipeRangeUnlocksItsRow) {
    using R = DBRecipeBH;
    using S = DBSkillBH;
    // The members are references to the static pointer fields, so assigning to one changes what
    // the hooks themselves read. The plain copies in Saved are what allows the old values to be
    // put back.
    struct Craft {
        cSkillData*& skill;
        cRecipeData*& first;
        cRecipeData*& last;
        int row;
        bool onlyItsOwnRowsCount;
    };
    // The last value tells how foreign rows inside a range are treated. Weaving looks only at rows
    // of its own skill, while the other five need every row between first and last mastered,
    // whatever its skill.
    Craft crafts[] = {
        {S::rCraft_Alchemy, R::rAlchemy_Potion_Health_S, R::rAlchemy_SwiftWing, 25, false},
        {S::rCraft_Cooking, R::rCooking_SmellyBroth, R::rPlateOfTheVellmoorGods, 26, false},
        {S::rCraft_WeaponSmith, R::rIron_Sword, R::rVellmoorWrecker, 27, false},
        {S::rCraft_ArmourSmith, R::rSnakeSkin_Shield, R::rVellmoorRuler_Sabatons, 28, false},
        {S::rCraft_JewelSmith, R::rJewelery_Weapon_ElementAttack_Physical, R::rJewelery_Generic_EXPBoost, 29, false},
        {S::rCraft_MagicWeaving, R::rSilk_Hat, R::rVellmoorWarlock_GemBoots, 30, true},
    };
    struct Saved {
        cSkillData* skill;
        cRecipeData* first;
        cRecipeData* last;
    };
    std::vector<Saved> saved;
    for (const Craft& c : crafts)
        saved.push_back({c.skill, c.first, c.last});
    cSkillData skills[6], smelting;
    // Two successful creations make mastery, so a made value of 2 is mastered, 1 is one short and
    // 0 is untouched. Each call adds a row to the end of the recipe table, so the order of the
    // calls decides which rows fall inside a range.
    auto row = [](cSkillData* skill, int made) {
        cRecipeData* r = DBRecipe::cr();
        r->mRelatedSkill = skill;
        r->mTotalNeededForMastery = 2;
        r->mNumberSuccessfullyCreated = made;
        return r;
    };
    // Each craft: an unmastered row of its own before the range, then first, a middle row of another craft,
    // a row of its own, and last; only last is left one short.
    DBRecipe::resetAllForTest();
    std::vector<cRecipeData*> middles, seconds;
    for (size_t i = 0; i < std::size(crafts); i++) {
        Craft& c = crafts[i];
        c.skill = &skills[i];
        // This row stays unmastered throughout. If a range began one row too early, it would keep
        // the craft's achievement locked and the checks below would fail.
        row(c.skill, 0);
        c.first = row(c.skill, 2);
        middles.push_back(row(&smelting, 0));
        seconds.push_back(row(c.skill, 2));
        c.last = row(c.skill, 1);
    }
    for (size_t i = 0; i < std::size(crafts); i++) {
        const Craft& c = crafts[i];
        table.resetToEmpty_ForNewGame();
        A::notify_CraftJournalEntryComplete(c.skill);
        EXPECT_EQ(unlockedRows(), std::vector<int>{}) << c.row << ": the last recipe is one short";
        // The crafting road brings the last recipe to mastery, which asks the achievements.
        cGameChanger::journal_Crafting_NotifyCreated(nullptr, c.last, 1);
        // One made before and one made now give the 2 needed. Without that the checks below would
        // say nothing about the range, so the test stops here if it fails.
        ASSERT_EQ(c.last->mNumberSuccessfullyCreated, 2);
        if (c.onlyItsOwnRowsCount) {
            EXPECT_EQ(unlockedRows(), std::vector<int>{c.row}) << "weaving passes over the other craft's row";
        } else {
            EXPECT_EQ(unlockedRows(), std::vector<int>{}) << c.row << ": the other craft's row is in the range";
        }
        // With the foreign row mastered too, the whole range is complete for the five strict
        // crafts. Weaving has its row already, and asking again leaves the list as it was.
        middles[i]->mNumberSuccessfullyCreated = 2;
        A::notify_CraftJournalEntryComplete(c.skill);
        EXPECT_EQ(unlockedRows(), std::vector<int>{c.row});
        // Another craft's skill never unlocks this row.
        table.resetToEmpty_ForNewGame();
        A::notify_CraftJournalEntryComplete(&smelting);
        EXPECT_EQ(unlockedRows(), std::vector<int>{});
    }
    // Weaving recipes all mastered but the row not yet unlocked: making a mastered one again unlocks it.
    table.resetToEmpty_ForNewGame();
    const Craft& weaving = crafts[5];
    // The loop left the whole weaving range mastered. Taking one row back to 1 shows that remaking
    // the last recipe, already at 2, still checks the range and finds it incomplete.
    seconds[5]->mNumberSuccessfullyCreated = 1;
    cGameChanger::journal_Crafting_NotifyCreated(nullptr, weaving.last, 1);
    EXPECT_EQ(unlockedRows(), std::vector<int>{});
    seconds[5]->mNumberSuccessfullyCreated = 2; // mastered, say, before a load
    cGameChanger::journal_Crafting_NotifyCreated(nullptr, weaving.first, 1);
    EXPECT_EQ(unlockedRows(), std::vector<int>{30});
    // A mastered recipe of another craft made again asks nothing.
    table.resetToEmpty_ForNewGame();
    // The alchemy range is fully mastered at this point, so the empty list shows that no check was
    // made, not that a check failed. Outside weaving, the step that reaches mastery is the one
    // that asks.
    cGameChanger::journal_Crafting_NotifyCreated(nullptr, crafts[0].first, 1);
    EXPECT_EQ(unlockedRows(), std::vector<int>{});

    // The fields still point at rows of this recipe table and at the local skills, so they get
    // their earlier values back straight after it is emptied.
    DBRecipe::resetAllForTest();
    for (size_t i = 0; i < std::size(crafts); i++) {
        crafts[i].skill = saved[i].skill;
        crafts[i].first = saved[i].first;
        crafts[i].last = saved[i].last;
    }
}

TEST_F(Achievements, PlaceCompletionUnlocksVillageDungeonAndAllDungeons) {
    cPOIData* town = DBPOI::cr();
    cPOIData* cave = DBPOI::cr();
    cPOIData* crypt = DBPOI::cr();
    cPOIData* bare = DBPOI::cr();
    town->mType = DBPOI::BASETYPE_SETTLEMENT;
    for (cPOIData* d : {cave, crypt, bare})
        d->mType = DBPOI::BASETYPE_DUNGEON_COMPLETEABLE;
    // The tracker carries the completion flag. It must be set before the hook is called, since the
    // hook looks at the flags of the dungeons to decide on row 38.
    cave->mProsperityData = std::make_unique<cProsperityData>();
    crypt->mProsperityData = std::make_unique<cProsperityData>();
    // The bare dungeon has no tracker and never holds the row back.

    table.notify_POIComplete(town);
    // A settlement needs no tracker to unlock its row.
    EXPECT_EQ(unlockedRows(), (std::vector<int>{36}));
    cave->mProsperityData->mHasBeenMarkedAsComplete = true;
    table.notify_POIComplete(cave);
    EXPECT_EQ(unlockedRows(), (std::vector<int>{36, 37})) << "the crypt is not complete yet";
    crypt->mProsperityData->mHasBeenMarkedAsComplete = true;
    table.notify_POIComplete(crypt);
    EXPECT_EQ(unlockedRows(), (std::vector<int>{36, 37, 38}));
    // Nothing is compared afterwards; the call shows that a null place is accepted.
    table.notify_POIComplete(nullptr);
}

TEST_F(Achievements, KillsCountByKillerAndCapAsTheRulesSay) {
    // The pointers set below mark the ends of two id ranges, 10 to 12 for valchists and 20 to 25
    // for dragons. A victim is sorted by where its row index falls, so 22 is a dragon, 11 is a
    // valchist and 13 is neither.
    cEntityData valchist, valchistKing, dragonFire, dragonGold, other;
    valchist.mIndexInContainer = 10;
    valchistKing.mIndexInContainer = 12;
    dragonFire.mIndexInContainer = 20;
    dragonGold.mIndexInContainer = 25;
    other.mIndexInContainer = 11; // between the valchist rows: a valchist by its row id
    DBEntityBH::de_Valchist = &valchist;
    DBEntityBH::de_Valchist_King = &valchistKing;
    DBEntityBH::de_Dragon_Fire = &dragonFire;
    DBEntityBH::de_Dragon_Golden = &dragonGold;
    cEntity creatureKiller; // a party creature: no player data
    // These are references to the static counters, so a number assigned here is the one the next
    // kill starts from.
    int& enemies = A::mAchievementStat_TotalEnemiesKilled;
    int& dragons = A::mAchievementStat_TotalDragonsKilled;
    int& valchists = A::mAchievementStat_TotalValchistKilled;

    // A boss unlocks its row and counts nowhere, even killed by a player.
    body.mAIType = cAIManager::AITYPE_ENEMY_BOSS_GENERIC;
    kill(&hero);
    // The first boss kill is used up by unlocking row 17, which is why the counter stays at 0
    // until the second.
    EXPECT_EQ(unlockedRows(), (std::vector<int>{17}));
    EXPECT_EQ(enemies, 0);
    // Once its row is unlocked a boss is an enemy like any other.
    kill(&hero);
    EXPECT_EQ(enemies, 1);
    body.mAIType = 0;

    // Party creatures, illegitimate kills and deaths without a killer never count.
    kill(&creatureKiller);
    kill(&hero, false);
    kill(nullptr);
    EXPECT_EQ(enemies, 1);

    // The kill that reaches 1000 unlocks the first row.
    enemies = 998;
    kill(&hero);
    EXPECT_TRUE(unlockedRows() == (std::vector<int>{17})) << "999 unlocks nothing";
    kill(&hero);
    EXPECT_EQ(unlockedRows(), (std::vector<int>{17, 18}));

    // A loaded counter of 10000 unlocks the lower row on the next kill and the higher on the one after.
    clearRunFlags();
    // One kill unlocks at most one of the two rows, the lower first: the kill that makes 10001
    // gives row 18, and the one that makes 10002 gives row 19.
    enemies = 10000;
    kill(&hero);
    EXPECT_EQ(unlockedRows(), (std::vector<int>{18}));
    kill(&hero);
    EXPECT_EQ(unlockedRows(), (std::vector<int>{18, 19}));
    EXPECT_EQ(enemies, 10002);
    kill(&hero);
    EXPECT_EQ(enemies, 10003) << "with a row unlocked in the run the counter goes on past the cap";

    // At the cap with neither row unlocked in the run: no counting, but dragons still count.
    clearRunFlags();
    enemies = A::TOTALENEMIESKILLEDMAX;
    body.mIndexInContainer = 22;
    kill(&hero);
    EXPECT_EQ(enemies, A::TOTALENEMIESKILLEDMAX);
    EXPECT_EQ(dragons, 1);
    EXPECT_TRUE(unlockedRows().empty());

    // Valchists by row id, inclusive; once their row is unlocked they stop counting.
    body.mIndexInContainer = 11;
    // Counting goes 98, 99, 100, with the last step made by index 12, the upper end of the range.
    // The enemies counter is still at its maximum with its rows locked, so row 21 appears alone.
    valchists = 98;
    kill(&hero);
    EXPECT_EQ(valchists, 99);
    body.mIndexInContainer = 12;
    kill(&hero);
    EXPECT_EQ(valchists, 100);
    EXPECT_EQ(unlockedRows(), (std::vector<int>{21}));
    kill(&hero);
    EXPECT_EQ(valchists, 100);
    body.mIndexInContainer = 13;
    // The earlier dragon kill left this at 1, so it is cleared to make the check for index 13
    // plain.
    dragons = 0;
    kill(&hero);
    EXPECT_EQ(valchists, 100);
    EXPECT_EQ(dragons, 0) << "row 13 is neither";
}

// ---- The save block ----

std::vector<uint8_t> blockBytes(int32_t version, std::vector<int32_t> ints, std::vector<uint8_t> flags = {}) {
    // The numbers are written just as given. For version 3 they are the three kill counters and
    // then the row count, followed by one flag for each row, so a case can make the count disagree
    // with the flags on purpose.
    pf::BinaryWriter w;
    w.writeInt32(version);
    for (int32_t v : ints)
        w.writeInt32(v);
    for (uint8_t f : flags)
        w.writeBool(f != 0);
    w.writeInt32(0x5EED); // what the next block would start with
    return w.bytes();
}

TEST_F(Achievements, SaveBlockVersion3RoundTripsCountersAndSavedFlagsOnly) {
    A::mAchievementStat_TotalEnemiesKilled = 1234;
    A::mAchievementStat_TotalDragonsKilled = 5;
    A::mAchievementStat_TotalValchistKilled = 77;
    // This sets both flags of the boss row, while the next line sets only the saved flag of
    // another, so the test can tell which of the two kinds is written.
    DBAchievement::processAchievement(A::aKill_Boss, false);
    A::aMisc_TeaMaster->mHasBeenAchieved_OnceAndSaved = true;
    pf::BinaryWriter w;
    A::toSaveString(w);
    // Five four-byte numbers, namely the version, three counters and the row count, then one byte
    // for each of the 50 rows: 70 bytes in all.
    EXPECT_EQ(w.bytes().size(), 4u * 5u + 50u);

    table.resetToEmpty_ForNewGame();
    EXPECT_EQ(A::mAchievementStat_TotalEnemiesKilled, 0);
    pf::BinaryReader r(w.bytes());
    ASSERT_TRUE(A::parseFromSaveString(r));
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(A::mAchievementStat_TotalEnemiesKilled, 1234);
    EXPECT_EQ(A::mAchievementStat_TotalDragonsKilled, 5);
    EXPECT_EQ(A::mAchievementStat_TotalValchistKilled, 77);
    EXPECT_TRUE(A::aKill_Boss->mHasBeenAchieved_OnceAndSaved);
    EXPECT_TRUE(A::aMisc_TeaMaster->mHasBeenAchieved_OnceAndSaved);
    EXPECT_FALSE(A::aKill_Boss->mHasBeenAchieved_ThisSession) << "a load never unlocks for the running game";
    EXPECT_FALSE(A::aCreature_Catch1->mHasBeenAchieved_OnceAndSaved);
}

TEST_F(Achievements, SaveBlocksOfOtherShapesReadOrFailAsTheirVersionSays) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        bool ok;
        // Starting from 9 tells a counter left alone apart from one read as 0. The refused blocks
        // with a bad row count hold 40 before it and still leave 9, so the counters are taken over
        // only once the count is accepted.
        int32_t enemies; // after the read, from 9 before it
        bool firstFlag;
    } cases[] = {
        {"version 2: eight ignored counters", blockBytes(2, {1, 2, 3, 4, 5, 6, 7, 8}), true, 9, false},
        {"version 3 with fewer rows", blockBytes(3, {40, 0, 0, 2}, {1, 1}), true, 40, true},
        {"another version", blockBytes(4, {40, 0, 0, 0}), false, 9, false},
        {"a count past the rows", blockBytes(3, {40, 0, 0, 51}, std::vector<uint8_t>(51, 1)), false, 9, false},
        {"a count past the bytes", blockBytes(3, {40, 0, 0, 50}, {1}), false, 9, false},
        {"a negative count", blockBytes(3, {40, 0, 0, -1}), false, 9, false},
        {"cut inside the counters", {3, 0, 0, 0, 40, 0}, false, 9, false},
        {"a negative counter starts from nothing", blockBytes(3, {-5, 0, 0, 0}), true, 0, false},
    };
    for (const Case& c : cases) {
        table.resetToEmpty_ForNewGame();
        A::mAchievementStat_TotalEnemiesKilled = 9;
        pf::BinaryReader r(c.bytes);
        EXPECT_EQ(A::parseFromSaveString(r), c.ok) << c.what;
        EXPECT_EQ(A::mAchievementStat_TotalEnemiesKilled, c.enemies) << c.what;
        EXPECT_EQ(A::aCreature_Catch1->mHasBeenAchieved_OnceAndSaved, c.firstFlag) << c.what;
        // The shorter block has flags for ids 0 and 1. This row is id 2, so it must stay unset
        // even where the read succeeds.
        EXPECT_FALSE(A::aCreature_Level100->mHasBeenAchieved_OnceAndSaved) << c.what;
        // The marker is looked for only after a successful read, as the position after a refused
        // block is not part of what is checked.
        if (c.ok) {
            EXPECT_EQ(r.readInt32(), 0x5EED) << c.what << ": the next block reads on from the right place";
        }
    }
}

// A counter read from an edited save may stand at the largest value; the next kill must not overflow it.
TEST_F(Achievements, CountersReadAtTheirLargestStayThereOnTheNextKill) {
    cEntityData valchist, dragon;
    valchist.mIndexInContainer = 10;
    dragon.mIndexInContainer = 20;
    // Both ends of each range are the same row, so each range is a single index: 10 for the
    // valchist and 20 for the dragon.
    DBEntityBH::de_Valchist = DBEntityBH::de_Valchist_King = &valchist;
    DBEntityBH::de_Dragon_Fire = DBEntityBH::de_Dragon_Golden = &dragon;
    constexpr int32_t most = std::numeric_limits<int32_t>::max();
    for (cEntityData* killed : {&valchist, &dragon}) {
        table.resetToEmpty_ForNewGame();
        clearRunFlags();
        const std::vector<uint8_t> saved = blockBytes(3, {most, most, most, 0});
        pf::BinaryReader r(saved);
        ASSERT_TRUE(A::parseFromSaveString(r));
        // A row is unlocked in this run, so the enemies counter counts on past its cap too.
        DBAchievement::processAchievement(A::aKill_Enemies_1000, false);
        // A valchist kill is not counted once its row is unlocked, so the row must be locked here
        // for the kill to reach the full counter at all.
        A::aKill_Valchist_100->mHasBeenAchieved_ThisSession = false;
        A::aKill_Dragon_500->mHasBeenAchieved_ThisSession = false;
        enemy.mEntityData = killed;
        kill(&hero);
        EXPECT_EQ(A::mAchievementStat_TotalEnemiesKilled, most);
        EXPECT_EQ(A::mAchievementStat_TotalValchistKilled, most);
        EXPECT_EQ(A::mAchievementStat_TotalDragonsKilled, most);
    }
    // The victim outlives the two local bodies, so it is pointed back at the fixture's own.
    enemy.mEntityData = &body;
}

// ---- Seam: an unlock reaches the platform services' report ----

TEST_F(Achievements, ACaughtCreaturesUnlockIsReportedToTheLocalServicesOncePerRun) {
    TempFolder tmp;
    pf::App::initHeadlessForTest();
    auto owned = std::make_unique<pf::LocalGameServices>(tmp.path, false);
    // Ownership passes to the services holder in the next step, so this plain pointer is kept for
    // pumping the service and reading its reports.
    pf::LocalGameServices* local = owned.get();
    pf::GameServices::setInstance(std::move(owned));
    cAndroidGooglePlay::create();
    ASSERT_NE(cAndroidGooglePlay::mSpecificClassInstance, nullptr);
    // Requests to the local service are finished by a pump, so without this one the sign-in would
    // still be pending at the check below.
    local->pump(); // the start-up sign-in
    ASSERT_TRUE(cAndroidGooglePlay::isSignedIn());

    testsupport::LogCapture log;
    cEntity creature;
    cCreatureParty party(&creature);
    A::notify_CreatureAddedToParty(&heroData, &party);
    A::notify_CreatureAddedToParty(&heroData, &party);
    EXPECT_TRUE(linesWith(log, "Google Play - request unlock achievement id=ach_00") > 0);
    local->pump();
    EXPECT_EQ(local->reportedAchievements(), (std::vector<std::string>{"ach_00"}));
    EXPECT_TRUE(pf::Files::exists(tmp / "Achievements/ach_00.txt"));
    EXPECT_TRUE(linesWith(log, "Achievement unlocked = True") > 0);
    // The text stops before the id, so a report for another row would be counted too and would
    // fail the check.
    EXPECT_EQ(linesWith(log, "Google Play - request unlock achievement id="), 1u) << "one report per running game";
    EXPECT_EQ(rewardsGiven(), 1);

    // Signed out, the report still goes out and the service's refusal is only logged.
    cAndroidGooglePlay::request_SignOut();
    DBAchievement::processAchievement(A::aLevel_50, true);
    local->pump();
    EXPECT_TRUE(linesWith(log, "Achievement unlocked = False") > 0);
    // The one file is the earlier ach_00.txt.
    EXPECT_EQ(pf::Files::list(tmp / "Achievements").size(), 1u) << "the refused report left nothing";
    cAndroidGooglePlay::resetAllForTest();
    pf::App::shutdownForTest();
}

// The rule hub's match record: a player side's win counts and reaches the first-win row; a character side's
// changes nothing.
TEST_F(Achievements, AMatchWonThroughTheRuleHubIsCountedAndReachesTheFirstWin) {
    table.resetToEmpty_ForNewGame();
    clearRunFlags();
    // No player is set on this side, and that is what marks it as a character for the rule hub.
    cCardGamePlayer character;
    cGameChanger::cardGame_Stat_GamesWonIncrease(&character);
    EXPECT_TRUE(unlockedRows().empty());
    cCardGamePlayer player;
    player.mBelongTo_Player = &heroData;
    cGameChanger::cardGame_Stat_GamesWonIncrease(&player);
    // The hub finds the inventory through the player the side belongs to, so the win is kept in
    // the player's data and not on the side.
    EXPECT_EQ(heroData.mCardInventory->mStat_TotalGamesWon, 1);
    EXPECT_EQ(unlockedRows(), std::vector<int>{5});
    table.resetToEmpty_ForNewGame();
    clearRunFlags();
}

// A card taken through the rule hub is told to the achievements, so the one that completes the shinies reaches their
// row; a card added to the collection directly is not.
TEST_F(Achievements, ATakenCardThatCompletesTheShiniesReachesTheirRow) {
    DBCard::resetAllForTest();
    cCardData* rows[3] = {};
    // One card is made for each rarity from 0 to 2. Giving the card of rarity 2 is enough to
    // complete the shinies, so the other two do not count towards them.
    for (int rarity = 0; rarity < 3; rarity++)
        DBCard::cr(rows[rarity], "card", "de_Card", nullptr, 4, rarity, {1, 1, 1});
    table.resetToEmpty_ForNewGame();
    clearRunFlags();
    cCardInventory_Player& cards = *heroData.mCardInventory;
    ASSERT_TRUE(cards.modify_AddCard(rows[2]));
    EXPECT_TRUE(unlockedRows().empty());
    // The card is taken out again so that the gift below is once more the step that completes the
    // set.
    ASSERT_TRUE(cards.modify_RemoveCard(rows[2]));
    ASSERT_TRUE(cGameChanger::cardGame_GiveCard(&cards, rows[2]));
    EXPECT_EQ(unlockedRows(), std::vector<int>{DBAchievementBH::aCard_CollectAllShinies->mIndexInDatabase});
    table.resetToEmpty_ForNewGame();
    clearRunFlags();
    DBCard::resetAllForTest();
}

} // namespace

// ---- Seam: the real body table's runs decide what a kill counts as ----

TEST_F(Achievements, TheBodyTablesDragonAndValchistRunsCountTheirKills) {
    // Loading the real table points the named fields at its rows, so the ranges tested here are
    // the ones it defines.
    DBEntityBH bodies;
    bodies.loadDatabase();
    int& dragons = A::mAchievementStat_TotalDragonsKilled;
    int& valchists = A::mAchievementStat_TotalValchistKilled;
    struct Case {
        cEntityData* row;
        int dragons, valchists;
    };
    // The dragons are ids 290-295 and the valchists 296-297; the rows either side count as neither.
    const Case cases[] = {
        {DBEntityBH::de_Hypocron_Darkened, 0, 0}, {DBEntityBH::de_Dragon_Fire, 1, 0},
        {DBEntityBH::de_Dragon_Golden, 1, 0},     {DBEntityBH::de_Valchist, 0, 1},
        {DBEntityBH::de_Valchist_King, 0, 1},     {DBEntityBH::de_Bandit_Archer, 0, 0},
        {DBEntityBH::de_Valchist_Shadow, 0, 0},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.row, nullptr);
        SCOPED_TRACE(c.row->mIndexInContainer);
        dragons = valchists = 0;
        enemy.mEntityData = c.row;
        // Bosses count only once their own row is unlocked; these rows are plain enemies or such bosses.
        clearRunFlags();
        // The flags have just been cleared, so a boss's first kill goes to unlocking the boss row.
        // The counters are then set to 0 again so that only the kill after it is measured.
        if (c.row->mAIType == cAIManager::AITYPE_ENEMY_BOSS_GENERIC) kill(&hero);
        dragons = valchists = 0;
        kill(&hero);
        EXPECT_EQ(dragons, c.dragons);
        EXPECT_EQ(valchists, c.valchists);
    }
    enemy.mEntityData = &body;
}
