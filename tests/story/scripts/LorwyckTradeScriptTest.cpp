// Lorwyck's merchants and the brooch's owner, played through the real runner and box over the game's content: every
// merchant's schedule cases and at-work answers, the hand-ins at full quantity and one short, the cook's five
// dishes, the fisher's card refusal, the creature keeper's party, the jeweller's gems and brooch repair, the
// trader's investment, and the brooch quest across the jeweller and its owner with the quest table's stage
// actions taking and giving the items.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/DBCharacterBH.h"
#include "content/DBCutsceneBH.h"
#include "content/DBDialogueBH.h"
#include "content/DBItemBH.h"
#include "content/DBQuestBH.h"
#include "entities/cCreatureParty.h"
#include "items/DBItem.h"
#include "rules/cActionManager.h"
#include "story/scripts/Lorwyck/cDia_Lorwyck_Drengal.h"
#include "story/scripts/Lorwyck/cDia_Lorwyck_FeastMaker.h"
#include "story/scripts/Lorwyck/cDia_Lorwyck_Juntilf.h"
#include "support/ScriptWalk.h"

namespace {
using Names = std::vector<std::string>;
using testsupport::walk_Join;
using testsupport::walk_Run;
using C = DBCharacterBH;
using D = DBDialogueBH;
using I = DBItemBH;
using Q = DBQuestBH;

using namespace testsupport::schedule;

// The at-work test compares this whole string with the first answer shown, so brackets, dash and
// spacing all count. Passed to talk() it also picks the shop.
const std::string SHOP = "[商店] - 买/卖";
// The fixed part of the investment's label, which names the sum.
const char* const INVEST = "我投资";

// The quest field is a copy of the table's pointer, taken when merchants() runs, while row and
// script are addresses that are followed only at use. The tests that walk this table therefore
// build their ScriptWorld before calling merchants().
struct Merchant {
    // Names the character for the world and starts the text key of the goodbye answer. The fisher
    // is the exception: he is SheechanFisher here, but his keys begin with Fisher.
    const char* who;
    cCharacterData** row;
    cDia** script;
    // Null for Onnagr, Quen and Lendry. A null quest means no quest answer is expected at work,
    // and a single pass replaces the three quest stages.
    cQuestData* quest;
    // Lines before the question at work, and the lines of each other state (empty: nothing is built).
    Names work;
    Names revived, home, leisure, toWork, toHome, toLeisure;
    // The always-offered answer between the shop and goodbye, for those without a quest.
    std::string extra;
};

// Builds the expected lines by text key. walk_Run("Quen.Home", 1, 5) stands for Quen.Home.1 to
// Quen.Home.5, and walk_Join strings several such lists together in order, which is how a player's
// line gets in between two runs.
std::vector<Merchant> merchants() {
    // Two player lines break up the numbering, so the first part is written out and only 6 to 8
    // can be a run. It is kept apart because it forms just the tail of Lendry's lines at home.
    const Names lendryWhy = walk_Join({{"Lendry.Quest.1", "Lendry.Quest.2", "Lendry.Quest.Player.1", "Lendry.Quest.3",
                                        "Lendry.Quest.4", "Lendry.Quest.5", "Lendry.Quest.Player.2"},
                                       walk_Run("Lendry.Quest", 6, 8)});
    // The rows are filled by position: work, revived, home, leisure, to work, to home, to leisure,
    // then the extra answer. The seven line lists share one type, so two of them swapped would
    // still compile and would show up only as failing expectations.
    return {
        {"FeastMaker",
         &C::rLorwyck_FeastMaker,
         &D::rLorwyck_FeastMaker,
         Q::rLorwyck_FeastMaker,
         walk_Run("FeastMaker.Work", 1, 2),
         {"FeastMaker.Revived.1"},
         walk_Run("FeastMaker.Home", 1, 4),
         walk_Run("FeastMaker.Leisure", 1, 4),
         {"FeastMaker.ToWork.1"},
         {"FeastMaker.ToHome.1"},
         walk_Run("FeastMaker.ToLeisure", 1, 2),
         ""},
        {"SheechanFisher",
         &C::rLorwyck_SheechanFisher,
         &D::rLorwyck_SheechanFisher,
         Q::rLorwyck_SheechanFisher,
         {"Fisher.Work.1", "Fisher.Joke"},
         {"Fisher.Revived.1"},
         {"Fisher.Home.1", "Fisher.Joke", "Fisher.Home.2"},
         walk_Join({walk_Run("Fisher.Leisure", 1, 3), {"Fisher.Joke", "Fisher.Leisure.Player"}}),
         walk_Run("Fisher.ToWork", 1, 2),
         walk_Join({walk_Run("Fisher.ToHome", 1, 2), {"Fisher.Joke"}}),
         {"Fisher.ToLeisure.1", "Fisher.Joke"},
         ""},
        {"Flelsin",
         &C::rLorwyck_Flelsin,
         &D::rLorwyck_Flelsin,
         Q::rLorwyck_Flelsin,
         {"Flelsin.Work.1"},
         walk_Run("Flelsin.Revived", 1, 2),
         walk_Run("Flelsin.Home", 1, 3),
         walk_Run("Flelsin.Leisure", 1, 2),
         {"Flelsin.ToWork.1"},
         {"Flelsin.ToHome.1"},
         {"Flelsin.ToLeisure.1"},
         ""},
        {"Ilsul",
         &C::rLorwyck_Ilsul,
         &D::rLorwyck_Ilsul,
         Q::rLorwyck_Ilsul,
         {"Ilsul.Work.1"},
         {"Ilsul.Revived.1"},
         walk_Run("Ilsul.Home", 1, 2),
         walk_Run("Ilsul.Leisure", 1, 2),
         {"Ilsul.ToWork.1"},
         {"Ilsul.ToHome.1"},
         {"Ilsul.ToLeisure.1"},
         ""},
        {"Onnagr",
         &C::rLorwyck_Onnagr,
         &D::rLorwyck_Onnagr,
         nullptr,
         {"Onnagr.Work.1"},
         {"Onnagr.Revived.1"},
         walk_Run("Onnagr.Home", 1, 4),
         walk_Run("Onnagr.Leisure", 1, 6),
         {"Onnagr.ToWork.1"},
         {"Onnagr.ToHome.1"},
         {"Onnagr.ToLeisure.1"},
         ""},
        {"Quen",
         &C::rLorwyck_Quen,
         &D::rLorwyck_Quen,
         nullptr,
         walk_Run("Quen.Work", 1, 2),
         walk_Run("Quen.Revived", 1, 2),
         walk_Run("Quen.Home", 1, 5),
         walk_Run("Quen.Leisure", 1, 2),
         walk_Run("Quen.ToWork", 1, 3),
         {"Quen.ToHome.1"},
         walk_Run("Quen.ToLeisure", 1, 2),
         "Quen.Work.AskQuest"},
        // At home he asks for silence and the first answer, why, is taken.
        {"Lendry",
         &C::rLorwyck_Lendry,
         &D::rLorwyck_Lendry,
         nullptr,
         walk_Run("Lendry.Work", 1, 2),
         {"Lendry.Revived.1"},
         walk_Join({walk_Run("Lendry.Home", 1, 3), {"Lendry.Home.Question"}, lendryWhy}),
         walk_Run("Lendry.Leisure", 1, 3),
         walk_Run("Lendry.ToWork", 1, 2),
         walk_Run("Lendry.ToHome", 1, 2),
         {"Lendry.ToLeisure.1"},
         "Lendry.Work.Why"},
        {"Drengal",
         &C::rLorwyck_Drengal,
         &D::rLorwyck_Drengal,
         Q::rLorwyck_Drengal,
         walk_Run("Drengal.Work", 1, 2),
         {"Drengal.Revived.1"},
         walk_Run("Drengal.Home", 1, 3),
         walk_Run("Drengal.Leisure", 1, 2),
         walk_Run("Drengal.ToWork", 1, 2),
         walk_Run("Drengal.ToHome", 1, 2),
         walk_Run("Drengal.ToLeisure", 1, 2),
         ""},
        {"Juntilf",
         &C::rLorwyck_Juntilf,
         &D::rLorwyck_Juntilf,
         Q::rLorwyck_Juntilf,
         walk_Run("Juntilf.Work", 1, 2),
         {"Juntilf.Revived.1"},
         walk_Join({walk_Run("Juntilf.Home", 1, 3), {"Juntilf.Home.Player"}, walk_Run("Juntilf.Home", 4, 5)}),
         walk_Run("Juntilf.Leisure", 1, 3),
         {"Juntilf.ToWork.1"},
         walk_Run("Juntilf.ToHome", 1, 2),
         {"Juntilf.ToLeisure.1"},
         ""},
        {"Werline",
         &C::rLorwyck_Werline,
         &D::rLorwyck_Werline,
         Q::rLorwyck_Werline,
         {"Werline.Work.1"},
         {"Werline.Revived.1"},
         walk_Run("Werline.Home", 1, 4),
         walk_Run("Werline.Leisure", 1, 4),
         {"Werline.ToWork.1"},
         {"Werline.ToHome.1"},
         walk_Run("Werline.ToLeisure", 1, 2),
         ""},
    };
}

// The label a merchant's quest answer shows: the jeweller names the quest by its title alone.
std::string questLabel(const Merchant& m) {
    // The quest is used without a null check, so the caller has to test m.quest first, as the
    // at-work test does. The name is turned into a std::string because comparing two const char
    // pointers would compare addresses, not letters.
    return std::string(m.who) == "Juntilf" ? m.quest->getName() : m.quest->getNameForDialogueChoice();
}

// Work is left out of the state table because it leads to a question with answers, which the next
// test covers. The three states with an empty list still have to end the talk properly, with no
// line said and no action run.
TEST(LorwyckMerchantScripts, EachScheduleStateHasItsLinesAndAsleepNormalOrAGenericRouteBuildNothing) {
    testsupport::ScriptWorld w;
    for (const Merchant& m : merchants()) {
        cCharacterData* c = w.character(*m.row, m.who, *m.script);
        const std::pair<int, Names> cases[] = {
            {HOME, m.home}, {LEISURE, m.leisure}, {TO_WORK, m.toWork}, {TO_HOME, m.toHome}, {TO_LEISURE, m.toLeisure},
            {NORMAL, {}},   {ASLEEP, {}},         {GENERIC_ROUTE, {}},
        };
        for (const auto& [state, names] : cases) {
            // All three settings are written again for each state. A leftover revived value would
            // hide the schedule's lines, and a leftover spoken-to flag would let the last check
            // pass without this talk having set it.
            w.schedule(c, state);
            w.revived(c, 0);
            w.spokenTo(c, false);
            const testsupport::Walk walk = w.talk(c);
            EXPECT_TRUE(walk.ended) << m.who << " state " << state;
            EXPECT_EQ(walk.names(), names) << m.who << " state " << state;
            // Small talk outside work must not start or move a quest, so no action may have run by
            // the end of it.
            EXPECT_TRUE(walk.actionsRun.empty()) << m.who << " state " << state;
            // Even a talk that built nothing counts as spoken to.
            EXPECT_TRUE(c->mHasSpokenTo_Once) << m.who << " state " << state;
        }
        // Revived comes before the schedule, even at work.
        w.schedule(c, WORK);
        // Set while the character is at work, where the usual result would be the shop question.
        // Getting the revived lines instead shows which of the two is looked at first.
        w.revived(c, 5.0f);
        EXPECT_EQ(w.talk(c).names(), m.revived) << m.who;
        w.revived(c, 0);
    }
}

TEST(LorwyckMerchantScripts, AtWorkTheShopComesFirstTheQuestWhileNotCompleteAndGoodbyeLast) {
    testsupport::ScriptWorld w;
    // The jeweller gets one more answer while the brooch quest stands at stage 0. Holding that
    // quest at not started keeps his list to the plain shop, quest and goodbye that this test
    // expects.
    w.quest(Q::rLorwyck_Yunrul, -1);
    for (const Merchant& m : merchants()) {
        cCharacterData* c = w.character(*m.row, m.who, *m.script);
        w.schedule(c, WORK);
        // One side of the comparison is a std::string, so the letters are compared. The result is,
        // for example, Ilsul.Work.Goodbye for the butcher and Fisher.Work.Goodbye for the fisher.
        const std::string goodbye =
            std::string(m.who == std::string("SheechanFisher") ? "Fisher" : m.who) + ".Work.Goodbye";
        // Minus one is not started, 0 is started and 1 is complete for each quest in this table.
        // The quest answer is expected at the first two and gone at the third.
        for (int stage : {-1, 0, 1}) {
            if (m.quest) w.quest(m.quest, stage);
            const testsupport::Walk walk = w.talk(c, {goodbye});
            // Stops the test before the null question would be followed a few lines down.
            ASSERT_NE(walk.question(), nullptr) << m.who;
            // The expected list is built in the order shown. Ilsul at stage 0 gives shop, quest
            // title, goodbye, and at stage 1 shop, goodbye. Quen, without a quest, gives shop,
            // Quen.Work.AskQuest, goodbye.
            Names want{SHOP};
            if (m.quest && stage < 1) want.push_back(questLabel(m));
            if (!m.extra.empty()) want.push_back(m.extra);
            want.push_back(goodbye);
            EXPECT_EQ(walk.question()->answers, want) << m.who << " stage " << stage;
            Names said = walk.names();
            // Cuts the talk down to its opening lines, dropping the question and what follows.
            // Taking the smaller size matters: resizing upward would pad a talk that was too short
            // with empty names and blur the failure message.
            said.resize(std::min(said.size(), m.work.size()));
            EXPECT_EQ(said, m.work) << m.who;
            EXPECT_TRUE(walk.actionsRun.empty()) << m.who;
            // Without a quest the stage changes nothing, so one pass is enough.
            if (!m.quest) break;
        }
        // The shop answer ends the talk at the shop.
        const testsupport::Walk shopping = w.talk(c, {SHOP});
        // Calling back() on an empty node list is undefined, so this has to stop the test first.
        ASSERT_FALSE(shopping.nodes.empty()) << m.who;
        EXPECT_EQ(shopping.nodes.back().kind, "shop") << m.who;
        EXPECT_TRUE(shopping.ended) << m.who;
    }
}

// Neither character has a quest of his own, so no stage is set here. Whole lists of names are
// compared, which means that a line added after the last expected one fails as surely as one left
// out.
TEST(LorwyckQuenAndLendryScripts, TheirExtraAnswersAreAlwaysThereAndEndAfterTheirLines) {
    testsupport::ScriptWorld w;
    cCharacterData* quen = w.character(C::rLorwyck_Quen, "Quen", D::rLorwyck_Quen);
    cCharacterData* lendry = w.character(C::rLorwyck_Lendry, "Lendry", D::rLorwyck_Lendry);
    w.schedule(quen, WORK);
    w.schedule(lendry, WORK);
    EXPECT_EQ(w.talk(quen, {"Quen.Work.AskQuest"}).names(),
              walk_Join({walk_Run("Quen.Work", 1, 2), {"Quen.Work.Question"}, walk_Run("Quen.Quest", 1, 7)}));
    // The walk is kept, not just its names, because the text of one line is looked at further
    // down.
    const testsupport::Walk why = w.talk(lendry, {"Lendry.Work.Why"});
    EXPECT_EQ(why.names(),
              walk_Join({walk_Run("Lendry.Work", 1, 2),
                         {"Lendry.Work.Question", "Lendry.Quest.1", "Lendry.Quest.2", "Lendry.Quest.Player.1",
                          "Lendry.Quest.3", "Lendry.Quest.4", "Lendry.Quest.5", "Lendry.Quest.Player.2"},
                         walk_Run("Lendry.Quest", 6, 8)}));
    // The skill's name is whispered between three quotation marks a side.
    const auto quoted = std::find_if(why.nodes.begin(), why.nodes.end(),
                                     [](const testsupport::WalkNode& n) { return n.name == "Lendry.Quest.4"; });
    // The search result is followed next, which is only valid when the line was found.
    ASSERT_NE(quoted, why.nodes.end());
    EXPECT_NE(quoted->text.find("\"\"\""), std::string::npos) << quoted->text;
    // The same character is moved home, where the question is a different one. Picking
    // Lendry.Home.AllRight takes the branch that the schedule test leaves out, since that test
    // gives no answer and lands in the explanation.
    w.schedule(lendry, HOME);
    EXPECT_EQ(w.talk(lendry, {"Lendry.Home.AllRight"}).names(),
              walk_Join({walk_Run("Lendry.Home", 1, 3), {"Lendry.Home.Question", "Lendry.Home.Fine"}}));
}

// ---- Hand-ins ----

struct HandIn {
    const char* who;
    cCharacterData** row;
    cDia** script;
    cQuestData* quest;
    cItemData* item;
    // The test also uses this number less one as the failing case: 14 pieces of blubber against 15
    // for Ilsul, and 0 books against 1 for Flelsin.
    int64_t wanted;
    // Start of the text keys for the two answers of the check, giving for example
    // Ilsul.Check.HandOver and Ilsul.Check.NotYet.
    std::string prefix;
    // Each list is compared with the end of a talk, so the greeting and the at-work question
    // before it are left out. A refused hand-in ends with check followed by notYet.
    Names offer, check, given, notYet;
};

// Like merchants(), this copies quest and item pointers when called, so the world has to exist by
// then.
std::vector<HandIn> handIns() {
    return {
        {"SheechanFisher", &C::rLorwyck_SheechanFisher, &D::rLorwyck_SheechanFisher, Q::rLorwyck_SheechanFisher,
         I::rFish_BennyFish, 10, "Fisher",
         walk_Join({walk_Run("Fisher.Offer", 1, 5), {"Fisher.Offer.Player"}, walk_Run("Fisher.Offer", 6, 8)}),
         walk_Join({walk_Run("Fisher.Check", 1, 2), {"Fisher.Check.Question"}}), walk_Run("Fisher.Given", 1, 9),
         walk_Join({walk_Run("Fisher.NotYet", 1, 4), {"Fisher.Joke"}})},
        {"Flelsin", &C::rLorwyck_Flelsin, &D::rLorwyck_Flelsin, Q::rLorwyck_Flelsin, I::rAnvilConfessions, 1, "Flelsin",
         walk_Join({walk_Run("Flelsin.Offer", 1, 5),
                    {"Flelsin.Offer.Player.1"},
                    walk_Run("Flelsin.Offer", 6, 8),
                    {"Flelsin.Offer.Player.2"},
                    walk_Run("Flelsin.Offer", 9, 11)}),
         walk_Join({walk_Run("Flelsin.Check", 1, 2), {"Flelsin.Check.Question"}}), walk_Run("Flelsin.Given", 1, 6),
         walk_Run("Flelsin.NotYet", 1, 8)},
        {"Ilsul",
         &C::rLorwyck_Ilsul,
         &D::rLorwyck_Ilsul,
         Q::rLorwyck_Ilsul,
         I::rLurtakBlubber,
         15,
         "Ilsul",
         walk_Run("Ilsul.Offer", 1, 7),
         {"Ilsul.Check.1", "Ilsul.Check.Question"},
         walk_Join({walk_Run("Ilsul.Given", 1, 3), {"Ilsul.Given.Player"}, walk_Run("Ilsul.Given", 4, 7)}),
         walk_Run("Ilsul.NotYet", 1, 3)},
    };
}

// For each hand-in the quest goes through its whole course: offered from not started, then checked
// at stage 0 with one item too few and again with the exact number. The hand-over is played only
// in the second case.
TEST(LorwyckHandInScripts, TheOfferStartsTheQuestAndTheHandOverIsOfferedOnlyWithTheFullQuantity) {
    testsupport::ScriptWorld w;
    for (const HandIn& h : handIns()) {
        cCharacterData* c = w.character(*h.row, h.who, *h.script);
        w.schedule(c, WORK);
        const std::string label = h.quest->getNameForDialogueChoice();
        const std::string handOver = h.prefix + ".Check.HandOver", notYet = h.prefix + ".Check.NotYet";

        w.quest(h.quest, -1);
        const testsupport::Walk offer = w.talk(c, {label});
        Names said = offer.names();
        // The next line steps back from the end by the length of the expected offer, which would
        // leave the list if the talk were shorter. For Ilsul at least seven lines are needed.
        ASSERT_GE(said.size(), h.offer.size()) << h.who;
        EXPECT_EQ(Names(said.end() - static_cast<long>(h.offer.size()), said.end()), h.offer) << h.who;
        // The start has to hang on the very last node, so the quest begins when the offer has been
        // read to its end.
        EXPECT_EQ(offer.nodes.back().action, cActionManager::GAME_QUEST_START) << h.who;
        EXPECT_TRUE(w.questAt(h.quest, 0)) << h.who;

        struct Case {
            int64_t held;
            bool handsOver;
        };
        // For the fisher this gives 9 fish without the hand-over answer and 10 fish with it, so a
        // script that tested for more than the wanted number would fail on the second case.
        for (const Case& k : {Case{h.wanted - 1, false}, Case{h.wanted, true}}) {
            // Stage and item count are set afresh for each case, so neither depends on what the
            // case before it left behind.
            w.quest(h.quest, 0);
            w.items(h.item, k.held);
            // Not yet is always there; picking it leaves the quest waiting.
            const testsupport::Walk wait = w.talk(c, {label, notYet});
            // Questions are counted from 0: number 0 is the one at work, number 1 is the check of
            // the hand-in. The check is reached only if the quest answer was found and picked.
            ASSERT_NE(wait.question(1), nullptr) << h.who << " holding " << k.held;
            EXPECT_EQ(wait.question(1)->answers, k.handsOver ? (Names{handOver, notYet}) : (Names{notYet}))
                << h.who << " holding " << k.held;
            said = wait.names();
            EXPECT_EQ(Names(said.end() - static_cast<long>(h.check.size() + h.notYet.size()), said.end()),
                      walk_Join({h.check, h.notYet}))
                << h.who;
            EXPECT_TRUE(w.questAt(h.quest, 0)) << h.who;
            // One item short there is no hand-over answer to pick, so the rest applies to the full
            // quantity alone.
            if (!k.handsOver) continue;
            // The talk before ended with not yet and left the stage at 0, so this second talk can
            // start from the same state without another reset.
            const testsupport::Walk done = w.talk(c, {label, handOver});
            said = done.names();
            EXPECT_EQ(Names(said.end() - static_cast<long>(h.given.size()), said.end()), h.given) << h.who;
            // Stage 1 completes the quest; these stages take nothing, so the items stay with the player.
            EXPECT_TRUE(w.questAt(h.quest, 1)) << h.who;
            EXPECT_TRUE(cDia::questComplete(h.quest)) << h.who;
            EXPECT_EQ(w.held(h.item), h.wanted) << h.who;
        }
        // The stage left the items in the bag, so they are removed here before the next merchant's
        // turn.
        w.items(h.item, 0);
    }
}

// The cook asks no second question, so a single picked answer runs the talk from the greeting to
// her verdict. All six passes expect the same opening and the same two judging lines, and differ
// only in what follows.
TEST(LorwyckFeastMakerScript, TheCookJudgesAtOnceAndAnyOneMissingDishLeavesThePlayerNotReady) {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rLorwyck_FeastMaker, "FeastMaker", D::rLorwyck_FeastMaker);
    cQuestData* q = Q::rLorwyck_FeastMaker;
    w.schedule(c, WORK);
    const std::string label = q->getNameForDialogueChoice();
    // The order matters: the text of the dish list is searched for the names in exactly this
    // sequence.
    cItemData* const dishes[] = {I::rCooking_FishSalad, I::rCooking_BoringFish, I::rCooking_FishZesty,
                                 I::rCooking_PoachedFish, I::rCooking_FriedShellfish};
    const Names opening = walk_Join({walk_Run("FeastMaker.Work", 1, 2), {"FeastMaker.Work.Question"}});
    const Names judge = walk_Run("FeastMaker.Judge", 1, 2);
    const Names notReady = walk_Join({judge,
                                      {"FeastMaker.NotReady.1", "FeastMaker.NotReady.Player", "FeastMaker.NotReady.2",
                                       "FeastMaker.Dishes", "FeastMaker.NotReady.3"}});
    const Names ready = walk_Join({judge, walk_Run("FeastMaker.Ready", 1, 5)});

