// The service scripts: the bank and a revived banker, the travel master's fee, his stops and his fright of a
// marked player, the trapped companion by door and quest, the ghosts' whispers with and without a shop, the
// mirror's price paid by its event, Cal's reset and its price, and the camel quest in one conversation.
#include <gtest/gtest.h>

#include "content/DBCharacterBH.h"
#include "content/DBCutsceneBH.h"
#include "content/DBDialogueBH.h"
#include "content/DBItemBH.h"
#include "content/DBQuestBH.h"
#include "content/DBShopBH.h"
#include "content/DBSwitchBH.h"
#include "core/cGameSettings.h"
#include "core/cTextCol.h"
#include "items/DBItem.h"
#include "rules/cActionManager.h"
#include "story/DBPOI.h"
#include "story/cPOIData.h"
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

// The pointer is read from the item table at each call, so the tests get whatever it holds at that
// moment and not a copy made at static initialisation.
cItemData* gold() {
    return DBItem::mCurrencyItemData;
}

// One banker is talked to three times in the same world. The revived talk comes last because that
// state stays on him once set.
TEST(BankScript, TheBankerOpensTheBankOrSaysGoodbyeAndARevivedBankerRefuses) {
    testsupport::ScriptWorld w;
    cCharacterData* banker = C::rAshwick_Bluhndihr;
    // An ASSERT and not an EXPECT, since the next line dereferences the pointer.
    ASSERT_NE(banker, nullptr);
    ASSERT_EQ(banker->mDialogue, D::rBankGeneric) << "bankers carry the bank's script";
    const testsupport::Walk bank = w.talk(banker, {"Bank.Manage"});
    // The argument to names() lists the step kinds wanted beside the spoken lines and questions;
    // the bank step then shows as "<bank>".
    EXPECT_EQ(bank.names({"bank"}), (Names{"Bank.Greeting.1", "Bank.Question", "<bank>"}));
    ASSERT_NE(bank.question(), nullptr);
    EXPECT_EQ(bank.question()->answers, (Names{"Bank.Manage", "Bank.Goodbye"}));
    EXPECT_TRUE(bank.ended);
    // The bank kind is asked for here too, so the missing "<bank>" in the expected list proves
    // that goodbye opens nothing.
    EXPECT_EQ(w.talk(banker, {"Bank.Goodbye"}).names({"bank"}),
              (Names{"Bank.Greeting.1", "Bank.Question", "Bank.Farewell.1"}));
    w.revived(banker, 30.0f);
    // walk_Run counts both ends: ("Bank.Revived", 1, 2) stands for Bank.Revived.1 and
    // Bank.Revived.2.
    EXPECT_EQ(w.talk(banker).names({"bank"}), walk_Run("Bank.Revived", 1, 2));
}

// The fast-travel stops of the place table, the first `knownIn` of them discovered; the rest put back after.
struct Stops {
    // Borrowed pointers into the place table, each with the flag it had at construction. The table
    // keeps ownership, so its entries must outlive this object.
    std::vector<std::pair<cPOIData*, bool>> was;
    Stops() {
        // Empty slots are skipped. Table order is kept, and known() relies on it to decide which
        // stops come first.
        for (auto& p : DBPOI::mData)
            if (p && p->mType == cPOIData::BASETYPE_FASTTRAVEL) was.emplace_back(p.get(), p->mDiscovery_HasDiscovered);
    }
    // Runs also when an ASSERT leaves the test early; the table is static, so changed flags would
    // otherwise carry over into later tests.
    ~Stops() {
        for (auto& [p, d] : was)
            p->mDiscovery_HasDiscovered = d;
    }
    // Writes every flag, so each call replaces the one before. With three stops, known(2) gives
    // true, true, false; a count above the number of stops marks them all.
    void known(int knownIn) {
        for (size_t i = 0; i < was.size(); i++)
            was[i].first->mDiscovery_HasDiscovered = static_cast<int>(i) < knownIn;
    }
};

