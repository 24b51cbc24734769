// Ashwick's kitchen and tavern: Foddy's friendly and curt sides around the nickname, his sewer-ingredients quest
// stage by stage, and Tobbiun's lines before and after the tavern is restocked.
#include <gtest/gtest.h>

#include "content/DBCharacterBH.h"
#include "content/DBDialogueBH.h"
#include "content/DBQuestBH.h"
#include "rules/cActionManager.h"
#include "story/scripts/Ashwick/cDia_Ashwick_Foddy.h"
#include "support/ScriptWalk.h"

namespace {
using Names = std::vector<std::string>;
using testsupport::walk_Join;
using testsupport::walk_Run;
using C = DBCharacterBH;
using D = DBDialogueBH;
using Q = DBQuestBH;

enum {
    NORMAL = 0,
    HOME = 1,
    ASLEEP = 2,
    WORK = 3,
    LEISURE = 4,
    GENERIC_ROUTE = 5,
    TO_HOME = 6,
    TO_WORK = 7,
    TO_LEISURE = 8
};

struct Foddy {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rAshwick_Foddy, "Foddy", D::rAshwick_Foddy);
    cQuestData* q = Q::rAshwick_Foddy_Food;
    // -1: never insulted; 1: insulted (the hidden quest's only stage completes it).
    void insulted(bool yesIn) { w.quest(Q::rAshwick_Foddy_Insult, yesIn ? 1 : -1); }
    std::string questLabel() const { return q->getNameForDialogueChoice(); }
};

TEST(AshwickFoddyScript, EachStateHasAFriendlyAndACurtSetAndAsleepNormalOrAGenericRouteBuildNothing) {
    Foddy f;
    struct Case {
        int state;
        Names friendly, curt;
    };
    const Case cases[] = {
        {HOME, walk_Run("Foddy.Home", 1, 2), walk_Run("Foddy.Curt.Home", 1, 2)},
        {LEISURE, walk_Run("Foddy.Leisure", 1, 2), walk_Run("Foddy.Curt.Leisure", 1, 2)},
        {TO_HOME, walk_Run("Foddy.ToHome", 1, 2), {"Foddy.Curt.ToHome.1"}},
        {TO_WORK, walk_Run("Foddy.ToWork", 1, 2), {"Foddy.Curt.ToWork.1"}},
        {TO_LEISURE, {"Foddy.ToLeisure.1"}, {"Foddy.Curt.ToLeisure.1"}},
        {NORMAL, {}, {}},
        {ASLEEP, {}, {}},
        {GENERIC_ROUTE, {}, {}},
    };
    for (bool insulted : {false, true}) {
        f.insulted(insulted);
        EXPECT_EQ(cDia_Ashwick_Foddy::specialCheck_HasFallenOut(), !insulted);
        for (const Case& k : cases) {
            f.w.schedule(f.c, k.state);
            const testsupport::Walk walk = f.w.talk(f.c);
            EXPECT_TRUE(walk.ended);
            EXPECT_EQ(walk.names(), insulted ? k.curt : k.friendly) << "state " << k.state << ", insulted " << insulted;
        }
        f.w.schedule(f.c, WORK);
        f.w.revived(f.c, 5.0f);
        EXPECT_EQ(f.w.talk(f.c).names(), insulted ? Names{"Foddy.Curt.Revived.1"} : walk_Run("Foddy.Revived", 1, 2));
        f.w.revived(f.c, 0);
    }
}

TEST(AshwickFoddyScript, TheNicknameIsOfferedOnlyWhileFriendlyAndLeavesHimCurtWithHisShopAndQuestStillOpen) {
    Foddy f;
    f.insulted(false);
    f.w.quest(f.q, -1);
    f.w.schedule(f.c, WORK);
    const float before = f.c->mRelationship_WithPlayer_Current;
    const testsupport::Walk insult = f.w.talk(f.c, {"Foddy.Work.Insult"});
    ASSERT_NE(insult.question(), nullptr);
    Names options = insult.question()->answers;
    EXPECT_EQ(Names(options.end() - 2, options.end()), (Names{"Foddy.Work.Insult", "Foddy.Work.Goodbye"}));
    EXPECT_NE(std::find(options.begin(), options.end(), f.questLabel()), options.end());
    EXPECT_EQ(insult.names(),
              walk_Join({walk_Run("Foddy.Work", 1, 2), {"Foddy.Work.Question"}, walk_Run("Foddy.Insulted", 1, 7)}));
    EXPECT_EQ(insult.nodes.back().action, cActionManager::GAME_QUEST_SET);
    EXPECT_FALSE(cDia_Ashwick_Foddy::specialCheck_HasFallenOut());
    if (!f.w.isStandIn(f.c)) EXPECT_NEAR(f.c->mRelationship_WithPlayer_Current, before - 0.45f, 1e-4f);

    const testsupport::Walk curt = f.w.talk(f.c, {"Foddy.Curt.Work.Goodbye"});
    ASSERT_NE(curt.question(), nullptr);
    options = curt.question()->answers;
    EXPECT_EQ(std::find(options.begin(), options.end(), "Foddy.Work.Insult"), options.end());
    EXPECT_NE(std::find(options.begin(), options.end(), f.questLabel()), options.end());
    EXPECT_EQ(options.back(), "Foddy.Curt.Work.Goodbye");
    EXPECT_EQ(curt.names(), (Names{"Foddy.Curt.Work.1", "Foddy.Curt.Work.Question", "Foddy.Curt.Work.Farewell"}));
}

