// The tea master and the two riddle ghosts of the House of Ry through the real runner and box: Vazi's five stages
// with the quest table's own stage actions (her recipes reach the recipe table's locks), her one introduction, the
// legendary teas given again to a game that lacks them, and every path of both riddles, of which one opens its door.
#include <gtest/gtest.h>

#include "content/DBCharacterBH.h"
#include "content/DBDialogueBH.h"
#include "content/DBItemBH.h"
#include "content/DBQuestBH.h"
#include "content/DBRecipeBH.h"
#include "content/DBSkillBH.h"
#include "items/crafting/cRecipeData.h"
#include "rules/cActionManager.h"
#include "story/cLock.h"
#include "story/scripts/TeaAndRiddles/cDia__HouseOfRy_Ghost1.h"
#include "story/scripts/TeaAndRiddles/cDia__HouseOfRy_Ghost2.h"
#include "support/ScriptWalk.h"

namespace {
using Names = std::vector<std::string>;
using testsupport::walk_Join;
using testsupport::walk_Run;
using C = DBCharacterBH;
using D = DBDialogueBH;
using I = DBItemBH;
using Q = DBQuestBH;
using R = DBRecipeBH;

// Lines that more than one test expects are kept here: the introduction can come before whatever
// her stage has her say.
const Names INTRO = walk_Run("Vazi.Intro", 1, 6);
const Names NO_ALCHEMY = walk_Run("Vazi.NoAlchemy", 1, 4);
const Names DONE = walk_Run("Vazi.Done", 1, 5);

// The order is the contract for every list of locks below: red, berry, radiant, legendary, each as
// S, M, L. The index is three times the tea plus the size, so Berry_S is 3 and Legendary_L is 11.
// The rows are read at each call, not once at program start.
std::vector<cRecipeData*> teaRecipes() {
    return {R::rAlchemy_Tea_Red_S,       R::rAlchemy_Tea_Red_M,       R::rAlchemy_Tea_Red_L,
            R::rAlchemy_Tea_Berry_S,     R::rAlchemy_Tea_Berry_M,     R::rAlchemy_Tea_Berry_L,
            R::rAlchemy_Tea_Radiant_S,   R::rAlchemy_Tea_Radiant_M,   R::rAlchemy_Tea_Radiant_L,
            R::rAlchemy_Tea_Legendary_S, R::rAlchemy_Tea_Legendary_M, R::rAlchemy_Tea_Legendary_L};
}
// Writes the lock directly, without any recipe action, so a test can tell its own setup from what
// the talk unlocks. A failed ASSERT leaves this helper only, and the calling test goes on.
void lock(cRecipeData* r, bool lockedIn) {
    ASSERT_NE(r, nullptr);
    ASSERT_NE(r->mLock, nullptr);
    r->mLock->mIsLocked = lockedIn;
}
std::vector<bool> teasLocked() {
    std::vector<bool> out;
    for (const cRecipeData* r : teaRecipes())
        out.push_back(r->isLocked());
    return out;
}

// Fixture with her usual listener: already introduced, skilled in alchemy and with every tea
// locked. A test about her introduction or the missing skill undoes just that part.
struct Vazi {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rTeaMasterVazi, "Tea Master Vazi", D::rVazi);
    cQuestData* q = Q::rVaziQuest;
    Vazi() {
        w.spokenTo(c, true);
        w.skill(DBSkillBH::rCraft_Alchemy, 5);
        for (cRecipeData* r : teaRecipes())
            lock(r, true);
    }
    // Puts each lock back to its new-game value, since the recipes are shared with other tests.
    // Null is skipped here because lock() would report it as a failure.
    ~Vazi() {
        for (cRecipeData* r : teaRecipes())
            if (r && r->mLock) r->mLock->mIsLocked = r->mLockedOnNewGame;
    }
    // Clears the six teas she asks to see, the small and medium ones. The large and legendary ones
    // are left out, as no stage here waits for them.
    void noTeas() {
        for (cItemData* t :
             {I::rTea_Red_S, I::rTea_Berry_S, I::rTea_Radiant_S, I::rTea_Red_M, I::rTea_Berry_M, I::rTea_Radiant_M})
            w.items(t, 0);
    }
};