// Each case sets the discovered stops, the purse and the mark, talks once, then compares the
// lines, the answers, the gold held and the actions run.
TEST(FastTravelScript, TheTripIsOfferedForTheFeeToAPlayerWhoHoldsItAndAMarkedPlayerFrightensHim) {
    testsupport::ScriptWorld w;
    Stops stops;
    // The cases go up to two discovered stops; with fewer in the table, known(2) could not set up
    // what they describe.
    ASSERT_GE(stops.was.size(), 2u);
    cCharacterData* master = C::rTravelMaster_Ashwick;
    ASSERT_NE(master, nullptr);
    ASSERT_EQ(master->mDialogue, D::rFastTravel);
    // The trip's answer is shown wrapped in the gold text colour, so it is expected as finished
    // text, while the plain answers are expected by name.
    const std::string travel = cTextCol::gold(std::string(cDiaPattern::line("FastTravel.Travel")));
    struct Case {
        int known;
        int64_t purse;
        bool marked;
        Names answers, lines;
    };
    const Names welcome{"FastTravel.Welcome.1", "FastTravel.Question"};
    // The fee's edge is 2000: at 1999 the only answer is CannotAfford, at 2000 the trip is
    // offered. With 5000 in the purse, a single known stop or the mark still ends the talk without
    // a question.
    for (const Case& k : {
             Case{2,
                  1999,
                  false,
                  {"FastTravel.CannotAfford"},
                  walk_Join({welcome, walk_Run("FastTravel.AnyTime", 1, 2)})},
             Case{2, 2000, false, {travel, "FastTravel.NotNow"}, walk_Join({welcome, {"FastTravel.Choose.1"}})},
             Case{2, 9999, false, {travel, "FastTravel.NotNow"}, walk_Join({welcome, {"FastTravel.Choose.1"}})},
             Case{1, 5000, false, {}, walk_Join({{"FastTravel.Welcome.1"}, walk_Run("FastTravel.NoStops", 1, 3)})},
             Case{2, 5000, true, {}, walk_Run("FastTravel.Frightened", 1, 3)},
         }) {
        // All three conditions are set on every pass, so no case depends on what the previous one
        // left behind.
        stops.known(k.known);
        w.items(gold(), k.purse);
        w.hero->mPlayerData->mAllowHitFriendlyNPCs = k.marked;
        // The first answer: the trip where it is offered.
        const testsupport::Walk walk = w.talk(master, {"#0"});
        SCOPED_TRACE(std::to_string(k.known) + " stops, " + std::to_string(k.purse) + (k.marked ? ", marked" : ""));
        EXPECT_EQ(walk.names(), k.lines);
        // An empty answer list in a case means that no question may come up at all, which the walk
        // reports as a null question.
        if (k.answers.empty()) {
            EXPECT_EQ(walk.question(), nullptr);
        } else {
            ASSERT_NE(walk.question(), nullptr);
            Names shown;
            for (const auto& a : walk.question()->answers)
                shown.push_back(a);
            EXPECT_EQ(shown, k.answers);
        }
        // The talk only opens the map; the fee is the confirmed destination's.
        EXPECT_EQ(w.held(gold()), k.purse);
        // Two answers mean that the trip was offered: the poor case has one and the refusals none.
        // Only then may the map request run, and exactly once.
        const bool opensMap = k.answers.size() == 2;
        EXPECT_EQ(walk.actionsRun,
                  opensMap ? std::vector<int>{cActionManager::GAME_FASTTRAVEL_REQUESETSETUP} : std::vector<int>{});
    }
    // The last case leaves the mark on, with two stops known and 5000 gold. Once the mark is
    // cleared the trip could be offered, so the revived lines have to win over that offer.
    w.hero->mPlayerData->mAllowHitFriendlyNPCs = false;
    w.revived(master, 10.0f);
    EXPECT_EQ(w.talk(master).names(), walk_Run("FastTravel.Revived", 1, 2));
}

