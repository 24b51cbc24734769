// Elmson's quest givers and guards: Deeslthin through every stage of the stuffed-toy quest and the six lies,
// Esrell's brother told as the truth or as a hero's end, Tonahd's relic, Sanniyyh's bones, and the guards' lines
// before and after the ghosts leave.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/DBCharacterBH.h"
#include "content/DBDialogueBH.h"
#include "content/DBItemBH.h"
#include "content/DBQuestBH.h"
#include "rules/cActionManager.h"
#include "story/scripts/cDiaPattern.h"
#include "support/ScriptWalk.h"

namespace {
using Names = std::vector<std::string>;
using testsupport::walk_Join;
using testsupport::walk_Run;
using C = DBCharacterBH;
using D = DBDialogueBH;
using Q = DBQuestBH;

// The main quest before the ghosts leave (-1) and once they have (10 completes it).
constexpr int GHOSTS = -1;
// The guards' cases at 5 and 9 still expect the earlier lines, so the change is tied to reaching
// 10 and not to any progress in between.
constexpr int GHOSTS_GONE = 10;

// The offer from its third line on. Only the second line depends on the ghosts, so both offer
// cases put their own first two lines in front of this tail.
const Names OFFER_TAIL = walk_Join({{"Deeslthin.Offer.3", "Deeslthin.Offer.Player.1"},
                                    walk_Run("Deeslthin.Offer", 4, 6),
                                    {"Deeslthin.Offer.Player.2"},
                                    walk_Run("Deeslthin.Offer", 7, 9),
                                    {"Deeslthin.Offer.Player.3"}});

// Sets the stage directly for each case instead of playing the quest through, so every row stands
// alone. Stages -1, 3 and 6 move to 0, 4 and 7; at all others talking must change nothing.
TEST(ElmsonDeeslthinScript, EachStageHasItsLinesAndOnlyTheStartAndStagesThreeAndSixMoveTheQuest) {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rElmson_Deeslthin, "Deeslthin", D::rElmson_Deeslthin);
    cQuestData* q = Q::rElmson_Deeslthin;
    // Starting position, expected lines and the stage after the talk. An equal stage and
    // stageAfter also means that no action may run.
    struct Case {
        int mainQuest;
        int stage;
        Names names;
        int stageAfter;
    };
    for (const Case& k : {
             Case{GHOSTS, -1, walk_Join({{"Deeslthin.Offer.1", "Deeslthin.Offer.2"}, OFFER_TAIL}), 0},
             Case{GHOSTS_GONE, -1, walk_Join({{"Deeslthin.Offer.1", "Deeslthin.Offer.2.After"}, OFFER_TAIL}), 0},
             Case{GHOSTS,
                  0,
                  {"Deeslthin.Stage0.1", "Deeslthin.Stage0.Player", "Deeslthin.Stage0.2", "Deeslthin.Stage0.3"},
                  0},
             Case{GHOSTS, 1,
                  walk_Join({{"Deeslthin.Stage1.1", "Deeslthin.Stage1.Player.1"},
                             walk_Run("Deeslthin.Stage1", 2, 3),
                             {"Deeslthin.Stage1.Player.2"},
                             walk_Run("Deeslthin.Stage1", 4, 6)}),
                  1},
             Case{GHOSTS,
                  2,
                  {"Deeslthin.Stage2.1", "Deeslthin.Stage2.Player", "Deeslthin.Stage2.2", "Deeslthin.Stage2.3"},
                  2},
             // Stage 3: the first lie on offer (the walker takes each question's first answer).
             Case{GHOSTS, 3,
                  walk_Join({walk_Run("Deeslthin.Lie", 1, 2),
                             {"Deeslthin.Lie.Question", "Deeslthin.Destroyed.1", "Deeslthin.Destroyed.Question"},
                             walk_Run("Deeslthin.Fire", 1, 6)}),
                  4},
             Case{GHOSTS, 4, walk_Run("Deeslthin.Grieving", 1, 2), 4},
             Case{GHOSTS, 5, walk_Run("Deeslthin.Grieving", 1, 2), 5},
             Case{GHOSTS, 6,
                  walk_Join({walk_Run("Deeslthin.Returned", 1, 3),
                             {"Deeslthin.Returned.Player.1"},
                             walk_Run("Deeslthin.Returned", 4, 5),
                             {"Deeslthin.Returned.Player.2"},
                             walk_Run("Deeslthin.Returned", 6, 12)}),
                  7},
             Case{GHOSTS, 7, walk_Run("Deeslthin.Thanks", 1, 4), 7},
         }) {
        // Both quests are set before every talk, since the walk before may have moved the stage.
        w.quest(Q::rMainQuest, k.mainQuest);
        w.quest(q, k.stage);
        // No answers are passed, so at stage 3 the walker follows the first answer of each
        // question, which gives the lie about the fire.
        const testsupport::Walk walk = w.talk(c);
        EXPECT_TRUE(walk.ended) << "stage " << k.stage;
        EXPECT_EQ(walk.names(), k.names) << "stage " << k.stage << ", main quest " << k.mainQuest;
        EXPECT_TRUE(w.questAt(q, k.stageAfter)) << "stage " << k.stage;
        // Exactly one action where the stage moves, none where it stays: 3 to 4 wants one, 5 to 5
        // wants zero. This catches an action that runs without visible effect on the stage.
        EXPECT_EQ(walk.actionsRun.size(), k.stage == k.stageAfter ? 0u : 1u) << "stage " << k.stage;
    }
    w.quest(Q::rMainQuest, GHOSTS);
    w.revived(c, 30.0f);
    // Stage 3 is chosen because an ordinary talk there would end at 4. One revived line and a
    // quest still at 3 show that being revived comes before the stage's own lines.
    w.quest(q, 3);
    EXPECT_EQ(w.talk(c).names(), (Names{"Deeslthin.Revived.1"}));
    EXPECT_TRUE(w.questAt(q, 3));
    w.revived(c, 0);
}

