// Ashwick's kitchen and tavern: Foddy's friendly and curt sides around the nickname, his sewer-ingredients quest
// stage by stage, and Tobbiun's lines before and after the tavern is restocked.
#include <gtest/gtest.h>

#include "content/DBCharacterBH.h"
#include "content/DBDialogueBH.h"
#include "content/DBItemBH.h"
#include "content/DBQuestBH.h"
#include "core/cTextCol.h"
#include "minigames/cards/cCardInventory_CharacterUnique.h"
#include "rules/cActionManager.h"
#include "rules/cGameChanger.h"
#include "story/DBLock.h"
#include "story/cLock.h"
#include "story/scripts/Ashwick/cDia_Ashwick_Foddy.h"
#include "story/scripts/Ashwick/cDia_Ashwick_MediumJohn.h"
#include "story/scripts/cDiaPattern.h"
#include "support/ScriptWalk.h"

namespace {
using Names = std::vector<std::string>;
using testsupport::walk_Join;
using testsupport::walk_Run;
using C = DBCharacterBH;
using D = DBDialogueBH;
using Q = DBQuestBH;

using namespace testsupport::schedule;

// Ties a test world to Foddy's character and his food quest. Members initialise in the order they
// are declared, so w has to stay above c, whose initialiser calls into it. The quest rows are
// static fields of the tables rather than parts of this struct, so a test sets the stages it
// depends on before it talks.
struct Foddy {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rAshwick_Foddy, "Foddy", D::rAshwick_Foddy);
    cQuestData* q = Q::rAshwick_Foddy_Food;
    // -1: never insulted; 1: insulted (the hidden quest's only stage completes it).
    void insulted(bool yesIn) { w.quest(Q::rAshwick_Foddy_Insult, yesIn ? 1 : -1); }
    // The food quest's option is labelled by the quest itself and not by a line name such as
    // Foddy.Work.Goodbye, so the tests pick it and search for it by this string.
    std::string questLabel() const { return q->getNameForDialogueChoice(); }
};

// Walks the same rows twice, first friendly and then insulted. One world serves both passes, so
// whatever the first pass leaves set is still set when the second begins.
TEST(AshwickFoddyScript, EachStateHasAFriendlyAndACurtSetAndAsleepNormalOrAGenericRouteBuildNothing) {
    Foddy f;
    struct Case {
        int state;
        Names friendly, curt;
    };
    // An empty list means the talk names no node, yet it still has to report that it ended. The
    // two sets can differ in length: on his way home he has two friendly lines but a single curt
    // one. WORK is not a row, as it leads to a question, which the tests below answer.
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
        // Read this check as "still on good terms": it is expected to be true while the insult
        // quest is at -1 and false once it is at 1, the reverse of what its name suggests.
        EXPECT_EQ(cDia_Ashwick_Foddy::specialCheck_HasFallenOut(), !insulted);
        for (const Case& k : cases) {
            f.w.schedule(f.c, k.state);
            const testsupport::Walk walk = f.w.talk(f.c);
            EXPECT_TRUE(walk.ended);
            EXPECT_EQ(walk.names(), insulted ? k.curt : k.friendly) << "state " << k.state << ", insulted " << insulted;
        }
        // A revival outranks the schedule: at work he would greet and ask his question, but here
        // he says just the revived lines of his current mood. The timer goes back to 0 at the end
        // of the pass, or the second pass would begin its schedule rows with him still revived.
        f.w.schedule(f.c, WORK);
        f.w.revived(f.c, 5.0f);
        EXPECT_EQ(f.w.talk(f.c).names(), insulted ? Names{"Foddy.Curt.Revived.1"} : walk_Run("Foddy.Revived", 1, 2));
        f.w.revived(f.c, 0);
    }
}