// The door switch and the quest stage together choose the talk, so both are set before each walk
// and the stage is checked again after it.
TEST(CompanionScript, TheTrappedCompanionAsksByDoorAndQuestAndJoinsOnceTheDoorIsOpen) {
    testsupport::ScriptWorld w;
    cQuestData* q = Q::rCompanionQuest;
    ASSERT_NE(q, nullptr);
    const Names join = walk_Run("Companion.Join", 1, 5);
    struct Case {
        bool doorOpen;
        int stage;
        Names lines;
        int stageAfter;
    };
    // Stage -1 is the quest before its first stage. Behind a shut door the first talk moves it to
    // 0 and later ones leave it there; an open door leads to 1 from either. At stage 1 with the
    // door open nothing is said, yet the talk must still end.
    for (const Case& k : {
             Case{false, -1,
                  walk_Join({walk_Run("Companion.Trapped", 1, 2),
                             walk_Run("Companion.Ask", 1, 2),
                             {"Companion.Ask.Player.1"},
                             walk_Run("Companion.Ask", 3, 4),
                             {"Companion.Ask.Player.2"}}),
                  0},
             Case{false, 0, walk_Join({walk_Run("Companion.Trapped", 1, 2), walk_Run("Companion.Waiting", 1, 2)}), 0},
             Case{true, -1, walk_Join({walk_Run("Companion.Freed", 1, 2), {"Companion.Freed.Player.1"}, join}), 1},
             Case{true, 0, walk_Join({walk_Run("Companion.Found", 1, 2), {"Companion.Found.Player.1"}, join}), 1},
             Case{true, 1, {}, 1},
         }) {
        w.switchSet(DBSwitchBH::SWITCH_COMPANION, k.doorOpen);
        w.quest(q, k.stage);
        // The script is run directly with no character bound, so the speakers are checked by the
        // names on the line nodes below.
        const testsupport::Walk walk = w.talkWith(D::rCompanion, nullptr);
        SCOPED_TRACE(std::string(k.doorOpen ? "open" : "shut") + ", stage " + std::to_string(k.stage));
        EXPECT_TRUE(walk.ended);
        EXPECT_EQ(walk.names(), k.lines);
        EXPECT_TRUE(w.questAt(q, k.stageAfter));
        for (const auto& n : walk.nodes)
            if (n.kind == "line") {
                EXPECT_TRUE(n.speaker == "companion" || n.speaker == "player") << n.name;
            }
    }
}

TEST(GhostScript, AGhostAtWorkOffersItsOwnShopOnlyWhenItKeepsOneAndElsewhereOnlyWhispers) {
    testsupport::ScriptWorld w;
    cCharacterData* yarrrn = w.character(C::rRaderer_Yarrrn, "Yarrrn", D::rRaderer_Yarrrn);
    cCharacterData* king = w.character(C::rLorwyck_KingLorwyck, "King", D::rLorwyck_KingLorwyck);
    w.ghosts(true);
    w.schedule(yarrrn, WORK);
    testsupport::Walk walk = w.talk(yarrrn, {"#0"});
    // He was set up with his own script, but with the ghosts on and him at work it is the whispers
    // that run.
    EXPECT_EQ(walk.script, D::rDeathlyWhispers);
    ASSERT_NE(walk.question(), nullptr);
    // The count is asserted before the second answer is indexed. The first answer is checked by
    // its effect: "#0" picks it and the walk reaches the shop.
    ASSERT_EQ(walk.question()->answers.size(), 2u);
    EXPECT_EQ(walk.question()->answers[1], "Ghost.Leave");
    EXPECT_EQ(walk.names({"shop"}), (Names{"Ghost.Whispers", "<shop>"})) << "the shop ends the talk";
    EXPECT_TRUE(w.talk(yarrrn, {"Ghost.Leave"}).ended);
    // No shop of its own: the whispers offer none (an option on no shop would open nothing).
    w.schedule(king, WORK);
    walk = w.talk(king);
    ASSERT_NE(walk.question(), nullptr);
    EXPECT_EQ(walk.question()->answers, Names{"Ghost.Leave"});
    // The same ghost that offered a shop at work has no question in any of these states, so the
    // schedule alone withdraws the offer.
    for (int state : {HOME, LEISURE, TO_WORK, NORMAL}) {
        w.schedule(yarrrn, state);
        walk = w.talk(yarrrn);
        EXPECT_EQ(walk.names(), Names{"Ghost.Whispers"}) << state;
        EXPECT_EQ(walk.question(), nullptr);
    }
    // The card-challenge interaction also reaches the ghosts and plays no match.
    w.cards(9);
    // He is moved off work so that the shop question cannot come up in the challenge talk.
    w.schedule(yarrrn, HOME);
    walk = w.challenge(yarrrn);
    EXPECT_EQ(walk.script, D::rDeathlyWhispers);
    EXPECT_TRUE(walk.events().empty());
}