TEST(TeaMasterScript, HerIntroductionComesOnceAndWithoutAlchemySheSendsThePlayerToLearnIt) {
    Vazi v;
    v.w.quest(v.q, -1);
    // Skill 0 keeps her from starting the quest: it stays at -1 over both talks, and the second
    // one skips the introduction.
    v.w.skill(DBSkillBH::rCraft_Alchemy, 0);
    v.w.spokenTo(v.c, false);
    const testsupport::Walk first = v.w.talk(v.c);
    EXPECT_TRUE(first.ended);
    EXPECT_EQ(first.names(), walk_Join({INTRO, NO_ALCHEMY}));
    EXPECT_TRUE(first.actionsRun.empty());
    const testsupport::Walk second = v.w.talk(v.c);
    EXPECT_EQ(second.names(), NO_ALCHEMY);
    EXPECT_TRUE(v.w.questAt(v.q, -1));
    // Her first talk is her introduction whatever follows it.
    v.w.skill(DBSkillBH::rCraft_Alchemy, 1);
    // A quest already at stage 2 with someone she has not met: the introduction comes first and
    // the reminder for the missing teas follows in the same talk. A skill of 1 is enough to get
    // past the alchemy test.
    v.w.quest(v.q, 2);
    v.w.spokenTo(v.c, false);
    v.noTeas();
    EXPECT_EQ(v.w.talk(v.c).names(), walk_Join({INTRO, walk_Run("Vazi.Two.Remind", 1, 2)}));
}

TEST(TeaMasterScript, EachStageWaitsForItsTeasAndMovesOnWhenTheyAreShownTeachingItsRecipes) {
    Vazi v;
    ASSERT_NE(v.q, nullptr);
    // One talk: the stage and the items held before it, then the lines, the actions run, the stage
    // and the locks after it. A locked entry of true means the recipe is still closed.
    struct Case {
        const char* what;
        int stage;
        std::vector<cItemData*> held;
        Names said;
        std::vector<int> actions;
        int stageAfter;
        // Tea recipes open afterwards, in the order of teaRecipes().
        std::vector<bool> locked;
    };
    // Each case starts with every tea locked, so what opens is that stage's own teaching.
    const std::vector<bool> allLocked(12, true);
    // Index 0 alone is open: the list teaches the small red tea, which is the one she then asks
    // for.
    const std::vector<bool> redS = {false, true, true, true, true, true, true, true, true, true, true, true};
    // Indices 3 and 6, the small berry and radiant teas, which are the two that stage 2 waits for.
    const std::vector<bool> smalls = {true, true, true, false, true, true, false, true, true, true, true, true};
    // Open are 1 and 2, 4 and 5, 7 and 8: medium and large of red, berry and radiant. The small
    // ones show as locked only because the case locks them again first.
    const std::vector<bool> mediumsAndLarges = {true, false, false, true, false, false,
                                                true, false, false, true, true,  true};
    const std::vector<bool> legendary = {true, true, true, true, true, true, true, true, true, false, false, false};
    // The cases climb the stages in order. Where several teas are wanted, incomplete sets are
    // tried too: either tea alone at stage 2, and two of three at stage 3, must bring the reminder
    // and no action. The last case has to end at stage 4 for the check after the loop.
    const Case cases[] = {
        {"not started", -1, {}, walk_Run("Vazi.Start", 1, 7), {cActionManager::GAME_QUEST_START}, 0, allLocked},
        {"stage 0 without the list",
         0,
         {},
         walk_Join({walk_Run("Vazi.Find", 1, 2), {"Vazi.Find.Player"}, walk_Run("Vazi.Find", 3, 5)}),
         {},
         0,
         allLocked},
        {"stage 0 with the list",
         0,
         {I::rQuestItem_HouseOfVazi_RecipeList},
         walk_Join({walk_Run("Vazi.List", 1, 7), {"Vazi.List.Player"}, walk_Run("Vazi.List", 8, 16)}),
         {cActionManager::GAME_QUEST_SET},
         1,
         redS},
        {"stage 1 without the tea", 1, {}, walk_Run("Vazi.Red.Remind", 1, 3), {}, 1, allLocked},
        {"stage 1 with the tea",
         1,
         {I::rTea_Red_S},
         walk_Run("Vazi.Red", 1, 7),
         {cActionManager::GAME_QUEST_SET},
         2,
         smalls},
        {"stage 2 with one tea of two", 2, {I::rTea_Berry_S}, walk_Run("Vazi.Two.Remind", 1, 2), {}, 2, allLocked},
        {"stage 2 with the other", 2, {I::rTea_Radiant_S}, walk_Run("Vazi.Two.Remind", 1, 2), {}, 2, allLocked},
        {"stage 2 with both",
         2,
         {I::rTea_Berry_S, I::rTea_Radiant_S},
         walk_Run("Vazi.Two", 1, 8),
         {cActionManager::GAME_QUEST_SET},
         3,
         mediumsAndLarges},
        {"stage 3 with two of three",
         3,
         {I::rTea_Red_M, I::rTea_Berry_M},
         walk_Run("Vazi.Three.Remind", 1, 2),
         {},
         3,
         allLocked},
        {"stage 3 with all three",
         3,
         {I::rTea_Red_M, I::rTea_Berry_M, I::rTea_Radiant_M},
         walk_Run("Vazi.Three", 1, 9),
         {cActionManager::GAME_QUEST_SET},
         4,
         legendary},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        v.w.quest(v.q, k.stage);
        // What an earlier case held is taken away before this case's items are given, or the teas
        // shown at stage 1 would still be there later.
        v.noTeas();
        v.w.items(I::rQuestItem_HouseOfVazi_RecipeList, 0);
        v.w.items(I::rQuestItem_HouseOfVazi_CellarKey, 0);
        for (cItemData* it : k.held)
            v.w.items(it, 1);
        // Locking comes last in the setup, after the quest is placed, so that whatever is open
        // afterwards was opened by the talk.
        for (cRecipeData* r : teaRecipes())
            lock(r, true);
        const testsupport::Walk walk = v.w.talk(v.c);
        EXPECT_TRUE(walk.ended);
        EXPECT_EQ(walk.names(), k.said);
        EXPECT_EQ(walk.actionsRun, k.actions);
        EXPECT_TRUE(v.w.questAt(v.q, k.stageAfter));
        // Compares all twelve locks, so a stage that taught too much would fail just like one that
        // taught too little.
        EXPECT_EQ(teasLocked(), k.locked);
        // The teas shown are kept.
        for (cItemData* it : k.held)
            if (it != I::rQuestItem_HouseOfVazi_RecipeList) {
                EXPECT_EQ(v.w.held(it), 1) << it->getName();
            }
    }
    // Looks at the state the last case leaves: reaching stage 4 completes her quest.
    EXPECT_EQ(v.q->mState, 2);
}