    w.quest(q, -1);
    const testsupport::Walk offer = w.talk(c, {label});
    EXPECT_EQ(
        offer.names(),
        walk_Join(
            {opening, walk_Run("FeastMaker.Offer", 1, 4), {"FeastMaker.Dishes"}, walk_Run("FeastMaker.Offer", 5, 7)}));
    EXPECT_TRUE(w.questAt(q, 0));
    // The dish list names the five in order.
    const auto list = std::find_if(offer.nodes.begin(), offer.nodes.end(),
                                   [](const testsupport::WalkNode& n) { return n.name == "FeastMaker.Dishes"; });
    ASSERT_NE(list, offer.nodes.end());
    // Where the previous name was found. Each search begins there, so a dish named earlier in the
    // text than the one before it counts as not found.
    size_t at = 0;
    for (cItemData* d : dishes) {
        const size_t found = list->text.find(d->getName(), at);
        EXPECT_NE(found, std::string::npos) << d->getName();
        // After a miss the old position is kept. Storing npos instead would make each later search
        // fail too and hide which dish was really absent.
        at = found == std::string::npos ? at : found;
    }

    // Each dish missing in turn, then all five.
    for (int missing = 0; missing <= 5; missing++) {
        // With missing at 0 the player holds 0, 1, 1, 1, 1. At 5 no index matches, so all five
        // dishes are given and this is the one pass that moves the quest to stage 1.
        w.quest(q, 0);
        for (int i = 0; i < 5; i++)
            w.items(dishes[i], i == missing ? 0 : 1);
        const testsupport::Walk walk = w.talk(c, {label});
        EXPECT_EQ(walk.names(), walk_Join({opening, missing < 5 ? notReady : ready})) << "missing " << missing;
        EXPECT_EQ(w.questAt(q, 1), missing == 5) << "missing " << missing;
    }
    for (cItemData* d : dishes)
        w.items(d, 0);
}

