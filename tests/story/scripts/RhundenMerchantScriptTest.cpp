// Rhunden's merchants, played through the real runner and box over the game's content: every schedule case, the
// shop answer, and the quest topics of the alchemist, the creature keeper, the cook, the smith and the fisher, with
// the quest table's stage actions taking (or leaving) what was handed over.
#include <gtest/gtest.h>

#include "content/DBCharacterBH.h"
#include "content/DBDialogueBH.h"
#include "content/DBItemBH.h"
#include "content/DBQuestBH.h"
#include "content/DBSkillBH.h"
#include "items/DBItem.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "story/cDialogueManager.h"
#include "story/scripts/Rhunden/cDia_Rhunden_Dlemnir.h"
#include "support/MerchantScripts.h"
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

// Shop option as the player reads it. It is compared whole with the first answer of a question and
// also handed to the walk as the answer to pick, so it has to match the shown text to the
// character. Goodbyes and quest answers are given by line name instead.
const std::string SHOP = "[商店] - 买/卖";
// Handed to the walk as the first answer wherever a test enters a quest topic. A second entry in
// the same list answers the question that the topic itself asks.
const char* const QUEST = "(Quest)";

using Merchant = testsupport::MerchantLines;

// Returns a new list with one more name at its end and leaves the given list alone, so a shared
// list such as a merchant's work lines can be extended differently in several expectations. Adding
// "Chemson.Work.Question" to the run 1 to 2 of "Chemson.Work" gives Chemson.Work.1,
// Chemson.Work.2, Chemson.Work.Question.
Names with(const Names& a, const std::string& b) {
    return walk_Join({a, {b}});
}

// Expected lines for each merchant, filled in by position: work, revived, home, leisure, to home,
// to work, to leisure. Swapping two lists still compiles, so keep the order. The character and
// script are held as addresses of the content's pointers and are read only when a test
// dereferences them. Girello is left out because he speaks his work lines in every schedule state,
// which his own test covers.
std::vector<Merchant> merchants() {
    return {
        {"Chemson", &C::rRhunden_Chemson, &D::rRhunden_Chemson,
         with(walk_Run("Chemson.Work", 1, 2), "Chemson.Work.Question"), walk_Run("Chemson.Revived", 1, 2),
         with(walk_Run("Chemson.Home", 1, 4), "Chemson.Home.Player"), walk_Run("Chemson.Leisure", 1, 4),
         walk_Run("Chemson.ToHome", 1, 2), walk_Run("Chemson.ToWork", 1, 2), walk_Run("Chemson.ToLeisure", 1, 2)},
        {"Dlemnir",
         &C::rRhunden_Dlemnir,
         &D::rRhunden_Dlemnir,
         {"Dlemnir.Work.1", "Dlemnir.Work.Question"},
         {"Dlemnir.Revived.1"},
         walk_Run("Dlemnir.Home", 1, 4),
         walk_Run("Dlemnir.Leisure", 1, 3),
         walk_Run("Dlemnir.ToHome", 1, 2),
         walk_Run("Dlemnir.ToWork", 1, 2),
         walk_Run("Dlemnir.ToLeisure", 1, 4)},
        {"Firsteph",
         &C::rRhunden_Firsteph,
         &D::rRhunden_Firsteph,
         with(walk_Run("Firsteph.Work", 1, 2), "Firsteph.Work.Question"),
         {"Firsteph.Revived.1"},
         walk_Run("Firsteph.Home", 1, 3),
         with(walk_Run("Firsteph.Leisure", 1, 4), "Firsteph.Leisure.Player"),
         walk_Run("Firsteph.ToHome", 1, 2),
         walk_Run("Firsteph.ToWork", 1, 2),
         walk_Run("Firsteph.ToLeisure", 1, 2)},
        {"Jheniver",
         &C::rRhunden_Jheniver,
         &D::rRhunden_Jheniver,
         with(walk_Run("Jheniver.Work", 1, 2), "Jheniver.Work.Question"),
         walk_Run("Jheniver.Revived", 1, 2),
         walk_Run("Jheniver.Home", 1, 3),
         walk_Run("Jheniver.Leisure", 1, 2),
         {"Jheniver.ToHome.1"},
         {"Jheniver.ToWork.1"},
         {"Jheniver.ToLeisure.1"}},
        {"Poudlah",
         &C::rRhunden_Poudlah,
         &D::rRhunden_Poudlah,
         with(walk_Run("Poudlah.Work", 1, 2), "Poudlah.Work.Question"),
         {"Poudlah.Revived.1"},
         walk_Run("Poudlah.Home", 1, 3),
         walk_Run("Poudlah.Leisure", 1, 3),
         {"Poudlah.ToHome.1"},
         walk_Run("Poudlah.ToWork", 1, 2),
         {"Poudlah.ToLeisure.1"}},
        {"SeasonySam",
         &C::rRhunden_SeasonySam,
         &D::rRhunden_SeasonySam,
         with(walk_Run("SeasonySam.Work", 1, 2), "SeasonySam.Work.Question"),
         {"SeasonySam.Revived.1"},
         walk_Run("SeasonySam.Home", 1, 4),
         walk_Run("SeasonySam.Leisure", 1, 3),
         {"SeasonySam.ToHome.1"},
         {"SeasonySam.ToWork.1"},
         walk_Run("SeasonySam.ToLeisure", 1, 2)},
        {"Thenoth",
         &C::rRhunden_Thenoth,
         &D::rRhunden_Thenoth,
         with(walk_Run("Thenoth.Work", 1, 2), "Thenoth.Work.Question"),
         {"Thenoth.Revived.1"},
         walk_Run("Thenoth.Home", 1, 2),
         walk_Run("Thenoth.Leisure", 1, 2),
         walk_Run("Thenoth.ToHome", 1, 3),
         {"Thenoth.ToWork.1"},
         {"Thenoth.ToLeisure.1"}},
        {"Troutman",
         &C::rRhunden_Troutman,
         &D::rRhunden_Troutman,
         with(walk_Run("Troutman.Work", 1, 2), "Troutman.Work.Question"),
         {"Troutman.Revived.1"},
         walk_Run("Troutman.Home", 1, 2),
         walk_Run("Troutman.Leisure", 1, 5),
         {"Troutman.ToHome.1"},
         {"Troutman.ToWork.1"},
         walk_Run("Troutman.ToLeisure", 1, 2)},
    };
}

