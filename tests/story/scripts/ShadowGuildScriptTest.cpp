// The shadow guild's scripts: the Heron's part in the stuffed-toy quest (the meeting, buying the toy at its
// price, joining by a lie), the guild's price once the toy was bought, his tasks stage by stage with the kill
// tests read as the talk starts, his death inside his own last talk, and the founder's ghost closing the quest.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "combat/cEntityExtension_Status.h"
#include "content/DBCharacterBH.h"
#include "content/DBCutsceneBH.h"
#include "content/DBDialogueBH.h"
#include "content/DBItemBH.h"
#include "content/DBQuestBH.h"
#include "content/DBStatusBH.h"
#include "content/DBSwitchBH.h"
#include "entities/cEntityPlaceholder.h"
#include "items/DBItem.h"
#include "rules/cActionManager.h"
#include "saves/cGameSaveManager.h"
#include "story/DBSwitch.h"
#include "story/scripts/ShadowGuild/cDia__ShadowHeron.h"
#include "story/scripts/cDiaPattern.h"
#include "support/ScriptWalk.h"

namespace {
using Names = std::vector<std::string>;
using testsupport::walk_Join;
using testsupport::walk_Run;
using C = DBCharacterBH;
using D = DBDialogueBH;
using Q = DBQuestBH;

// The targets of each task, as the Heron names them.
const std::vector<cCharacterData**> GIRELLO{&C::rRhunden_Girello};
// The order matters because deadOf kills from the front. One dead means Fishy Tim has fallen and
// Milland still lives, which is the half-done task of stage 4.
const std::vector<cCharacterData**> FIRLUN{&C::rFirlun_FishyTim, &C::rFirlun_Milland};
// With three of the four dead it is the last entry, Slahsh, who keeps the task of stage 6 open.
const std::vector<cCharacterData**> RADERER{&C::rRaderer_Cradley, &C::rRaderer_Wunfeid, &C::rRaderer_Prylo,
                                            &C::rRaderer_Slahsh};
// Thirteen entries, matching the literal 13 passed to deadOf for a complete fall; a change to the
// list has to be carried into those calls and the 12 of the unfinished case. Wolten comes last, so
// with 12 dead he is the sole survivor. The list holds addresses of the row pointers, not the
// rows, so it follows a pointer that is set or cleared after the list was built.
const std::vector<cCharacterData**> ASHWICK{&C::rAshwick_Jospeth, &C::rAshwick_MediumJohn, &C::rAshwick_Henroth,
                                            &C::rAshwick_AMourey, &C::rAshwick_Foddy,      &C::rAshwick_WizardessJimeah,
                                            &C::rAshwick_Ghenril, &C::rAshwick_Flein,      &C::rAshwick_Tobbiun,
                                            &C::rAshwick_Blonir,  &C::rAshwick_Charloenne, &C::rAshwick_Kathein,
                                            &C::rAshwick_Wolten};

// Fixture for both speakers. The world w has to stay the first member: members initialise in
// declaration order, and the initialisers of heron and ghost already call it.
struct Guild {
    testsupport::ScriptWorld w;
    cCharacterData* heron = w.character(C::rShadowHeron, "ShadowHeron", D::rShadowHeron);
    cCharacterData* ghost = w.character(C::rShadowGhost, "ShadowGhost", D::rShadowGhost);
    // The quest pointer is copied when the fixture is built, so g.toy still reaches the quest
    // while a test has set the table's own pointer to null.
    cQuestData* toy = Q::rElmson_Deeslthin;
    cQuestData* guild = Q::rShadowGuild;
    cItemData* gold = DBItem::mCurrencyItemData;