TEST(AshwickFoddyScript, TheNicknameIsOfferedOnlyWhileFriendlyAndLeavesHimCurtWithHisShopAndQuestStillOpen) {
    Foddy f;
    f.insulted(false);
    // The stages from -1 to 3 keep the quest option in his work question, while at 4 it is gone
    // and both searches for the label below would fail.
    f.w.quest(f.q, -1);
    f.w.schedule(f.c, WORK);
    const float before = f.c->mRelationship_WithPlayer_Current;
    const testsupport::Walk insult = f.w.talk(f.c, {"Foddy.Work.Insult"});
    ASSERT_NE(insult.question(), nullptr);
    Names options = insult.question()->answers;
    // The nickname sits just above the goodbye, so these two are compared from the back of the
    // list, which leaves the number of options before them free.
    EXPECT_EQ(Names(options.end() - 2, options.end()), (Names{"Foddy.Work.Insult", "Foddy.Work.Goodbye"}));
    EXPECT_NE(std::find(options.begin(), options.end(), f.questLabel()), options.end());
    EXPECT_EQ(insult.names(),
              walk_Join({walk_Run("Foddy.Work", 1, 2), {"Foddy.Work.Question"}, walk_Run("Foddy.Insulted", 1, 7)}));
    // The insult is recorded by the action on the walk's last node, so the talk has to be played
    // to its end before the check below can read the new state.
    EXPECT_EQ(insult.nodes.back().action, cActionManager::GAME_QUEST_SET);
    EXPECT_FALSE(cDia_Ashwick_Foddy::specialCheck_HasFallenOut());
    if (!f.w.isStandIn(f.c)) {
        // The drop is measured from what the row held before the talk: a start of 0.5 would have
        // to give 0.05. The tolerance absorbs float rounding.
        EXPECT_NEAR(f.c->mRelationship_WithPlayer_Current, before - 0.45f, 1e-4f);
    }

    // Nothing is reset between the two talks, so this one runs on what the first left behind. The
    // curt question loses the nickname but keeps the food quest, and one greeting line replaces
    // the two friendly ones.
    const testsupport::Walk curt = f.w.talk(f.c, {"Foddy.Curt.Work.Goodbye"});
    ASSERT_NE(curt.question(), nullptr);
    options = curt.question()->answers;
    EXPECT_EQ(std::find(options.begin(), options.end(), "Foddy.Work.Insult"), options.end());
    EXPECT_NE(std::find(options.begin(), options.end(), f.questLabel()), options.end());
    EXPECT_EQ(options.back(), "Foddy.Curt.Work.Goodbye");
    EXPECT_EQ(curt.names(), (Names{"Foddy.Curt.Work.1", "Foddy.Curt.Work.Question", "Foddy.Curt.Work.Farewell"}));
}

// One table takes the quest from unstarted to complete. Each row first puts the quest at its own
// stage, so the rows do not lean on each other, but the talk after the loop does lean on the last
// row having left it at stage 4.
TEST(AshwickFoddyScript, TheIngredientsQuestSaysWhereThePlayerStandsAndCompletesOnlyWhenHandedIn) {
    Foddy f;
    f.insulted(false);
    f.w.schedule(f.c, WORK);
    const Names opening = walk_Join({walk_Run("Foddy.Work", 1, 2), {"Foddy.Work.Question"}});
    const Names offer = walk_Join({walk_Run("Foddy.Quest.Offer", 1, 3),
                                   {"Foddy.Quest.Offer.Player"},
                                   walk_Run("Foddy.Quest.Offer", 4, 6),
                                   {"Foddy.Quest.Offer.Question"}});
    // The player's lines have numbers of their own, so Foddy.Give.Player.2 is not the second line
    // of the exchange: it follows Foddy.Give.6. walk_Run includes both of its ends, which makes
    // this 2 + 1 + 4 + 2 + 3 + 1 + 5 = 18 names.
    const Names give = walk_Join({walk_Run("Foddy.Give", 1, 2),
                                  {"Foddy.Give.Player.1"},
                                  walk_Run("Foddy.Give", 3, 6),
                                  walk_Run("Foddy.Give.Player", 2, 3),
                                  walk_Run("Foddy.Give", 7, 9),
                                  {"Foddy.Give.Player.4"},
                                  walk_Run("Foddy.Give", 10, 14)});
    // stage is where the quest stands before the talk, answers is what gets picked after the
    // quest's own label, after is what is said past the opening, and stageAfter is where the quest
    // must end up.
    struct Case {
        int stage;
        std::vector<std::string> answers;
        Names after;
        int stageAfter;
    };
    // The text check sits inside an if and would go unnoticed if the line never came up. The count
    // closes that gap: only the last row hands the ingredients in, so it must end at 1.
    int lessons = 0;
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
        // The label opens the quest branch from the work question, and the row's own answers
        // follow it. The last row therefore gives two answers and expects 3 + 1 + 18 = 22 names:
        // the opening, the stage 3 question and the hand-over.
        std::vector<std::string> answers{f.questLabel()};
        answers.insert(answers.end(), k.answers.begin(), k.answers.end());
        const testsupport::Walk walk = f.w.talk(f.c, answers);
        EXPECT_TRUE(walk.missingAnswer.empty()) << walk.missingAnswer;
        EXPECT_EQ(walk.names(), walk_Join({opening, k.after})) << "stage " << k.stage;
        EXPECT_TRUE(f.w.questAt(f.q, k.stageAfter)) << "stage " << k.stage;
        // The lesson sends the player to the kitchen's fire by its name as lines show a map object.
        for (const testsupport::WalkNode& n : walk.nodes)
            if (n.name == "Foddy.Give.14") {
                // The expected text is written out whole, colour markup included, so a change to
                // the wording, to the object's shown name or to its colour fails here.
                EXPECT_EQ(n.text, "去后屋用 '<color=#b9e28aff>Fry-Fire</color>' 试试新配方吧。");
                lessons++;
            }
    }
    EXPECT_EQ(lessons, 1);
    // Complete: the quest option is gone.
    const testsupport::Walk done = f.w.talk(f.c, {"Foddy.Work.Goodbye"});
    ASSERT_NE(done.question(), nullptr);
    const Names& options = done.question()->answers;
    EXPECT_EQ(std::find(options.begin(), options.end(), f.questLabel()), options.end());
}

