// The quests written in full: each stage's title and the chain it runs, in run order, with the skill, item, recipe,
// character and achievement tables loaded first as in the loading stages; and the achievements' rewards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../items/ItemsFixture.h"
#include "content/DBAchievementBH.h"
#include "content/DBCharacterBH.h"
#include "content/DBElementBH.h"
#include "content/DBItemBH.h"
#include "content/DBQuestBH.h"
#include "content/DBRecipeBH.h"
#include "content/DBSkillBH.h"
#include "content/DBStatusBH.h"
#include "entities/cCharacterData.h"
#include "entities/cSkillData.h"
#include "items/DBItem.h"
#include "items/cItemData.h"
#include "items/crafting/cRecipeData.h"
#include "items/trade/cReward.h"
#include "platform/Random.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "story/DBAchievement.h"
#include "story/DBQuest.h"
#include "story/cAchievementData.h"
#include "story/cQuestData.h"
#include "support/LogCapture.h"

namespace {
using I = DBItemBH;
using Q = DBQuestBH;
using C = DBCharacterBH;
using S = DBSkillBH;
using R = DBRecipeBH;
using A = DBAchievementBH;
using AM = cActionManager;

// Flattens an action into a short text so that a whole chain can be compared as a list of strings
// and a mismatch is readable in the test output. The helpers below build the expected texts in the
// same format, so a change to a format here has to be made in its helper as well. For example,
// giving 30 of the item with index 12 becomes "+12x30".
std::string describe(const cAction* a) {
    switch (a->mActionIndex) {
    case AM::GAME_ITEM_GIVE:
        return "+" + std::to_string(a->mCustomInt1) + "x" + std::to_string(a->mCustomInt2);
    case AM::GAME_ITEM_TAKE:
        return "-" + std::to_string(a->mCustomInt1) + "x" + std::to_string(a->mCustomInt2);
    // Skill index, amount and message flag. The amount is held as a float and cut to a whole
    // number, so 250.0 for skill 5 without a message reads "skill5:250:0"; a fraction in the
    // amount would go unnoticed.
    case AM::GAME_SKILL_EXPERIENCE_GIVE:
        return "skill" + std::to_string(a->mCustomInt1) + ":" + std::to_string(int(a->mCustomFloat1)) + ":" +
               std::to_string(a->mCustomInt2);
    // The two integers are printed in reverse order: mCustomInt2 comes first as the "all" part and
    // mCustomInt1 last as the message flag.
    case AM::GAME_EXPERIENCE_GIVE:
        return "pexp:" + std::to_string(int(a->mCustomFloat1)) + ":all" + std::to_string(a->mCustomInt2) + ":msg" +
               std::to_string(a->mCustomInt1);
    case AM::GAME_RECIPE_UNLOCK:
        return "recipe" + std::to_string(a->mCustomInt1);
    // The change is stored as a fraction and printed in percent, so 0.25 becomes 25 and -0.45
    // becomes -45. It is rounded rather than cut, because a float times 100 can land just below
    // the whole number and would then lose a point.
    case AM::GAME_CHARACTER_RELATIONSHIP_MOD:
        return "rel" + std::to_string(a->mCustomInt1) + ":" + std::to_string(int(std::lround(a->mCustomFloat1 * 100)));
    case AM::GAME_ACHIEVEMENT_UNLOCK:
        return "ach" + std::to_string(a->mCustomInt1);
    case AM::GAME_SWITCH_PROCESSSWITCH:
        return "switch" + std::to_string(a->mCustomInt1);
    // Other actions show their index alone, as in the "a720" expected for the companion quest.
    // Their parameters are not compared.
    default:
        return "a" + std::to_string(a->mActionIndex);
    }
}
// Walks from the head action down through mChildAction and then reverses the list, because the
// deepest child runs first and the head last. A head C with child B, whose child is A, gives A, B,
// C. A null head gives an empty list, which is how a stage without rewards is expected.
std::vector<std::string> chain(const cAction* a) {
    std::vector<std::string> out;
    for (; a; a = a->mChildAction.get())
        out.push_back(describe(a));
    std::reverse(out.begin(), out.end());
    return out;
}
// A null item gives the index -99 instead of a crash while the table is being built, so a record
// that was not filled in shows up as a readable mismatch in its row. The other helpers that take a
// record do the same.
std::string give(const cItemData* d, int n) {
    return "+" + std::to_string(d ? d->mIndexInDatabase : -99) + "x" + std::to_string(n);
}
// The minus sign marks the kind of action; the count itself stays positive, as it is in the
// action.
std::string take(const cItemData* d, int n) {
    return "-" + std::to_string(d ? d->mIndexInDatabase : -99) + "x" + std::to_string(n);
}
// The message flag defaults to off, so a plain call ends in ":0" and a reward that does announce
// itself would not match.
std::string skill(const cSkillData* s, int n, bool msg = false) {
    return "skill" + std::to_string(s ? s->mIndexInDatabase : -99) + ":" + std::to_string(n) + ":" +
           std::to_string(msg ? 1 : 0);
}
// Takes whole percent, the unit describe() prints: 50 here stands for 0.5 in the action.
std::string rel(const cCharacterData* c, int pct) {
    return "rel" + std::to_string(c ? c->mIndexInDatabase : -99) + ":" + std::to_string(pct);
}
std::string recipe(const cRecipeData* r) {
    return "recipe" + std::to_string(r ? r->mIndexInDatabase : -99);
}
std::string ach(const cAchievementData* a) {
    return "ach" + std::to_string(a ? a->mIndexInDatabase : -99);
}
std::string sw(int n) {
    return "switch" + std::to_string(n);
}
// The "all" part is fixed at 1, so an experience reward whose mCustomInt2 is anything else fails
// to match. For example, pexp(10000, true) gives "pexp:10000:all1:msg1".
std::string pexp(int n, bool msg) {
    return "pexp:" + std::to_string(n) + ":all1:msg" + std::to_string(msg ? 1 : 0);
}

class QuestRewards : public ::testing::Test {
protected:
    // Declared first, so it already captures while the other members are built and is destroyed
    // after them. The check on the quest loader's total reads from it.
    testsupport::LogCapture log;
    itemsfixture::ItemWorld world;
    DBElementBH elements;
    DBStatusBH statuses;
    // These databases are held by pointer so that their constructors run at a chosen point in
    // SetUp(), after the element and status tables are loaded, and not together with the fixture.
    std::unique_ptr<DBItemBH> items;
    std::unique_ptr<DBQuestBH> quests;
    std::unique_ptr<R> recipes;
    std::unique_ptr<DBAchievementBH> achievements;
    // The order matters: quest rewards and titles refer to items, recipes, characters, skills and
    // achievements, so the quests are loaded last. A record that was still null at that point
    // could not be named by index in a reward chain.
    void SetUp() override {
        elements.loadDatabase();
        statuses.loadDatabase();
        items = std::make_unique<DBItemBH>();
        items->loadDatabase();
        // Constructed but not loaded. The stage test needs the achievement records to exist and
        // asserts this for one of them; the achievement test calls loadDatabase() itself.
        achievements = std::make_unique<DBAchievementBH>();
        quests = std::make_unique<DBQuestBH>();
        // A fixed seed directly before the recipes are built and loaded makes any draw from the
        // global generator repeat from run to run.
        pf::Random::global().seed(52);
        recipes = std::make_unique<R>();
        recipes->loadDatabase();
        // Needed before the quests, since some stage titles contain a character's name and several
        // rewards change a relationship.
        C::createRows();
        quests->loadDatabase();
    }
    bool logged(const std::string& t) const {
        for (const auto& l : log.lines)
            if (l.second.find(t) != std::string::npos) return true;
        return false;
    }
};

struct Stage {
    // Address of the static quest pointer, not its value. The loop dereferences it, so a quest
    // that was never created fails the assertion there.
    cQuestData** quest;
    // Id 0 means the quest record itself, other ids a stage below it.
    int id;
    // Left empty when the loop is to skip the title. It does not claim that the stage has no
    // title.
    std::string title;
    // Texts in run order. An empty list is a real expectation: the stage must have no action at
    // all.
    std::vector<std::string> reward;
};

TEST_F(QuestRewards, EachStageRunsItsRewardsInOrder) {
    // The default crystal bean is fetched once and checked for null, because give() would
    // otherwise turn it into index -99 in several rows.
    const cItemData* bean = DBItem::mDefaultItemCrystalBean;
    ASSERT_NE(bean, nullptr);
    ASSERT_NE(A::aMainQuest_Complete, nullptr);
    // The reward texts are built here, after SetUp() has loaded the tables, so they hold the real
    // indexes and survive a renumbering of items. As an example of a row, stage 2 of
    // rAshwick_MediumJohn_Food expects the relationship to rise by 25 percent, then 120 gold
    // given, 15 fried rat tails taken and 250 cooking experience without a message, in that order.
    // Stage 8 of rShadowGuild has no row; just the start of its title is checked, after the loop.
    const std::vector<Stage> stages = {
        {&Q::rMainQuest, 0, "抵达费伦", {}},
        {&Q::rMainQuest, 1, "艾尔姆森的幽灵", {}},
        {&Q::rMainQuest,
         2,
         "兰顿之旅",
         {rel(C::rAshwick_Ghenril, 50), give(I::rHealth_M, 30), give(I::rSpawnPortalStone, 2), give(bean, 1)}},
        {&Q::rMainQuest,
         3,
         "前往洛维克城堡",
         {rel(C::rAshwick_Ghenril, 50), give(I::rBlackFeather, 1), give(I::rHealth_L, 15), give(I::rElixer_M, 10),
          give(bean, 1)}},
        {&Q::rMainQuest, 4, "冰霜城门?", {ach(A::aMainQuest_ReachedLorwyck)}},
        {&Q::rMainQuest,
         5,
         "寻找钥匙",
         {rel(C::rAshwick_Ghenril, 50), give(I::rElixer_L, 10), give(I::rHealth_L, 25), give(I::rScroll_End, 3),
          give(I::rSpawnPortalStone, 2)}},
        {&Q::rMainQuest, 6, "", {ach(A::aMainQuest_HalstormCastle)}},
        {&Q::rMainQuest, 7, "", {}},
        {&Q::rMainQuest, 8, "", {}},
        {&Q::rMainQuest, 9, "亡灵帝君", {}},
        {&Q::rMainQuest, 10, "", {ach(A::aMainQuest_Complete), give(I::rAmuletOfForgottenVellmoor, 1)}},
        {&Q::rAshwick_Foddy_Food, 0, "做一顿饭", {}},
        {&Q::rAshwick_Foddy_Food, 1, "", {give(I::rQuestItem_AshwickSewerKey, 1)}},
        {&Q::rAshwick_Foddy_Food, 2, "", {take(I::rQuestItem_AshwickSewerKey, 1)}},
        {&Q::rAshwick_Foddy_Food, 3, "", {}},
        {&Q::rAshwick_Foddy_Food,
         4,
         "做一顿饭!",
         {rel(C::rAshwick_Foddy, 14), give(I::rWater, 5), give(I::rCarrot, 5),
          take(I::rQuestItem_SpecialIngredients, 1), recipe(R::rCooking_SmellyBroth), skill(S::rCraft_Cooking, 100)}},
        {&Q::rAshwick_Foddy_Insult, 1, "", {rel(C::rAshwick_Foddy, -45)}},
        {&Q::rAshwick_MediumJohn_Food, 0, "酒馆备货", {}},
        {&Q::rAshwick_MediumJohn_Food, 1, "备货完成,但是不够", {}},
        {&Q::rAshwick_MediumJohn_Food,
         2,
         "酒馆备货!",
         {rel(C::rAshwick_MediumJohn, 25), give(I::rGold, 120), take(I::rCooking_FriedRatTail, 15),
          skill(S::rCraft_Cooking, 250)}},
        {&Q::rAshwick_MediumJohn_Food,
         3,
         "酒馆备货!",
         {give(I::rWood_HeavyClub, 1), give(I::rGold, 650), rel(C::rAshwick_MediumJohn, 40),
          take(I::rCooking_FriedRatTailSalad, 15), skill(S::rCraft_Cooking, 500)}},
        {&Q::rElmson_Deeslthin, 1, "失窃的货物", {}},
        {&Q::rElmson_Deeslthin, 2, "暗影公会", {}},
        {&Q::rElmson_Deeslthin, 3, "艰难的选择", {}},
        {&Q::rElmson_Deeslthin, 4, "欺诈之道", {}},
        {&Q::rElmson_Deeslthin, 5, "暗影试炼", {rel(C::rElmson_Deeslthin, -50), pexp(10000, true)}},
        {&Q::rElmson_Deeslthin, 6, "道德的胜利", {take(I::rGold, 15000), give(I::rQuestItem_StuffedToy, 1)}},
        {&Q::rElmson_Deeslthin,
         7,
         "平静的风暴",
         {rel(C::rElmson_Deeslthin, 60), give(I::rDragonWing, 2), give(I::rCrystalBean, 2), give(I::rGold, 5000),
          take(I::rQuestItem_StuffedToy, 1), pexp(100000, true)}},
        {&Q::rCoulstell_Berrshin, 0, "不可见的任务", {}},
        {&Q::rCoulstell_Berrshin,
         1,
         "不可见的任务",
         {give(I::rCreature_MorphStone_Legendary, 1), give(bean, 1), give(I::rScroll_Wis, 1), take(I::rScroll_Itl, 1)}},
        {&Q::rCoulstell_Berrshin,
         2,
         "不可见的任务",
         {give(I::rDyingBlessing, 1), give(I::rDragonWing, 1), give(I::rCreature_Food_Str, 10), give(I::rScroll_Dex, 1),
          take(I::rScroll_Str, 1)}},
        {&Q::r_CamelMount, 0, "哦,骆驼任务,嗯?", {}},
        {&Q::r_CamelMount, 1, "证明你的财富", {take(I::rQuestItem_CamelLicense, 1)}},
        {&Q::r_CamelMount, 2, "哦,骆驼任务,嗯?", {sw(647), take(I::rGold, 100000), ach(A::aMisc_MountUnlock)}},
        {&Q::rCompanionQuest, 0, "无名者?", {}},
        {&Q::rCompanionQuest, 1, "无名同伴", {"a720"}},
        {&Q::rLibraryQuest, 0, "秘密的书", {}},
        {&Q::rLibraryQuest, 1, "", {sw(651)}},
        {&Q::rVaziQuest, 0, "失散的朋友", {give(I::rQuestItem_HouseOfVazi_CellarKey, 1)}},
        {&Q::rVaziQuest,
         1,
         "做些茶",
         {skill(S::rCraft_Alchemy, 5000), give(I::rSkullFragile, 10), give(I::rGhostBlood, 15),
          recipe(R::rAlchemy_Tea_Red_S), take(I::rQuestItem_HouseOfVazi_RecipeList, 1)}},
        {&Q::rVaziQuest,
         2,
         "做更多的茶",
         {skill(S::rCraft_Alchemy, 5000), give(I::rGrintelHeart, 10), give(I::rMinotaurSkull, 15),
          recipe(R::rAlchemy_Tea_Radiant_S), recipe(R::rAlchemy_Tea_Berry_S)}},
        {&Q::rVaziQuest,
         3,
         "更多更多的茶",
         {skill(S::rCraft_Alchemy, 5000), give(I::rDeadknightShard, 10), give(I::rSilerAligatorSkin, 15),
          recipe(R::rAlchemy_Tea_Radiant_L), recipe(R::rAlchemy_Tea_Radiant_M), recipe(R::rAlchemy_Tea_Berry_L),
          recipe(R::rAlchemy_Tea_Berry_M), recipe(R::rAlchemy_Tea_Red_L), recipe(R::rAlchemy_Tea_Red_M)}},
        {&Q::rVaziQuest,
         4,
         "茶艺大师!",
         {skill(S::rCraft_Alchemy, 15000), recipe(R::rAlchemy_Tea_Legendary_L), recipe(R::rAlchemy_Tea_Legendary_M),
          recipe(R::rAlchemy_Tea_Legendary_S), ach(A::aMisc_TeaMaster)}},
        {&Q::rShadowGuild, 0, "暗影学徒", {}},
        {&Q::rShadowGuild, 1, "暗影杀手", {sw(698)}},
        {&Q::rShadowGuild, 2, "第一个目标", {}},
        {&Q::rShadowGuild,
         3,
         "暗影新手",
         {take(I::rBandage_M, 3), take(I::rCooking_BasicSalad, 1), give(I::rGold, 100)}},
        {&Q::rShadowGuild, 4, "带去两个死亡", {}},
        {&Q::rShadowGuild,
         5,
         "暗影毕业生",
         {take(I::rDesertWorm_Guts, 3), take(I::rBreadRoll_S, 1), give(I::rGold, 52)}},
        {&Q::rShadowGuild, 6, "没时间了", {}},
        {&Q::rShadowGuild, 7, "暗影大师", {take(I::rRatTail, 2), give(I::rGold, 26)}},
        {&Q::rShadowGuild, 9, "暗影斗士", {}},
        {&Q::rShadowGuild, 10, "致命错误", {skill(S::rMagicRestoration, 20000)}},
        {&Q::rAshwick_WizardessJimeah_Alchemy, 0, "", {take(DBItem::mCurrencyItemData, 500)}},
        {&Q::rLorwyck_Yunrul, 0, "", {give(I::rQuestItem_BrokenBroach, 1)}},
        {&Q::rCoulstell_Flundy, 0, "", {give(I::rQuestItem_WolfToy, 1)}},
    };
    for (const Stage& s : stages) {
        // The assertions on the quest and its node end the test at once, as the lines after them
        // dereference both. The comparisons of title and chain let the loop go on, so one run
        // reports every row that differs.
        ASSERT_NE(*s.quest, nullptr);
        // Adds the quest title and stage id to any failure in this pass, since the rows share the
        // same source lines.
        SCOPED_TRACE((*s.quest)->mTitle + " " + std::to_string(s.id));
        const cQuestData* n = (*s.quest)->findChild(s.id);
        ASSERT_NE(n, nullptr);
        // Titles put together from names are left empty in the table, and several of them are
        // checked after the loop instead.
        if (!s.title.empty()) {
            EXPECT_EQ(n->mTitle, s.title);
        }
        // The chain is compared as a whole, so a missing, extra or reordered reward fails just
        // like a wrong amount.
        EXPECT_EQ(chain(n->mAction_OnChecked.get()), s.reward);
    }
    // Targets and composed titles.
    EXPECT_EQ(Q::rMainQuest->findChild(8)->mTitle, C::rRudira->getName() + "被干掉了");
    // The expected text is built from the character's current name, so renaming the character does
    // not break the check while the fixed part is still pinned.
    EXPECT_EQ(Q::rMainQuest->findChild(7)->mTitle, "追击" + C::rRudira->getName());
    // rfind with position 0 can match only at the very start, so a result of 0 means the title
    // begins with this text. The rest of the title is left open.
    EXPECT_EQ(Q::rShadowGuild->findChild(8)->mTitle.rfind("陨落 ", 0), 0u);
    EXPECT_EQ(Q::rAshwick_Foddy_Food->findChild(1)->mTitle.rfind("和", 0), 0u);
    EXPECT_EQ(Q::rAshwick_Foddy_Food->findChild(3)->mTitle.rfind("回到", 0), 0u);
    // The quest is titled after an item, and the plain form of the name is expected, without
    // quotes or colour codes.
    EXPECT_EQ(Q::rElmson_Deeslthin->mTitle, I::rQuestItem_StuffedToy->getName_NoQuotes_NoColor());
    // This title really must be empty. The table row cannot say so, because an empty title there
    // means that the check is skipped.
    EXPECT_EQ(Q::rAshwick_Foddy_Insult->findChild(1)->mTitle, "");
    EXPECT_TRUE(Q::rAshwick_Foddy_Insult->findChild(1)->mSetQuestCompleteIfThisIsReached);
    // Pins the total the loader reports, so a change in it is noticed even if it touches none of
    // the rows above.
    EXPECT_TRUE(logged("Database Quest BH loaded! Total=72"));
}

// The achievements' rewards, row by row, in the order they are given.
TEST_F(QuestRewards, EachAchievementGivesItsReward) {
    // Loaded here, after SetUp() has filled the items and skills that the rewards name.
    achievements->loadDatabase();
    ASSERT_EQ(DBAchievement::mTotal, 50);
    // Pairs of achievement id and expected rewards, built with the same helpers as the stage
    // table. Row 48, for example, expects player experience without a message,
    // "pexp:10000:all1:msg0", followed by 10000 experience in one skill.
    const std::vector<std::pair<int, std::vector<std::string>>> rows = {
        {0, {give(I::rCreature_Food_Str, 2), give(I::rCreature_Food_End, 2), give(I::rCreature_Food_Itl, 2)}},
        {1, {give(I::rCreature_Food_Str, 3), give(I::rCreature_Food_End, 3), give(I::rCreature_Food_Itl, 3)}},
        {2, {give(I::rCreature_Food_Str, 5), give(I::rCreature_MorphStone_L, 5)}},
        {3,
         {give(I::rCreature_Food_Str, 10), give(I::rCreature_Food_End, 10),
          give(I::rCreature_MorphStone_Legendary, 1)}},
        {4,
         {give(I::rCreature_Food_Str, 100), give(I::rCreature_MorphStone_Legendary, 20),
          give(I::rCreature_Food_Itl, 100)}},
        {5, {give(I::rGold, 500)}},
        {6, {give(I::rScroll_Dex, 3), give(I::rScroll_Wis, 3)}},
        {7, {give(I::rScroll_Str, 10), give(I::rScroll_End, 10), give(I::rScroll_Itl, 10)}},
        {8, {give(I::rScroll_Str, 7), give(I::rScroll_End, 7), give(I::rScroll_Itl, 7)}},
        {9, {give(I::rScroll_Str, 10), give(I::rScroll_End, 10), give(I::rScroll_Itl, 10)}},
        {10, {give(I::rScroll_Str, 5), give(I::rScroll_End, 5), give(I::rScroll_Itl, 5)}},
        {11, {give(I::rScroll_Str, 10), give(I::rScroll_End, 10), give(I::rScroll_Itl, 10)}},
        {12, {give(I::rScroll_Str, 20), give(I::rScroll_End, 20), give(I::rScroll_Itl, 20)}},
        {13, {give(I::rScroll_Str, 10), give(I::rScroll_End, 10), give(I::rScroll_Itl, 10)}},
        {14, {give(I::rScroll_Str, 1), give(I::rScroll_End, 1), give(I::rScroll_Itl, 1)}},
        {15, {give(I::rScroll_Str, 3), give(I::rScroll_End, 3), give(I::rScroll_Itl, 3)}},
        {16, {give(I::rScroll_Str, 15), give(I::rScroll_End, 15), give(I::rScroll_Itl, 15)}},
        {17, {give(I::rScroll_Str, 1), give(I::rScroll_End, 1), give(I::rScroll_Itl, 1)}},
        {18, {give(I::rScroll_Str, 1), give(I::rScroll_End, 1), give(I::rScroll_Itl, 1)}},
        {19, {give(I::rScroll_Str, 3), give(I::rScroll_End, 3), give(I::rScroll_Itl, 3)}},
        {20, {give(I::rScroll_Str, 7), give(I::rScroll_End, 7), give(I::rScroll_Itl, 7)}},
        {21, {give(I::rScroll_Str, 10), give(I::rScroll_End, 10), give(I::rScroll_Itl, 10)}},
        {22, {give(I::rScroll_Str, 1), give(I::rScroll_End, 1), give(I::rScroll_Itl, 1)}},
        {23, {give(I::rScroll_Str, 3), give(I::rScroll_End, 3), give(I::rScroll_Itl, 3)}},
        {24, {give(I::rScroll_Str, 5), give(I::rScroll_End, 5), give(I::rScroll_Itl, 5)}},
        {25, {give(I::rScroll_Str, 10), give(I::rScroll_End, 10), give(I::rScroll_Itl, 10)}},
        {26, {give(I::rScroll_Str, 10), give(I::rScroll_End, 10), give(I::rScroll_Itl, 10)}},
        {27, {give(I::rScroll_Str, 10), give(I::rScroll_End, 10), give(I::rScroll_Itl, 10)}},
        {28, {give(I::rScroll_Str, 10), give(I::rScroll_End, 10), give(I::rScroll_Itl, 10)}},
        {29, {give(I::rScroll_Str, 10), give(I::rScroll_End, 10), give(I::rScroll_Itl, 10)}},
        {30, {give(I::rScroll_Str, 10), give(I::rScroll_End, 10), give(I::rScroll_Itl, 10)}},
        {31, {give(I::rScroll_Str, 3), give(I::rScroll_End, 3)}},
        {32, {give(I::rScroll_End, 1), give(I::rScroll_Itl, 1), give(I::rScroll_Wis, 1)}},
        {33, {give(I::rScroll_Itl, 1), give(I::rScroll_Wis, 1)}},
        {34, {give(I::rScroll_Itl, 2), give(I::rScroll_Wis, 2)}},
        {35, {give(I::rScroll_Itl, 2), give(I::rScroll_Wis, 2)}},
        {36, {give(I::rScroll_Str, 1), give(I::rScroll_Itl, 1)}},
        {37, {give(I::rScroll_Str, 1), give(I::rScroll_End, 1), give(I::rScroll_Itl, 1)}},
        {38, {give(I::rVellmoorCaughtBelt, 1), give(I::rVellmoorsLordAxe, 1), give(I::rVellmoorWarlock_Crown, 1)}},
        {39, {give(DBItem::mDefaultItemCrystalBean, 1), give(DBItem::mDefaultItemDragonWing, 1)}},
        {40, {give(I::rScroll_Dex, 1), give(I::rScroll_End, 1)}},
        {41, {give(I::rScroll_Str, 1), give(I::rScroll_End, 1), give(I::rScroll_Itl, 1)}},
        {42, {give(I::rScroll_Str, 10), give(I::rScroll_End, 10), give(I::rScroll_Itl, 10)}},
        {43, {give(I::rScroll_Itl, 5)}},
        {44, {give(I::rScroll_Itl, 1), give(I::rScroll_Wis, 1)}},
        {45, {skill(S::rCraft_Fishing, 10000)}},
        {46, {skill(S::rStealth, 3000), give(I::rGold, 9000)}},
        {47, {skill(S::rMagicalStaves, 1000), skill(S::rDefensiveMagical, 1000)}},
        {48, {pexp(10000, false), skill(S::rMagicDestruction, 10000)}},
        {49, {give(I::rAlchemy_Catalyst_L, 50), give(I::rTea_Legendary_M, 20)}},
    };
    // Together with the total of 50 above and the ids 0 to 49, this means that no achievement is
    // left without a row. A new achievement needs a row and a change to both numbers.
    ASSERT_EQ(rows.size(), 50u);
    for (const auto& [id, want] : rows) {
        const cAchievementData* a = DBAchievement::getSafe(id);
        ASSERT_NE(a, nullptr);
        // A reward object is required for every row, as the loop below reads its action array.
        ASSERT_NE(a->mRewardOnCompletion, nullptr) << id;
        std::vector<std::string> got;
        // A reward keeps its actions in an array, so the list is read front to back and not
        // reversed as in chain(). Only the entry itself is described; a child action hanging on it
        // would not appear in the result.
        for (const auto& act : a->mRewardOnCompletion->mRewardActionArray)
            got.push_back(describe(act.get()));
        EXPECT_EQ(got, want) << id;
    }
}

} // namespace