TEST(RhundenMerchantScripts, EachScheduleStateHasItsLinesAndTheUnnamedStatesBuildNothingYetCountAsSpokenTo) {
    testsupport::ScriptWorld w;
    for (const Merchant& m : merchants()) testsupport::expectScheduleStates(w, m);
}

TEST(RhundenMerchantScripts, AtWorkTheShopComesFirstTheGoodbyeLastAndTheShopAnswerEndsAtTheShop) {
    testsupport::ScriptWorld w;
    for (const Merchant& m : merchants()) {
        cCharacterData* c = w.character(*m.row, m.who, *m.script);
        w.schedule(c, WORK);
        // The merchant's label doubles as the prefix of his line names, so "Chemson" yields
        // "Chemson.Work.Goodbye". A label that differed from the prefix would ask for lines that
        // do not exist.
        const std::string goodbye = std::string(m.who) + ".Work.Goodbye";
        const testsupport::Walk walk = w.talk(c, {goodbye});
        // The next checks dereference the question, so a talk without one has to stop the test
        // here.
        ASSERT_NE(walk.question(), nullptr) << m.who;
        // Only the first and last answers are pinned, because a merchant with an open quest topic
        // shows it between the shop and the goodbye.
        EXPECT_EQ(walk.question()->answers.front(), SHOP) << m.who;
        EXPECT_EQ(walk.question()->answers.back(), goodbye) << m.who;
        // The work list already ends with the question, so choosing the goodbye adds just the
        // farewell line.
        EXPECT_EQ(walk.names(), with(m.work, std::string(m.who) + ".Work.Farewell")) << m.who;
        const testsupport::Walk shopping = w.talk(c, {SHOP});
        // Guards the call to back() below, which is undefined on an empty list.
        ASSERT_FALSE(shopping.nodes.empty()) << m.who;
        EXPECT_EQ(shopping.nodes.back().kind, "shop") << m.who;
        EXPECT_TRUE(shopping.ended) << m.who;
    }
}