TEST(AshwickTobbiunScript, HeMissesTheFoodUntilTheTavernQuestCompletesByEitherStage) {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rAshwick_Tobbiun, "Tobbiun", D::rAshwick_Tobbiun);
    // Stages 2 and 3 both count as completed, so the step from 1 to 2 is where eight hungry lines
    // turn into three fed ones. Only the first pair names its type and the bare braces convert to
    // it, so that one has to stay spelled out.
    for (auto [stage, fed] : {std::pair{-1, false}, {0, false}, {1, false}, {2, true}, {3, true}}) {
        w.quest(Q::rAshwick_MediumJohn_Food, stage);
        EXPECT_EQ(w.talk(c).names(), fed ? walk_Run("Tobbiun.Fed", 1, 3) : walk_Run("Tobbiun.Hungry", 1, 8))
            << "stage " << stage;
    }
    // The quest is still at stage 3 from the loop, so without the timer he would say the fed
    // lines; the revived line replaces them.
    w.revived(c, 5.0f);
    EXPECT_EQ(w.talk(c).names(), (Names{"Tobbiun.Revived.1"}));
}

} // namespace

namespace {

struct MediumJohn {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rAshwick_MediumJohn, "MediumJohn", D::rAshwick_MediumJohn);
    cQuestData* q = Q::rAshwick_MediumJohn_Food;
    cQuestData* foddy = Q::rAshwick_Foddy_Food;
    const Names opening{"MediumJohn.Tavern.1", "MediumJohn.Tavern.2", "MediumJohn.Tavern.3",
                        "MediumJohn.Tavern.Question"};
    // He opens with his secret instead of the tavern lines when he counts as beaten and the
    // brothers' house quest is unstarted. Clearing the flag is what keeps the tavern opening in
    // place for the tests that expect it. The null check lets those run without a card inventory,
    // while the card test asserts that there is one.
    MediumJohn() {
        w.quest(Q::rCardNPC_BigJohn_, -1);
        if (c->mCardInventory) c->mCardInventory->mHasBeenBeaten = false;
    }
};

