// Ashwick's merchants, guard and townsfolk, played through the real runner and box over the game's content: the
// schedule cases of the four merchants, Jimeah's fee and lesson, Blonir's snake task and card tutorial,
// Charloenne's creature, Flein's opening with Ghenril's answer after it, and Wolten's second talk.
#include <gtest/gtest.h>

#include "content/DBCharacterBH.h"
#include "content/DBCutsceneBH.h"
#include "content/DBDialogueBH.h"
#include "content/DBItemBH.h"
#include "content/DBQuestBH.h"
#include "content/DBTutorialBH.h"
#include "items/DBItem.h"
#include "rules/cActionManager.h"
#include "story/cTutorialData.h"
#include "support/LogCapture.h"
#include "support/MerchantScripts.h"
#include "support/ScriptWalk.h"

namespace {
using Names = std::vector<std::string>;
using testsupport::walk_Join;
using testsupport::walk_Run;
using C = DBCharacterBH;
using D = DBDialogueBH;
using Q = DBQuestBH;

// This is a whole label, compared for equality with the first option, unlike the fragments below
// it. It reads "[Shop] - Buy/Sell".
const std::string SHOP = "[商店] - 买/卖";
// Parts of Jimeah's labels that carry inserted names.
const char* const TEACH = "教我";
// Means "pay"; it picks the option the tests list as Jimeah.Offer.Pay.
const char* const PAY = "支付";
// Means "hand over"; it picks Jimeah.Check.HandOver.
const char* const HAND_OVER = "交出";

using namespace testsupport::schedule;

using Merchant = testsupport::MerchantLines;

// The rows are filled by position: name, character row, script row, then the lines for work,
// revived, home, leisure, to home, to work and to leisure. The line lists share one type, so
// swapping two still compiles and only fails in the tests. Jospeth alone has lines of his own for
// the way to leisure; the other three repeat their leisure lines. The character and script entries
// are addresses of table fields, so the rows are read when a test follows them and not when this
// list is built.
std::vector<Merchant> merchants() {
    return {
        {"AMourey",
         &C::rAshwick_AMourey,
         &D::rAshwick_AMourey,
         {"AMourey.Work.1", "AMourey.Work.Question"},
         {"AMourey.Revived.1"},
         {"AMourey.Home.1"},
         {"AMourey.Leisure.1"},
         {"AMourey.ToHome.1"},
         {"AMourey.ToWork.1"},
         {"AMourey.Leisure.1"}},
        {"Henroth",
         &C::rAshwick_Henroth,
         &D::rAshwick_Henroth,
         {"Henroth.Work.1", "Henroth.Work.Question"},
         {"Henroth.Revived.1"},
         walk_Run("Henroth.Home", 1, 2),
         walk_Run("Henroth.Leisure", 1, 2),
         {"Henroth.ToHome.1"},
         walk_Run("Henroth.ToWork", 1, 2),
         walk_Run("Henroth.Leisure", 1, 2)},
        {"Jospeth",
         &C::rAshwick_Jospeth,
         &D::rAshwick_Jospeth,
         {"Jospeth.Work.1", "Jospeth.Work.Question"},
         {"Jospeth.Revived.1"},
         {"Jospeth.Home.1"},
         {"Jospeth.Leisure.1"},
         {"Jospeth.ToHome.1"},
         {"Jospeth.ToWork.1"},
         {"Jospeth.ToLeisure.1"}},
        {"Jimeah",
         &C::rAshwick_WizardessJimeah,
         &D::rAshwick_WizardessJimeah,
         {"Jimeah.Work.1", "Jimeah.Work.Question"},
         {"Jimeah.Revived.1"},
         {"Jimeah.Home.1"},
         walk_Run("Jimeah.Leisure", 1, 2),
         {"Jimeah.ToHome.1"},
         {"Jimeah.ToWork.1"},
         walk_Run("Jimeah.Leisure", 1, 2)},
    };
}

TEST(AshwickMerchantScripts, EachScheduleStateHasItsLinesAndAsleepNormalOrAGenericRouteBuildNothing) {
    testsupport::ScriptWorld w;
    for (const Merchant& m : merchants())
        testsupport::expectScheduleStates(w, m);
}

TEST(AshwickMerchantScripts, AtWorkTheKeeperOffersHisShopAndTheShopAnswerEndsAtTheShop) {
    testsupport::ScriptWorld w;
    // Only Jimeah's talk depends on this quest. Setting it once before the loop fixes the options
    // of her work question, whatever stage the row held before.
    w.quest(Q::rAshwick_WizardessJimeah_Alchemy, -1);
    for (const Merchant& m : merchants()) {
        cCharacterData* c = w.character(*m.row, m.who, *m.script);
        w.schedule(c, WORK);
        const std::string goodbye = std::string(m.who) + ".Work.Goodbye";
        const testsupport::Walk walk = w.talk(c, {goodbye});
        ASSERT_NE(walk.question(), nullptr) << m.who;
        const Names& answers = walk.question()->answers;
        EXPECT_EQ(answers.back(), goodbye) << m.who;
        // Compares two truths, so it fails both ways: a keeper with a shop whose list does not
        // start with the shop label, and a keeper without one who offers it.
        EXPECT_EQ(answers.front() == SHOP, (*m.script)->mShopRelated != nullptr) << m.who;
        Names said = walk.names();
        // Only the greeting and the question are compared, as the farewell after them differs:
        // Jospeth says two lines. Taking the smaller size matters because resizing a shorter list
        // to 2 would pad it with empty names.
        said.resize(std::min<size_t>(said.size(), 2));
        EXPECT_EQ(said, m.work) << m.who;
        EXPECT_TRUE(walk.actionsRun.empty()) << m.who;
        // A script without a shop has no such answer to pick, so its checks end with the goodbye
        // talk.
        if (!(*m.script)->mShopRelated) continue;
        const testsupport::Walk shopping = w.talk(c, {SHOP});
        ASSERT_FALSE(shopping.nodes.empty()) << m.who;
        // The walk must stop on the shop itself, so nothing may be said after the label is picked.
        // The list is asserted non-empty first because back() needs an element.
        EXPECT_EQ(shopping.nodes.back().kind, "shop") << m.who;
        EXPECT_TRUE(shopping.ended) << m.who;
    }
}

TEST(AshwickMerchantScripts, JospethTeachesCapturingToEveryoneAndSaysGoodbyeTwice) {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rAshwick_Jospeth, "Jospeth", D::rAshwick_Jospeth);
    w.schedule(c, WORK);
    const testsupport::Walk lesson = w.talk(c, {"Jospeth.Work.Help"});
    // The lesson is 2 + 15 + 1 = 18 names, and its last word is the player's. No action may run,
    // so being taught here leaves no mark on the game.
    EXPECT_EQ(lesson.names(), walk_Join({{"Jospeth.Work.1", "Jospeth.Work.Question"},
                                         walk_Run("Jospeth.Help", 1, 15),
                                         {"Jospeth.Help.Player"}}));
    EXPECT_EQ(lesson.nodes.back().speaker, "player");
    EXPECT_TRUE(lesson.actionsRun.empty());
    EXPECT_EQ(w.talk(c, {"Jospeth.Work.Goodbye"}).names(),
              walk_Join({{"Jospeth.Work.1", "Jospeth.Work.Question"}, walk_Run("Jospeth.Work.Farewell", 1, 2)}));
}