// The same keeper is met poor, with the exact price, after paying and after being revived; each
// talk builds on the switch and purse left by the one before.
TEST(SkinMorpherScript, TheMirrorIsPaidForWhenTheEventPlaysAndIsOpenFromTheNextTalkOn) {
    testsupport::ScriptWorld w;
    cCharacterData* keeper = w.character(C::rMirrorKeeper, "MirrorKeeper", D::rSkinMorpher);
    const Names offer = walk_Join({walk_Run("SkinMorpher.Offer", 1, 2), {"SkinMorpher.Question"}});
    // The switch must be off for the offer to be made; once it is on, the keeper goes straight to
    // the Paid lines.
    w.switchSet(650, false);
    // One coin below the price of 10000. No answer is passed to the talk, and the walk goes on
    // through the single answer there is to the Poor lines.
    w.items(gold(), 9999);
    testsupport::Walk walk = w.talk(keeper);
    ASSERT_NE(walk.question(), nullptr);
    EXPECT_EQ(walk.question()->answers, Names{"SkinMorpher.No"});
    EXPECT_EQ(walk.names(), walk_Join({offer, walk_Run("SkinMorpher.Poor", 1, 2)}));
    EXPECT_EQ(w.held(gold()), 9999);

    w.items(gold(), 10000);
    // The expected amount is 0, so the start value must differ from it: with 0 here, an event that
    // never played would look like a payment.
    int64_t whenPlayed = -1;
    bool switchWhenPlayed = false;
    // The hook is called during the walk, which lets it see the purse and the switch at the event
    // itself; after the talk the order could no longer be told.
    w.onNode = [&](const testsupport::WalkNode& n) {
        if (n.kind == "event") {
            whenPlayed = w.held(gold());
            switchWhenPlayed = cDia::switchCheck(650);
        }
    };
    walk = w.talk(keeper, {"#0"});
    // The hook writes to locals of this test and would overwrite the recorded values in later
    // talks, so it is removed once the walk is done.
    w.onNode = nullptr;
    EXPECT_EQ(walk.names({"event"}), walk_Join({offer,
                                                walk_Run("SkinMorpher.Paid", 1, 2),
                                                {"event:" + DBCutsceneBH::CUTSCENE_EVENT___SKINMORPHER_ACCESS}}));
    EXPECT_EQ(whenPlayed, 0) << "paid as the event plays, before the talk ends";
    EXPECT_TRUE(switchWhenPlayed);
    // Still 0 after the talk: the end of the talk takes nothing more.
    EXPECT_EQ(w.held(gold()), 0);
    // The purse is empty now, so these lines can only come from the switch and not from a second
    // payment.
    EXPECT_EQ(w.talk(keeper).names(), walk_Run("SkinMorpher.Paid", 1, 2));
    w.revived(keeper, 3.0f);
    EXPECT_EQ(w.talk(keeper).names(), Names{"SkinMorpher.Revived.1"});
}