TEST(AshwickMediumJohnScript, TheTavernOffersFoddysQuestWhileOpenHisOwnWhileOpenAndClosesWhenBothAreDone) {
    MediumJohn m;
    const std::string foddyLabel = m.foddy->getNameForDialogueChoice(), own = m.q->getNameForDialogueChoice();
    // answers is the expected option list and also the switch between the two outcomes: when it is
    // empty the tavern question must not come up, and he says his three done lines instead.
    struct Case {
        int foddyStage, ownStage;
        Names answers;
    };
    // Foddy's option shows at stages 0 and 3 but not at -1 or 4, and his own shows at -1 and 1 but
    // not at 2 or 3. So {4, 1} leaves his own quest beside the Nothing answer, and {4, 2} leaves
    // no quest to ask about.
    for (const Case& k :
         {Case{-1, -1, {own, "MediumJohn.Tavern.Nothing"}}, Case{0, -1, {foddyLabel, own, "MediumJohn.Tavern.Nothing"}},
          Case{3, -1, {foddyLabel, own, "MediumJohn.Tavern.Nothing"}}, Case{4, 1, {own, "MediumJohn.Tavern.Nothing"}},
          Case{4, 2, {}}, Case{4, 3, {}}}) {
        m.w.quest(m.foddy, k.foddyStage);
        m.w.quest(m.q, k.ownStage);
        const testsupport::Walk walk = m.w.talk(m.c, {"MediumJohn.Tavern.Nothing"});
        if (k.answers.empty()) {
            EXPECT_EQ(walk.names(), walk_Run("MediumJohn.Done", 1, 3)) << k.foddyStage << "/" << k.ownStage;
            continue;
        }
        ASSERT_NE(walk.question(), nullptr) << k.foddyStage << "/" << k.ownStage;
        EXPECT_EQ(walk.question()->answers, k.answers) << k.foddyStage << "/" << k.ownStage;
        EXPECT_EQ(walk.names(), walk_Join({m.opening, {"MediumJohn.Tavern.OffYouGo"}}));
    }
}

TEST(AshwickMediumJohnScript, HisKeyMovesFoddysQuestOnAndAtLaterStagesHeOnlyPointsTheWay) {
    MediumJohn m;
    m.w.quest(m.q, -1);
    const std::string label = m.foddy->getNameForDialogueChoice();
    const Names key = walk_Join({walk_Run("MediumJohn.Key", 1, 2),
                                 {"MediumJohn.Key.Player.1"},
                                 walk_Run("MediumJohn.Key", 3, 6),
                                 {"MediumJohn.Key.Player.2"},
                                 walk_Run("MediumJohn.Key", 7, 11),
                                 {"MediumJohn.Key.Player.3"}});
    // Stage 0 is the one row that moves the quest: the key talk adds 2 + 1 + 4 + 1 + 5 + 1 = 14
    // names to the opening and ends at stage 1. Asking again at 1 gets a single line and stays at
    // 1, so the key scene does not repeat.
    for (auto [stage, after, stageAfter] : {std::tuple{0, key, 1},
                                            {1, Names{"MediumJohn.Key.Given"}, 1},
                                            {2, Names{"MediumJohn.Key.InSewer"}, 2},
                                            {3, Names{"MediumJohn.Key.Found"}, 3}}) {
        m.w.quest(m.foddy, stage);
        const testsupport::Walk walk = m.w.talk(m.c, {label});
        EXPECT_EQ(walk.names(), walk_Join({m.opening, after})) << "stage " << stage;
        EXPECT_TRUE(m.w.questAt(m.foddy, stageAfter)) << "stage " << stage;
    }
}