// Joins a world, Jimeah and her alchemy quest. The quest runs from -1, unstarted, to 0 once the
// fee is paid, and then to complete when the fangs are shown.
struct Jimeah {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rAshwick_WizardessJimeah, "Jimeah", D::rAshwick_WizardessJimeah);
    cQuestData* q = Q::rAshwick_WizardessJimeah_Alchemy;
};

TEST(AshwickJimeahScript, TheFeeIsOfferedOnlyToAPlayerHolding500AndTheRefusalAlways) {
    Jimeah j;
    j.w.schedule(j.c, WORK);
    ASSERT_NE(DBItem::mCurrencyItemData, nullptr);
    const Names before = {"Jimeah.Work.1",       "Jimeah.Work.Question", "Jimeah.Offer.1", "Jimeah.Offer.2",
                          "Jimeah.Offer.Player", "Jimeah.Offer.3",       "Jimeah.Offer.4", "Jimeah.Offer.5",
                          "Jimeah.Offer.6",      "Jimeah.Offer.Question"};
    // 499 and 500 stand on either side of the fee: at 499 the refusal is the only option, and at
    // 500 paying appears above it. Both passes refuse, which must leave the quest unstarted and
    // the gold untouched.
    for (int64_t gold : {499, 500}) {
        j.w.quest(j.q, -1);
        j.w.items(DBItem::mCurrencyItemData, gold);
        const testsupport::Walk refused = j.w.talk(j.c, {TEACH, "Jimeah.Offer.Refuse"});
        ASSERT_NE(refused.question(1), nullptr) << gold;
        EXPECT_EQ(refused.question(1)->answers,
                  (gold >= 500 ? Names{"Jimeah.Offer.Pay", "Jimeah.Offer.Refuse"} : Names{"Jimeah.Offer.Refuse"}))
            << gold;
        EXPECT_EQ(refused.names(), walk_Join({before, walk_Run("Jimeah.Refused", 1, 3)})) << gold;
        EXPECT_TRUE(j.w.questAt(j.q, -1)) << gold;
        EXPECT_EQ(j.w.held(DBItem::mCurrencyItemData), gold) << gold;
    }
    // Paying starts the quest when the talk ends, and the quest's start takes the fee.
    const testsupport::Walk paid = j.w.talk(j.c, {TEACH, PAY});
    // There is no Jimeah.Paid.2 in the sequence. Its place is taken by Jimeah.Offer.4, which the
    // offer has already used, so that name appears twice in one walk.
    EXPECT_EQ(paid.names(), walk_Join({before,
                                       {"Jimeah.Paid.1", "Jimeah.Offer.4", "Jimeah.Paid.3", "Jimeah.Paid.4",
                                        "Jimeah.Paid.5", "Jimeah.Paid.Player", "Jimeah.Paid.6"}}));
    EXPECT_EQ(paid.nodes.back().action, cActionManager::GAME_QUEST_START);
    EXPECT_TRUE(j.w.questAt(j.q, 0));
    // The fee takes the whole 500, so 500 - 500 leaves 0. The start action sits on the last node,
    // which is why the gold is read after the talk.
    EXPECT_EQ(j.w.held(DBItem::mCurrencyItemData), 0);
}