// Three first answers with two second answers each make the six lies. All share the opening, part
// ways after it, and must meet again at stage 4 through one set action on the last node.
TEST(ElmsonDeeslthinScript, EverySixLiesReachStageFourAndOnlyTheirPathsDiffer) {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rElmson_Deeslthin, "Deeslthin", D::rElmson_Deeslthin);
    cQuestData* q = Q::rElmson_Deeslthin;
    // The lines before the paths part, put in front of each case's own path for the comparison.
    const Names opening = walk_Join({walk_Run("Deeslthin.Lie", 1, 2), {"Deeslthin.Lie.Question"}});
    // The answers to give in order, with the lines expected after the shared opening.
    struct Case {
        std::vector<std::string> answers;
        Names path;
        bool hides;
    };
    for (const Case& k : {
             Case{{"Deeslthin.Lie.Destroyed", "Deeslthin.Destroyed.Fire"},
                  walk_Join(
                      {{"Deeslthin.Destroyed.1", "Deeslthin.Destroyed.Question"}, walk_Run("Deeslthin.Fire", 1, 6)}),
                  false},
             Case{{"Deeslthin.Lie.Destroyed", "Deeslthin.Destroyed.Axe"},
                  walk_Join({{"Deeslthin.Destroyed.1", "Deeslthin.Destroyed.Question"},
                             walk_Run("Deeslthin.Axe", 1, 2),
                             walk_Run("Deeslthin.Axe.Player", 1, 3),
                             walk_Run("Deeslthin.Axe", 3, 6)}),
                  false},
             Case{{"Deeslthin.Lie.NeverExisted", "Deeslthin.Never.Nonsense"},
                  walk_Join({walk_Run("Deeslthin.Never", 1, 2),
                             {"Deeslthin.Never.Question"},
                             walk_Run("Deeslthin.Nonsense", 1, 3),
                             {"<hide>"},
                             walk_Run("Deeslthin.Nonsense", 4, 5)}),
                  true},
             Case{{"Deeslthin.Lie.NeverExisted", "Deeslthin.Never.Blind"},
                  walk_Join({walk_Run("Deeslthin.Never", 1, 2),
                             {"Deeslthin.Never.Question"},
                             walk_Run("Deeslthin.Blind", 1, 6)}),
                  false},
             Case{{"Deeslthin.Lie.Undeserving", "Deeslthin.Undeserving.Smell"},
                  walk_Join({walk_Run("Deeslthin.Undeserving", 1, 2),
                             {"Deeslthin.Undeserving.Question"},
                             walk_Run("Deeslthin.Smell", 1, 6)}),
                  false},
             Case{{"Deeslthin.Lie.Undeserving", "Deeslthin.Undeserving.Pure"},
                  walk_Join({walk_Run("Deeslthin.Undeserving", 1, 2),
                             {"Deeslthin.Undeserving.Question"},
                             walk_Run("Deeslthin.Pure", 1, 6)}),
                  false},
         }) {
        // Each lie ends at stage 4, so the quest has to return to 3 before the next one can be
        // told.
        w.quest(q, 3);
        // Stays true once set, so a stage change seen at any node is still known when the walk is
        // over.
        bool movedEarly = false;
        // Called for the nodes during the walk, while the talk is still going on. Together with
        // the check for stage 4 afterwards it shows that the quest moves only at the end, not
        // halfway through a lie.
        w.onNode = [&](const testsupport::WalkNode&) { movedEarly = movedEarly || !w.questAt(q, 3); };
        const testsupport::Walk walk = w.talk(c, k.answers);
        // The callback holds references to locals of this pass, so it is dropped before they go
        // out of scope.
        w.onNode = nullptr;
        const std::string& what = k.answers.back();
        // If an answer were not on offer the walk could follow another path; this reports the
        // missing name directly.
        EXPECT_TRUE(walk.missingAnswer.empty()) << walk.missingAnswer;
        // "hide" is asked for so that the pause in the nonsense lie, between its third and fourth
        // lines, is compared too. For the other five paths it also proves that no such node
        // occurs.
        EXPECT_EQ(walk.names({"hide"}), walk_Join({opening, k.path})) << what;
        ASSERT_NE(walk.question(), nullptr);
        EXPECT_EQ(walk.question()->answers,
                  (Names{"Deeslthin.Lie.Destroyed", "Deeslthin.Lie.NeverExisted", "Deeslthin.Lie.Undeserving"}));
        EXPECT_FALSE(movedEarly) << what;
        EXPECT_TRUE(w.questAt(q, 4)) << what;
        // The stage is set, not started: the quest has been running since stage 0.
        EXPECT_EQ(walk.actionsRun, (std::vector<int>{cActionManager::GAME_QUEST_SET})) << what;
        EXPECT_EQ(walk.nodes.back().action, cActionManager::GAME_QUEST_SET) << what;
    }
}