    // The targets get no dialogue, since these tests read whether they live and never talk to
    // them.
    Guild() {
        for (const auto* group : {&GIRELLO, &FIRLUN, &RADERER, &ASHWICK})
            for (cCharacterData** c : *group)
                w.character(*c, "Target", nullptr);
    }
    // The target rows are reached through static pointers and can outlive the fixture, so deaths
    // are undone here or they would leak into the next test. The body of a destructor runs before
    // the members are destroyed, so w and its hero can still be used.
    ~Guild() {
        for (const auto* group : {&GIRELLO, &FIRLUN, &RADERER, &ASHWICK})
            for (cCharacterData** c : *group)
                dead(*c, false);
        // The extension is looked up and not created: a test that never marked the hero may have
        // none, and then there is nothing to remove.
        if (cEntity* hero = w.hero; hero && hero->mExtension_Status)
            hero->mExtension_Status->removeStatus(DBStatusBH::rHitFriendlyNPCs, false);
    }
    // Life and death are just this state on the character row; no entity is fought. A null row is
    // skipped, so the helper also works on a group whose pointer has been cleared.
    static void dead(cCharacterData* c, bool deadIn) {
        if (c) c->mEntityState_Current = deadIn ? cEntityPlaceholder::STATE_DEAD : cEntityPlaceholder::STATE_ALIVE;
    }
    // The first deadIn of the group dead, the rest alive.
    static void deadOf(const std::vector<cCharacterData**>& groupIn, size_t deadIn) {
        // Every member is written, the living too, so deaths from an earlier case do not carry
        // over. For RADERER with 3, indices 0 to 2 die and index 3 is set alive.
        for (size_t i = 0; i < groupIn.size(); i++)
            dead(*groupIn[i], i < deadIn);
    }
    // Puts the friendly-hit status on the hero or takes it off. The function returns void because
    // the ASSERT macros need that; a failed one leaves this helper but not the test that called
    // it.
    void marked(bool onIn) {
        cEntityExtension_Status* list = w.hero->status_GetCreateIfNull();
        ASSERT_NE(list, nullptr);
        if (onIn) {
            cStatus* s = nullptr;
            list->addStatus(DBStatusBH::rHitFriendlyNPCs, 1.0f, false, false, s);
        } else {
            list->removeStatus(DBStatusBH::rHitFriendlyNPCs, false);
        }
        // Checks the setup itself, so that a status which did not take is reported here and not
        // mistaken for a wrong answer from the Heron.
        ASSERT_EQ(w.hero->hasStatus(DBStatusBH::rHitFriendlyNPCs), onIn);
    }
    // Builds an answer of the meeting with the toy's item name filled in, through the same pattern
    // call for all three choices. The answers to his later price are passed as bare line names
    // instead.
    static std::string label(const char* nameIn) {
        return cDiaPattern::line(nameIn, fmt::arg("toy", cDiaPattern::name(DBItemBH::rQuestItem_StuffedToy)));
    }
};

// The 24 entries every meeting begins with, ending at the question. Tests append the chosen branch
// to it, or use its size to cut the meeting off the front of a walk.
const Names MEET = walk_Join({walk_Run("Heron.Meet", 1, 4),
                              {"Heron.Meet.5", "Heron.Meet.Player.1"},
                              walk_Run("Heron.Meet", 6, 8),
                              {"Heron.Meet.Player.2"},
                              walk_Run("Heron.Meet", 9, 14),
                              {"Heron.Meet.Player.3"},
                              walk_Run("Heron.Meet", 15, 20),
                              {"Heron.Meet.Question"}});
// What buying leads to when the gold suffices. It ends in a second question, so a case that gets
// here has to supply a second answer.
const Names LAST_OFFER = walk_Join({walk_Run("Heron.Buy", 1, 5), {"Heron.Buy.Question"}});

// Six combinations of the two quests. The guild at stage 4 would give a task if the guild were
// looked at first, so it shows that the toy quest decides before the guild does.
TEST(ShadowHeronScript, BeforeTheToyLeadsToHimHeOnlySendsThePlayerAwayWhateverTheGuildStands) {
    Guild g;
    for (int toyStage : {-1, 0})
        for (int guildStage : {-1, 0, 4}) {
            g.w.quest(g.toy, toyStage);
            g.w.quest(g.guild, guildStage);
            const testsupport::Walk walk = g.w.talk(g.heron);
            EXPECT_TRUE(walk.ended);
            EXPECT_EQ(walk.names(), walk_Run("Heron.Dismiss", 1, 3)) << toyStage << "/" << guildStage;
            EXPECT_TRUE(walk.actionsRun.empty());
            EXPECT_TRUE(g.w.questAt(g.toy, toyStage));
        }
}

TEST(ShadowHeronScript, TheMeetingOffersJoinBuyOrThinkAndTheToysPriceIsTestedWhenBuyIsPicked) {
    Guild g;
    const std::string join = Guild::label("Heron.Choice.Join"), buy = Guild::label("Heron.Choice.Buy"),
                      think = Guild::label("Heron.Choice.Think");
    // One path through the meeting: the starting stage and gold, the answers in the order they are
    // given, the lines that follow MEET, and what is held when the talk is over.
    struct Case {
        int toyStage;
        int64_t gold;
        std::vector<std::string> answers;
        Names after;
        int toyAfter;
        int64_t goldAfter;
        int64_t toysAfter;
    };
    const Names joined = walk_Run("Heron.Join", 1, 9);
    const Names sold = walk_Run("Heron.Sold", 1, 8);
    for (const Case& k : {
             // The price is 15000: 14999 gets the refusal and 15000 the last offer. From 20000,
             // buying twice leaves 5000, one toy and stage 6. Picking buy and then joining keeps
             // the gold and ends at stage 3, as joining directly does, which also works with no
             // gold at all.
             Case{1, 50000, {think}, walk_Run("Heron.Think", 1, 3), 1, 50000, 0},
             Case{2, 50000, {think}, walk_Run("Heron.Think", 1, 3), 2, 50000, 0},
             Case{2, 14999, {buy}, walk_Run("Heron.Poor", 1, 4), 2, 14999, 0},
             Case{1, 15000, {buy, think}, walk_Join({LAST_OFFER, walk_Run("Heron.Think", 1, 3)}), 1, 15000, 0},
             Case{2, 15000, {buy, buy}, walk_Join({LAST_OFFER, sold}), 6, 0, 1},
             Case{1, 20000, {buy, buy}, walk_Join({LAST_OFFER, sold}), 6, 5000, 1},
             Case{2, 15000, {buy, join}, walk_Join({LAST_OFFER, joined}), 3, 15000, 0},
             Case{1, 0, {join}, joined, 3, 0, 0},
         }) {
        // Everything a case may change is set again, because a sale leaves stage 6, less gold and
        // a toy behind for the case after it.
        g.w.quest(g.toy, k.toyStage);
        g.w.quest(g.guild, -1);
        g.w.items(g.gold, k.gold);
        g.w.items(DBItemBH::rQuestItem_StuffedToy, 0);
        // The stage and the gold move only when the talk ends.
        bool movedEarly = false;
        // Runs at each node of the walk and keeps a true once it is found, so a change in the
        // middle of the talk is caught even if it were undone before the end.
        g.w.onNode = [&](const testsupport::WalkNode&) {
            movedEarly = movedEarly || !g.w.questAt(g.toy, k.toyStage) || g.w.held(g.gold) != k.gold;
        };
        const testsupport::Walk walk = g.w.talk(g.heron, k.answers);
        // The hook refers to locals of this pass of the loop, so it is cleared before they go out
        // of scope.
        g.w.onNode = nullptr;
        const std::string what = std::to_string(k.toyStage) + "/" + std::to_string(k.gold) + "/" + k.answers.back();
        EXPECT_TRUE(walk.missingAnswer.empty()) << what << ": " << walk.missingAnswer;
        EXPECT_EQ(walk.names(), walk_Join({MEET, k.after})) << what;
        EXPECT_FALSE(movedEarly) << what;
        EXPECT_TRUE(g.w.questAt(g.toy, k.toyAfter)) << what;
        EXPECT_EQ(g.w.held(g.gold), k.goldAfter) << what;
        EXPECT_EQ(g.w.held(DBItemBH::rQuestItem_StuffedToy), k.toysAfter) << what;
        // Neither the lie nor the purchase starts the guild here. That happens in a later talk,
        // once the toy quest has reached stage 4 or the guild's own price is paid.
        EXPECT_TRUE(g.w.questAt(g.guild, -1)) << what;
    }
    // Left open, the meeting repeats.
    g.w.quest(g.toy, 2);
    EXPECT_EQ(g.w.talk(g.heron, {think}).names(), walk_Join({MEET, walk_Run("Heron.Think", 1, 3)}));
}

TEST(ShadowHeronScript, TheToysPriceIsReadWhenBuyIsPickedNotWhenTheTalkStarts) {
    Guild g;
    const std::string buy = Guild::label("Heron.Choice.Buy"), think = Guild::label("Heron.Choice.Think");
    g.w.quest(g.toy, 2);
    g.w.quest(g.guild, -1);
    // Two opposite changes of gold: from 0 to 15000 must bring the offer, from 15000 to 0 the
    // refusal. A price read when the talk starts would fail both.
    for (auto [start, atQuestion, want] : {std::tuple{int64_t{0}, int64_t{15000}, LAST_OFFER},
                                           std::tuple{int64_t{15000}, int64_t{0}, walk_Run("Heron.Poor", 1, 4)}}) {
        g.w.items(g.gold, start);
        // The value is captured by name with an initialiser because, before C++20, a lambda may
        // not capture a structured binding directly.
        g.w.onNode = [&, atQuestion = atQuestion](const testsupport::WalkNode& n) {
            // The gold changes as the question is reached, which is after the start of the talk
            // and before the answer is taken.
            if (n.name == "Heron.Meet.Question") g.w.items(g.gold, atQuestion);
        };
        // Both runs get the same answers. The offer uses the second one to leave without buying;
        // the refusal ends the talk without asking again.
        const testsupport::Walk walk = g.w.talk(g.heron, {buy, think});
        g.w.onNode = nullptr;
        const Names names = walk.names();
        // Guards the iterator arithmetic below, which would run past the end if the walk were
        // shorter than the meeting.
        ASSERT_GE(names.size(), MEET.size());
        const Names after(names.begin() + static_cast<long>(MEET.size()), names.end());
        // Compares only as many names as are wanted, since the offer goes on into the lines of the
        // think answer. The minimum keeps a walk that is too short from being read past its end,
        // and it then fails as unequal.
        EXPECT_EQ(Names(after.begin(), after.begin() + static_cast<long>(std::min(after.size(), want.size()))), want)
            << "from " << start << " to " << atQuestion;
        EXPECT_TRUE(g.w.questAt(g.toy, 2));
    }
}

// Covers two stages of the toy quest: at 3 he waits and changes nothing, at 4 he believes the lie,
// and the end of that talk moves both quests together, the toy to 5 and the guild from -1 to 0.
TEST(ShadowHeronScript, TheLieIsAwaitedThenRewardedByStartingTheGuildAndCompletingTheToyQuestAtTheEnd) {
    Guild g;
    g.w.quest(g.guild, -1);
    g.w.quest(g.toy, 3);
    const testsupport::Walk waiting = g.w.talk(g.heron);
    EXPECT_EQ(waiting.names(), walk_Run("Heron.Waiting", 1, 3));
    EXPECT_TRUE(waiting.actionsRun.empty());
    EXPECT_TRUE(g.w.questAt(g.toy, 3));

    g.w.quest(g.toy, 4);
    bool startedEarly = false;
    // Watches the guild's state at each node. It has to stay 0 while he speaks, so that the guild
    // starts with the end of the talk and not with one of its lines.
    g.w.onNode = [&](const testsupport::WalkNode&) { startedEarly = startedEarly || g.guild->mState != 0; };
    const testsupport::Walk deceived = g.w.talk(g.heron);
    g.w.onNode = nullptr;
    EXPECT_EQ(deceived.names(), walk_Run("Heron.Deceived", 1, 5));
    EXPECT_FALSE(startedEarly);
    EXPECT_TRUE(g.w.questAt(g.toy, 5));
    EXPECT_EQ(g.toy->mState, 2) << "stage 5 completes the toy quest";
    EXPECT_TRUE(g.w.questAt(g.guild, 0));
    // From now on the guild's first task.
    EXPECT_EQ(g.w.talk(g.heron, {}).names().front(), "Heron.S0.1");
}

TEST(ShadowHeronScript, AfterThePurchaseJoiningCostsThirtyThousandTestedAtTheStartAndTakenAtTheEnd) {
    Guild g;
    const Names rejoin = walk_Join({walk_Run("Heron.Rejoin", 1, 7), {"Heron.Rejoin.Question"}});
    // Here answers is the list of choices he must offer, while answer is the one that is picked.
    struct Case {
        int toyStage;
        int64_t gold;
        const char* answer;
        Names answers;
        Names after;
        int64_t goldAfter;
        int guildAfter;
    };
    for (const Case& k : {
             // At 29999 the only choice is that it is too much; from 30000 paying and declining
             // are offered. Paying out of 45000 leaves 15000 and takes the guild from -1 to 0.
             // Stages 6 and 7 both appear, as he names his price at either.
             Case{6,
                  29999,
                  "Heron.Rejoin.TooMuch",
                  {"Heron.Rejoin.TooMuch"},
                  walk_Run("Heron.TooMuch", 1, 3),
                  29999,
                  -1},
             Case{7,
                  30000,
                  "Heron.Rejoin.NoThanks",
                  {"Heron.Rejoin.Pay", "Heron.Rejoin.NoThanks"},
                  walk_Run("Heron.NoThanks", 1, 3),
                  30000,
                  -1},
             Case{7,
                  30000,
                  "Heron.Rejoin.Pay",
                  {"Heron.Rejoin.Pay", "Heron.Rejoin.NoThanks"},
                  walk_Run("Heron.Paid", 1, 6),
                  0,
                  0},
             Case{6,
                  45000,
                  "Heron.Rejoin.Pay",
                  {"Heron.Rejoin.Pay", "Heron.Rejoin.NoThanks"},
                  walk_Run("Heron.Paid", 1, 6),
                  15000,
                  0},
         }) {
        g.w.quest(g.toy, k.toyStage);
        g.w.quest(g.guild, -1);
        g.w.items(g.gold, k.gold);
        const testsupport::Walk walk = g.w.talk(g.heron, {k.answer});
        // Fatal, because the next line dereferences the question.
        ASSERT_NE(walk.question(), nullptr) << k.answer;
        EXPECT_EQ(walk.question()->answers, k.answers) << k.gold;
        EXPECT_EQ(walk.names(), walk_Join({rejoin, k.after})) << k.answer;
        EXPECT_EQ(g.w.held(g.gold), k.goldAfter) << k.answer;
        EXPECT_TRUE(g.w.questAt(g.guild, k.guildAfter)) << k.answer;
        EXPECT_TRUE(g.w.questAt(g.toy, k.toyStage)) << "the guild's price leaves the toy quest alone";
    }
}

TEST(ShadowHeronScript, EachTaskAdvancesOnlyWhenItsTargetsAreDeadAsTheTalkStarts) {
    Guild g;
    // Stage 5 is the end of the path by the lie, from which his talk follows the guild's stages.
    g.w.quest(g.toy, 5);
    const Names s0 = walk_Join({walk_Run("Heron.S0", 1, 4), {"Heron.S0.Player"}, walk_Run("Heron.S0", 5, 11)});
    const Names s1 = walk_Join({walk_Run("Heron.S1", 1, 4),
                                {"Heron.S1.Player.1"},
                                walk_Run("Heron.S1", 5, 7),
                                {"Heron.S1.Player.2"},
                                walk_Run("Heron.S1", 8, 15),
                                {"Heron.S1.Player.3"}});
    const Names s2 = walk_Join({walk_Run("Heron.S2.Dead", 1, 4), {"Heron.S2.Player"}, walk_Run("Heron.S2.Dead", 5, 8)});
    const Names s8 =
        walk_Join({walk_Run("Heron.S8.Dead", 1, 4), {"Heron.S8.Player"}, walk_Run("Heron.S8.Dead", 5, 16)});
    const Names stillLive = walk_Run("Heron.StillLive", 1, 2);
    // One talk at one guild stage. A null targets means the case leaves the dead and the living as
    // they are; mark is the friendly-hit status on the hero; stageAfter equals stage where he only
    // reminds.
    struct Case {
        int stage;
        const std::vector<cCharacterData**>* targets;
        size_t dead;
        bool mark;
        Names names;
        int stageAfter;
    };
    for (const Case& k : {
             // Most steps come as a pair, just short of the goal and at it: three of four at stage
             // 6, twelve of thirteen at stage 8. The mark counts at stage 1 alone: at stage 2 a
             // marked hero with Girello alive is still reminded, and an unmarked one with Girello
             // dead moves on. At stages 9 and 10 he says nothing.
             Case{0, nullptr, 0, false, s0, 1},
             Case{1, nullptr, 0, false, walk_Run("Heron.S1.NotYet", 1, 2), 1},
             Case{1, nullptr, 0, true, s1, 2},
             Case{2, &GIRELLO, 0, true, walk_Run("Heron.S2.Alive", 1, 5), 2},
             Case{2, &GIRELLO, 1, false, s2, 3},
             Case{3, nullptr, 0, false, walk_Run("Heron.S3", 1, 6), 4},
             Case{4, &FIRLUN, 1, false, walk_Join({stillLive, walk_Run("Heron.S4.Alive", 1, 3)}), 4},
             Case{4, &FIRLUN, 2, false, walk_Run("Heron.S4.Dead", 1, 6), 5},
             Case{5, nullptr, 0, false, walk_Run("Heron.S5", 1, 9), 6},
             Case{6, &RADERER, 3, false, walk_Join({stillLive, walk_Run("Heron.S6.Alive", 1, 2)}), 6},
             Case{6, &RADERER, 4, false, walk_Run("Heron.S6.Dead", 1, 7), 7},
             Case{7, nullptr, 0, false, walk_Run("Heron.S7", 1, 7), 8},
             Case{8, &ASHWICK, 12, false, walk_Run("Heron.S8.Alive", 1, 4), 8},
             Case{8, &ASHWICK, 13, false, s8, 9},
             Case{9, nullptr, 0, false, {}, 9},
             Case{10, nullptr, 0, false, {}, 10},
         }) {
        g.w.quest(g.guild, k.stage);
        if (k.targets) Guild::deadOf(*k.targets, k.dead);
        g.marked(k.mark);
        const testsupport::Walk walk = g.w.talk(g.heron);
        EXPECT_TRUE(walk.ended) << "stage " << k.stage;
        EXPECT_EQ(walk.names(), k.names) << "stage " << k.stage << ", " << k.dead << " dead";
        EXPECT_TRUE(g.w.questAt(g.guild, k.stageAfter)) << "stage " << k.stage << ", " << k.dead << " dead";
        // Ties the two together in both directions: a talk that moves the stage must have run an
        // action, and one that does not must have run none.
        EXPECT_EQ(walk.actionsRun.empty(), k.stage == k.stageAfter) << "stage " << k.stage;
    }
    // A target revived after falling counts alive again: the reminder, and no step.
    g.w.quest(g.guild, 2);
    // Killed and revived between two talks. The check reads the state of the moment and keeps no
    // memory of the earlier death.
    Guild::dead(C::rRhunden_Girello, true);
    Guild::dead(C::rRhunden_Girello, false);
    EXPECT_EQ(g.w.talk(g.heron).names(), walk_Run("Heron.S2.Alive", 1, 5));
    // The hide pauses the box in the middle of the first kill's briefing.
    g.w.quest(g.guild, 1);
    g.marked(true);
    // Asking for hides adds a "<hide>" entry to the names wherever the box is hidden, so its place
    // among the lines can be checked.
    const Names briefed = g.w.talk(g.heron).names({"hide"});
    const auto hide = std::find(briefed.begin(), briefed.end(), "<hide>");
    ASSERT_NE(hide, briefed.end());
    EXPECT_EQ(*(hide - 1), "Heron.S1.9");
}

TEST(ShadowHeronScript, TheMarkCountsOnlyOnTheTalkingPlayer) {
    Guild g;
    g.w.quest(g.toy, 5);
    g.w.quest(g.guild, 1);
    g.marked(false);
    // A second player, marked; the hero talks.
    cEntity* other = cGameSaveManager::playerEntity_GetSafe(1, true);
    ASSERT_NE(other, nullptr);
    // If both were the same entity the mark would sit on the hero and the test would prove
    // nothing.
    ASSERT_NE(other, g.w.hero);
    cEntityExtension_Status* otherList = other->status_GetCreateIfNull();
    ASSERT_NE(otherList, nullptr);
    cStatus* s = nullptr;
    // Added by hand because marked() works on the hero alone.
    otherList->addStatus(DBStatusBH::rHitFriendlyNPCs, 1.0f, false, false, s);
    ASSERT_TRUE(other->hasStatus(DBStatusBH::rHitFriendlyNPCs));
    EXPECT_EQ(g.w.talk(g.heron).names(), walk_Run("Heron.S1.NotYet", 1, 2));
    EXPECT_TRUE(g.w.questAt(g.guild, 1));
    // Removed here for the same reason: the fixture's destructor cleans up the hero and no other
    // player.
    otherList->removeStatus(DBStatusBH::rHitFriendlyNPCs, false);
    // Marked himself, the hero is answered as marked.
    g.marked(true);
    EXPECT_EQ(g.w.talk(g.heron).names().front(), "Heron.S1.1");
}

TEST(ShadowHeronScript, TheFallOfAshwickKillsHimAsItPlaysAndTheTalkStillEndsWithStageNineAndTheTreasuryOpen) {
    Guild g;
    g.w.quest(g.toy, 5);
    g.w.quest(g.guild, 8);
    Guild::deadOf(ASHWICK, 13);
    g.w.switchSet(DBSwitchBH::SWITCH_SHADOWGUILD_TREASURY, false);
    // Cleared first, so that the flag checked at the end can only have been set by this talk.
    g.w.spokenTo(g.heron, false);
    // Both start as the opposite of what is expected. If no event came up, the hook would leave
    // them so and the expectations would fail, not pass by default.
    bool treasuryAtEvent = false, stageNineAtEvent = true;
    g.w.onNode = [&](const testsupport::WalkNode& n) {
        if (n.kind != "event") return;
        treasuryAtEvent = DBSwitch::hasBeenActivatedSafe(DBSwitchBH::SWITCH_SHADOWGUILD_TREASURY);
        stageNineAtEvent = g.w.questAt(g.guild, 9);
    };
    const testsupport::Walk walk = g.w.talk(g.heron);
    g.w.onNode = nullptr;
    EXPECT_TRUE(walk.ended);
    EXPECT_EQ(walk.events(), (Names{DBCutsceneBH::CUTSCENE_EVENT___SHAODWGUILD_COMPLETE}));
    // With events counted among the names, the event has to be the last entry, so no line follows
    // his end.
    EXPECT_EQ(walk.names({"event"}).back(), "event:" + DBCutsceneBH::CUTSCENE_EVENT___SHAODWGUILD_COMPLETE);
    EXPECT_TRUE(treasuryAtEvent) << "the treasury opens as the event plays";
    EXPECT_FALSE(stageNineAtEvent) << "stage 9 is set by the end of the talk, not by the event";
    EXPECT_TRUE(g.w.questAt(g.guild, 9));
    EXPECT_TRUE(DBSwitch::hasBeenActivatedSafe(DBSwitchBH::SWITCH_SHADOWGUILD_TREASURY));
    // Setting the quest is the one action the talk runs. The treasury's switch does not show up as
    // an action, in keeping with its opening during the event.
    EXPECT_EQ(walk.actionsRun, (std::vector<int>{cActionManager::GAME_QUEST_SET}));
    EXPECT_TRUE(g.heron->mHasSpokenTo_Once);
    // Later talks build nothing.
    const testsupport::Walk after = g.w.talk(g.heron);
    EXPECT_TRUE(after.ended);
    EXPECT_FALSE(after.saidAny());
}

TEST(ShadowHeronScript, MissingRowsFallBackWithoutACrash) {
    Guild g;
    // Without the toy quest row he only sends the player away.
    {
        cQuestData* kept = Q::rElmson_Deeslthin;
        Q::rElmson_Deeslthin = nullptr;
        const testsupport::Walk walk = g.w.talk(g.heron);
        // Put back before anything is checked, so the expectations and later tests see the whole
        // table again.
        Q::rElmson_Deeslthin = kept;
        EXPECT_TRUE(walk.ended);
        EXPECT_EQ(walk.names(), walk_Run("Heron.Dismiss", 1, 3));
    }
    // Unbound from the guild quest: the toy's talk still plays, the guild's builds nothing.
    g.w.quest(g.toy, 4);
    g.w.quest(g.guild, -1);
    // The guild quest is found through the dialogue's own link, so clearing that link hides it
    // from his talk while the quest itself stays in place.
    cQuestData* bound = D::rShadowHeron->mQuestRelated;
    D::rShadowHeron->mQuestRelated = nullptr;
    EXPECT_EQ(g.w.talk(g.heron).names(), walk_Run("Heron.Deceived", 1, 5));
    // At stage 7 he would name the guild's price, which needs the guild quest; without it he has
    // nothing to say.
    g.w.quest(g.toy, 7);
    const testsupport::Walk unbound = g.w.talk(g.heron);
    D::rShadowHeron->mQuestRelated = bound;
    EXPECT_TRUE(unbound.ended);
    EXPECT_FALSE(unbound.saidAny());
    // A target without a character row counts alive: Ashwick has not fallen.
    g.w.quest(g.toy, 5);
    g.w.quest(g.guild, 8);
    Guild::deadOf(ASHWICK, 13);
    cCharacterData* wolten = C::rAshwick_Wolten;
    // Only the pointer is cleared. The row keeps its dead state, so once the pointer is back the
    // check at the end is true again, which shows that the missing row alone made it false.
    C::rAshwick_Wolten = nullptr;
    EXPECT_FALSE(cDia__ShadowHeron::specialCheck_AshwickHasFallen());
    const testsupport::Walk missing = g.w.talk(g.heron);
    C::rAshwick_Wolten = wolten;
    EXPECT_EQ(missing.names(), walk_Run("Heron.S8.Alive", 1, 4));
    EXPECT_TRUE(cDia__ShadowHeron::specialCheck_AshwickHasFallen());
}

TEST(ShadowGhostScript, TheFirstTalkTellsTheTruthAndCompletesTheGuildFromAnyStageLaterOnesOnlyAdmonish) {
    Guild g;
    // Both the admonition and the end of the first talk: first closes with these same entries, so
    // the first talk flows into what later talks repeat.
    const Names again = walk_Join({walk_Run("ShadowGhost.Again", 1, 5), {"<hide>", "<wait>", "ShadowGhost.Again.6"}});
    const Names first = walk_Join({walk_Run("ShadowGhost.First", 1, 6),
                                   {"<hide>", "<wait>"},
                                   walk_Run("ShadowGhost.First", 7, 9),
                                   {"<hide>", "<wait>"},
                                   walk_Run("ShadowGhost.First", 10, 13),
                                   {"<hide>", "<wait>"},
                                   walk_Run("ShadowGhost.First", 14, 16),
                                   {"<hide>", "<wait>"},
                                   again});
    // Stage 9 is where the Heron's last talk leaves the guild; 0 and 5 show that meeting the ghost
    // completes it early as well.
    for (int stage : {9, 0, 5}) {
        g.w.quest(g.guild, stage);
        // Needed in each pass, because the talks of the pass before already count as having spoken
        // to him.
        g.w.spokenTo(g.ghost, false);
        const testsupport::Walk walk = g.w.talk(g.ghost);
        EXPECT_EQ(walk.names({"hide", "wait"}), first) << "stage " << stage;
        for (const testsupport::WalkNode& n : walk.nodes)
            if (n.kind == "wait") {
                EXPECT_FLOAT_EQ(n.waitSeconds, 0.1f);
            }
        EXPECT_TRUE(g.w.questAt(g.guild, 10)) << "stage " << stage;
        EXPECT_EQ(g.guild->mState, 2);
        // The flag is deliberately not reset, so this is a second talk with the guild at stage 10.
        const testsupport::Walk later = g.w.talk(g.ghost);
        EXPECT_EQ(later.names({"hide", "wait"}), again);
        EXPECT_TRUE(later.actionsRun.empty());
    }
}

} // namespace