TEST(AshwickJimeahScript, EightFangsEarnTheLessonAndAreKeptFewerGetTheReminder) {
    Jimeah j;
    j.w.schedule(j.c, WORK);
    // 7 and 8 stand on either side of the requirement. With 7 the only answer is NotYet, which
    // leads to two reminder lines; with 8 the hand-over appears above it and leads to the eleven
    // lesson lines and the player's reply.
    for (int64_t fangs : {7, 8}) {
        j.w.quest(j.q, 0);
        j.w.items(DBItemBH::rSnakeFang, fangs);
        const bool enough = fangs >= 8;
        // The hand-over is picked by a part of its shown label, while the option lists below are
        // compared by line name.
        const testsupport::Walk walk = j.w.talk(j.c, {TEACH, enough ? HAND_OVER : "Jimeah.Check.NotYet"});
        ASSERT_NE(walk.question(1), nullptr) << fangs;
        EXPECT_EQ(walk.question(1)->answers,
                  (enough ? Names{"Jimeah.Check.HandOver", "Jimeah.Check.NotYet"} : Names{"Jimeah.Check.NotYet"}));
        const Names tail = enough ? walk_Join({walk_Run("Jimeah.Lesson", 1, 11), {"Jimeah.Lesson.Player"}})
                                  : walk_Run("Jimeah.Remind", 1, 2);
        EXPECT_EQ(
            walk.names(),
            walk_Join({{"Jimeah.Work.1", "Jimeah.Work.Question", "Jimeah.Check.1", "Jimeah.Check.Question"}, tail}))
            << fangs;
        // Compares two truths: 8 fangs must complete the quest, and 7 must not.
        EXPECT_EQ(j.q->mState == 2, enough) << fangs;
        EXPECT_EQ(j.w.held(DBItemBH::rSnakeFang), fangs) << "the fangs stay with the player";
    }
    // Once complete the lesson is no longer offered.
    const testsupport::Walk done = j.w.talk(j.c, {"Jimeah.Work.Goodbye"});
    ASSERT_NE(done.question(), nullptr);
    for (const std::string& a : done.question()->answers)
        EXPECT_NE(a, "Jimeah.Work.Teach");
}