TEST(RhundenGirelloScript, TheWeaverIsAtHisLoomInEveryStateAndOnlyTheRevivedLineDiffers) {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rRhunden_Girello, "Girello", D::rRhunden_Girello);
    const Names work = with(walk_Run("Girello.Work", 1, 2), "Girello.Work.Question");
    // The work talk is expected unchanged even in the home, asleep and travelling states, where
    // the other merchants have lines of their own or none.
    for (int state : {NORMAL, HOME, ASLEEP, WORK, LEISURE, GENERIC_ROUTE, TO_HOME, TO_WORK, TO_LEISURE}) {
        w.schedule(c, state);
        const testsupport::Walk walk = w.talk(c, {"Girello.Work.Goodbye"});
        EXPECT_EQ(walk.names(), with(work, "Girello.Work.Farewell")) << state;
        ASSERT_NE(walk.question(), nullptr);
        // The whole answer list is compared here, not just its ends: he has no quest topic to
        // stand between the two.
        EXPECT_EQ(walk.question()->answers, (Names{SHOP, "Girello.Work.Goodbye"})) << state;
    }
    // Comes after the loop because a revived weaver says this single line in place of the whole
    // work talk, which would not fit the loop's expectations.
    w.revived(c, 5.0f);
    EXPECT_EQ(w.talk(c).names(), Names{"Girello.Revived.1"});
}

TEST(RhundenChemsonScript, TwentyFourScoldsAndStartsTwentyFiveCompletesEvenUnstartedAndTheOptionGoes) {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rRhunden_Chemson, "Chemson", D::rRhunden_Chemson);
    cQuestData* q = Q::rRhunden_Chemson;
    w.schedule(c, WORK);
    // Everything said before the skill level decides the outcome. Both branches share it, so the
    // cases differ only in the lines that follow.
    const Names opening =
        walk_Join({with(walk_Run("Chemson.Work", 1, 2), "Chemson.Work.Question"), walk_Run("Chemson.Quest", 1, 4)});
    struct Case {
        int startStage, level;
        bool completes;
    };
    // Crosses the start stage with the two levels around the limit. From -1 the quest has not been
    // started: level 24 starts it (state 1), while level 25 completes it at once (state 2) without
    // passing through a started talk. The completing cases must stay last, since the check after
    // the loop relies on the quest being complete.
    for (const Case k : {Case{-1, 24, false}, Case{0, 24, false}, Case{-1, 25, true}, Case{0, 25, true}}) {
        // Quest, skill and reward are all set afresh each round, because a completing case leaves
        // the quest done and 20 crystals in the bag. Without the reset to zero the next count
        // would include the earlier reward.
        w.quest(q, k.startStage);
        w.skill(DBSkillBH::rCraft_Alchemy, k.level);
        w.items(I::rAlchemy_InfusionCrystals_M, 0);
        const testsupport::Walk walk = w.talk(c, {QUEST});
        EXPECT_EQ(walk.names(),
                  walk_Join({opening, k.completes ? walk_Run("Chemson.Good", 1, 5) : walk_Run("Chemson.Poor", 1, 4)}))
            << k.level << " from " << k.startStage;
        // Either branch runs exactly one action, whether it starts the quest or completes it.
        EXPECT_EQ(walk.actionsRun.size(), 1u);
        // Stage 1 is the completing stage, so being there and having state 2 go together.
        EXPECT_EQ(w.questAt(q, 1), k.completes) << k.level;
        EXPECT_EQ(q->mState, k.completes ? 2 : 1) << k.level << " from " << k.startStage;
        // The quest table's reward arrives with the completion, and only then.
        EXPECT_EQ(w.held(I::rAlchemy_InfusionCrystals_M), k.completes ? 20 : 0) << k.level;
    }
    // Reads the state left by the last case, in which the quest is complete, so no reset may be
    // put in between.
    const testsupport::Walk after = w.talk(c, {"Chemson.Work.Goodbye"});
    ASSERT_NE(after.question(), nullptr);
    EXPECT_EQ(after.question()->answers, (Names{SHOP, "Chemson.Work.Goodbye"}));
}

