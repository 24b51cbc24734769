// Coulstell's six keepers, played through the real runner and box over the game's content: their schedule cases,
// the shop and quest options at work, Dhortu's 25 ores kept by the player, Nmolm's ice demon in the party, Ressem's
// three feasts of each kind and Wetfish's two salmon before the five carps.
#include <gtest/gtest.h>

#include "content/DBCharacterBH.h"
#include "content/DBDialogueBH.h"
#include "content/DBEntityBH.h"
#include "content/DBItemBH.h"
#include "content/DBQuestBH.h"
#include "entities/cEntityData.h"
#include "items/cItemData.h"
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
using namespace testsupport::schedule;

// The option is matched by its shown text, both when a walk picks it and in the expected answers,
// so a change to the label in the content must be made here as well.
const std::string SHOP = "[商店] - 买/卖";

// The shown text of the named line in a walk (empty when it was not shown).
std::string textOf(const testsupport::Walk& walkIn, const std::string& nameIn) {
    // Returns the first match, so a line shown twice is read where it first appears.
    for (const testsupport::WalkNode& n : walkIn.nodes)
        if (n.name == nameIn) return n.text;
    // Callers search the result for an item or creature name. In an empty string that search finds
    // nothing, so a line that was not shown fails their check instead of passing unnoticed.
    return {};
}

// One keeper's expected lines by situation. row and script point at the content's static pointers
// and are dereferenced at the moment of use, so the table itself copies neither a character nor a
// script.
struct Keeper {
    const char* who;
    cCharacterData** row;
    cDia** script;
    Names work;
    Names revived, home, leisure, toWork, toHome, toLeisure;
};

// The work lists stop before the question, because question, answers and farewell follow one
// naming pattern and are built from who in the test. Wetfish's home talk has a player's line
// between his fourth and fifth, eight lines in all, while Tranglin's ends on one.
std::vector<Keeper> keepers() {
    return {
        {"Dhortu",
         &C::rCoulstell_Dhortu,
         &D::rCoulstell_Dhortu,
         {"Dhortu.Work.1"},
         {"Dhortu.Revived.1"},
         walk_Run("Dhortu.Home", 1, 3),
         walk_Run("Dhortu.Leisure", 1, 2),
         {"Dhortu.ToWork.1"},
         {"Dhortu.ToHome.1"},
         {"Dhortu.ToLeisure.1"}},
        {"Feelidne",
         &C::rCoulstell_Feelidne,
         &D::rCoulstell_Feelidne,
         walk_Run("Feelidne.Work", 1, 2),
         {"Feelidne.Revived.1"},
         walk_Run("Feelidne.Home", 1, 3),
         walk_Run("Feelidne.Leisure", 1, 3),
         {"Feelidne.ToWork.1"},
         {"Feelidne.ToHome.1"},
         {"Feelidne.ToLeisure.1"}},
        {"Nmolm",
         &C::rCoulstell_Nmolm,
         &D::rCoulstell_Nmolm,
         walk_Run("Nmolm.Work", 1, 2),
         {"Nmolm.Revived.1"},
         walk_Run("Nmolm.Home", 1, 3),
         walk_Run("Nmolm.Leisure", 1, 3),
         {"Nmolm.ToWork.1"},
         {"Nmolm.ToHome.1"},
         {"Nmolm.ToLeisure.1"}},
        {"Ressem",
         &C::rCoulstell_Ressem,
         &D::rCoulstell_Ressem,
         {"Ressem.Work.1"},
         {"Ressem.Revived.1"},
         walk_Run("Ressem.Home", 1, 3),
         walk_Run("Ressem.Leisure", 1, 3),
         walk_Run("Ressem.ToWork", 1, 2),
         walk_Run("Ressem.ToHome", 1, 2),
         {"Ressem.ToLeisure.1"}},
        {"Tranglin",
         &C::rCoulstell_Tranglin,
         &D::rCoulstell_Tranglin,
         walk_Run("Tranglin.Work", 1, 2),
         {"Tranglin.Revived.1"},
         walk_Join({walk_Run("Tranglin.Home", 1, 4), {"Tranglin.Home.Player"}}),
         walk_Run("Tranglin.Leisure", 1, 3),
         {"Tranglin.ToWork.1"},
         {"Tranglin.ToHome.1"},
         {"Tranglin.ToLeisure.1"}},
        {"Wetfish",
         &C::rCoulstell_Wetfish,
         &D::rCoulstell_Wetfish,
         {"Wetfish.Work.1"},
         {"Wetfish.Revived.1"},
         walk_Join({walk_Run("Wetfish.Home", 1, 4), {"Wetfish.Home.Player"}, walk_Run("Wetfish.Home", 5, 7)}),
         walk_Run("Wetfish.Leisure", 1, 2),
         {"Wetfish.ToWork.1"},
         {"Wetfish.ToHome.1"},
         walk_Run("Wetfish.ToLeisure", 1, 2)},
    };
}