struct Blonir {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rAshwick_Blonir, "Blonir", D::rAshwick_Blonir);
    cQuestData* q = Q::rAshwick_Blonir_SnakeSkin;
};

TEST(AshwickBlonirScript, TheSnakeTaskIsGivenOnceCompletedWithTenSkinsAndThenOnlyTheWarningRemains) {
    Blonir b;
    const Names warn = walk_Run("Blonir.Warn", 1, 2), task = walk_Run("Blonir.Task", 1, 3);
    struct Case {
        int stage;
        int64_t skins;
        Names names;
        int stageAfter;
    };
    // The first row already holds 10 skins but still only gets the task, since a talk moves the
    // quest one stage at most: -1 to 0 here, and 0 to 1 in the third row. With 9 skins the task is
    // told again and the stage stays at 0. At stage 1 the warning is left alone, even with 10
    // skins in the bag.
    for (const Case& k : {Case{-1, 10, walk_Join({warn, task}), 0}, Case{0, 9, walk_Join({warn, task}), 0},
                          Case{0, 10, walk_Join({warn, walk_Run("Blonir.Done", 1, 3)}), 1}, Case{1, 10, warn, 1}}) {
        b.w.quest(b.q, k.stage);
        b.w.items(DBItemBH::rSnakeSkin_Green, k.skins);
        const testsupport::Walk walk = b.w.talk(b.c);
        EXPECT_EQ(walk.names(), k.names) << "stage " << k.stage << ", " << k.skins << " skins";
        EXPECT_TRUE(b.w.questAt(b.q, k.stageAfter)) << "stage " << k.stage << ", " << k.skins << " skins";
        // Actions must run exactly where the stage moves: the rows from -1 to 0 and from 0 to 1
        // need at least one, and those that stay at 0 or at 1 must run none.
        EXPECT_EQ(walk.actionsRun.empty(), k.stage == k.stageAfter && k.stage != -1)
            << "stage " << k.stage << ", " << k.skins << " skins";
    }
    // The quest is at stage 1 by now, and the revived line takes the place of the warning as well.
    b.w.revived(b.c, 5.0f);
    EXPECT_EQ(b.w.talk(b.c).names(), (Names{"Blonir.Revived.1"}));
}

TEST(AshwickBlonirScript, TheFirstChallengeIsTheTutorialWithStarterCardsWhenShortAndLaterOnesAreGeneric) {
    Blonir b;
    ASSERT_NE(DBTutorialBH::mCardAshwick, nullptr);
    const Names opening = walk_Run("Blonir.Cards", 1, 2);
    for (int cards : {9, 0}) {
        // The challenge marks the tutorial as done, so each pass has to clear the mark first, or
        // the second would get the generic challenge.
        DBTutorialBH::mCardAshwick->setState(0);
        b.w.cards(cards);
        bool flaggedWhileTalking = false;
        // Each call overwrites the value, so after the walk it tells whether the mark was set by
        // the last call. That proves it is set during the talk and not at the card table.
        b.w.onNode = [&](const testsupport::WalkNode&) {
            flaggedWhileTalking = DBTutorialBH::mCardAshwick->mState == DBTutorialBH::CARDASHWICK_DONE;
        };
        const testsupport::Walk walk = b.w.challenge(b.c);
        // The callback holds a reference to a local of this pass. It has to be removed before the
        // pass ends, or the later challenge would write to a variable that is gone.
        b.w.onNode = nullptr;
        EXPECT_TRUE(flaggedWhileTalking) << cards;
        EXPECT_EQ(walk.names(), cards >= 9 ? opening : walk_Join({opening, walk_Run("Blonir.Cards.Short", 1, 3)}))
            << cards;
        EXPECT_EQ(walk.events(), (Names{DBCutsceneBH::CUTSCENE_EVENT___CARD_GAME})) << cards;
        // Giving the starter cards is the only action expected: with 9 cards nothing runs, and
        // with 0 something must. The card game event comes in both cases.
        EXPECT_EQ(walk.actionsRun.empty(), cards >= 9) << cards;
        if (cards < 9) {
            EXPECT_GE(b.w.cardTotal(), 9) << "the starter cards arrive at the end of the talk";
        }
    }
    // The flag is already set, also when the player walked away from the tutorial table: the generic challenge.
    b.w.cards(9);
    // Made after the two tutorial passes, so the single log line counted below belongs to the
    // later challenge.
    testsupport::LogCapture log;
    const testsupport::Walk later = b.w.challenge(b.c);
    EXPECT_EQ(log.countExactly("DBTutorialBH.mCardAshwick.mState = 1"), 1u) << log.text();
    ASSERT_FALSE(later.names().empty());
    // rfind with position 0 looks only at the start of the name, so a result of 0 means the name
    // begins with the prefix.
    EXPECT_EQ(later.names().front().rfind("CardGeneric.", 0), 0u) << later.names().front();
    DBTutorialBH::mCardAshwick->setState(0);
}