TEST(TeaMasterScript, HerLessonsPauseWhereHerMemoryComesBack) {
    Vazi v;
    v.w.quest(v.q, 0);
    v.w.items(I::rQuestItem_HouseOfVazi_RecipeList, 1);
    const testsupport::Walk walk = v.w.talk(v.c);
    int hides = 0;
    for (const auto& n : walk.nodes) {
        if (n.kind == "hide") hides++;
        if (n.kind == "wait") {
            EXPECT_FLOAT_EQ(n.waitSeconds, 0.1f);
        }
    }
    EXPECT_EQ(hides, 4);
    // The third entry, so the first pause comes after two lines.
    EXPECT_EQ(walk.names({"hide"})[2], "<hide>");
    // The list is handed over, unlike the teas, which is why the test of the stages leaves it out
    // of its check on kept items.
    EXPECT_EQ(v.w.held(I::rQuestItem_HouseOfVazi_RecipeList), 0) << "the first stage takes the list";
}

TEST(TeaMasterScript, AfterHerLastStageAGameWithoutTheLegendaryTeasGetsThemWhenTheTalkEnds) {
    Vazi v;
    // Placed straight at the last stage, without the talk that teaches the legendary teas. This is
    // a completed quest whose recipes are still locked.
    v.w.quest(v.q, 4);
    ASSERT_EQ(v.q->mState, 2);
    // The locked pass comes first and must run the unlock; the open pass must run nothing, so the
    // gift is not repeated on each visit. The lines are the same in both.
    for (bool legendaryLocked : {true, false}) {
        SCOPED_TRACE(legendaryLocked ? "legendary locked" : "legendary open");
        for (cRecipeData* r : {R::rAlchemy_Tea_Legendary_S, R::rAlchemy_Tea_Legendary_M, R::rAlchemy_Tea_Legendary_L})
            lock(r, legendaryLocked);
        const testsupport::Walk walk = v.w.talk(v.c);
        EXPECT_EQ(walk.names(), DONE);
        EXPECT_EQ(walk.actionsRun,
                  legendaryLocked ? std::vector<int>{cActionManager::GAME_RECIPE_UNLOCK} : std::vector<int>{});
        EXPECT_FALSE(R::rAlchemy_Tea_Legendary_S->isLocked());
        EXPECT_FALSE(R::rAlchemy_Tea_Legendary_M->isLocked());
        EXPECT_FALSE(R::rAlchemy_Tea_Legendary_L->isLocked());
        EXPECT_TRUE(v.w.questAt(v.q, 4));
    }
}