TEST(LorwyckFisherScript, NoCardGameStartsUntilHisQuestIsCompleteThenTheGenericChallengeRuns) {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rLorwyck_SheechanFisher, "SheechanFisher", D::rLorwyck_SheechanFisher);
    w.schedule(c, WORK);
    // Set once ahead of both halves, so the refusal and the later game differ by the quest's stage
    // and not by the player's cards.
    w.cards(20);
    for (int stage : {-1, 0}) {
        w.quest(Q::rLorwyck_SheechanFisher, stage);
        const testsupport::Walk refused = w.challenge(c);
        EXPECT_TRUE(refused.ended) << stage;
        EXPECT_EQ(refused.names(), walk_Run("Fisher.Card", 1, 3)) << stage;
        // Reading his refusal lines is not enough; the talk must also end without any event.
        EXPECT_TRUE(refused.events().empty()) << stage;
    }
    w.quest(Q::rLorwyck_SheechanFisher, 1);
    const testsupport::Walk generic = w.challenge(c);
    // rfind with position 0 looks only at the start of the name, so this asks that no line of the
    // generic challenge carries one of the fisher's own keys.
    for (const std::string& n : generic.names())
        EXPECT_EQ(n.rfind("Fisher.", 0), std::string::npos) << n;
    // An empty talk would pass the loop above without checking anything. This makes sure that
    // something was said.
    EXPECT_TRUE(generic.saidAny());
}