TEST(RhundenDlemnirScript, FiveLiveActivePartyCreaturesWinTheContestAndStayDeadOrInactiveOnesDoNot) {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rRhunden_Dlemnir, "Dlemnir", D::rRhunden_Dlemnir);
    cQuestData* q = Q::rRhunden_Dlemnir;
    w.schedule(c, WORK);
    cPlayerData* pd = w.hero->mPlayerData;
    // Sized once and never grown, because the party list keeps raw pointers to these elements.
    // Slots 0 to 4 serve as the live creatures and slot 5 as the dead or inactive one.
    std::vector<cEntity> pets(6);
    // Declared after the pets so that it is destroyed before them, while the entities the party
    // points to still exist.
    testsupport::PartyScope scope(pd);

    w.quest(q, -1);
    // The offer asks no question of its own, so choosing the quest topic is enough to bring the
    // quest to stage 0.
    const testsupport::Walk offer = w.talk(c, {QUEST});
    EXPECT_EQ(offer.names(), walk_Join({{"Dlemnir.Work.1", "Dlemnir.Work.Question", "Dlemnir.Offer.1",
                                         "Dlemnir.Offer.2", "Dlemnir.Offer.Player"},
                                        walk_Run("Dlemnir.Offer", 3, 5)}));
    EXPECT_TRUE(w.questAt(q, 0));

    struct Case {
        const char* what;
        int live;
        bool oneDead, oneInactive, oneNull;
        bool wins;
    };
    const Names head = {"Dlemnir.Work.1", "Dlemnir.Work.Question", "Dlemnir.Check.1", "Dlemnir.Check.Question"};
    // The losing cases with an extra entry hold five slots but only four creatures that count, so
    // judging by the length of the list would wrongly let them win. The last case holds six slots,
    // the first one empty, and must still find five.
    for (const Case& k : {Case{"four live", 4, false, false, false, false},
                          Case{"four live and a dead one", 4, true, false, false, false},
                          Case{"four live and an inactive one", 4, false, true, false, false},
                          Case{"four live past an empty slot", 4, false, false, true, false},
                          Case{"five live", 5, false, false, false, true},
                          Case{"five live past an empty slot", 5, false, false, true, true}}) {
        w.quest(q, 0);
        std::vector<cEntity*> party;
        // The empty slot goes first, so a count that stopped at a null would find no creature at
        // all.
        if (k.oneNull) party.push_back(nullptr);
        for (int i = 0; i < k.live; i++) {
            // The same entities are used in every case, so their flags are written again each
            // time.
            pets[static_cast<size_t>(i)].mIsActive = true;
            pets[static_cast<size_t>(i)].mIsDead = false;
            party.push_back(&pets[static_cast<size_t>(i)]);
        }
        if (k.oneDead || k.oneInactive) {
            // Just one flag disqualifies the extra creature: the dead one is still active and the
            // inactive one is not dead. Each condition is therefore tested by itself.
            pets[5].mIsActive = !k.oneInactive;
            pets[5].mIsDead = k.oneDead;
            party.push_back(&pets[5]);
        }
        scope.set(party, static_cast<int>(party.size()));
        // The hand-over answer is offered only when the party qualifies, so the losing cases have
        // to pick the other one.
        const testsupport::Walk walk = w.talk(c, {QUEST, k.wins ? "Dlemnir.Check.HandOver" : "Dlemnir.Check.NotYet"});
        // Index 1 is the second question of the talk. The first is the work question, where the
        // quest topic was chosen.
        ASSERT_NE(walk.question(1), nullptr) << k.what;
        EXPECT_EQ(walk.question(1)->answers,
                  (k.wins ? Names{"Dlemnir.Check.HandOver", "Dlemnir.Check.NotYet"} : Names{"Dlemnir.Check.NotYet"}))
            << k.what;
        EXPECT_EQ(walk.names(),
                  walk_Join({head, k.wins ? walk_Run("Dlemnir.Win", 1, 9) : walk_Run("Dlemnir.NotYet", 1, 2)}))
            << k.what;
        EXPECT_EQ(q->mState == 2, k.wins) << k.what;
        // Compares the entire list, with its order and any empty slot, so a creature removed or
        // moved by the completion would show.
        EXPECT_EQ(pd->mCreatureParty_EntityList, party) << k.what << ": the creatures stay";
    }
}