TEST(TeaMasterScript, WithoutHerQuestBoundSheOnlyIntroducesHerself) {
    Vazi v;
    v.w.spokenTo(v.c, false);
    cQuestData* const bound = D::rVazi->mQuestRelated;
    D::rVazi->mQuestRelated = nullptr;
    const testsupport::Walk walk = v.w.talk(v.c);
    // Restored before the checks, so that tests after this one find her quest bound again.
    D::rVazi->mQuestRelated = bound;
    EXPECT_EQ(walk.names(), INTRO);
    EXPECT_TRUE(walk.actionsRun.empty());
    // Still locked as the fixture left it: without the quest she does not reach the point where
    // missing teas are given.
    EXPECT_TRUE(R::rAlchemy_Tea_Legendary_L->isLocked());
}

// ---- The riddles ----

struct Ghost {
    // What one riddle needs to be tested. The row and the script are held as addresses of the
    // table's pointers, so they are read when a test runs and not when this static data is built.
    const char* who;
    cCharacterData** row;
    cDia** script;
    int door;
    const char* prefix;
    // Every path of the tree in the order its answers are shown, and the one that opens.
    std::vector<std::vector<int>> paths;
    // Has to be one of the paths as well, since the test finds the right path by comparing against
    // it.
    std::vector<int> answer;
};

// The first ghost asks three times, with three choices and then two and two, giving 12 paths; the
// second asks twice, giving 3 times 2, or 6. One path of each is right: 9, 1, 3 and 1, 4.
const Ghost GHOSTS[] = {
    {"First Ghost of Ry",
     &C::rHouseOfRy_Ghost1,
     &D::rHouseOfRy_Ghost1,
     cDia__HouseOfRy_Ghost1::SWITCH_DOOR,
     "Ghost1",
     {{7, 2, 6},
      {7, 2, 5},
      {7, 8, 2},
      {7, 8, 5},
      {6, 7, 2},
      {6, 7, 8},
      {6, 2, 4},
      {6, 2, 5},
      {9, 1, 7},
      {9, 1, 3},
      {9, 6, 4},
      {9, 6, 5}},
     {9, 1, 3}},
    {"Second Ghost of Ry",
     &C::rHouseOfRy_Ghost2,
     &D::rHouseOfRy_Ghost2,
     cDia__HouseOfRy_Ghost2::SWITCH_DOOR,
     "Ghost2",
     {{4, 7}, {4, 3}, {1, 4}, {1, 5}, {3, 2}, {3, 8}},
     {1, 4}},
};

// Turns digits into the names of their answers, so 9 becomes "HouseOfRy.Digit.9". Both ghosts
// share these names.
std::vector<std::string> answersFor(const std::vector<int>& pathIn) {
    std::vector<std::string> out;
    for (int d : pathIn)
        out.push_back("HouseOfRy.Digit." + std::to_string(d));
    return out;
}