TEST(CoulstellKeeperScripts, EachScheduleStateHasItsLinesAndTheStatesWithoutATestBuildNothing) {
    testsupport::ScriptWorld w;
    for (const Keeper& k : keepers()) {
        cCharacterData* c = w.character(*k.row, k.who, *k.script);
        // The last three states expect an empty list: there the script adds no line, and the talk
        // must still come to its end. WORK is left out because its talk asks a question and has a
        // test of its own.
        const std::pair<int, Names> cases[] = {
            {HOME, k.home}, {LEISURE, k.leisure}, {TO_WORK, k.toWork}, {TO_HOME, k.toHome}, {TO_LEISURE, k.toLeisure},
            {NORMAL, {}},   {ASLEEP, {}},         {GENERIC_ROUTE, {}},
        };
        // Cleared before the states are tried, because a revived keeper gives the revived line and
        // the schedule would not show through.
        w.revived(c, 0);
        for (const auto& [state, names] : cases) {
            w.schedule(c, state);
            const testsupport::Walk walk = w.talk(c);
            EXPECT_TRUE(walk.ended) << k.who << " state " << state;
            EXPECT_EQ(walk.names(), names) << k.who << " state " << state;
        }
        // At work the talk would normally open the question with the shop. Expecting the revived
        // line alone shows that revival comes before the schedule.
        w.schedule(c, WORK);
        w.revived(c, 5.0f);
        EXPECT_EQ(w.talk(c).names(), k.revived) << k.who;
        w.revived(c, 0);
    }
}

TEST(CoulstellKeeperScripts, AtWorkTheQuestOptionStaysUntilTheQuestIsCompleteAndTheShopEndsTheTalk) {
    testsupport::ScriptWorld w;
    for (const Keeper& k : keepers()) {
        cCharacterData* c = w.character(*k.row, k.who, *k.script);
        // May be null for a keeper without a quest; each use below is guarded, and the loop then
        // runs a single pass.
        cQuestData* q = (*k.script)->mQuestRelated;
        w.schedule(c, WORK);
        const std::string goodbye = std::string(k.who) + ".Work.Goodbye";
        // 99 is a marker for the completed quest and is not passed on as a stage. That pass leaves
        // the quest where stage 0 put it and changes only its state, so the option must vanish
        // because of the state and not because of a stage number.
        for (int stage : {-1, 0, 99}) {
            if (q && stage != 99) w.quest(q, stage);
            // Complete by its state, whatever stage completes it.
            if (q && stage == 99) q->mState = 2;
            const testsupport::Walk walk = w.talk(c, {goodbye});
            ASSERT_NE(walk.question(), nullptr) << k.who;
            Names want{SHOP};
            // The answers are compared as one ordered list: shop, then the quest while it is open,
            // then goodbye. With -1 and 0 that gives three entries, in the completed pass two.
            if (q && stage != 99) want.push_back(q->getNameForDialogueChoice());
            want.push_back(goodbye);
            EXPECT_EQ(walk.question()->answers, want) << k.who << " stage " << stage;
            Names said =
                walk_Join({k.work, {std::string(k.who) + ".Work.Question", std::string(k.who) + ".Work.Farewell"}});
            EXPECT_EQ(walk.names(), said) << k.who;
            // Without a quest the three passes would be identical, so one is enough.
            if (!q) break;
        }
        // Runs with the quest left completed by the loop above, if there is one. The shop node has
        // to be the last, so no farewell or further line may follow the choice.
        const testsupport::Walk shopping = w.talk(c, {SHOP});
        ASSERT_FALSE(shopping.nodes.empty()) << k.who;
        EXPECT_EQ(shopping.nodes.back().kind, "shop") << k.who;
        EXPECT_TRUE(shopping.ended) << k.who;
    }
    // The cook's farewell names the player.
    cCharacterData* ressem = w.character(C::rCoulstell_Ressem, "Ressem", D::rCoulstell_Ressem);
    const testsupport::Walk bye = w.talk(ressem, {"Ressem.Work.Goodbye"});
    // The name is fetched from the game when the check runs and not written out, so the test holds
    // whatever the player is called.
    EXPECT_NE(bye.nodes.back().text.find(cDia::playerName()), std::string::npos) << bye.nodes.back().text;
}