TEST(RhundenSeasonySamScript, TheDishWaitsForCookingOnlyRemindsAtZeroAndPaysAtOneAfterTheCustomer) {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rRhunden_SeasonySam, "SeasonySam", D::rRhunden_SeasonySam);
    cQuestData* q = Q::rRhunden_SeasonySam;
    w.schedule(c, WORK);
    const Names work = with(walk_Run("SeasonySam.Work", 1, 2), "SeasonySam.Work.Question");
    const Names offer = {"SeasonySam.Task.1", "SeasonySam.Offer.1", "SeasonySam.Offer.2", "SeasonySam.Offer.3",
                         "SeasonySam.Offer.Question"};

    // Until the Ashwick cooking quest is complete every state of his is refused.
    for (int stage : {-1, 0, 1}) {
        // The cooking quest is put back to its start, which is not complete, on each pass. Even
        // stage 1 of Sam's own quest, where he would otherwise pay, gets the refusal.
        w.quest(Q::rAshwick_Foddy_Food, 0);
        w.quest(q, stage);
        EXPECT_EQ(w.talk(c, {QUEST}).names(),
                  walk_Join({work, {"SeasonySam.Task.1"}, walk_Run("SeasonySam.CannotCook", 1, 2)}))
            << stage;
        // The refusal must not move the quest, whichever stage it stood at.
        EXPECT_TRUE(w.questAt(q, stage)) << stage;
    }
    w.quest(Q::rAshwick_Foddy_Food, 4);
    // Confirms that stage 4 really completes the cooking quest. Otherwise all the talks below
    // would take the refusal branch and fail for a misleading reason.
    ASSERT_EQ(Q::rAshwick_Foddy_Food->mState, 2);

    w.quest(q, -1);
    EXPECT_EQ(w.talk(c, {QUEST, "SeasonySam.Offer.No"}).names(),
              walk_Join({work, offer, walk_Run("SeasonySam.No", 1, 2)}));
    // Declining leaves the quest unstarted, which lets the next talk replay the same offer without
    // a reset.
    EXPECT_TRUE(w.questAt(q, -1));
    EXPECT_EQ(w.talk(c, {QUEST, "SeasonySam.Offer.Yes"}).names(),
              walk_Join({work, offer, walk_Run("SeasonySam.Yes", 1, 6)}));
    EXPECT_TRUE(w.questAt(q, 0));

    // At stage 0 he only reminds, with the dishes in the bag or not.
    w.items(I::rCooking_RoastedMeatSpecial, 3);
    EXPECT_EQ(w.talk(c, {QUEST}).names(), walk_Join({work, walk_Run("SeasonySam.Remind", 1, 4)}));
    EXPECT_TRUE(w.questAt(q, 0));
    EXPECT_EQ(w.held(I::rCooking_RoastedMeatSpecial), 3);

    // Stage 1 is the customer's; its stage action takes the dishes. Sam then pays with stage 2.
    w.items(I::rGold, 0);
    // The stage is set through a real quest action, run with the hero as the player, so that the
    // quest table's own stage action takes the dishes. The pointer owns the action and only lends
    // it to the call, so it has to outlive the processing.
    const cAction::Ptr delivered = cAction::crQuest_Set(q, 1, nullptr);
    cActionManager::processAction(delivered.get(), w.hero, w.seat, nullptr, 1.0f, w.hero, nullptr, nullptr);
    EXPECT_TRUE(w.questAt(q, 1));
    EXPECT_EQ(w.held(I::rCooking_RoastedMeatSpecial), 0);
    EXPECT_EQ(w.talk(c, {QUEST}).names(), walk_Join({work, walk_Run("SeasonySam.Paid", 1, 4)}));
    EXPECT_EQ(q->mState, 2);
    EXPECT_EQ(w.held(I::rGold), 5000);
    const testsupport::Walk after = w.talk(c, {"SeasonySam.Work.Goodbye"});
    ASSERT_NE(after.question(), nullptr);
    EXPECT_EQ(after.question()->answers, (Names{SHOP, "SeasonySam.Work.Goodbye"}));
}