TEST(AshwickFoddyScript, TheIngredientsQuestSaysWhereThePlayerStandsAndCompletesOnlyWhenHandedIn) {
    Foddy f;
    f.insulted(false);
    f.w.schedule(f.c, WORK);
    const Names opening = walk_Join({walk_Run("Foddy.Work", 1, 2), {"Foddy.Work.Question"}});
    const Names offer = walk_Join({walk_Run("Foddy.Quest.Offer", 1, 3),
                                   {"Foddy.Quest.Offer.Player"},
                                   walk_Run("Foddy.Quest.Offer", 4, 6),
                                   {"Foddy.Quest.Offer.Question"}});
    const Names give = walk_Join({walk_Run("Foddy.Give", 1, 2),
                                  {"Foddy.Give.Player.1"},
                                  walk_Run("Foddy.Give", 3, 6),
                                  walk_Run("Foddy.Give.Player", 2, 3),
                                  walk_Run("Foddy.Give", 7, 9),
                                  {"Foddy.Give.Player.4"},
                                  walk_Run("Foddy.Give", 10, 14)});
    struct Case {
        int stage;
        std::vector<std::string> answers;
        Names after;
        int stageAfter;
    };
    for (const Case& k : {
             Case{-1, {"Foddy.Quest.Offer.No"}, walk_Join({offer, walk_Run("Foddy.Quest.No", 1, 2)}), -1},
             Case{-1, {"Foddy.Quest.Offer.Yes"}, walk_Join({offer, walk_Run("Foddy.Quest.Yes", 1, 2)}), 0},
             Case{0, {}, walk_Run("Foddy.Quest.Stage0", 1, 2), 0},
             Case{1, {}, {"Foddy.Quest.Stage1.1"}, 1},
             Case{2, {}, walk_Run("Foddy.Quest.Stage2", 1, 2), 2},
             Case{3, {"Foddy.Quest.Stage3.NotYet"}, {"Foddy.Quest.Stage3.Question", "Foddy.Quest.Stage3.Later"}, 3},
             Case{3, {"Foddy.Quest.Stage3.Yes"}, walk_Join({{"Foddy.Quest.Stage3.Question"}, give}), 4},
         }) {
        f.w.quest(f.q, k.stage);
        std::vector<std::string> answers{f.questLabel()};
        answers.insert(answers.end(), k.answers.begin(), k.answers.end());
        const testsupport::Walk walk = f.w.talk(f.c, answers);
        EXPECT_TRUE(walk.missingAnswer.empty()) << walk.missingAnswer;
        EXPECT_EQ(walk.names(), walk_Join({opening, k.after})) << "stage " << k.stage;
        EXPECT_TRUE(f.w.questAt(f.q, k.stageAfter)) << "stage " << k.stage;
    }
    // Complete: the quest option is gone.
    const testsupport::Walk done = f.w.talk(f.c, {"Foddy.Work.Goodbye"});
    ASSERT_NE(done.question(), nullptr);
    const Names& options = done.question()->answers;
    EXPECT_EQ(std::find(options.begin(), options.end(), f.questLabel()), options.end());
}

TEST(AshwickTobbiunScript, HeMissesTheFoodUntilTheTavernQuestCompletesByEitherStage) {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rAshwick_Tobbiun, "Tobbiun", D::rAshwick_Tobbiun);
    for (auto [stage, fed] : {std::pair{-1, false}, {0, false}, {1, false}, {2, true}, {3, true}}) {
        w.quest(Q::rAshwick_MediumJohn_Food, stage);
        EXPECT_EQ(w.talk(c).names(), fed ? walk_Run("Tobbiun.Fed", 1, 3) : walk_Run("Tobbiun.Hungry", 1, 8))
            << "stage " << stage;
    }
    w.revived(c, 5.0f);
    EXPECT_EQ(w.talk(c).names(), (Names{"Tobbiun.Revived.1"}));
}

} // namespace