// ---- The creature keeper's party ----

struct Party {
    // Lends the player a made-up creature party and puts the real one back when it goes out of
    // scope. It keeps a reference to the world and a pointer to the hero's data, so it has to be
    // declared after the world and be destroyed before it.
    testsupport::ScriptWorld& w;
    // These entities are owned here, and the player's list points straight at them, so the vector
    // must keep its size. Eleven is the largest party a case asks for.
    std::vector<cEntity> members = std::vector<cEntity>(11);
    // A creature kept in storage, not out in the party.
    cCreatureParty stored{nullptr};
    // Copies of the pointer lists as they were on entry. The creatures they point to are not owned
    // here.
    std::vector<cEntity*> before;
    std::vector<cCreatureParty*> storageBefore;
    int totalBefore, storageTotalBefore;
    cPlayerData* p;
    explicit Party(testsupport::ScriptWorld& wIn) : w(wIn), p(wIn.hero->mPlayerData) {
        before = p->mCreatureParty_EntityList;
        totalBefore = p->mCreatureParty_EntityList_Total;
        storageBefore = p->mCreatureParty_Storage;
        storageTotalBefore = p->mCreatureParty_Storage_Total;
    }
    // The body runs before the members are destroyed, so the player's lists stop pointing at the
    // borrowed creatures while those still exist.
    ~Party() {
        p->mCreatureParty_EntityList = before;
        p->mCreatureParty_EntityList_Total = totalBefore;
        p->mCreatureParty_Storage = storageBefore;
        p->mCreatureParty_Storage_Total = storageTotalBefore;
    }
    // The first n members out in the party, all active and alive, and nothing in storage.
    void out(int n) {
        // The list has at least five slots, with null in those not filled. out(9) makes nine
        // slots, all taken.
        p->mCreatureParty_EntityList.assign(static_cast<size_t>(std::max(n, 5)), nullptr);
        for (int i = 0; i < n; i++) {
            // A case before may have made one of these dead or inactive, so both flags are set
            // again each time.
            members[static_cast<size_t>(i)].mIsActive = true;
            members[static_cast<size_t>(i)].mIsDead = false;
            p->mCreatureParty_EntityList[static_cast<size_t>(i)] = &members[static_cast<size_t>(i)];
        }
        p->mCreatureParty_EntityList_Total = n;
        // Undoes an earlier store() by going back to the storage found at construction.
        p->mCreatureParty_Storage = storageBefore;
        p->mCreatureParty_Storage_Total = storageTotalBefore;
    }
    // Puts one creature in the first of five storage slots and counts it. Nine out and this one
    // would make ten if storage counted, which is the mistake the last case is there to catch.
    void store() {
        p->mCreatureParty_Storage.assign(5, nullptr);
        p->mCreatureParty_Storage[0] = &stored;
        p->mCreatureParty_Storage_Total = 1;
    }
};