TEST(RhundenThenothScript, MetalworkFirstThenTwentyOresAreTakenForTheMagicPickaxeAndNineteenAreNotEnough) {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rRhunden_Thenoth, "Thenoth", D::rRhunden_Thenoth);
    cQuestData* q = Q::rRhunden_Thenoth;
    w.schedule(c, WORK);
    const Names work = with(walk_Run("Thenoth.Work", 1, 2), "Thenoth.Work.Question");
    w.quest(Q::rFirlun_Metalwork, -1);
    w.quest(q, -1);
    EXPECT_EQ(w.talk(c, {QUEST}).names(), walk_Join({work, walk_Run("Thenoth.CannotMine", 1, 4)}));
    EXPECT_TRUE(w.questAt(q, -1));

    w.quest(Q::rFirlun_Metalwork, 1);
    // The precondition for the offer: if stage 1 did not complete the metalwork quest, Thenoth
    // would go on refusing.
    ASSERT_EQ(Q::rFirlun_Metalwork->mState, 2);
    EXPECT_EQ(w.talk(c, {QUEST}).names(),
              walk_Join({work, {"Thenoth.Offer.1", "Thenoth.Offer.Player", "Thenoth.Offer.2", "Thenoth.Offer.3"}}));
    EXPECT_TRUE(w.questAt(q, 0));

    const Names check = {"Thenoth.Check.1", "Thenoth.Check.Question"};
    // 19 and 20 stand on either side of the limit. 23 shows that exactly twenty are taken and the
    // bag is not simply emptied: 3 remain.
    for (int64_t ores : {19, 20, 23}) {
        // Each amount starts again from stage 0 without a pickaxe, because 20 ores complete the
        // quest and leave one in the bag before 23 is tried.
        w.quest(q, 0);
        w.items(I::rSmithing_Ore_Gold_S, ores);
        w.items(I::rPickaxe_Magic, 0);
        const bool enough = ores >= 20;
        const testsupport::Walk walk = w.talk(c, {QUEST, enough ? "Thenoth.Check.HandOver" : "Thenoth.Check.NotYet"});
        ASSERT_NE(walk.question(1), nullptr) << ores;
        EXPECT_EQ(walk.question(1)->answers,
                  (enough ? Names{"Thenoth.Check.HandOver", "Thenoth.Check.NotYet"} : Names{"Thenoth.Check.NotYet"}));
        EXPECT_EQ(walk.names(),
                  walk_Join({work, check, enough ? walk_Run("Thenoth.Done", 1, 4) : walk_Run("Thenoth.NotYet", 1, 4)}))
            << ores;
        EXPECT_EQ(q->mState == 2, enough) << ores;
        EXPECT_EQ(w.held(I::rSmithing_Ore_Gold_S), enough ? ores - 20 : ores) << ores;
        EXPECT_EQ(w.held(I::rPickaxe_Magic), enough ? 1 : 0) << ores;
    }
}