TEST(RiddleGhostScripts, EveryPathIsAskedDigitByDigitAndOnlyTheRightOneOpensTheDoor) {
    testsupport::ScriptWorld w;
    for (const Ghost& g : GHOSTS) {
        cCharacterData* c = w.character(*g.row, g.who, *g.script);
        const std::string p = g.prefix;
        for (const std::vector<int>& path : g.paths) {
            const bool right = path == g.answer;
            SCOPED_TRACE(p + " path " + testing::PrintToString(path));
            // The door is closed before each path, because the right one opens it and an open door
            // leaves the ghost with his one line of silence.
            w.switchSet(g.door, false);
            const testsupport::Walk walk = w.talk(c, answersFor(path));
            EXPECT_TRUE(walk.ended);
            EXPECT_TRUE(walk.missingAnswer.empty()) << walk.missingAnswer;
            Names want = walk_Run(p + ".Intro", 1, 3);
            want.push_back(p + ".Ask.First");
            // The first digit has its own question and each later one shares another, so a path of
            // three expects one First and two Then.
            for (size_t i = 1; i < path.size(); i++)
                want.push_back(p + ".Ask.Then");
            for (const std::string& n : walk_Run(p + ".Repeat", 1, 3))
                want.push_back(n);
            for (const std::string& n :
                 right ? Names{p + ".Yes.1", p + ".Yes.2", p + ".Open"} : walk_Run(p + ".No", 1, 2))
                want.push_back(n);
            EXPECT_EQ(walk.names(), want);
            // Each question echoes the digits picked before it, and the ghost repeats the whole path.
            std::string picked;
            // Starts at 1 because nothing has been picked at question 0. For the path 9, 1, 3,
            // question 1 must begin with "9" and question 2 with "9, 1"; the separator goes in
            // from the second digit on.
            for (size_t i = 1; i < path.size(); i++) {
                picked += (i > 1 ? ", " : "") + std::to_string(path[i - 1]);
                ASSERT_NE(walk.question(i), nullptr);
                // A search that may match only at position 0, which makes it a test of how the
                // text begins. The words after the digits are left open.
                EXPECT_EQ(walk.question(i)->text.rfind(picked, 0), 0u) << walk.question(i)->text;
            }
            // Adds the last digit, which no question echoes, so that the repeat is checked against
            // the whole path, such as "9, 1, 3".
            picked += (path.size() > 1 ? ", " : "") + std::to_string(path.back());
            const auto repeat = std::find_if(walk.nodes.begin(), walk.nodes.end(),
                                             [&](const testsupport::WalkNode& n) { return n.name == p + ".Repeat.1"; });
            ASSERT_NE(repeat, walk.nodes.end());
            EXPECT_EQ(repeat->text.rfind(picked, 0), 0u) << repeat->text;
            // A wrong path must run no action at all, not just leave the door shut.
            EXPECT_EQ(walk.actionsRun,
                      right ? std::vector<int>{cActionManager::GAME_SWITCH_PROCESSSWITCH} : std::vector<int>{});
            EXPECT_EQ(DBSwitch::hasBeenActivatedSafe(g.door), right);
        }
        // Once open the ghost keeps silent: one line, no riddle.
        w.switchSet(g.door, true);
        EXPECT_EQ(w.talk(c).names(), Names{p + ".Silence"}) << g.who;
        // Leaves the door closed, so the switch does not stay set for tests that come later.
        w.switchSet(g.door, false);
    }
}

TEST(RiddleGhostScripts, TheDigitsAreOfferedInTheirOrderAtEachStep) {
    testsupport::ScriptWorld w;
    struct Case {
        // Points into the static GHOSTS table, so it stays valid for the whole test.
        const Ghost* ghost;
        std::vector<int> path;
        std::vector<std::vector<int>> shown;
    };
    // Each ghost's three opening digits are taken once. The shown lists depend on what was picked:
    // after 9 the first ghost offers 1 and 6, and after 9, 1 he offers 7 and 3.
    const Case cases[] = {
        {&GHOSTS[0], {9, 1, 3}, {{7, 6, 9}, {1, 6}, {7, 3}}},
        {&GHOSTS[0], {7, 2, 6}, {{7, 6, 9}, {2, 8}, {6, 5}}},
        {&GHOSTS[0], {6, 2, 4}, {{7, 6, 9}, {7, 2}, {4, 5}}},
        {&GHOSTS[1], {1, 4}, {{4, 1, 3}, {4, 5}}},
        {&GHOSTS[1], {4, 7}, {{4, 1, 3}, {7, 3}}},
        {&GHOSTS[1], {3, 8}, {{4, 1, 3}, {2, 8}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.ghost->prefix) + " " + testing::PrintToString(k.path));
        cCharacterData* c = w.character(*k.ghost->row, k.ghost->who, *k.ghost->script);
        w.switchSet(k.ghost->door, false);
        const testsupport::Walk walk = w.talk(c, answersFor(k.path));
        for (size_t i = 0; i < k.shown.size(); i++) {
            ASSERT_NE(walk.question(i), nullptr);
            // Compares the lists in order, so the right digits in another order fail.
            EXPECT_EQ(walk.question(i)->answers, answersFor(k.shown[i]));
        }
        // The paths 9, 1, 3 and 1, 4 open their doors, so each case closes the door behind it.
        w.switchSet(k.ghost->door, false);
    }
}

} // namespace