// Each case lays out a party, spoils at most one member, and then asks the creature keeper through
// a normal talk. Both the lines said and the quest's stage have to agree with the expected
// outcome.
TEST(LorwyckDrengalScript, TenActiveLivingCreaturesOutInThePartyWinAndADeadInactiveOrStoredOneDoesNot) {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rLorwyck_Drengal, "Drengal", D::rLorwyck_Drengal);
    cQuestData* q = Q::rLorwyck_Drengal;
    w.schedule(c, WORK);
    const std::string label = q->getNameForDialogueChoice();
    const Names opening = walk_Join({walk_Run("Drengal.Work", 1, 2), {"Drengal.Work.Question"}});
    const Names check = walk_Run("Drengal.Check", 1, 2);
    const Names notMet = walk_Join({opening, check, walk_Run("Drengal.NotMet", 1, 3)});
    // The box hides once between his wonder and the crowning.
    const Names met =
        walk_Join({opening, check, walk_Run("Drengal.Met", 1, 2), {"<hide>"}, walk_Run("Drengal.Met", 3, 5)});

    w.quest(q, -1);
    // At the first talk the quest is just offered. No party is looked at, so the test lays one out
    // only after this.
    EXPECT_EQ(w.talk(c, {label}).names(), walk_Join({opening, walk_Run("Drengal.Offer", 1, 6)}));
    EXPECT_TRUE(w.questAt(q, 0));

    Party party(w);
    struct Case {
        const char* what;
        int out;
        // -1: none; otherwise the member made dead, inactive, or left past the party's count (as if stored).
        int spoiled;
        // Read only when spoiled is 0 or more. The 0 given in the first three cases equals DEAD
        // but has no effect there.
        int how;
        bool passes;
    };
    enum { DEAD, INACTIVE, PAST_COUNT, STORED };
    // Ten with one dead or inactive leaves nine and fails, while eleven with one dead leaves ten
    // and passes. So the count has to skip a bad member and go on, not give up at the first one.
    for (const Case& k : {Case{"nine", 9, -1, 0, false}, Case{"ten", 10, -1, 0, true}, Case{"eleven", 11, -1, 0, true},
                          Case{"ten, one dead", 10, 3, DEAD, false}, Case{"ten, one inactive", 10, 9, INACTIVE, false},
                          Case{"eleven, one dead", 11, 0, DEAD, true},
                          Case{"nine out, one more past the count", 10, 9, PAST_COUNT, false},
                          Case{"nine out, one stored", 9, 0, STORED, false}}) {
        w.quest(q, 0);
        party.out(k.out);
        if (k.spoiled >= 0) {
            cEntity& e = party.members[static_cast<size_t>(k.spoiled)];
            if (k.how == DEAD) e.mIsDead = true;
            if (k.how == INACTIVE) e.mIsActive = false;
            // The tenth creature stays in the list, alive and active at index 9, while the count
            // drops to 9. It passes only if the script trusts the list's length over the count.
            if (k.how == PAST_COUNT) party.p->mCreatureParty_EntityList_Total = k.out - 1;
            if (k.how == STORED) party.store();
        }
        const testsupport::Walk walk = w.talk(c, {label});
        // Asking for "hide" adds the hidden-box steps to the names as <hide>. Plain names() leaves
        // them out.
        EXPECT_EQ(walk.names({"hide"}), k.passes ? met : notMet) << k.what;
        EXPECT_EQ(w.questAt(q, 1), k.passes) << k.what;
    }
    // A count past the list's own length reads nothing beyond it.
    party.out(5);
    // The list has five slots and the count claims twelve, so a loop bound by the count alone
    // would read slots 5 to 11 beyond the end.
    party.p->mCreatureParty_EntityList_Total = 12;
    // The check is called directly here, not from within a talk, so the player it reads has to be
    // set by hand.
    cDialogueManager::mSource_PlayerEntity = w.hero;
    EXPECT_FALSE(cDia_Lorwyck_Drengal::specialCheck_Has10CreatureParty());
    cDialogueManager::mSource_PlayerEntity = nullptr;
    EXPECT_FALSE(cDia_Lorwyck_Drengal::specialCheck_Has10CreatureParty());
}

// ---- The jeweller ----

