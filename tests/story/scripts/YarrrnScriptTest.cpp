// The yarn merchant, the worked member of the script pattern: his schedule dispatch, his merchant form and his
// quest delegate, played through the real runner and box over the game's content.
#include <gtest/gtest.h>

#include "content/DBCharacterBH.h"
#include "content/DBDialogueBH.h"
#include "content/DBQuestBH.h"
#include "content/DBSkillBH.h"
#include "rules/cActionManager.h"
#include "support/ScriptWalk.h"

namespace {
using Names = std::vector<std::string>;

// Members initialise in the order they are declared, so w has to stay first: c's initialiser
// already calls into it. Each test builds its own Yarrrn and then sets schedule, quest and skill
// through w before it talks.
struct Yarrrn {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(DBCharacterBH::rRaderer_Yarrrn, "Yarrrn", DBDialogueBH::rRaderer_Yarrrn);
    cQuestData* q = DBQuestBH::rRaderer_Yarrrn;
};

TEST(YarrrnScript, EachScheduleStateHasItsOwnLinesAndTheStatesWithoutATestBuildNothing) {
    Yarrrn y;
    struct Case {
        int state;
        float revived;
        Names names;
    };
    // State 3 is the one the tests below use for his work lines, so the first row also shows that
    // a positive revived value wins over the schedule.
    const Case cases[] = {
        {3, 5.0f, {"Yarrrn.Revived.1"}},
        {1, 0, {"Yarrrn.Home.1", "Yarrrn.Home.2", "Yarrrn.Home.3", "Yarrrn.Home.4", "Yarrrn.Home.Player"}},
        {4,
         0,
         {"Yarrrn.Leisure.1", "Yarrrn.Leisure.2", "Yarrrn.Leisure.3", "Yarrrn.Leisure.4", "Yarrrn.Leisure.Player",
          "Yarrrn.Leisure.5"}},
        {7, 0, {"Yarrrn.ToWork.1", "Yarrrn.ToWork.2"}},
        {6, 0, {"Yarrrn.ToHome.1"}},
        {8, 0, {"Yarrrn.ToLeisure.1", "Yarrrn.ToLeisure.2"}},
        // Normal, sleeping and a generic route: nothing, and the dialogue ends at once.
        {0, 0, {}},
        {2, 0, {}},
        {5, 0, {}},
    };
    // One world serves all the rows, so every input is set again for each: without that, the 5.0
    // of the first row would still stand when the home row talks.
    for (const Case& c : cases) {
        y.w.schedule(y.c, c.state);
        y.w.revived(y.c, c.revived);
        // Put back to false before each talk, so that the flag checked at the end of the row has
        // to come from this row's talk.
        y.w.spokenTo(y.c, false);
        const testsupport::Walk walk = y.w.talk(y.c);
        EXPECT_TRUE(walk.ended) << c.state;
        EXPECT_EQ(walk.names(), c.names) << "state " << c.state;
        EXPECT_TRUE(y.c->mHasSpokenTo_Once) << "an empty dialogue still counts as spoken to, state " << c.state;
    }
    // The player speaks the reply at home; his own name goes into his leisure lines.
    y.w.revived(y.c, 0);
    y.w.schedule(y.c, 1);
    EXPECT_EQ(y.w.talk(y.c).nodes.back().speaker, "player");
    y.w.schedule(y.c, 4);
    const testsupport::Walk leisure = y.w.talk(y.c);
    // Index 1 is the second line of the talk, Yarrrn.Leisure.2 in the table above.
    EXPECT_NE(leisure.nodes[1].text.find(y.c->getName()), std::string::npos) << leisure.nodes[1].text;
}

TEST(YarrrnScript, AtWorkTheQuestionOffersTheShopTheQuestWhileOpenAndAGoodbye) {
    Yarrrn y;
    y.w.schedule(y.c, 3);
    // The shop answer is compared as the text on show, while the goodbye goes by its key. The
    // match is exact, so a changed label has to be changed here too.
    const std::string shop = "[商店] - 买/卖";
    const std::string quest = y.q->getNameForDialogueChoice();
    // Only the first row spells out its pair: the list's element type is deduced from it, and the
    // bare braces after it convert to that type. Stage -1 is a quest not yet started, 0 one under
    // way, and at 1 its answer is gone.
    for (auto [stage, answers] : {std::pair{-1, Names{shop, quest, "Yarrrn.Work.Goodbye"}},
                                  {0, Names{shop, quest, "Yarrrn.Work.Goodbye"}},
                                  {1, Names{shop, "Yarrrn.Work.Goodbye"}}}) {
        y.w.quest(y.q, stage);
        const testsupport::Walk walk = y.w.talk(y.c, {"Yarrrn.Work.Goodbye"});
        // An assert, because the next check dereferences the question and a null one has to stop
        // the test here.
        ASSERT_NE(walk.question(), nullptr) << stage;
        EXPECT_EQ(walk.question()->answers, answers) << "quest stage " << stage;
        // The picked label is not said again; the farewell follows.
        EXPECT_EQ(walk.names(),
                  (Names{"Yarrrn.Work.1", "Yarrrn.Work.2", "Yarrrn.Work.Question", "Yarrrn.Work.Farewell"}));
    }
    // The shop answer ends the dialogue at the shop: nothing is said after it.
    y.w.quest(y.q, -1);
    const testsupport::Walk shopping = y.w.talk(y.c, {shop});
    ASSERT_FALSE(shopping.nodes.empty());
    EXPECT_EQ(shopping.nodes.back().kind, "shop");
    EXPECT_TRUE(shopping.ended);
}

// The counterpart of the full answer list above: with the same schedule state and the same pick,
// only the goodbye is left, so the other two answers hang on these two fields.
TEST(YarrrnScript, AnUnboundScriptOffersNeitherShopNorQuest) {
    Yarrrn y;
    y.w.schedule(y.c, 3);
    cDia* s = DBDialogueBH::rRaderer_Yarrrn;
    s->mShopRelated = nullptr;
    s->mQuestRelated = nullptr;
    const testsupport::Walk walk = y.w.talk(y.c, {"Yarrrn.Work.Goodbye"});
    ASSERT_NE(walk.question(), nullptr);
    EXPECT_EQ(walk.question()->answers, (Names{"Yarrrn.Work.Goodbye"}));
}

TEST(YarrrnScript, TheQuestIsOfferedThenJudgedByWeavingLevel) {
    Yarrrn y;
    y.w.schedule(y.c, 3);
    const std::string quest = y.q->getNameForDialogueChoice();
    // The offer starts the quest when the dialogue ends, not when its line shows.
    y.w.quest(y.q, -1);
    const testsupport::Walk offer = y.w.talk(y.c, {quest});
    EXPECT_EQ(offer.names(), (Names{"Yarrrn.Work.1", "Yarrrn.Work.2", "Yarrrn.Work.Question", "Yarrrn.Quest.Offer.1",
                                    "Yarrrn.Quest.Offer.2", "Yarrrn.Quest.Offer.3"}));
    EXPECT_EQ(offer.nodes.back().action, cActionManager::GAME_QUEST_START);
    EXPECT_TRUE(y.w.questAt(y.q, 0));

    // The lines every verdict shares; each row appends its own. Level 39, for example, expects
    // these 7 and then 5 more, 12 in all.
    const Names judging{"Yarrrn.Work.1",        "Yarrrn.Work.2",        "Yarrrn.Work.Question", "Yarrrn.Quest.Judge.1",
                        "Yarrrn.Quest.Judge.2", "Yarrrn.Quest.Judge.3", "Yarrrn.Quest.Judge.4"};
    struct Case {
        int level;
        Names verdict;
        bool completes;
    };
    // Levels 39 and 40 sit on either side of the step to the high verdict, so moving that
    // threshold by one fails a row. Level 0 has lines of its own.
    for (const Case& c : {
             Case{0, {"Yarrrn.Quest.None.1", "Yarrrn.Quest.None.2", "Yarrrn.Quest.None.3"}, false},
             Case{39,
                  {"Yarrrn.Quest.Low.1", "Yarrrn.Quest.Low.2", "Yarrrn.Quest.Low.3", "Yarrrn.Quest.Low.4",
                   "Yarrrn.Quest.Low.5"},
                  false},
             Case{40,
                  {"Yarrrn.Quest.High.1", "Yarrrn.Quest.High.2", "Yarrrn.Quest.High.3", "Yarrrn.Quest.High.4",
                   "Yarrrn.Quest.High.5", "Yarrrn.Quest.High.6"},
                  true},
         }) {
        // Set back to stage 0 for each row: a row that completes the quest would otherwise leave
        // the next one without the quest answer to pick.
        y.w.quest(y.q, 0);
        y.w.skill(DBSkillBH::rCraft_MagicWeaving, c.level);
        const testsupport::Walk walk = y.w.talk(y.c, {quest});
        Names want = judging;
        want.insert(want.end(), c.verdict.begin(), c.verdict.end());
        EXPECT_EQ(walk.names(), want) << "weaving " << c.level;
        EXPECT_EQ(y.q->mState == 2, c.completes) << "weaving " << c.level;
        // The list is empty exactly when the verdict fails: a low level runs no action, and only
        // the completing talk does.
        EXPECT_EQ(walk.actionsRun.empty(), !c.completes) << "weaving " << c.level;
    }
}

} // namespace