TEST(AshwickCharloenneScript, AnyLivingPartyCreatureCompletesHerQuestAndStaysWithThePlayer) {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rAshwick_Charloenne, "Charloenne", D::rAshwick_Charloenne);
    cQuestData* q = Q::rAshwick_Charloenne;
    // The creature is a local whose address goes into the hero's party. Locals are destroyed in
    // reverse order, so pet is gone before w, and the party has to be put back before the test
    // ends.
    cEntity pet;
    pet.mIsActive = true;
    std::vector<cEntity*>& party = w.hero->mPlayerData->mCreatureParty_EntityList;
    // A copy, while party is a reference to the hero's own list; assigning the copy back undoes
    // what a row has changed.
    const std::vector<cEntity*> partyBefore = party;

    w.quest(q, -1);
    const testsupport::Walk offer = w.talk(c);
    EXPECT_EQ(offer.names(), walk_Run("Charloenne.Offer", 1, 4));
    EXPECT_TRUE(w.questAt(q, 0));

    const Names waiting{"Charloenne.Complete.1", "Charloenne.Waiting.2", "Charloenne.Waiting.3"};
    const Names shown = walk_Join({{"Charloenne.Show.Player.1"},
                                   walk_Run("Charloenne.Show", 1, 5),
                                   {"Charloenne.Show.Player.2"},
                                   walk_Run("Charloenne.Show", 6, 8)});
    struct Case {
        const char* what;
        bool inParty;
        bool dead;
        Names names;
    };
    for (const Case& k : {Case{"no creature", false, false, waiting}, Case{"a dead one", true, true, waiting},
                          Case{"a living one", true, false, shown}}) {
        w.quest(q, 0);
        party = partyBefore;
        pet.mIsDead = k.dead;
        // The last slot is overwritten and none is added, so the party must have at least one slot
        // to begin with.
        if (k.inParty) party.back() = &pet;
        EXPECT_EQ(w.talk(c).names(), k.names) << k.what;
        // Comparing the expected lines with shown stands in for a flag of its own: only the living
        // creature's row moves the quest to 1.
        EXPECT_EQ(w.questAt(q, 1), k.names == shown) << k.what;
    }
    EXPECT_EQ(party.back(), &pet) << "the creature is not taken";
    // The last row left the quest at 1, so she gives all three of her complete lines. The waiting
    // talk opens with the first of the same lines, so that one alone does not tell the two apart.
    EXPECT_EQ(w.talk(c).names(), walk_Run("Charloenne.Complete", 1, 3));
    party = partyBefore;
}