// The two tellings end at different stages, the hero's end at 2 and the truth at 3, but both count
// as complete. Refusing the offer leaves the quest at -1, so it can be offered again.
TEST(ElmsonEsrellScript, TheBrothersNewsIsAskedOnlyAtStageOneAndEitherTellingCompletesTheQuest) {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rElmson_Esrell, "Esrell", D::rElmson_Esrell);
    cQuestData* q = Q::rElmson_Esrell;
    // Everything after the first offer line, which is the one that changes when the ghosts have
    // left.
    const Names offer = walk_Join(
        {{"Esrell.Offer.2", "Esrell.Offer.Player"}, walk_Run("Esrell.Offer", 3, 6), {"Esrell.Offer.Question"}});
    const Names fault = walk_Join({walk_Run("Esrell.Fault.Player", 1, 4), walk_Run("Esrell.Fault", 1, 6)});
    const Names hero = walk_Join({walk_Run("Esrell.Hero.Player", 1, 4), walk_Run("Esrell.Hero", 1, 6)});
    // Cases without a question leave the answers empty.
    struct Case {
        int mainQuest;
        int stage;
        std::vector<std::string> answers;
        Names names;
        int stageAfter;
    };
    for (const Case& k : {
             Case{GHOSTS, -1, {"Esrell.Offer.Cannot"}, walk_Join({{"Esrell.Offer.1"}, offer, {"Esrell.Cannot.1"}}), -1},
             Case{GHOSTS_GONE,
                  -1,
                  {"Esrell.Offer.Help"},
                  walk_Join({{"Esrell.Offer.1.After"}, offer, walk_Run("Esrell.Help", 1, 4)}),
                  0},
             Case{GHOSTS, 0, {}, {"Esrell.Stage0.1", "Esrell.Stage0.Player", "Esrell.Stage0.2", "Esrell.Stage0.3"}, 0},
             Case{GHOSTS, 1, {"Esrell.News.Fault"}, walk_Join({{"Esrell.News.1", "Esrell.News.Question"}, fault}), 3},
             Case{GHOSTS, 1, {"Esrell.News.Hero"}, walk_Join({{"Esrell.News.1", "Esrell.News.Question"}, hero}), 2},
             Case{GHOSTS, 2, {}, {"Esrell.Done.1", "Esrell.Done.2"}, 2},
             Case{GHOSTS_GONE, 3, {}, {"Esrell.Done.1", "Esrell.Done.2.After"}, 3},
         }) {
        w.quest(Q::rMainQuest, k.mainQuest);
        // Stage 1 appears twice in the table, once for each telling, so the stage must be set anew
        // for the second.
        w.quest(q, k.stage);
        const testsupport::Walk walk = w.talk(c, k.answers);
        EXPECT_TRUE(walk.missingAnswer.empty()) << walk.missingAnswer;
        EXPECT_EQ(walk.names(), k.names) << "stage " << k.stage;
        EXPECT_TRUE(w.questAt(q, k.stageAfter)) << "stage " << k.stage;
        // Stage and state are separate: the stage keeps which story was told, while mState is 2
        // for either one. The check also covers the two cases that start at 2 and 3 and stay
        // there.
        if (k.stageAfter == 2 || k.stageAfter == 3) {
            EXPECT_EQ(q->mState, 2) << "both tellings complete the quest";
        }
    }
    w.revived(c, 30.0f);
    EXPECT_EQ(w.talk(c).names(), (Names{"Esrell.Revived.1"}));
    w.revived(c, 0);
}