TEST(CoulstellKeeperScripts, AQuestOptionPickedInAStageItsDelegateDoesNotHandleEndsTheTalk) {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rCoulstell_Dhortu, "Dhortu", D::rCoulstell_Dhortu);
    cQuestData* q = Q::rCoulstell_Dhortu;
    w.schedule(c, WORK);
    // Started, then set by outside means to a state no case handles (started but past its waiting stage).
    w.quest(q, 0);
    // With no current node the quest is started yet matches neither the offer nor the waiting
    // stage. The option is still listed, so picking it has to be harmless.
    q->mQuestCurrentlyAtNode = nullptr;
    const testsupport::Walk walk = w.talk(c, {q->getNameForDialogueChoice()});
    EXPECT_TRUE(walk.ended);
    // The talk stops right after the question: no line, no action and no error follows the choice.
    EXPECT_EQ(walk.names(), (Names{"Dhortu.Work.1", "Dhortu.Work.Question"}));
    EXPECT_TRUE(walk.actionsRun.empty());
}

TEST(CoulstellDhortuScript, TwentyFiveOresCompleteTheTaskAndStayWithThePlayer) {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rCoulstell_Dhortu, "Dhortu", D::rCoulstell_Dhortu);
    cQuestData* q = Q::rCoulstell_Dhortu;
    cItemData* ore = DBItemBH::rSmithing_Ore_Frost_M;
    w.schedule(c, WORK);
    const std::string quest = q->getNameForDialogueChoice();
    w.quest(q, -1);
    const testsupport::Walk offer = w.talk(c, {quest});
    EXPECT_EQ(offer.names(), walk_Join({{"Dhortu.Work.1", "Dhortu.Work.Question"}, walk_Run("Dhortu.Offer", 1, 6)}));
    // The quest starts on the offer's last line, so the player has heard all six before it does;
    // the stage check further down shows that the action took effect.
    EXPECT_EQ(offer.nodes.back().action, cActionManager::GAME_QUEST_START);
    // The expected wording comes from the item itself with the quantity 25, so renaming the ore in
    // the content does not break the test, while a wrong number in the line does.
    EXPECT_NE(textOf(offer, "Dhortu.Offer.3").find(ore->getName_WithQuantity(25)), std::string::npos)
        << textOf(offer, "Dhortu.Offer.3");
    EXPECT_TRUE(w.questAt(q, 0));
    const Names asked{"Dhortu.Work.1", "Dhortu.Work.Question", "Dhortu.Check.1", "Dhortu.Check.Question"};
    // The two sides of the limit. With 24 the hand-over is not even listed and NotYet is the sole
    // answer; with 25 both are listed, hand-over first.
    for (int64_t ores : {24, 25}) {
        // Set again in each pass, so the outcome depends on the ore count and not on what the talk
        // before did to the quest.
        w.quest(q, 0);
        w.items(ore, ores);
        const bool enough = ores >= 25;
        // The picks answer the questions in turn: the first chooses the quest at the work
        // question, the second answers the check that follows.
        const testsupport::Walk walk = w.talk(c, {quest, enough ? "Dhortu.Check.HandOver" : "Dhortu.Check.NotYet"});
        // Questions are counted from zero, so this is the one about the ores and not the work
        // question.
        ASSERT_NE(walk.question(1), nullptr) << ores;
        EXPECT_EQ(walk.question(1)->answers,
                  (enough ? Names{"Dhortu.Check.HandOver", "Dhortu.Check.NotYet"} : Names{"Dhortu.Check.NotYet"}));
        EXPECT_EQ(walk.names(),
                  walk_Join({asked, enough ? walk_Run("Dhortu.Done", 1, 5) : walk_Run("Dhortu.NotYet", 1, 4)}))
            << ores;
        // Completion is read from the state, as in the other keepers' tests: state 2 must come
        // with 25 ores and must not come with 24.
        EXPECT_EQ(q->mState == 2, enough) << ores;
        EXPECT_EQ(w.held(ore), ores) << "the ores are kept";
    }
}