TEST(AshwickFleinScript, TheOpeningAndGhenrilsQuestionLeaveHimWarmOrCurtForGood) {
    testsupport::ScriptWorld w;
    cCharacterData* flein = w.character(C::rAshwick_Flein, "Flein", D::rAshwick_Flein);
    cCharacterData* ghenril = w.character(C::rAshwick_Ghenril, "Ghenril", D::rMQ_Ghenril);
    ASSERT_FALSE(w.isStandIn(flein)) << "the relationship change needs Flein's own row";
    const Names opening{"Flein.Opening.1", "Flein.Opening.2", "Flein.Opening.Question"};
    const Names curt = walk_Run("Flein.Curt", 1, 2), warm = walk_Run("Flein.Warm", 1, 2);
    struct Case {
        const char* fleinAnswer;
        const char* ghenrilAnswer;
        float afterFlein;
        float afterGhenril;
        Names greeting;
    };
    // From 0.5, yes adds 0.3 and no takes 0.2, giving 0.8 or 0.3. Ghenril's answer A changes
    // nothing and B takes 0.15, giving 0.65 or 0.15. The later greeting is warm at 0.8 and 0.65
    // and curt at 0.3 and 0.15, so in these rows Flein's own answer decides it.
    for (const Case& k : {
             Case{"Flein.Opening.Yes", "Ghenril.Start.AnswerA", 0.8f, 0.8f, warm},
             Case{"Flein.Opening.Yes", "Ghenril.Start.AnswerB", 0.8f, 0.65f, warm},
             Case{"Flein.Opening.No", "Ghenril.Start.AnswerA", 0.3f, 0.3f, curt},
             Case{"Flein.Opening.No", "Ghenril.Start.AnswerB", 0.3f, 0.15f, curt},
         }) {
        const std::string what = std::string(k.fleinAnswer) + " then " + k.ghenrilAnswer;
        flein->mRelationship_WithPlayer_Current = 0.5f;
        w.quest(Q::rMainQuest, -1);
        const testsupport::Walk first = w.talk(flein, {k.fleinAnswer});
        const bool yes = std::string(k.fleinAnswer) == "Flein.Opening.Yes";
        EXPECT_EQ(first.names(), walk_Join({opening, yes ? walk_Run("Flein.Yes", 1, 2) : walk_Run("Flein.No", 1, 3)}))
            << what;
        EXPECT_EQ(first.events(), (Names{DBCutsceneBH::CUTSCENE_EVENT___ASHWICK_FLEIN_WALKTOELDER})) << what;
        EXPECT_TRUE(first.ended) << what;
        EXPECT_NEAR(flein->mRelationship_WithPlayer_Current, k.afterFlein, 1e-4f) << what;
        // Until Ghenril starts the main quest, Flein plays the opening again, and his change repeats.
        if (yes) {
            // The second yes would make 0.8 + 0.3 = 1.1, so the value must stop at 1.0. It is then
            // put back to 0.8, or Ghenril's change would be measured from 1.0.
            w.talk(flein, {k.fleinAnswer});
            EXPECT_NEAR(flein->mRelationship_WithPlayer_Current, 1.0f, 1e-4f) << "clamped, " << what;
            flein->mRelationship_WithPlayer_Current = k.afterFlein;
        }
        w.talk(ghenril, {k.ghenrilAnswer});
        // Asserted and not just expected, because the greeting after it depends on the main quest
        // having started: at -1 he would play his opening again.
        ASSERT_TRUE(w.questAt(Q::rMainQuest, 0)) << what;
        EXPECT_NEAR(flein->mRelationship_WithPlayer_Current, k.afterGhenril, 1e-4f) << what;
        const testsupport::Walk later = w.talk(flein);
        EXPECT_EQ(later.names(), k.greeting) << what;
        EXPECT_TRUE(later.events().empty()) << what;
    }
}

TEST(AshwickTownsfolkScripts, WoltenGreetsByNameFromTheSecondTalkAndKatheinAdvises) {
    testsupport::ScriptWorld w;
    cCharacterData* wolten = w.character(C::rAshwick_Wolten, "Wolten", D::rAshwick_Wolten);
    cCharacterData* kathein = w.character(C::rAshwick_Kathein, "Kathein", D::rAshwick_Kathein);
    // Clears the mark of an earlier talk so that the first greeting is due. The first talk must
    // set it by itself, since nothing does so before the second.
    w.spokenTo(wolten, false);
    EXPECT_EQ(w.talk(wolten).names(), walk_Join({walk_Run("Wolten.First", 1, 3), {"Wolten.Tent.1"}}));
    const testsupport::Walk second = w.talk(wolten);
    EXPECT_EQ(second.names(), (Names{"Wolten.Again.1", "Wolten.Tent.1"}));
    ASSERT_FALSE(second.nodes.empty());
    // The line name alone would not show that the hero's name was put into the text, so the
    // greeting's text is searched for it.
    EXPECT_NE(second.nodes.front().text.find(w.hero->getName_CharacterNameIfPossible()), std::string::npos);
    w.revived(wolten, 5.0f);
    EXPECT_EQ(w.talk(wolten).names(), (Names{"Wolten.Revived.1"}));

    EXPECT_EQ(w.talk(kathein).names(), walk_Run("Kathein", 1, 2));
    w.revived(kathein, 5.0f);
    EXPECT_EQ(w.talk(kathein).names(), (Names{"Kathein.Revived.1"}));
}

} // namespace