TEST(LorwyckJuntilfScript, TenPowerGemsOfAnyKindsInTheBagPassAndTheBankDoesNotCount) {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rLorwyck_Juntilf, "Juntilf", D::rLorwyck_Juntilf);
    cQuestData* q = Q::rLorwyck_Juntilf;
    w.schedule(c, WORK);
    const std::string label = q->getName();
    cItemData* const fire = I::rJewelers_PowerGem_ElemAttack_Fire;
    cItemData* const health = I::rJewelers_PowerGem_Health;
    cItemData* const last = I::rJewelers_PowerGem_SkillExpGain;
    cInventory* bag = w.hero->mInventory;
    cInventory* bank = w.hero->mPlayerData->mInventoryBank.get();
    // The bank is used by clear() and by the last case, so a null one must stop the test here.
    ASSERT_NE(bank, nullptr);
    // Empties bag and bank of the three gem kinds. Without it the gems of one case would add to
    // the next: the ten left from an earlier case plus nine would pass where nine alone must fail.
    auto clear = [&] {
        for (cItemData* g : {fire, health, last}) {
            w.items(g, 0);
            // The removal is skipped when the bank holds none of that gem.
            if (const int64_t b = bank->getQuantity(g)) bank->removeQuantity(g, b, false, false);
        }
    };
    const Names opening = walk_Join({walk_Run("Juntilf.Work", 1, 2), {"Juntilf.Work.Question"}});
    const Names check = walk_Run("Juntilf.Check", 1, 3);
    const Names notMet = walk_Join({opening, check, walk_Run("Juntilf.NotMet", 1, 4)});
    const Names met = walk_Join({opening, check, walk_Run("Juntilf.Met", 1, 4)});

    w.quest(q, -1);
    EXPECT_EQ(w.talk(c, {label}).names(), walk_Join({opening, walk_Run("Juntilf.Offer", 1, 4)}));
    EXPECT_TRUE(w.questAt(q, 0));

    struct Case {
        const char* what;
        // Held as a function so that the gems are handed out in the loop, after clear(), and not
        // while the table is being built.
        std::function<void()> give;
        bool passes;
    };
    const Case cases[] = {
        {"ten of one kind", [&] { bag->addItem(fire, 10, false, false); }, true},
        {"ten of the last kind", [&] { bag->addItem(last, 10, false, false); }, true},
        {"ten mixed",
         [&] {
             bag->addItem(fire, 4, false, false);
             bag->addItem(health, 3, false, false);
             bag->addItem(last, 3, false, false);
         },
         true},
        {"ten of one kind over several slots",
         [&] {
             // Five additions of 2 make 10, spread over several slots by the third argument, which
             // the other cases leave false. The script has to add up the slots; no single one
             // holds ten.
             for (int i = 0; i < 5; i++)
                 bag->addItem(fire, 2, true, false);
         },
         true},
        {"nine", [&] { bag->addItem(fire, 9, false, false); }, false},
        {"nine and one in the bank",
         [&] {
             // Nine in the bag and one in the bank make ten together, so this fails only if the
             // bank is left out of the count.
             bag->addItem(fire, 9, false, false);
             bank->addItem(fire, 1, false, false);
         },
         false},
    };
    for (const Case& k : cases) {
        w.quest(q, 0);
        clear();
        k.give();
        // Measured after the gems are given and compared after the talk, so a passing talk that
        // took even one gem would show.
        const int64_t heldBefore = w.held(fire) + w.held(health) + w.held(last);
        EXPECT_EQ(w.talk(c, {label}).names(), k.passes ? met : notMet) << k.what;
        EXPECT_EQ(w.questAt(q, 1), k.passes) << k.what;
        // The jeweller neither wants nor takes the gems.
        EXPECT_EQ(w.held(fire) + w.held(health) + w.held(last), heldBefore) << k.what;
    }
    clear();
    cDialogueManager::mSource_PlayerEntity = nullptr;
    EXPECT_FALSE(cDia_Lorwyck_Juntilf::specialCheck_Got10Gems());
}

// Sets the stage for the brooch tests. The members are initialised in the order written, so the
// world exists before the characters are asked of it and before the quest pointer is read.
struct Brooch {
    testsupport::ScriptWorld w;
    cCharacterData* jeweller = w.character(C::rLorwyck_Juntilf, "Juntilf", D::rLorwyck_Juntilf);
    cCharacterData* owner = w.character(C::rLorwyck_Yunrul, "Yunrul", D::rLorwyck_Yunrul);
    cQuestData* q = Q::rLorwyck_Yunrul;
    // The repair answer is labelled with the broken brooch's own name, so the tests both look for
    // it and pick it by this text.
    std::string option() const { return I::rQuestItem_BrokenBroach->getName(); }
    Brooch() {
        w.schedule(jeweller, WORK);
        // With his own quest complete, the jeweller no longer offers it, and his list holds just
        // the shop, the repair when it is due, and goodbye.
        w.quest(Q::rLorwyck_Juntilf, 1);
    }
    // The world is a member, so it is still alive while this body runs and the brooches can be
    // taken out of the bag.
    ~Brooch() {
        w.items(I::rQuestItem_BrokenBroach, 0);
        w.items(I::rQuestItem_BrokenBroach_Repaired, 0);
    }
};

// Each case but the two offered ones breaks a single condition: the quest not started, one coin
// short at 7,999, no brooch, or the repair already done at stage 1. The case with 50,000 shows
// that the price is a lower limit and not an exact sum.
TEST(LorwyckBroochQuest, TheRepairIsOfferedOnlyAtTheQuestsStartToAPlayerHolding8000AndTheBrooch) {
    Brooch b;
    struct Case {
        int stage;
        int64_t gold;
        int brooch;
        bool offered;
    };
    for (const Case& k : {Case{-1, 8000, 1, false}, Case{0, 8000, 1, true}, Case{0, 7999, 1, false},
                          Case{0, 8000, 0, false}, Case{0, 50000, 1, true}, Case{1, 8000, 1, false}}) {
        b.w.quest(b.q, k.stage);
        b.w.items(DBItem::mCurrencyItemData, k.gold);
        b.w.items(I::rQuestItem_BrokenBroach, k.brooch);
        // Saying goodbye leaves gold, brooch and stage alone, so the case only looks at the list
        // of answers.
        const testsupport::Walk walk = b.w.talk(b.jeweller, {"Juntilf.Work.Goodbye"});
        ASSERT_NE(walk.question(), nullptr);
        const Names& answers = walk.question()->answers;
        EXPECT_EQ(std::find(answers.begin(), answers.end(), b.option()) != answers.end(), k.offered)
            << "stage " << k.stage << ", gold " << k.gold << ", brooch " << k.brooch;
        EXPECT_EQ(answers.back(), "Juntilf.Work.Goodbye");
    }
}