// Unlike the mirror, the two effects fall at different moments, so the points and the gold are
// recorded at the event and the gold is checked again after the talk.
TEST(CalScript, TheResetGivesThePointsBackAsItsEventPlaysAndThePriceIsTakenWhenTheTalkEnds) {
    testsupport::ScriptWorld w;
    cCharacterData* cal = w.character(C::rCal, "Cal", D::rCalsParadise_Cal);
    const Names intro = walk_Join({walk_Run("Cal.Intro", 1, 6), {"Cal.Question"}});
    cPlayerData* d = w.hero->mPlayerData;
    // A level-10 player who has spent two points on each attribute.
    auto raise = [&] {
        d->mLevel = 10;
        for (size_t a = 0; a < d->mAttribute_ManuallyAdded.size(); a++)
            d->mAttribute_ManuallyAdded[a] = cGameSettings::ATTRIBUTE_NEWGAMEVAL[a] + 2;
        // The array was written directly, so the points left must be worked out again before they
        // can serve as a baseline.
        d->attribute_RecalcPointsLeft();
    };
    // Two points for each attribute, which is what the reset has to return: five attributes would
    // make ten points.
    const int raised = 2 * static_cast<int>(d->mAttribute_ManuallyAdded.size());

    raise();
    const int left = d->mAttribute_PointsToSpend;
    // One coin short of 25000. The reset can still be chosen, and the refusal comes after the
    // choice, where the mirror leaves the paying answer out.
    w.items(gold(), 24999);
    testsupport::Walk walk = w.talk(cal, {"Cal.Reset"});
    EXPECT_EQ(walk.names(), walk_Join({intro, walk_Run("Cal.NoGold", 1, 3)}));
    // The refused talk changes neither points nor gold, so the paid talk below can start from the
    // same baseline without raising again.
    EXPECT_EQ(d->mAttribute_PointsToSpend, left);
    EXPECT_EQ(w.held(gold()), 24999);

    w.items(gold(), 25000);
    int pointsWhenPlayed = -1;
    int64_t goldWhenPlayed = -1;
    w.onNode = [&](const testsupport::WalkNode& n) {
        if (n.kind == "event") {
            pointsWhenPlayed = d->mAttribute_PointsToSpend;
            goldWhenPlayed = w.held(gold());
        }
    };
    walk = w.talk(cal, {"Cal.Reset"});
    w.onNode = nullptr;
    EXPECT_EQ(walk.names({"hide", "wait", "event"}),
              walk_Join({intro,
                         {"Cal.Reset.1", "<hide>", "<wait>", "Cal.Reset.2",
                          "event:" + DBCutsceneBH::CUTSCENE_EVENT___RESETATTRIBUTES}}));
    EXPECT_EQ(pointsWhenPlayed, left + raised) << "the points come back as the event plays";
    // The full price is still held at the event and gone after the walk, which places the payment
    // between the two.
    EXPECT_EQ(goldWhenPlayed, 25000) << "the price waits for the end of the talk";
    EXPECT_EQ(w.held(gold()), 0);
    // The attributes fall back to their new-game values, not to zero.
    for (size_t a = 0; a < d->mAttribute_ManuallyAdded.size(); a++)
        EXPECT_EQ(d->mAttribute_ManuallyAdded[a], cGameSettings::ATTRIBUTE_NEWGAMEVAL[a]);

    EXPECT_EQ(w.talk(cal, {"Cal.NoThanks"}).names(), walk_Join({intro, {"Cal.Enjoy.1"}}));
}

// Member order matters: the stable master is made through the world, so the world has to be
// declared, and thus built, before him.
struct Stable {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rCamelStableMaster, "StableMaster", D::rStableMaster);
    cQuestData* q = Q::r_CamelMount;
    cItemData* licence = DBItemBH::rQuestItem_CamelLicense;
};

// The expected lists hold questions as well as lines, in spoken order. The player's replies fall
// between the numbered lines, so the run is split: 3 to 6, a reply, 7 and 8, a reply, 9 and 10.
const Names RESPECT =
    walk_Join({{"StableMaster.Respect.1", "StableMaster.Respect.Question"},
               {"StableMaster.Licence.1", "StableMaster.Licence.2"},
               walk_Run("StableMaster.Licence", 3, 6),
               {"StableMaster.Licence.Player.1", "StableMaster.Licence.7", "StableMaster.Licence.8",
                "StableMaster.Licence.Player.2", "StableMaster.Licence.9", "StableMaster.Licence.10"}});