// Walks refusal, acceptance, the check with and without the relic, and the finished quest. Holding
// the relic adds an answer but does not force it: with one relic "not yet" can still be chosen and
// leaves the stage at 0.
TEST(ElmsonTonahdScript, TheRelicOptionShowsOnlyWhileHeldAndTheRelicStaysUntilTheStageTakesIt) {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rElmson_Tonahd, "Tonahd", D::rElmson_Tonahd);
    cQuestData* q = Q::rElmson_Tonahd;
    cItemData* relic = DBItemBH::rQuestItem_SinrockArtifact;
    const Names offer = walk_Join({walk_Run("Tonahd.Offer", 1, 4), {"Tonahd.Offer.Question"}});
    // This answer carries the relic's name inside its text, so the expected string is built from
    // the line with that name filled in, not from the line's key.
    const std::string found = cDiaPattern::line("Tonahd.Check.Found", fmt::arg("relic", cDiaPattern::name(relic)));
    // The relic count is part of the starting position, because at stage 0 it decides which
    // answers are shown.
    struct Case {
        int stage;
        int64_t relics;
        std::vector<std::string> answers;
        Names names;
        int stageAfter;
    };
    for (const Case& k : {
             Case{-1, 0, {"Tonahd.Offer.NotNow"}, walk_Join({offer, walk_Run("Tonahd.NotNow", 1, 2)}), -1},
             Case{-1,
                  0,
                  {"Tonahd.Offer.Help"},
                  walk_Join({offer, walk_Run("Tonahd.Help", 1, 6), {"Tonahd.Help.Player", "Tonahd.Help.7"}}),
                  0},
             Case{0,
                  0,
                  {"Tonahd.Check.NotYet"},
                  walk_Join({{"Tonahd.Check.1", "Tonahd.Check.Question"}, walk_Run("Tonahd.NotYet", 1, 3)}),
                  0},
             Case{0,
                  1,
                  {"Tonahd.Check.NotYet"},
                  walk_Join({{"Tonahd.Check.1", "Tonahd.Check.Question"}, walk_Run("Tonahd.NotYet", 1, 3)}),
                  0},
             Case{0,
                  1,
                  {found},
                  walk_Join({{"Tonahd.Check.1", "Tonahd.Check.Question"}, walk_Run("Tonahd.Found", 1, 4)}),
                  1},
             Case{1, 0, {}, walk_Run("Tonahd.Done", 1, 3), 1},
         }) {
        w.quest(q, k.stage);
        // Sets the exact number held, including 0, so a relic from the case before cannot leak
        // into this one.
        w.items(relic, k.relics);
        bool relicGoneEarly = false;
        // Compares the count at each node reported with the count at the start. In the hand-in
        // case it must still be 1 while the lines are being said.
        w.onNode = [&](const testsupport::WalkNode&) { relicGoneEarly = relicGoneEarly || w.held(relic) != k.relics; };
        const testsupport::Walk walk = w.talk(c, k.answers);
        w.onNode = nullptr;
        EXPECT_TRUE(walk.missingAnswer.empty()) << walk.missingAnswer;
        EXPECT_EQ(walk.names(), k.names) << "stage " << k.stage << ", " << k.relics;
        EXPECT_TRUE(w.questAt(q, k.stageAfter)) << "stage " << k.stage;
        EXPECT_FALSE(relicGoneEarly);
        // The check question belongs to stage 0. There the relic makes two answers of one, and
        // "not yet" stays last in both lists.
        if (k.stage == 0) {
            ASSERT_NE(walk.question(), nullptr);
            EXPECT_EQ(walk.question()->answers.size(), k.relics > 0 ? 2u : 1u);
            EXPECT_EQ(walk.question()->answers.back(), "Tonahd.Check.NotYet");
        }
    }
    w.revived(c, 30.0f);
    EXPECT_EQ(w.talk(c).names(), walk_Run("Tonahd.Revived", 1, 2));
    w.revived(c, 0);
}