TEST(RhundenTroutmanScript, FifteenFrogsAreTakenAsFishFourteenAreNot) {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rRhunden_Troutman, "Troutman", D::rRhunden_Troutman);
    cQuestData* q = Q::rRhunden_Troutman;
    w.schedule(c, WORK);
    const Names work = with(walk_Run("Troutman.Work", 1, 2), "Troutman.Work.Question");
    // The merchant's and the player's lines are numbered separately, so the order spoken is Offer
    // 1 to 4, Player 1, Offer 5 to 7, Player 2 and 3, Offer 8 and 9, then the question.
    const Names offer = walk_Join({walk_Run("Troutman.Offer", 1, 4),
                                   {"Troutman.Offer.Player.1"},
                                   walk_Run("Troutman.Offer", 5, 7),
                                   walk_Run("Troutman.Offer.Player", 2, 3),
                                   walk_Run("Troutman.Offer", 8, 9),
                                   {"Troutman.Offer.Question"}});
    w.quest(q, -1);
    EXPECT_EQ(w.talk(c, {QUEST, "Troutman.Offer.No"}).names(), walk_Join({work, offer, walk_Run("Troutman.No", 1, 2)}));
    EXPECT_TRUE(w.questAt(q, -1));
    const testsupport::Walk yes = w.talk(c, {QUEST, "Troutman.Offer.Yes"});
    EXPECT_EQ(yes.names(), walk_Join({work, offer, walk_Run("Troutman.Yes", 1, 4)}));
    // The start action sits on the last line of the acceptance, so the quest begins only when the
    // talk reaches its end.
    EXPECT_EQ(yes.nodes.back().action, cActionManager::GAME_QUEST_START);
    EXPECT_TRUE(w.questAt(q, 0));

    // One frog short and exactly enough. With 14 the bag and the gold stay as they were; with 15
    // all the frogs go and 1500 gold arrives.
    for (int64_t frogs : {14, 15}) {
        w.quest(q, 0);
        w.items(I::rFrogGross, frogs);
        w.items(I::rGold, 0);
        const bool enough = frogs >= 15;
        const testsupport::Walk walk = w.talk(c, {QUEST, enough ? "Troutman.Check.HandOver" : "Troutman.Check.NotYet"});
        ASSERT_NE(walk.question(1), nullptr) << frogs;
        // This question belongs to the player's side of the talk, unlike the merchant's remark
        // just before it.
        EXPECT_EQ(walk.question(1)->speaker, "player");
        EXPECT_EQ(walk.question(1)->answers, (enough ? Names{"Troutman.Check.HandOver", "Troutman.Check.NotYet"}
                                                     : Names{"Troutman.Check.NotYet"}));
        const Names tail =
            enough ? walk_Join(
                         {walk_Run("Troutman.Done", 1, 3), {"Troutman.Done.Player"}, walk_Run("Troutman.Done", 4, 6)})
                   : walk_Run("Troutman.NotYet", 1, 3);
        EXPECT_EQ(walk.names(), walk_Join({work, {"Troutman.Check.1", "Troutman.Check.Question"}, tail})) << frogs;
        EXPECT_EQ(q->mState == 2, enough) << frogs;
        EXPECT_EQ(w.held(I::rFrogGross), enough ? 0 : frogs) << frogs;
        EXPECT_EQ(w.held(I::rGold), enough ? 1500 : 0) << frogs;
    }
}

TEST(RhundenMerchantScripts, AnUnboundScriptGivesItsUnboundFormAndNoCharacterBuildsNothing) {
    testsupport::ScriptWorld w;
    cDia* script = D::rRhunden_Chemson;
    cCharacterData* c = w.character(C::rRhunden_Chemson, "Chemson", script);
    w.schedule(c, WORK);
    // The script object belongs to the content and is used by other tests as well, so its two
    // links are kept here to be put back below.
    cQuestData* quest = script->mQuestRelated;
    cShopData* shop = script->mShopRelated;
    script->mQuestRelated = nullptr;
    script->mShopRelated = nullptr;
    const testsupport::Walk walk = w.talk(c, {"Chemson.Work.Goodbye"});
    ASSERT_NE(walk.question(), nullptr);
    // With neither a shop nor a quest linked, both of those options drop out and the goodbye is
    // the only answer left.
    EXPECT_EQ(walk.question()->answers, Names{"Chemson.Work.Goodbye"});
    EXPECT_TRUE(walk.ended);
    script->mQuestRelated = quest;
    script->mShopRelated = shop;
    // With no character there is no schedule state to choose lines by, and the talk still has to
    // come back ended.
    for (cDia* s : {D::rRhunden_Dlemnir, D::rRhunden_Troutman, D::rRhunden_Girello}) {
        const testsupport::Walk none = w.talkWith(s, nullptr);
        EXPECT_TRUE(none.ended);
    }
}

TEST(RhundenDlemnirScript, TheCountIsFalseWithoutATalkingPlayer) {
    testsupport::ScriptWorld w;
    // Cleared after the world has been built, so that its setup cannot put a player back. The
    // check is then called directly, outside any talk, and has to answer false when there is no
    // party to count.
    cDialogueManager::mSource_PlayerEntity = nullptr;
    EXPECT_FALSE(cDia_Rhunden_Dlemnir::specialCheck_Has5Creatures());
}
} // namespace