// Ends on the question, since the next block depends on the answer: PAID when the price is paid,
// POOR when it is declined.
const Names WEALTH{"StableMaster.Wealth.1", "StableMaster.Wealth.Question"};
const Names PAID = walk_Join({walk_Run("StableMaster.Paid", 1, 6), {"StableMaster.Riddle.Question"}});
const Names ANSWER = walk_Run("StableMaster.Answer", 1, 8);
const Names POOR = walk_Run("StableMaster.Poor", 1, 3);

TEST(StableMasterScript, TheWholeCamelQuestCanBeDoneInOneConversationAndEveryRiddleAnswerPasses) {
    // One world, the quest started over for each answer: a second world in one process has no main player.
    Stable s;
    for (const char* answer :
         {"StableMaster.Riddle.Hooves", "StableMaster.Riddle.Humps", "StableMaster.Riddle.Clothes"}) {
        // The previous pass ended at stage 2 with the licence and the gold gone, so the stage and
        // all the items are set again for each answer.
        s.w.quest(s.q, 0);
        s.w.items(s.licence, 1);
        s.w.items(DBItemBH::rGold, 0);
        s.w.items(gold(), 100000);
        // The answers are used in order: the licence is handed over, "#0" takes the first wealth
        // answer, which is to pay, and the last one answers the riddle.
        const testsupport::Walk walk = s.w.talk(s.c, {"StableMaster.Respect.HereItIs", "#0", answer});
        // Tells an answer that no question offered apart from a plain difference in the lines
        // compared next.
        EXPECT_TRUE(walk.missingAnswer.empty()) << walk.missingAnswer;
        EXPECT_EQ(walk.names(), walk_Join({RESPECT, WEALTH, PAID, ANSWER})) << answer;
        // Stage 1 then stage 2, in that order, as the talk ends: the licence and the price taken.
        EXPECT_TRUE(s.w.questAt(s.q, 2)) << answer;
        EXPECT_TRUE(cDia::questComplete(s.q));
        EXPECT_EQ(s.w.held(s.licence), 0);
        EXPECT_EQ(s.w.held(gold()), 0) << "he names 100,000,000,000 and takes 100,000";
        EXPECT_EQ(s.w.talk(s.c).names(), walk_Run("StableMaster.Rider", 1, 3));
    }
}