TEST(CoulstellNmolmScript, OnlyAnActiveLivingIceDemonInThePartyCounts) {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rCoulstell_Nmolm, "Nmolm", D::rCoulstell_Nmolm);
    cQuestData* q = Q::rCoulstell_Nmolm;
    ASSERT_NE(DBEntityBH::de_IceDemon, nullptr);
    w.schedule(c, WORK);
    const std::string quest = q->getNameForDialogueChoice();
    cPlayerData* p = w.hero->mPlayerData;
    // The party belongs to the shared player data, and below it receives pointers to entities that
    // live on this test's stack. The saved list and count must be put back before the test ends,
    // or the party would keep pointers to destroyed objects.
    const std::vector<cEntity*> partyBefore = p->mCreatureParty_EntityList;
    const int32_t totalBefore = p->mCreatureParty_EntityList_Total;
    cEntity demon, other;
    // Only demon is tied to the ice demon's data. other is given none, so it stands for a party
    // member that must not count.
    demon.mEntityData = DBEntityBH::de_IceDemon;

    w.quest(q, -1);
    const testsupport::Walk offer = w.talk(c, {quest});
    EXPECT_EQ(offer.names(),
              walk_Join({{"Nmolm.Work.1", "Nmolm.Work.2", "Nmolm.Work.Question"}, walk_Run("Nmolm.Offer", 1, 6)}));
    EXPECT_NE(textOf(offer, "Nmolm.Offer.2").find(DBEntityBH::de_IceDemon->mName), std::string::npos);
    EXPECT_TRUE(w.questAt(q, 0));

    const Names check{"Nmolm.Work.1", "Nmolm.Work.2", "Nmolm.Work.Question", "Nmolm.Check.1", "Nmolm.Check.2"};
    const Names missing = walk_Join({check, walk_Run("Nmolm.NotYet", 1, 3)});
    // The walk is asked for its hide and wait nodes too, so this list pins the pause between the
    // sixth and seventh lines and not just the words.
    const Names seen = walk_Join({check, walk_Run("Nmolm.Seen", 1, 6), {"<hide>", "<wait>", "Nmolm.Seen.7"}});
    struct Case {
        const char* what;
        cEntity* inParty;
        bool active, dead;
        // A reference on purpose: the checks below compare its address with that of seen to tell
        // which outcome the case expects. Holding the list by value would give every case its own
        // address, and those comparisons would no longer work.
        const Names& names;
    };
    // Each case fails on one condition alone: nobody there, the wrong creature, a dead demon, an
    // inactive demon. Only the last, with the right data, active and not dead, reaches seen.
    for (const Case& k :
         {Case{"none", nullptr, true, false, missing}, Case{"another creature", &other, true, false, missing},
          Case{"a dead demon", &demon, true, true, missing},
          Case{"a demon off the map (stored)", &demon, false, false, missing},
          Case{"a live demon", &demon, true, false, seen}}) {
        w.quest(q, 0);
        p->mCreatureParty_EntityList = partyBefore;
        // The count starts at 0 and becomes 1 only if the case has a member. Slot 0 is written
        // without growing the list, so the saved party list must already have at least one slot.
        p->mCreatureParty_EntityList_Total = 0;
        if (k.inParty) {
            p->mCreatureParty_EntityList[0] = k.inParty;
            p->mCreatureParty_EntityList_Total = 1;
        }
        // Both entities get the case's flags, although at most one is in the party; the other then
        // has no leftover state from an earlier case.
        for (cEntity* e : {&demon, &other}) {
            e->mIsActive = k.active;
            e->mIsDead = k.dead;
        }
        const testsupport::Walk walk = w.talk(c, {quest});
        EXPECT_EQ(walk.names({"hide", "wait"}), k.names) << k.what;
        // Actions may run only when the demon was seen. In the four failing cases the list must be
        // empty, so a quest cannot be completed by a talk that says it is not.
        EXPECT_EQ(walk.actionsRun.empty(), &k.names != &seen) << k.what;
        EXPECT_EQ(q->mState == 2, &k.names == &seen) << k.what;
    }
    // The live demon was the last case, so slot 0 must still hold it: showing the creature
    // completes the quest without giving it away.
    EXPECT_EQ(p->mCreatureParty_EntityList[0], &demon) << "the demon stays in the party";
    // A demon past the party's count is a stale slot, not a member.
    w.quest(q, 0);
    // The live demon is still in slot 0 and only the count drops to 0. The script must therefore
    // stop at the count; reading the whole list would find the demon and complete the quest.
    p->mCreatureParty_EntityList_Total = 0;
    EXPECT_EQ(w.talk(c, {quest}).names({"hide", "wait"}), missing);
    p->mCreatureParty_EntityList = partyBefore;
    p->mCreatureParty_EntityList_Total = totalBefore;
}