TEST(AshwickMediumJohnScript, HisOwnQuestWaitsForFoddysLessonThenTakesBrothsAndEitherDish) {
    MediumJohn m;
    const std::string own = m.q->getNameForDialogueChoice();
    // Not a cook yet: sent to Foddy, and nothing starts.
    m.w.quest(m.foddy, 0);
    m.w.quest(m.q, -1);
    EXPECT_EQ(m.w.talk(m.c, {own}).names(), walk_Join({m.opening,
                                                       {"MediumJohn.Food.CanYouCook", "MediumJohn.Food.CannotCook"},
                                                       walk_Run("MediumJohn.Food.LearnFirst", 1, 4)}));
    EXPECT_TRUE(m.w.questAt(m.q, -1));
    // A cook is offered the restocking.
    m.w.quest(m.foddy, 4);
    // The refusal above left his own quest at -1, so Foddy's quest at 4 is the only thing that has
    // changed, and it alone turns the same option into an offer.
    m.w.talk(m.c, {own, "MediumJohn.Food.Offer.Yes"});
    EXPECT_TRUE(m.w.questAt(m.q, 0));

    // Ten broths show the first step; they stay with the player.
    for (int64_t broths : {9, 10}) {
        m.w.quest(m.q, 0);
        // This sets the held count and does not add to it: the second pass holds 10 broths, not
        // 19, as the last check of the pass shows.
        m.w.items(DBItemBH::rCooking_SmellyBroth, broths);
        const testsupport::Walk walk = m.w.talk(m.c, {own, broths >= 10 ? "#0" : "MediumJohn.Food.NotYet"});
        // Index 1 is the walk's second question. The first is the tavern's own, which the quest
        // label has answered.
        ASSERT_NE(walk.question(1), nullptr) << broths;
        EXPECT_EQ(walk.question(1)->answers.size(), broths >= 10 ? 2u : 1u) << broths;
        EXPECT_TRUE(m.w.questAt(m.q, broths >= 10 ? 1 : 0)) << broths;
        EXPECT_EQ(m.w.held(DBItemBH::rCooking_SmellyBroth), broths);
    }
    // With fifteen of each, both dishes are offered; either completes the quest, the salads at stage 3.
    for (auto [answer, stage] : {std::pair{"MediumJohn.Tails.HandOver", 2}, {"MediumJohn.Salad.HandOver", 3}}) {
        // The first pass leaves the quest complete, so it goes back to stage 1 here. Both dishes
        // are set again too, because the places #0 and #1 hold only while both are on offer.
        m.w.quest(m.q, 1);
        m.w.items(DBItemBH::rCooking_FriedRatTail, 15);
        m.w.items(DBItemBH::rCooking_FriedRatTailSalad, 15);
        // The labels carry the dish's name: picked by their place.
        const testsupport::Walk walk = m.w.talk(m.c, {own, stage == 2 ? "#0" : "#1"});
        ASSERT_NE(walk.question(1), nullptr) << answer;
        EXPECT_EQ(walk.question(1)->answers,
                  (Names{"MediumJohn.Tails.HandOver", "MediumJohn.Salad.HandOver", "MediumJohn.Food.NotYet"}));
        EXPECT_TRUE(m.w.questAt(m.q, stage)) << answer;
        // mState is not the stage: it must be 2 after the tails at stage 2 and also after the
        // salads at stage 3, so both endings count as complete.
        EXPECT_EQ(m.q->mState, 2) << answer;
    }
}