// Each case starts the quest at a given stage and checks both the talk and the stage it leaves, so
// one talk may move it by none, one or several steps.
TEST(StableMasterScript, EachStageHasItsTalkAndTheWealthOfferNeedsTheWholePrice) {
    Stable s;
    const Names offer =
        walk_Join({walk_Run("StableMaster.Offer", 1, 2),
                   {"StableMaster.Offer.Player.1", "StableMaster.Offer.3", "StableMaster.Offer.Player.2"},
                   walk_Run("StableMaster.Offer", 4, 6),
                   {"StableMaster.Offer.Player.3"},
                   walk_Run("StableMaster.Offer", 7, 8),
                   {"StableMaster.Offer.Question"}});
    struct Case {
        int stage;
        int64_t purse;
        bool hasLicence;
        std::vector<std::string> answers;
        Names lines;
        int stageAfter;
    };
    // From -1, declining keeps -1 while asking the price leads to 0. At 99999 the wealth question
    // leaves the quest at stage 1; at 100000 the same stage goes through the riddle to 2.
    for (const Case& k : {
             Case{-1,
                  0,
                  false,
                  {"StableMaster.Offer.NoThanks"},
                  walk_Join({offer, walk_Run("StableMaster.Declined", 1, 4)}),
                  -1},
             Case{-1,
                  0,
                  false,
                  {"StableMaster.Offer.HowMuch"},
                  walk_Join({offer, walk_Run("StableMaster.Terms", 1, 8)}),
                  0},
             Case{0,
                  0,
                  false,
                  {"StableMaster.Respect.NotYet"},
                  walk_Join({{"StableMaster.Respect.1", "StableMaster.Respect.Question"},
                             walk_Run("StableMaster.NotFound", 1, 4)}),
                  0},
             // Declining the wealth offer still leaves stage 1 set, for the next talk.
             Case{0,
                  99999,
                  true,
                  {"StableMaster.Respect.HereItIs", "StableMaster.Wealth.No"},
                  walk_Join({RESPECT, WEALTH, POOR}),
                  1},
             Case{1, 99999, false, {"StableMaster.Wealth.No"}, walk_Join({WEALTH, POOR}), 1},
             Case{1, 100000, false, {"#0", "StableMaster.Riddle.Humps"}, walk_Join({WEALTH, PAID, ANSWER}), 2},
             Case{2, 0, false, {}, walk_Run("StableMaster.Rider", 1, 3), 2},
         }) {
        // Stage, licence and purse are all set on every pass, because earlier cases move the quest
        // and take items.
        s.w.quest(s.q, k.stage);
        s.w.items(s.licence, k.hasLicence ? 1 : 0);
        s.w.items(DBItemBH::rGold, 0);
        s.w.items(gold(), k.purse);
        const testsupport::Walk walk = s.w.talk(s.c, k.answers);
        SCOPED_TRACE("stage " + std::to_string(k.stage) + ", " + std::to_string(k.purse));
        EXPECT_TRUE(walk.missingAnswer.empty()) << walk.missingAnswer;
        EXPECT_EQ(walk.names(), k.lines);
        EXPECT_TRUE(s.w.questAt(s.q, k.stageAfter));
        // Limited to stage 1, where the wealth question is the only one in the talk; one coin
        // short, declining must be the only answer shown.
        if (k.stage == 1 && k.purse < 100000) {
            ASSERT_NE(walk.question(), nullptr);
            EXPECT_EQ(walk.question()->answers, Names{"StableMaster.Wealth.No"});
        }
    }
    // The last case leaves the quest at stage 2, where he would greet a rider, so the revived
    // lines must come before the stage's own talk.
    s.w.revived(s.c, 5.0f);
    EXPECT_EQ(s.w.talk(s.c).names(), walk_Run("StableMaster.Revived", 1, 2));
}

TEST(ServiceScript, AServiceBoundToAMissingCharacterBuildsItsUnboundFormWithoutACrash) {
    testsupport::ScriptWorld w;
    // With no talked-to character the revived and schedule tests are false: each builds its plain form.
    EXPECT_EQ(w.talkWith(D::rBankGeneric, nullptr, {"Bank.Goodbye"}).names().front(), "Bank.Greeting.1");
    EXPECT_EQ(w.talkWith(D::rDeathlyWhispers, nullptr).names(), Names{"Ghost.Whispers"});
    EXPECT_EQ(w.talkWith(D::rCalsParadise_Cal, nullptr, {"Cal.NoThanks"}).names().front(), "Cal.Intro.1");
    // The switch is turned off first, as otherwise the script would open with the Paid lines and
    // not the offer.
    w.switchSet(650, false);
    EXPECT_EQ(w.talkWith(D::rSkinMorpher, nullptr, {"SkinMorpher.No"}).names().front(), "SkinMorpher.Offer.1");
    // Stage 2 is the stage whose talk asks no question, so the walk needs no answers.
    w.quest(Q::r_CamelMount, 2);
    EXPECT_EQ(w.talkWith(D::rStableMaster, nullptr).names(), walk_Run("StableMaster.Rider", 1, 3));
    // For the card players only the end of the talk is checked, not what is said, with no opponent
    // bound.
    for (cDia* card : {D::rCardNPC_BigJohn, D::rCardNPC_Grylin, D::rCardNPC_Lackshier, D::rCardNPC_Flonyrin}) {
        const testsupport::Walk walk = w.talkWith(card, nullptr);
        EXPECT_TRUE(walk.ended);
    }
}

} // namespace