// Plays the repair twice from one setup, first refused and then accepted. That works only because
// the refusal leaves the stage, the gold and the brooch as they were, so the second talk offers
// the same answer again.
TEST(LorwyckBroochQuest, TheRepairPausesFourTimesAndItsStageTakesThePriceAndTheBrokenBroochForTheMendedOne) {
    Brooch b;
    b.w.quest(b.q, 0);
    // One thousand more than the price, so that the amount left, 1,000, shows exactly what was
    // taken.
    b.w.items(DBItem::mCurrencyItemData, 9000);
    b.w.items(I::rQuestItem_BrokenBroach, 1);
    b.w.items(I::rQuestItem_BrokenBroach_Repaired, 0);

    // Refused: nothing changes.
    const testsupport::Walk refused = b.w.talk(b.jeweller, {b.option(), "Juntilf.Broach.No"});
    const Names refusedSaid = refused.names();
    // The next line steps back two names from the end, so there have to be at least two.
    ASSERT_GE(refusedSaid.size(), 2u);
    EXPECT_EQ(Names(refusedSaid.end() - 2, refusedSaid.end()), walk_Run("Juntilf.Refused", 1, 2));
    EXPECT_TRUE(b.w.questAt(b.q, 0));
    EXPECT_EQ(b.w.held(DBItem::mCurrencyItemData), 9000);

    const testsupport::Walk walk = b.w.talk(b.jeweller, {b.option(), "Juntilf.Broach.Yes"});
    const Names opening = walk_Join({walk_Run("Juntilf.Work", 1, 2), {"Juntilf.Work.Question"}});
    // With both "hide" and "wait" asked for, the names show that each of the four pauses comes
    // with the box hidden and falls between two repair lines.
    EXPECT_EQ(walk.names({"hide", "wait"}),
              walk_Join({opening,
                         walk_Run("Juntilf.Broach", 1, 3),
                         {"Juntilf.Broach.Player"},
                         walk_Run("Juntilf.Broach", 4, 5),
                         {"Juntilf.Broach.Question", "Juntilf.Repair.1"},
                         {"<hide>", "<wait>", "Juntilf.Repair.2", "<hide>", "<wait>", "Juntilf.Repair.3", "<hide>",
                          "<wait>", "Juntilf.Repair.4", "<hide>", "<wait>", "Juntilf.Repair.5"},
                         {"Juntilf.Repair.Player"},
                         walk_Run("Juntilf.Repair", 6, 9)}));
    std::vector<float> waits;
    for (const testsupport::WalkNode& n : walk.nodes)
        if (n.kind == "wait") waits.push_back(n.waitSeconds);
    // The lengths are compared exactly and in order, so a change of any pause in the script has to
    // be made here as well.
    EXPECT_EQ(waits, (std::vector<float>{0.8f, 1.0f, 0.5f, 0.5f}));
    // The line naming the price names the price taken.
    const auto complaint = std::find_if(walk.nodes.begin(), walk.nodes.end(), [](const testsupport::WalkNode& n) {
        return n.name == "Juntilf.Repair.Player";
    });
    ASSERT_NE(complaint, walk.nodes.end());
    // The expected sum is formatted by the scripts' own currency function, so the check does not
    // depend on how a price is written out.
    EXPECT_NE(complaint->text.find(cDia::currency(8000)), std::string::npos) << complaint->text;
    EXPECT_TRUE(b.w.questAt(b.q, 1));
    EXPECT_EQ(b.w.held(DBItem::mCurrencyItemData), 1000);
    EXPECT_EQ(b.w.held(I::rQuestItem_BrokenBroach), 0);
    EXPECT_EQ(b.w.held(I::rQuestItem_BrokenBroach_Repaired), 1);
    // Repaired once: the option is gone.
    const testsupport::Walk after = b.w.talk(b.jeweller, {"Juntilf.Work.Goodbye"});
    ASSERT_NE(after.question(), nullptr);
    EXPECT_EQ(std::find(after.question()->answers.begin(), after.question()->answers.end(), b.option()),
              after.question()->answers.end());
}

// Follows the owner's side alone. The jeweller is not talked to; the mended brooch is put straight
// into the bag to reach each state.
TEST(LorwyckBroochQuest, TheOwnerGivesTheBroochAcceptsItMendedAtStageZeroOrOneAndThenOnlyThanks) {
    Brooch b;
    b.w.quest(b.q, -1);
    // Emptied first, so that the one brooch found after the talk can only have come from the
    // quest's start.
    b.w.items(I::rQuestItem_BrokenBroach, 0);
    const testsupport::Walk offer = b.w.talk(b.owner);
    EXPECT_EQ(offer.names({"hide", "wait"}), walk_Join({walk_Run("Yunrul.Offer", 1, 2),
                                                        {"Yunrul.Offer.Player.1"},
                                                        walk_Run("Yunrul.Offer", 3, 4),
                                                        {"Yunrul.Offer.Player.2"},
                                                        walk_Run("Yunrul.Offer", 5, 6),
                                                        {"<hide>", "<wait>"},
                                                        walk_Run("Yunrul.Offer", 7, 9)}));
    // The quest's start hands over the broken brooch.
    EXPECT_TRUE(b.w.questAt(b.q, 0));
    EXPECT_EQ(b.w.held(I::rQuestItem_BrokenBroach), 1);

    const Names repaired = walk_Join({walk_Run("Yunrul.Repaired", 1, 9)});
    const Names notYet = walk_Run("Yunrul.NotYet", 1, 3);
    struct Case {
        int stage;
        int mended;
        bool accepted;
    };
    // Holding the mended brooch decides, not the stage: stage 1 without it is turned away, and
    // stage 0 with it is accepted. The accepted case at stage 1 must stay last, because the thanks
    // checked after the loop need the quest left complete.
    for (const Case& k : {Case{0, 0, false}, Case{1, 0, false}, Case{0, 1, true}, Case{1, 1, true}}) {
        b.w.quest(b.q, k.stage);
        b.w.items(I::rQuestItem_BrokenBroach_Repaired, k.mended);
        const testsupport::Walk walk = b.w.talk(b.owner, {k.accepted ? "Yunrul.Ask.Repaired" : "Yunrul.Ask.NotYet"});
        ASSERT_NE(walk.question(), nullptr) << k.stage;
        // Without the mended brooch the not-yet answer stands alone; with it there are two.
        EXPECT_EQ(walk.question()->answers.size(), k.accepted ? 2u : 1u) << k.stage;
        EXPECT_EQ(walk.names(), walk_Join({{"Yunrul.Ask.1", "Yunrul.Ask.Question"}, k.accepted ? repaired : notYet}))
            << "stage " << k.stage << ", mended " << k.mended;
        EXPECT_EQ(b.w.questAt(b.q, 2), k.accepted) << k.stage;
        // The completing stage takes the mended brooch back.
        if (k.accepted) {
            EXPECT_EQ(b.w.held(I::rQuestItem_BrokenBroach_Repaired), 0) << k.stage;
        }
    }
    EXPECT_EQ(b.w.talk(b.owner).names(), walk_Run("Yunrul.Thanks", 1, 3));
    b.w.revived(b.owner, 5.0f);
    // The quest is complete at this point, so his revived line has to come before his thanks.
    EXPECT_EQ(b.w.talk(b.owner).names(), (Names{"Yunrul.Revived.1"}));
    b.w.revived(b.owner, 0);
}