TEST(AshwickMediumJohnScript, HeRefusesCardsUntilHisBrotherIsBeatenAndBeatenHimselfHandsOverTheHouseKey) {
    MediumJohn m;
    cCharacterData* brother = C::rRhunden_SizeableJohn;
    ASSERT_NE(brother, nullptr);
    ASSERT_NE(brother->mCardInventory, nullptr);
    ASSERT_NE(m.c->mCardInventory, nullptr);
    cCardInventory_CharacterUnique* deck = m.c->mCardInventory;
    const Names refuse = walk_Run("MediumJohn.Cards.Refuse", 1, 5);
    const Names open = walk_Run("MediumJohn.Cards", 1, 2);
    struct Case {
        bool brotherBeaten;
        int cards;
        int gold, won;
        Names names;
        bool plays;
    };
    // The first row refuses with 9 cards, so the brother is checked before the count. With him
    // beaten, 8 cards are too few and 9 open the table. In the last two rows gold adds one
    // coloured line and won adds a second after it.
    for (const Case& k : {
             Case{false, 9, 0, 0, refuse, false},
             Case{true, 8, 0, 0, walk_Join({open, walk_Run("MediumJohn.Cards.Short", 1, 2)}), false},
             Case{true, 9, 0, 0, walk_Join({open, {"MediumJohn.Cards.3"}}), true},
             // The coloured lines carry no plain text of the table: checked by their colour below.
             Case{true, 9, 3, 0, walk_Join({open, {"MediumJohn.Cards.3", ""}}), true},
             Case{true, 9, 3, 2, walk_Join({open, {"MediumJohn.Cards.3", "", ""}}), true},
         }) {
        brother->mCardInventory->mHasBeenBeaten = k.brotherBeaten;
        deck->mContainer_Card_Total = k.gold;
        deck->mContainer_Card_CollectedFromPlayer_Total = k.won;
        m.w.cards(k.cards);
        const testsupport::Walk walk = m.w.challenge(m.c);
        EXPECT_EQ(walk.names(), k.names) << k.brotherBeaten << " " << k.cards << " " << k.gold << " " << k.won;
        EXPECT_EQ(walk.events().size(), k.plays ? 1u : 0u);
        // The two opening lines and MediumJohn.Cards.3 take places 0 to 2, so the gold line is
        // node 3 and the won line node 4. The size is asserted first because indexing past the end
        // is undefined.
        if (k.gold > 0) {
            ASSERT_GT(walk.nodes.size(), 3u);
            EXPECT_EQ(walk.nodes[3].text, cTextCol::blueIce(std::string(cDiaPattern::line("MediumJohn.Cards.Gold"))));
        }
        if (k.won > 0) {
            ASSERT_GT(walk.nodes.size(), 4u);
            EXPECT_EQ(walk.nodes[4].text, cTextCol::goldOrange(std::string(cDiaPattern::line("MediumJohn.Cards.Won"))));
        }
    }
    // The fixture's constructor clears Medium John's own flag but not his brother's, so this test
    // has to put that one back itself.
    brother->mCardInventory->mHasBeenBeaten = false;

    // Beaten: the talk reopens after the match and shows the secret, revived or not, until the key is given.
    auto* script = static_cast<cDia_Ashwick_MediumJohn*>(D::rAshwick_MediumJohn);
    // The same check is read three times: false before he is beaten, true once he is, and false
    // again after the secret has started the house quest, although he still counts as beaten.
    EXPECT_FALSE(script->autoOpenDialogueAfterCardGameFinished());
    deck->mHasBeenBeaten = true;
    EXPECT_TRUE(script->autoOpenDialogueAfterCardGameFinished());
    // The timer is set before the secret talk to show which of them wins. The secret is told
    // first, and with the house quest then at 0 the same timer brings up the revived line.
    m.w.revived(m.c, 5.0f);
    m.w.quest(m.foddy, -1);
    m.w.quest(m.q, -1);
    const testsupport::Walk secret = m.w.talk(m.c);
    EXPECT_EQ(secret.names(), walk_Run("MediumJohn.Beaten", 1, 10));
    EXPECT_TRUE(m.w.questAt(Q::rCardNPC_BigJohn_, 0));
    EXPECT_FALSE(script->autoOpenDialogueAfterCardGameFinished());
    EXPECT_EQ(m.w.talk(m.c).names(), (Names{"MediumJohn.Revived.1"}));
    deck->mHasBeenBeaten = false;
}

} // namespace

namespace {

// The sewer door's lock, opened with the key Medium John gave, moves Foddy's quest to stage 2, and Foddy's next
// talk knows it.
TEST(AshwickFoddySeam, TheSewerDoorsLockSetsStageTwoAndFoddysNextTalkAsksAboutTheSewer) {
    Foddy f;
    f.insulted(false);
    f.w.schedule(f.c, WORK);
    f.w.quest(f.q, 1);
    cLock* door = DBLock::getSafe(1);
    ASSERT_NE(door, nullptr);
    // The refusal has to be tried before the key is held, since a successful unlock moves the
    // quest to stage 2 and the same door could no longer show that stage 1 stays put.
    EXPECT_FALSE(cGameChanger::lock_RequestUnlock_ReturnTrueForUnlocked(door, f.w.hero, false, false))
        << "no key, no door";
    EXPECT_TRUE(f.w.questAt(f.q, 1));
    f.w.items(DBItemBH::rQuestItem_AshwickSewerKey, 1);
    EXPECT_TRUE(cGameChanger::lock_RequestUnlock_ReturnTrueForUnlocked(door, f.w.hero, false, false));
    EXPECT_TRUE(f.w.questAt(f.q, 2));
    EXPECT_EQ(f.w.held(DBItemBH::rQuestItem_AshwickSewerKey), 0) << "stage 2 takes the key";
    const testsupport::Walk walk = f.w.talk(f.c, {f.questLabel()});
    EXPECT_EQ(walk.names(),
              walk_Join({walk_Run("Foddy.Work", 1, 2), {"Foddy.Work.Question"}, walk_Run("Foddy.Quest.Stage2", 1, 2)}));
}

} // namespace