TEST(CoulstellRessemScript, AllThreeFeastsThreeOfEachAreNeededAndTheTableTakesThem) {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rCoulstell_Ressem, "Ressem", D::rCoulstell_Ressem);
    cQuestData* q = Q::rCoulstell_Ressem;
    w.schedule(c, WORK);
    const std::string quest = q->getNameForDialogueChoice();
    cItemData* fish = DBItemBH::rCooking_FeastOfFish;
    cItemData* meat = DBItemBH::rCooking_FeastOfMeat;
    cItemData* veg = DBItemBH::rCooking_FeastOfVeg;
    const Names greet{"Ressem.Work.1", "Ressem.Work.Question"};
    // The offer ends in a question, so these talks need two picks: the quest option first, then
    // yes or no. The list is shared by both answers and holds what is said before they part.
    const Names offer = walk_Join({greet, walk_Run("Ressem.Offer", 1, 3), {"Ressem.Offer.Question"}});

    w.quest(q, -1);
    // Declining comes first because it must leave the quest at -1, which is the very state the
    // accepting talk below needs.
    EXPECT_EQ(w.talk(c, {quest, "Ressem.Offer.No"}).names(), walk_Join({offer, walk_Run("Ressem.Declined", 1, 2)}));
    EXPECT_TRUE(w.questAt(q, -1)) << "declining starts nothing";
    const testsupport::Walk yes = w.talk(c, {quest, "Ressem.Offer.Yes"});
    EXPECT_EQ(
        yes.names({"hide", "wait"}),
        walk_Join(
            {offer, walk_Run("Ressem.Challenge", 1, 2), {"<hide>", "<wait>"}, walk_Run("Ressem.Challenge", 3, 5)}));
    EXPECT_TRUE(w.questAt(q, 0));
    // The challenge names all three, three of each, in one line.
    const std::string challenge = yes.nodes[yes.nodes.size() - 2].text;
    for (const cItemData* f : {fish, meat, veg})
        EXPECT_NE(challenge.find(f->getName_WithQuantity(3)), std::string::npos) << challenge;

    // Unlike the offer, the check asks nothing: the feasts are counted by the script and the talk
    // goes straight to Done or NotYet, so one pick is enough.
    const Names check = walk_Join({greet, walk_Run("Ressem.Check", 1, 2)});
    struct Case {
        const char* what;
        int64_t fish, meat, veg;
        bool done;
    };
    // The total is not what counts. 3, 3 and 0 lacks a kind, and 3, 2 and 3 fails with eight
    // feasts because one kind is a single feast short; 3, 3 and 3 is the smallest amount that
    // completes the quest.
    for (const Case& k : {Case{"two kinds only", 3, 3, 0, false}, Case{"two of one kind", 3, 2, 3, false},
                          Case{"three of each", 3, 3, 3, true}}) {
        // Stage and all three counts are set afresh, so feasts left or taken in one case cannot
        // help or hinder the next.
        w.quest(q, 0);
        w.items(fish, k.fish);
        w.items(meat, k.meat);
        w.items(veg, k.veg);
        const testsupport::Walk walk = w.talk(c, {quest});
        EXPECT_EQ(walk.names(),
                  walk_Join({check, k.done ? walk_Run("Ressem.Done", 1, 6) : walk_Run("Ressem.NotYet", 1, 4)}))
            << k.what;
        EXPECT_EQ(q->mState == 2, k.done) << k.what;
        // Nothing is taken from a player who falls short.
        if (!k.done) {
            // Compares the sum of the three counts before and after, for example 3 + 2 + 3 = 8, so
            // a single feast taken too early shows up.
            EXPECT_EQ(w.held(fish) + w.held(meat) + w.held(veg), k.fish + k.meat + k.veg) << k.what;
        }
    }
}