// Only the starting stage and the gold are set by hand. Each later talk relies on what the one
// before it left: the owner's on the brooch and stage 0 for the repair, the repair's on the mended
// brooch for the return.
TEST(LorwyckBroochQuest, FromTheOwnerToTheJewellerAndBackTheQuestCompletesWithTheItemsInTheRightHands) {
    Brooch b;
    b.w.quest(b.q, -1);
    b.w.items(DBItem::mCurrencyItemData, 8000);
    b.w.talk(b.owner);
    b.w.talk(b.jeweller, {b.option(), "Juntilf.Broach.Yes"});
    b.w.talk(b.owner, {"Yunrul.Ask.Repaired"});
    EXPECT_TRUE(cDia::questComplete(b.q));
    EXPECT_EQ(b.w.held(I::rQuestItem_BrokenBroach), 0);
    EXPECT_EQ(b.w.held(I::rQuestItem_BrokenBroach_Repaired), 0);
    // Here it is enough that gold was spent. The exact price is checked in the repair test.
    EXPECT_LT(b.w.held(DBItem::mCurrencyItemData), 8000) << "the repair was paid";
}

// ---- The trader's investment ----

TEST(LorwyckWerlineScript, TheInvestmentIsOfferedFrom10000RefusingFirstStartsTheQuestAndInvestingCompletesIt) {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rLorwyck_Werline, "Werline", D::rLorwyck_Werline);
    cQuestData* q = Q::rLorwyck_Werline;
    w.schedule(c, WORK);
    const std::string label = q->getNameForDialogueChoice();
    const Names opening = {"Werline.Work.1", "Werline.Work.Question"};
    const Names offer = walk_Join({walk_Run("Werline.Invest", 1, 3), {"Werline.Invest.Question"}});
    const Names refused = walk_Join({walk_Run("Werline.Refused", 1, 2), {"Werline.Invest.ThinkOver"}});
    const Names invested = walk_Run("Werline.Invested", 1, 7);
    // Said when the quest has not been started; at stage 0 the single Werline.Still.1 takes their
    // place. The offer that follows is the same in both.
    const Names ask = walk_Run("Werline.Ask", 1, 2);
    const Names still = {"Werline.Still.1"};
    struct Case {
        int stage;
        int64_t gold;
        bool invest;
        int stageAfter;
        int64_t goldAfter;
    };
    // At 9,999 the investment is not offered and at 10,000 it is, leaving 0. Starting from 25,000
    // leaves 15,000, so a fixed sum is taken and not all the player has. Investing at the first
    // talk goes from not started straight to stage 1.
    for (const Case& k : {Case{-1, 9999, false, 0, 9999}, Case{-1, 10000, false, 0, 10000}, Case{-1, 10000, true, 1, 0},
                          Case{0, 9999, false, 0, 9999}, Case{0, 25000, true, 1, 15000}}) {
        w.quest(q, k.stage);
        w.items(DBItem::mCurrencyItemData, k.gold);
        const testsupport::Walk walk = w.talk(c, {label, k.invest ? INVEST : "Werline.Invest.No"});
        // An answer that was asked for but not shown would be named here, so a wrong label is
        // reported as such and not as a puzzling list of lines.
        EXPECT_TRUE(walk.missingAnswer.empty()) << walk.missingAnswer;
        ASSERT_NE(walk.question(1), nullptr);
        // The refusal is always there; the investment only with the sum in hand.
        EXPECT_EQ(walk.question(1)->answers.size(), k.gold >= 10000 ? 2u : 1u) << k.stage << "/" << k.gold;
        EXPECT_EQ(walk.question(1)->answers.back(), "Werline.Invest.No");
        EXPECT_EQ(walk.names(), walk_Join({opening, k.stage < 0 ? ask : still, offer, k.invest ? invested : refused}))
            << k.stage << "/" << k.gold;
        EXPECT_TRUE(w.questAt(q, k.stageAfter)) << k.stage << "/" << k.gold;
        // The completing stage takes the investment, once the talk is over.
        EXPECT_EQ(w.held(DBItem::mCurrencyItemData), k.goldAfter) << k.stage << "/" << k.gold;
        // Refusing on the first visit still starts the quest, from the last node, which is why the
        // next visit opens with the shorter line.
        if (k.stage < 0 && !k.invest) {
            EXPECT_EQ(walk.nodes.back().action, cActionManager::GAME_QUEST_START);
        }
        // The quest is already started here, so a second refusal has nothing to run.
        if (k.stage == 0 && !k.invest) {
            EXPECT_TRUE(walk.actionsRun.empty());
        }
    }
    // A hidden box between his two laughs.
    w.quest(q, 0);
    w.items(DBItem::mCurrencyItemData, 10000);
    const Names withHides = w.talk(c, {label, INVEST}).names({"hide"});
    EXPECT_EQ(Names(withHides.end() - 9, withHides.end()),
              walk_Join({{"Werline.Invested.1", "<hide>", "Werline.Invested.2", "<hide>"},
                         walk_Run("Werline.Invested", 3, 7)}));
    w.items(DBItem::mCurrencyItemData, 0);
}

// ---- Bad input ----

TEST(LorwyckTradeScripts, AnUnboundScriptGivesTheUnboundFormAndNoPlayerPassesNoFeat) {
    testsupport::ScriptWorld w;
    for (const Merchant& m : merchants()) {
        cCharacterData* c = w.character(*m.row, m.who, *m.script);
        cDia* s = *m.script;
        // The bindings sit on the script object itself, which the table shares between tests, so
        // they are kept here and put back after the talk.
        cQuestData* quest = s->mQuestRelated;
        cShopData* shop = s->mShopRelated;
        s->mQuestRelated = nullptr;
        s->mShopRelated = nullptr;
        w.schedule(c, WORK);
        const testsupport::Walk walk = w.talk(c);
        EXPECT_TRUE(walk.ended) << m.who;
        ASSERT_NE(walk.question(), nullptr) << m.who;
        const Names& answers = walk.question()->answers;
        EXPECT_EQ(std::find(answers.begin(), answers.end(), SHOP), answers.end()) << m.who;
        // Goodbye alone makes one answer. Quen and Lendry, who have an extra answer that needs no
        // quest or shop, show two.
        EXPECT_EQ(answers.size(), m.extra.empty() ? 1u : 2u) << m.who;
        s->mQuestRelated = quest;
        s->mShopRelated = shop;
    }
    // The owner of the brooch without his quest: no crash, his thanks.
    cCharacterData* owner = w.character(C::rLorwyck_Yunrul, "Yunrul", D::rLorwyck_Yunrul);
    cQuestData* quest = D::rLorwyck_Yunrul->mQuestRelated;
    D::rLorwyck_Yunrul->mQuestRelated = nullptr;
    EXPECT_TRUE(w.talk(owner).ended);
    D::rLorwyck_Yunrul->mQuestRelated = quest;

    // These checks are called without a talk and read the player from the dialogue manager. With
    // none set, each has to answer false and not follow the null pointer.
    cDialogueManager::mSource_PlayerEntity = nullptr;
    EXPECT_FALSE(cDia_Lorwyck_Drengal::specialCheck_Has10CreatureParty());
    EXPECT_FALSE(cDia_Lorwyck_Juntilf::specialCheck_Got10Gems());
    EXPECT_FALSE(cDia_Lorwyck_FeastMaker::specialCheck_HasEveryDish());
}

} // namespace