// Starting takes no question and finishing takes ten bones. Ten bones held before the task begins
// do not shorten it: that case goes from -1 to 0 only, and a later talk at 0 accepts them.
TEST(ElmsonSanniyyhScript, TheTaskStartsUnaskedCompletesOnTenBonesAndLeavesOnlyTheOpeningLine) {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rElmson_Sanniyyh, "Sanniyyh", D::rElmson_Sanniyyh);
    cQuestData* q = Q::rElmson_Sanniyyh;
    cItemData* bone = DBItemBH::rBoneBewitched;
    // The bone count varies apart from the stage, so that the limit can be tested on both sides: 9
    // gives the reminder and keeps 0, 10 gives the proof lines and moves to 1.
    struct Case {
        int mainQuest;
        int stage;
        int64_t bones;
        Names names;
        int stageAfter;
    };
    for (const Case& k : {
             Case{GHOSTS, -1, 0, walk_Join({{"Sanniyyh.Open"}, walk_Run("Sanniyyh.Task", 1, 3)}), 0},
             Case{GHOSTS, -1, 10, walk_Join({{"Sanniyyh.Open"}, walk_Run("Sanniyyh.Task", 1, 3)}), 0},
             Case{GHOSTS, 0, 9, walk_Join({{"Sanniyyh.Open"}, walk_Run("Sanniyyh.Remind", 1, 3)}), 0},
             Case{GHOSTS_GONE, 0, 10, walk_Join({{"Sanniyyh.Open.After"}, walk_Run("Sanniyyh.Proof", 1, 3)}), 1},
             Case{GHOSTS, 1, 10, {"Sanniyyh.Open"}, 1},
             Case{GHOSTS_GONE, 1, 0, {"Sanniyyh.Open.After"}, 1},
         }) {
        // Changes the opening line alone; what follows it depends on the stage and the bones.
        w.quest(Q::rMainQuest, k.mainQuest);
        w.quest(q, k.stage);
        w.items(bone, k.bones);
        const testsupport::Walk walk = w.talk(c);
        EXPECT_EQ(walk.names(), k.names) << "stage " << k.stage << ", " << k.bones << " bones";
        EXPECT_TRUE(w.questAt(q, k.stageAfter)) << "stage " << k.stage;
        // The bones are proof, not payment: they stay.
        EXPECT_EQ(w.held(bone), k.bones);
    }
    // The last case leaves the quest finished, where an ordinary talk would give the opening line.
    // The two revived lines replace it.
    w.revived(c, 30.0f);
    EXPECT_EQ(w.talk(c).names(), walk_Run("Sanniyyh.Revived", 1, 2));
    w.revived(c, 0);
}

// Two guards without quest steps of their own: their lines depend on the main quest and on being
// revived, and no talk may run an action.
TEST(ElmsonGuardScripts, TheWatchAndTheOmenChangeOnceTheGhostsHaveLeft) {
    testsupport::ScriptWorld w;
    cCharacterData* grollt = w.character(C::rElmson_Grollt, "Grollt", D::rElmson_Grollt);
    cCharacterData* capuire = w.character(C::rElmson_Capuire, "Capuire", D::rElmson_Capuire);
    // Carries the character as well, which lets both guards share one table and one world.
    struct Case {
        cCharacterData* c;
        int mainQuest;
        float revived;
        Names names;
    };
    for (const Case& k : {
             Case{grollt, GHOSTS, 0, {"Grollt.Watch.1", "Grollt.Watch.2"}},
             Case{grollt, 5, 0, {"Grollt.Watch.1", "Grollt.Watch.2"}},
             Case{grollt, GHOSTS_GONE, 0, {"Grollt.Watch.1", "Grollt.Watch.2.After"}},
             Case{grollt, GHOSTS_GONE, 30, {"Grollt.Revived.1"}},
             Case{capuire, GHOSTS, 0, walk_Run("Capuire.Omen", 1, 3)},
             Case{capuire, 9, 0, walk_Run("Capuire.Omen", 1, 3)},
             Case{capuire, GHOSTS_GONE, 0, walk_Run("Capuire.Peace", 1, 2)},
             Case{capuire, GHOSTS, 30, {"Capuire.Revived.1"}},
         }) {
        w.quest(Q::rMainQuest, k.mainQuest);
        // Zero means not revived. With 30 the revived line replaces the watch or the omen, whether
        // the ghosts are still about, as for Capuire, or gone, as for Grollt.
        w.revived(k.c, k.revived);
        const testsupport::Walk walk = w.talk(k.c);
        EXPECT_EQ(walk.names(), k.names) << k.c->mName << " at " << k.mainQuest;
        EXPECT_TRUE(walk.actionsRun.empty());
        // Every case sets its own value first, so this counts mainly after the last one, which
        // would otherwise leave Capuire revived.
        w.revived(k.c, 0);
    }
}

} // namespace