TEST(CoulstellWetfishScript, BothSalmonFirstAndTheFiveCarpsOnlyAtStageOne) {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rCoulstell_Wetfish, "Wetfish", D::rCoulstell_Wetfish);
    cQuestData* q = Q::rCoulstell_Wetfish;
    w.schedule(c, WORK);
    const std::string quest = q->getNameForDialogueChoice();
    cItemData* blue = DBItemBH::rFish_SalmonBlue;
    cItemData* red = DBItemBH::rFish_SalmonRed;
    cItemData* carp = DBItemBH::rFish_KingCarp;
    const Names greet{"Wetfish.Work.1", "Wetfish.Work.Question"};

    w.quest(q, -1);
    EXPECT_EQ(w.talk(c, {quest}).names(), walk_Join({greet, walk_Run("Wetfish.Offer", 1, 5)}));
    EXPECT_TRUE(w.questAt(q, 0));

    const Names salmonAsked = walk_Join({greet, walk_Run("Wetfish.Salmon", 1, 2), {"Wetfish.Salmon.Question"}});
    const Names salmonSeen = walk_Join({walk_Run("Wetfish.SalmonSeen", 1, 2),
                                        {"<hide>", "<wait>"},
                                        walk_Run("Wetfish.SalmonSeen", 3, 5),
                                        {"<hide>", "<wait>"},
                                        walk_Run("Wetfish.SalmonSeen", 6, 11)});
    // Counts of the two salmon and of the carps, and whether the hand-over must be offered. carps
    // is there to show that carps do not stand in for salmon.
    struct Salmon {
        int64_t blue, red, carps;
        bool handed;
    };
    // Five carps at stage 0 are no use: the carp hand-over is not offered before the salmon.
    for (const Salmon& k : {Salmon{1, 0, 5, false}, Salmon{0, 1, 0, false}, Salmon{1, 1, 0, true}}) {
        w.quest(q, 0);
        w.items(blue, k.blue);
        w.items(red, k.red);
        w.items(carp, k.carps);
        // The pick has to be an answer that is really listed, so it follows the case: Yes exists
        // only when both salmon are there.
        const testsupport::Walk walk = w.talk(c, {quest, k.handed ? "Wetfish.Salmon.Yes" : "Wetfish.Salmon.NotYet"});
        ASSERT_NE(walk.question(1), nullptr);
        EXPECT_EQ(walk.question(1)->answers,
                  (k.handed ? Names{"Wetfish.Salmon.Yes", "Wetfish.Salmon.NotYet"} : Names{"Wetfish.Salmon.NotYet"}));
        EXPECT_EQ(walk.names({"hide", "wait"}),
                  walk_Join({salmonAsked, k.handed ? salmonSeen : walk_Run("Wetfish.Salmon.Fiction", 1, 2)}))
            << k.blue << " blue, " << k.red << " red";
        // Handing over the salmon advances the quest by a stage and does not complete it; the
        // carps are asked for from there.
        EXPECT_EQ(w.questAt(q, 1), k.handed);
    }
    const Names carpAsked = walk_Join({greet, {"Wetfish.Carp.1", "Wetfish.Carp.Question"}});
    // Again the two sides of a limit: 4 carps lead to the Elusive lines, 5 to CarpSeen and the end
    // of the quest.
    for (int64_t carps : {4, 5}) {
        // Stage 1 is set directly, so this half does not depend on the salmon talks above having
        // succeeded.
        w.quest(q, 1);
        w.items(carp, carps);
        const bool enough = carps >= 5;
        const testsupport::Walk walk = w.talk(c, {quest, enough ? "Wetfish.Carp.Yes" : "Wetfish.Carp.NotYet"});
        EXPECT_EQ(walk.names(), walk_Join({carpAsked, enough ? walk_Run("Wetfish.CarpSeen", 1, 6)
                                                             : walk_Run("Wetfish.Carp.Elusive", 1, 5)}))
            << carps;
        EXPECT_EQ(q->mState == 2, enough) << carps;
    }
}

} // namespace
