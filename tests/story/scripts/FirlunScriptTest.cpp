// Firlun's seven scripts, played through the real runner and box over the game's content: the schedule cases of
// the five who keep a schedule, the carpenter's saw wherever he is met, the gate guard's reward for a gate opened
// from the far side, the fishing teacher's two bait gifts and his two-step lesson, the goblin task, and the three
// craft lessons with what their stages take, leave and teach.
#include <gtest/gtest.h>

#include "combat/cAbilityData.h"
#include "content/DBAbilityBH.h"
#include "content/DBCharacterBH.h"
#include "content/DBDialogueBH.h"
#include "content/DBItemBH.h"
#include "content/DBQuestBH.h"
#include "content/DBRecipeBH.h"
#include "items/DBItem.h"
#include "items/crafting/cRecipeData.h"
#include "rules/cActionManager.h"
#include "story/cLock.h"
#include "story/scripts/Firlun/cDia_Firlun_Coswin.h"
#include "story/scripts/Firlun/cDia_Firlun_Rilleno.h"
#include "support/ScriptWalk.h"

namespace {
using Names = std::vector<std::string>;
using testsupport::walk_Join;
using testsupport::walk_Run;
using C = DBCharacterBH;
using D = DBDialogueBH;
using I = DBItemBH;
using Q = DBQuestBH;
using R = DBRecipeBH;
using namespace testsupport::schedule;

// Plays the talks of seven characters in a ScriptWorld and checks the lines shown, the answers
// offered, the actions run, and the items, switches and quest stages left afterwards. A test first
// puts the state in place, then calls talk with the answers to pick, given by line name, by part
// of the label or by position. The scheduled() table serves the two tests that go over the five
// characters with a schedule, while small structs bundle world, character and quest for single
// characters. Several talks build on what an earlier talk in the same test left, so their order
// matters.
const std::string SHOP = "[商店] - 买/卖";

// One character's expected lines by schedule state. The row and script members point at the
// database's static pointers, so these are read when a test dereferences them, not when the table
// is built. The name in who also begins the character's line names, as in "Coswin" with
// ".Work.Goodbye".
struct Scheduled {
    const char* who;
    cCharacterData** row;
    cDia** script;
    Names revived, home, leisure, toHome, toWork, toLeisure;
};

// Builds a fresh table at each call. FishyTim's home and leisure entries hold only while switches
// 661 and 662 are on, which the caller must see to; his walk to leisure is expected to show the
// same two lines as his walk home.
std::vector<Scheduled> scheduled() {
    return {
        {"Coswin",
         &C::rFirlun_Coswin,
         &D::rFirlun_Coswin,
         {"Coswin.Revived.1"},
         walk_Run("Coswin.Home", 1, 3),
         walk_Join({walk_Run("Coswin.Leisure", 1, 2), {"Coswin.Leisure.Player"}, walk_Run("Coswin.Leisure", 3, 4)}),
         walk_Run("Coswin.ToHome", 1, 2),
         walk_Run("Coswin.ToWork", 1, 3),
         {"Coswin.ToLeisure.1"}},
        // His gifts given, so home and leisure show their plain lines.
        {"FishyTim",
         &C::rFirlun_FishyTim,
         &D::rFirlun_FishyTim,
         {"FishyTim.Revived.1"},
         walk_Run("FishyTim.Home", 1, 2),
         walk_Run("FishyTim.Leisure", 1, 3),
         walk_Run("FishyTim.ToHome", 1, 2),
         {"FishyTim.ToWork.1"},
         walk_Run("FishyTim.ToHome", 1, 2)},
        {"Hoppson",
         &C::rFirlun_Hoppson,
         &D::rFirlun_Hoppson,
         {"Hoppson.Revived.1"},
         {"Hoppson.Home.1", "Hoppson.Home.2", "Hoppson.Home.Player", "Hoppson.Home.3"},
         walk_Run("Hoppson.Leisure", 1, 3),
         {"Hoppson.ToHome.1"},
         walk_Run("Hoppson.ToWork", 1, 2),
         walk_Run("Hoppson.ToLeisure", 1, 2)},
        {"Milland",
         &C::rFirlun_Milland,
         &D::rFirlun_Milland,
         walk_Run("Milland.Revived", 1, 3),
         walk_Join({walk_Run("Milland.Home", 1, 2),
                    {"Milland.Home.Player.1", "Milland.Home.3", "Milland.Home.Player.2"},
                    walk_Run("Milland.Home", 4, 5)}),
         walk_Run("Milland.Leisure", 1, 2),
         {"Milland.ToHome.1"},
         walk_Run("Milland.ToWork", 1, 2),
         walk_Run("Milland.ToLeisure", 1, 3)},
        {"Rilleno",
         &C::rFirlun_Rilleno,
         &D::rFirlun_Rilleno,
         {"Rilleno.Revived.1"},
         walk_Run("Rilleno.Home", 1, 3),
         walk_Run("Rilleno.Leisure", 1, 3),
         {"Rilleno.ToHome.1"},
         {"Rilleno.ToWork.1"},
         walk_Run("Rilleno.ToLeisure", 1, 2)},
    };
}

TEST(FirlunScripts, EachScheduleStateHasItsLinesAndTheUnnamedStatesBuildNothingButCountAsSpokenTo) {
    testsupport::ScriptWorld w;
    // Switches 661 and 662 record the bait gifts as given. With either off, FishyTim would hand
    // over bait and say his gift lines instead of the plain ones in the table.
    w.switchSet(661, true);
    w.switchSet(662, true);
    // With the saw in hand Coswin asks for it in every schedule state, which would hide the lines
    // compared here.
    w.items(I::rQuestItem_MagicSaw, 0);
    for (const Scheduled& s : scheduled()) {
        cCharacterData* c = w.character(*s.row, s.who, *s.script);
        // Eight of the nine states. WORK is left out because its talk leads to a question with
        // answers, which the next test covers.
        const std::pair<int, Names> cases[] = {
            {HOME, s.home}, {LEISURE, s.leisure}, {TO_HOME, s.toHome}, {TO_WORK, s.toWork}, {TO_LEISURE, s.toLeisure},
            {NORMAL, {}},   {ASLEEP, {}},         {GENERIC_ROUTE, {}},
        };
        for (const auto& [state, names] : cases) {
            w.schedule(c, state);
            w.revived(c, 0);
            // Cleared before each talk so that the flag checked below must have been set by this
            // one, also in the three states that show no line.
            w.spokenTo(c, false);
            const testsupport::Walk walk = w.talk(c);
            EXPECT_TRUE(walk.ended) << s.who << " state " << state;
            EXPECT_EQ(walk.names(), names) << s.who << " state " << state;
            EXPECT_TRUE(walk.actionsRun.empty()) << s.who << " state " << state;
            EXPECT_TRUE(c->mHasSpokenTo_Once) << s.who << " state " << state;
        }
        w.schedule(c, WORK);
        // Being revived also wins over work: the complaint stands in place of the shop talk.
        w.revived(c, 5.0f);
        EXPECT_EQ(w.talk(c).names(), s.revived) << s.who;
        w.revived(c, 0);
    }
}

TEST(FirlunScripts, AtWorkEachKeeperOffersHisShopAndTheShopAnswerEndsAtTheShop) {
    testsupport::ScriptWorld w;
    // Rows are paired with scheduled() by index, not by name, so both lists must keep the same
    // order.
    const std::pair<const char*, Names> atWork[] = {
        {"Coswin", walk_Run("Coswin.Work", 1, 3)},   {"FishyTim", {"FishyTim.Work.1"}},
        {"Hoppson", walk_Run("Hoppson.Work", 1, 2)}, {"Milland", walk_Run("Milland.Work", 1, 2)},
        {"Rilleno", walk_Run("Rilleno.Work", 1, 2)},
    };
    const auto all = scheduled();
    for (size_t i = 0; i < all.size(); i++) {
        const Scheduled& s = all[i];
        cCharacterData* c = w.character(*s.row, s.who, *s.script);
        w.schedule(c, WORK);
        const std::string goodbye = std::string(s.who) + ".Work.Goodbye";
        const testsupport::Walk walk = w.talk(c, {goodbye});
        ASSERT_NE(walk.question(), nullptr) << s.who;
        // Only the first and last answers are checked, because a quest option may stand between
        // them depending on the quest's state.
        EXPECT_EQ(walk.question()->answers.front(), SHOP) << s.who;
        EXPECT_EQ(walk.question()->answers.back(), goodbye) << s.who;
        Names said = walk.names();
        // Cuts the talk down to its opening lines, dropping the question and the farewell: for
        // FishyTim one name is left. A talk shorter than expected would be filled up with empty
        // names and fail the comparison.
        said.resize(atWork[i].second.size());
        EXPECT_EQ(said, atWork[i].second) << s.who;
        const testsupport::Walk shopping = w.talk(c, {SHOP});
        ASSERT_FALSE(shopping.nodes.empty()) << s.who;
        // Picking the shop ends the walk on a node of kind "shop", with no farewell line after it.
        EXPECT_EQ(shopping.nodes.back().kind, "shop") << s.who;
    }
}

// Members are initialised in the order they are declared, so the world must stay first: the
// character is made through it, and the quest pointer is read once it exists.
struct Coswin {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rFirlun_Coswin, "Coswin", D::rFirlun_Coswin);
    cQuestData* q = Q::rFirlun_MagicSaw;
};

TEST(FirlunCoswinScript, TheSawIsAskedForInEveryScheduleStateAndGivingItCompletesTheQuest) {
    Coswin k;
    const Names offer = {"Coswin.Saw.1", "Coswin.Saw.2", "Coswin.Saw.3", "Coswin.Saw.Question"};
    // All nine schedule states, including NORMAL, ASLEEP and GENERIC_ROUTE, where he has nothing
    // to say without the saw.
    for (int state : {NORMAL, HOME, ASLEEP, WORK, LEISURE, GENERIC_ROUTE, TO_HOME, TO_WORK, TO_LEISURE}) {
        // The round before completed the quest and took the saw, so both are put back before each
        // talk.
        k.w.quest(k.q, -1);
        k.w.items(I::rQuestItem_MagicSaw, 1);
        k.w.schedule(k.c, state);
        const testsupport::Walk walk = k.w.talk(k.c, {"Coswin.Saw.Give"});
        EXPECT_EQ(walk.names(), walk_Join({offer, walk_Run("Coswin.Saw.Given", 1, 3)})) << state;
        // Giving the saw runs a single quest-set action; the quest's completion and the loss of
        // the saw are effects of the stage it sets.
        EXPECT_EQ(walk.actionsRun, (std::vector<int>{cActionManager::GAME_QUEST_SET})) << state;
        EXPECT_TRUE(k.w.questAt(k.q, 1)) << state;
        EXPECT_EQ(k.q->mState, 2) << "a quest never started completes at once, state " << state;
        EXPECT_EQ(k.w.held(I::rQuestItem_MagicSaw), 0) << "the stage takes the saw, state " << state;
    }
}

TEST(FirlunCoswinScript, SellingTheSawHidesTheBoxHalfASecondThenPays1500) {
    Coswin k;
    k.w.quest(k.q, -1);
    k.w.items(I::rQuestItem_MagicSaw, 1);
    k.w.items(I::rGold, 0);
    k.w.schedule(k.c, TO_HOME);
    // The price's label carries the currency's own formatting: found by its fixed part.
    const testsupport::Walk walk = k.w.talk(k.c, {"卖给你"});
    // The answer was looked for by a piece of its label, so this first makes sure one matched;
    // without it the checks below would judge a talk that took no choice.
    ASSERT_TRUE(walk.missingAnswer.empty());
    const testsupport::Walk* played = &walk;
    // Asking for the hide and wait kinds places their marks among the names, which shows the box
    // going away after the first sale line and the wait running before the second.
    EXPECT_EQ(played->names({"hide", "wait"}),
              (Names{"Coswin.Saw.1", "Coswin.Saw.2", "Coswin.Saw.3", "Coswin.Saw.Question", "Coswin.Saw.Sold.1",
                     "<hide>", "<wait>", "Coswin.Saw.Sold.2"}));
    for (const auto& n : played->nodes)
        if (n.kind == "wait") {
            // The list above already requires a wait node, so this loop cannot pass by finding
            // none.
            EXPECT_FLOAT_EQ(n.waitSeconds, 0.5f);
        }
    // The stage tells the two endings apart: giving the saw ends at 1 and selling it at 2, while
    // both leave the quest's state at 2.
    EXPECT_TRUE(k.w.questAt(k.q, 2));
    EXPECT_EQ(k.q->mState, 2);
    EXPECT_EQ(k.w.held(I::rQuestItem_MagicSaw), 0);
    // His price is compared with the script's own constant, and works as a plain total because the
    // gold was set to zero beforehand.
    EXPECT_EQ(k.w.held(I::rGold), cDia_Firlun_Coswin::SAW_PRICE);
}

TEST(FirlunCoswinScript, WithoutTheSawHisWorkChoiceHasNoQuestOption) {
    Coswin k;
    k.w.quest(k.q, -1);
    k.w.items(I::rQuestItem_MagicSaw, 0);
    k.w.schedule(k.c, WORK);
    const testsupport::Walk walk = k.w.talk(k.c, {"Coswin.Work.Goodbye"});
    ASSERT_NE(walk.question(), nullptr);
    // The full list is compared, so a quest option would show up as a third answer.
    EXPECT_EQ(walk.question()->answers, (Names{SHOP, "Coswin.Work.Goodbye"}));
    EXPECT_EQ(
        walk.names(),
        walk_Join({walk_Run("Coswin.Work", 1, 3), {"Coswin.Work.Question"}, walk_Run("Coswin.Work.Farewell", 1, 2)}));
}

// Tests using this set switch 16 themselves: it is the gate switch that decides between the reward
// and the directions.
struct Fithswin {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rFirlun_Fithswin, "Fithswin", D::rFirlun_Fithswin);
    cQuestData* q = Q::rFirlun_Fithswin_OpenGate;
};

TEST(FirlunFithswinScript, AGateOpenedFromTheFarSideIsRewardedEvenOnAQuestNeverStarted) {
    Fithswin f;
    // The reward must not depend on having met him: from -1 the quest goes straight to complete,
    // just as it does from 0.
    for (int stage : {-1, 0}) {
        f.w.quest(f.q, stage);
        f.w.switchSet(16, true);
        // Gold and helm are emptied in each round, so 42 and 1 are what this single talk paid.
        f.w.items(I::rGold, 0);
        f.w.items(I::rWood_helm, 0);
        const testsupport::Walk walk = f.w.talk(f.c);
        EXPECT_EQ(walk.names(), walk_Run("Fithswin.Reward", 1, 2)) << stage;
        EXPECT_EQ(f.q->mState, 2) << stage;
        EXPECT_EQ(f.w.held(I::rGold), 42) << stage;
        EXPECT_EQ(f.w.held(I::rWood_helm), 1) << stage;
        // The gate is still open here, but the completed quest now leads to the thanks instead of
        // another reward.
        EXPECT_EQ(f.w.talk(f.c).names(), walk_Run("Fithswin.Done", 1, 2)) << "thanks afterwards, " << stage;
    }
    // Closes the gate again, so the open switch is not left on for whatever runs next.
    f.w.switchSet(16, false);
}

TEST(FirlunFithswinScript, BeforeTheGateOpensHeTellsTheWayAndTheFirstTalkStartsTheQuest) {
    Fithswin f;
    f.w.quest(f.q, -1);
    f.w.switchSet(16, false);
    const testsupport::Walk first = f.w.talk(f.c);
    EXPECT_EQ(first.names().front(), "Fithswin.Intro.1");
    EXPECT_EQ(first.names().back(), "Fithswin.Intro.Player.3");
    // The introduction ends with a line spoken by the player, so the last node's speaker is
    // checked as well as its name.
    EXPECT_EQ(first.nodes.back().speaker, "player");
    EXPECT_TRUE(f.w.questAt(f.q, 0));
    const std::pair<std::string, Names> answers[] = {
        {"Fithswin.Wait.How", walk_Join({walk_Run("Fithswin.How", 1, 3), {"Fithswin.How.Player"}})},
        {"Fithswin.Wait.Fine", walk_Run("Fithswin.Fine", 1, 2)},
    };
    // Neither answer changes the quest, which is why the second round can ask the same question
    // without setting the stage again.
    for (const auto& [answer, tail] : answers) {
        const testsupport::Walk walk = f.w.talk(f.c, {answer});
        EXPECT_EQ(walk.names(), walk_Join({{"Fithswin.Wait.1", "Fithswin.Wait.2", "Fithswin.Wait.Question"}, tail}))
            << answer;
        EXPECT_TRUE(walk.actionsRun.empty()) << answer;
        EXPECT_TRUE(f.w.questAt(f.q, 0)) << answer;
    }
}

TEST(FirlunFithswinScript, ARevivedGuardOnlyComplainsEvenWithTheGateOpen) {
    Fithswin f;
    f.w.quest(f.q, -1);
    f.w.switchSet(16, true);
    // An open gate and a quest not started would otherwise earn the reward, as an earlier test
    // shows; the revived state is looked at first and leaves the quest at -1.
    f.w.revived(f.c, 5.0f);
    EXPECT_EQ(f.w.talk(f.c).names(), (Names{"Fithswin.Revived.1"}));
    EXPECT_TRUE(f.w.questAt(f.q, -1));
    f.w.revived(f.c, 0);
    f.w.switchSet(16, false);
}

struct FishyTim {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rFirlun_FishyTim, "FishyTim", D::rFirlun_FishyTim);
    cQuestData* q = Q::rFirlun_FishyTim_TeachFishing;
};

TEST(FirlunFishyTimScript, EachBaitGiftComesOnceAndHomeAndLeisureAreApart) {
    FishyTim t;
    // A gift's schedule state, the switch that remembers it, the bait given, and the lines with
    // the gift and after it.
    struct Gift {
        int state;
        int switchIndex;
        cItemData* bait;
        Names gift, plain;
    };
    const Gift gifts[] = {
        {HOME, 661, I::rFishingBait_Bread, walk_Run("FishyTim.Home.Gift", 1, 4), walk_Run("FishyTim.Home", 1, 2)},
        {LEISURE, 662, I::rFishingBait_JuicyWorm, walk_Run("FishyTim.Leisure.Gift", 1, 4),
         walk_Run("FishyTim.Leisure", 1, 3)},
    };
    t.w.switchSet(661, false);
    t.w.switchSet(662, false);
    // For each gift the first talk takes the bait from 0 to 10 and turns its switch on. The second
    // talk finds the switch on, shows the plain lines and leaves the count at 10.
    for (const Gift& g : gifts) {
        t.w.items(g.bait, 0);
        t.w.schedule(t.c, g.state);
        const testsupport::Walk first = t.w.talk(t.c);
        EXPECT_EQ(first.names(), g.gift) << g.state;
        EXPECT_EQ(t.w.held(g.bait), 10) << g.state;
        EXPECT_TRUE(cDia::switchCheck(g.switchIndex)) << g.state;
        const testsupport::Walk second = t.w.talk(t.c);
        EXPECT_EQ(second.names(), g.plain) << g.state;
        EXPECT_EQ(t.w.held(g.bait), 10) << "no second gift, state " << g.state;
    }
    // The leisure gift was still to come after the home one: the switches are apart.
    t.w.switchSet(661, true);
    t.w.switchSet(662, false);
    t.w.schedule(t.c, LEISURE);
    EXPECT_EQ(t.w.talk(t.c).names(), gifts[1].gift);
}

TEST(FirlunFishyTimScript, TheBraveAnswerStartsTheLessonAndTheTimidOneDoesNot) {
    FishyTim t;
    t.w.schedule(t.c, WORK);
    // The menu entry is the quest's own name, so it is read from the quest instead of being
    // written out here.
    const std::string option = t.q->getNameForDialogueChoice();
    const Names offer = walk_Join({{"FishyTim.Work.1", "FishyTim.Work.Question"},
                                   walk_Run("FishyTim.Offer", 1, 3),
                                   {"FishyTim.Offer.Player"},
                                   walk_Run("FishyTim.Offer", 4, 5),
                                   {"FishyTim.Offer.Question"}});
    t.w.quest(t.q, -1);
    // Two choices in order: the quest in the work menu, then the refusal. It leaves the quest at
    // -1, so the brave talk below starts from the same point.
    const testsupport::Walk timid = t.w.talk(t.c, {option, "FishyTim.Offer.NotBrave"});
    EXPECT_EQ(timid.names(), walk_Join({offer, walk_Run("FishyTim.NotBrave", 1, 2)}));
    EXPECT_TRUE(t.w.questAt(t.q, -1));
    const testsupport::Walk brave = t.w.talk(t.c, {option, "FishyTim.Offer.Brave"});
    Names said = brave.names();
    // Guards the index that follows. The offer has nine names, so the first line of the acceptance
    // is said[9], the tenth.
    ASSERT_GT(said.size(), offer.size());
    EXPECT_EQ(said[offer.size()], "FishyTim.Accept.1");
    EXPECT_EQ(said.back(), "FishyTim.Accept.10");
    // The quest starts on the talk's last node, after all the acceptance lines have been shown.
    EXPECT_EQ(brave.nodes.back().action, cActionManager::GAME_QUEST_START);
    EXPECT_TRUE(t.w.questAt(t.q, 0));
}

TEST(FirlunFishyTimScript, TheSaladAndTheFishAreAskedForAndOnlyTheFishAreTaken) {
    FishyTim t;
    t.w.schedule(t.c, WORK);
    const std::string option = t.q->getNameForDialogueChoice();
    // Stage 0: the salad. Without it only the not-yet answer.
    t.w.quest(t.q, 0);
    t.w.items(I::rCooking_FriedRatTailSalad, 0);
    const testsupport::Walk noSalad = t.w.talk(t.c, {option, "FishyTim.Salad.NotYet"});
    // Question 0 is the work menu and question 1 the one about the salad, reached by picking the
    // quest there.
    ASSERT_NE(noSalad.question(1), nullptr);
    EXPECT_EQ(noSalad.question(1)->answers, (Names{"FishyTim.Salad.NotYet"}));
    EXPECT_TRUE(t.w.questAt(t.q, 0));
    t.w.items(I::rCooking_FriedRatTailSalad, 1);
    // Rod and bait are emptied so that the one rod and twenty pieces of bread counted below are
    // this step's gifts.
    t.w.items(I::rFishingRod_Basic, 0);
    t.w.items(I::rFishingBait_Bread, 0);
    // "#0" picks an answer by its position: with the salad in hand, handing it over comes first,
    // ahead of the not-yet answer.
    const testsupport::Walk salad = t.w.talk(t.c, {option, "#0"});
    ASSERT_NE(salad.question(1), nullptr);
    EXPECT_EQ(salad.question(1)->answers, (Names{"FishyTim.Salad.HandOver", "FishyTim.Salad.NotYet"}));
    const Names kinds = salad.names({"hide", "wait"});
    // Finds the hide mark so that its neighbours can be checked without listing the whole talk:
    // the second line just before it, the wait just after.
    const auto hide = std::find(kinds.begin(), kinds.end(), "<hide>");
    ASSERT_NE(hide, kinds.end());
    EXPECT_EQ(*(hide - 1), "FishyTim.Given.2");
    EXPECT_EQ(*(hide + 1), "<wait>");
    EXPECT_EQ(salad.names().back(), "FishyTim.Given.19");
    EXPECT_TRUE(t.w.questAt(t.q, 1));
    // The salad is only the first of two steps, so the quest moves on to stage 1 without being
    // complete.
    EXPECT_NE(t.q->mState, 2);
    EXPECT_EQ(t.w.held(I::rFishingRod_Basic), 1);
    EXPECT_EQ(t.w.held(I::rFishingBait_Bread), 20);
    EXPECT_EQ(t.w.held(I::rCooking_FriedRatTailSalad), 1) << "the first step takes nothing";
    // Stage 1: fifteen dirty fish; fourteen are not enough.
    for (int64_t fish : {14, 15}) {
        t.w.quest(t.q, 1);
        t.w.items(I::rFish_Dirty, fish);
        t.w.items(I::rFishingRod_Elm, 0);
        // With 14 there is only the not-yet answer, and the fish and the quest stay as they are.
        // With 15 the first answer hands them over: 15 goes to 0, the elm rod comes and the quest
        // completes.
        const bool enough = fish >= 15;
        const testsupport::Walk walk = t.w.talk(t.c, {option, enough ? "#0" : "FishyTim.Fish.NotYet"});
        ASSERT_NE(walk.question(1), nullptr) << fish;
        EXPECT_EQ(walk.question(1)->answers,
                  (enough ? Names{"FishyTim.Fish.HandOver", "FishyTim.Fish.NotYet"} : Names{"FishyTim.Fish.NotYet"}))
            << fish;
        EXPECT_EQ(walk.names().back(), enough ? "FishyTim.Fished.Player.3" : "FishyTim.Fish.Remind.2") << fish;
        EXPECT_EQ(t.q->mState == 2, enough) << fish;
        EXPECT_EQ(t.w.held(I::rFish_Dirty), enough ? 0 : 14) << fish;
        EXPECT_EQ(t.w.held(I::rFishingRod_Elm), enough ? 1 : 0) << fish;
    }
    // Complete: the quest option is gone.
    const testsupport::Walk done = t.w.talk(t.c, {"FishyTim.Work.Goodbye"});
    // Relies on the round with fifteen fish being the last, since that one completed the quest.
    ASSERT_NE(done.question(), nullptr);
    EXPECT_EQ(done.question()->answers, (Names{SHOP, "FishyTim.Work.Goodbye"}));
}

TEST(FirlunDornirScript, TwentyGoblinEyesCompleteHisTaskAndStayWithThePlayer) {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rFirlun_Dornir, "Dornir", D::rFirlun_Dornir);
    cQuestData* q = Q::rFirlun_Dornir_Goblin;
    w.quest(q, -1);
    w.items(I::rGoblinEye, 0);
    const testsupport::Walk offer = w.talk(c);
    EXPECT_EQ(offer.names(), walk_Join({{"Dornir.1"}, walk_Run("Dornir.Offer", 1, 3)}));
    // One talk both makes the offer and starts the quest; no answer has to be picked.
    EXPECT_TRUE(w.questAt(q, 0));
    struct Case {
        int64_t eyes;
        Names tail;
        bool complete;
    };
    // Nineteen and twenty stand on either side of the limit. Twenty must come last, because the
    // talks after the loop need the completed quest.
    for (const Case& k :
         {Case{19, walk_Run("Dornir.Remind", 1, 3), false}, Case{20, walk_Run("Dornir.Done", 1, 3), true}}) {
        w.quest(q, 0);
        w.items(I::rGoblinEye, k.eyes);
        w.items(I::rGoblinCraft_Necklace, 0);
        const testsupport::Walk walk = w.talk(c);
        EXPECT_EQ(walk.names(), walk_Join({{"Dornir.1"}, k.tail})) << k.eyes;
        EXPECT_EQ(q->mState == 2, k.complete) << k.eyes;
        // The eyes are only counted: the number is the same after the talk in both cases, even
        // when the necklace is given.
        EXPECT_EQ(w.held(I::rGoblinEye), k.eyes) << k.eyes;
        EXPECT_EQ(w.held(I::rGoblinCraft_Necklace), k.complete ? 1 : 0) << k.eyes;
    }
    EXPECT_EQ(w.talk(c).names(), (Names{"Dornir.1"})) << "nothing more once complete";
    // He does not keep a schedule.
    w.schedule(c, ASLEEP);
    // Asleep, the scheduled characters show nothing, but he still says his one line.
    EXPECT_EQ(w.talk(c).names(), (Names{"Dornir.1"}));
}

// The teachers' lessons: each stage teaches its recipe, and takes only what the teacher keeps.
struct Lesson {
    const char* who;
    cCharacterData** row;
    cDia** script;
    cQuestData* quest;
    // Part of the answer's label, enough for the talk to find the teaching option in the work
    // menu.
    const char* teach;
    cItemData* asked;
    int64_t count;
    // Whether the teacher keeps what was asked for: Hoppson's one slate goes from 1 to 0, while
    // Milland's twenty ingots stay with the player.
    bool taken;
    cRecipeData* recipe;
    // The lines that follow the three opening work lines, when too little is held and when there
    // is enough.
    Names remind, lesson;
};

TEST(FirlunTeacherScripts, TheThingAskedForIsEnoughWithoutAStageTestAndTheLessonOpensItsRecipe) {
    testsupport::ScriptWorld w;
    // Quest, item and recipe pointers are copied as this list is built, so it has to come after
    // the world; row and script are still read through their addresses.
    const Lesson lessons[] = {
        {"Hoppson",
         &C::rFirlun_Hoppson,
         &D::rFirlun_Hoppson,
         Q::rFirlun_Metalwork,
         "请教我",
         I::rQuestItem_SlateOfPoetry,
         1,
         true,
         R::rSmithing_Ingot_Iron_S,
         {"Hoppson.Remind.1", "Hoppson.Remind.2", "Hoppson.Offer.7"},
         walk_Join({walk_Run("Hoppson.Lesson", 1, 3), {"Hoppson.Lesson.Player"}, walk_Run("Hoppson.Lesson", 4, 6)})},
        {"Milland", &C::rFirlun_Milland, &D::rFirlun_Milland, Q::rFirlun_ArmourSmithing, "我想学",
         I::rSmithing_Ingot_Iron_S, 20, false, R::rIron_HalfHelm, walk_Run("Milland.Offer", 4, 5),
         walk_Join({walk_Run("Milland.Lesson", 1, 2), {"Milland.Lesson.Player"}, walk_Run("Milland.Lesson", 3, 5)})},
    };
    for (const Lesson& l : lessons) {
        cCharacterData* c = w.character(*l.row, l.who, *l.script);
        w.schedule(c, WORK);
        const Names head = {std::string(l.who) + ".Work.1", std::string(l.who) + ".Work.2",
                            std::string(l.who) + ".Work.Question"};
        // The offer starts the quest.
        w.quest(l.quest, -1);
        w.items(l.asked, 0);
        const testsupport::Walk offer = w.talk(c, {l.teach});
        // Empty-handed and not started, the talk ends on the node that starts the quest. The same
        // empty hands after that give the reminder.
        EXPECT_EQ(offer.nodes.back().action, cActionManager::GAME_QUEST_START) << l.who;
        EXPECT_TRUE(w.questAt(l.quest, 0)) << l.who;
        // One short: the reminder, with no action.
        w.items(l.asked, l.count - 1);
        // One short means 0 slates for Hoppson and 19 ingots for Milland. The quest stands at 0
        // from the offer, so the reminder comes and nothing is run.
        const testsupport::Walk shy = w.talk(c, {l.teach});
        EXPECT_EQ(shy.names(), walk_Join({head, l.remind})) << l.who;
        EXPECT_TRUE(shy.actionsRun.empty()) << l.who;
        // Enough: the lesson, whatever stage the quest stands at after its start.
        w.items(l.asked, l.count);
        // The recipe must still be locked here, or finding it open after the lesson would prove
        // nothing.
        ASSERT_TRUE(l.recipe->isLocked()) << l.who;
        const testsupport::Walk taught = w.talk(c, {l.teach});
        EXPECT_EQ(taught.names(), walk_Join({head, l.lesson})) << l.who;
        EXPECT_EQ(l.quest->mState, 2) << l.who;
        EXPECT_FALSE(l.recipe->isLocked()) << l.who << ": the crafting journal shows the row open";
        EXPECT_EQ(w.held(l.asked), l.taken ? 0 : l.count) << l.who;
        // Complete: no teaching option any more.
        const testsupport::Walk after = w.talk(c, {std::string(l.who) + ".Work.Goodbye"});
        ASSERT_NE(after.question(), nullptr) << l.who;
        // The completed quest has left the menu, so only the shop and the goodbye remain.
        EXPECT_EQ(after.question()->answers, (Names{SHOP, std::string(l.who) + ".Work.Goodbye"})) << l.who;
    }
    // The ore is not emptied in this test, so the eight pieces count on a new world's player
    // holding none and on nothing else here giving any.
    EXPECT_EQ(w.held(I::rSmithing_Ore_Iron_S), 8) << "the smelting lesson's ore";
}

TEST(FirlunRillenoScript, AKnownSpellEarnsTheLessonAtOnceAndWithoutOneTheFirstAskStartsTheQuest) {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rFirlun_Rilleno, "Rilleno", D::rFirlun_Rilleno);
    cQuestData* q = Q::rFirlun_MagicWeaving;
    cPlayerData* p = w.hero->mPlayerData;
    w.schedule(c, WORK);
    const Names head = {"Rilleno.Work.1", "Rilleno.Work.2", "Rilleno.Work.Question", "Rilleno.Quest.1",
                        "Rilleno.Quest.2"};
    const Names unknown = walk_Join({head, {"Rilleno.Unknown.Player"}, walk_Run("Rilleno.Unknown", 1, 2)});
    const Names known = walk_Join({head, walk_Run("Rilleno.Known", 1, 3)});
    // The block of spells the check walks, by its ends.
    ASSERT_EQ(DBAbilityBH::mMagicAttackBuff1->mIndexInDatabase, 42);
    ASSERT_EQ(DBAbilityBH::mCreatureDefenceBoostAll3->mIndexInDatabase, 117);
    // Locks every ability the player has, inside and outside the block, so that the first talks
    // meet a player without a spell.
    for (int id = 0; id < static_cast<int>(p->mAbilityLocked.size()); id++)
        p->ability_SetSavedState(id, true, 0);
    // No spell: the first ask starts the quest, the second repeats the explanation with no action.
    w.quest(q, -1);
    const testsupport::Walk first = w.talk(c, {"能教我"});
    EXPECT_EQ(first.names(), unknown);
    EXPECT_EQ(first.nodes.back().action, cActionManager::GAME_QUEST_START);
    EXPECT_TRUE(w.questAt(q, 0));
    const testsupport::Walk again = w.talk(c, {"能教我"});
    EXPECT_EQ(again.names(), unknown);
    // The explanation is the same as before, but its last node now carries no action, so asking
    // again does not start the quest twice.
    EXPECT_EQ(again.nodes.back().action, 0);
    EXPECT_TRUE(again.actionsRun.empty());
    // A passive ability outside the block is no spell.
    p->ability_SetSavedState(DBAbilityBH::mAutoIdentifyItem->mIndexInDatabase, false, 0);
    // This ability stays unlocked for the rest of the test, which is harmless because it does not
    // count as a spell.
    EXPECT_EQ(w.talk(c, {"能教我"}).names(), unknown);
    // Either end of the block is: before and after the quest starts, the lesson comes at once.
    for (cAbilityData* spell : {DBAbilityBH::mMagicAttackBuff1, DBAbilityBH::mCreatureDefenceBoostAll3}) {
        for (int stage : {-1, 0}) {
            w.quest(q, stage);
            // The lesson of the round before opened the hat's recipe, so it is locked again;
            // otherwise the check for an open recipe would pass without a new lesson.
            if (R::rSilk_Hat->mLock) R::rSilk_Hat->mLock->setAllLocked();
            p->ability_SetSavedState(spell->mIndexInDatabase, false, 0);
            w.items(I::rMagicWeaving_Linen_S, 0);
            const testsupport::Walk lesson = w.talk(c, {"能教我"});
            EXPECT_EQ(lesson.names(), known) << spell->mIndexInDatabase << " " << stage;
            EXPECT_EQ(q->mState, 2) << stage;
            EXPECT_FALSE(R::rSilk_Hat->isLocked()) << stage;
            // Emptied before the talk, so the ten pieces of linen are this lesson's gift.
            EXPECT_EQ(w.held(I::rMagicWeaving_Linen_S), 10) << stage;
            // Locked again after each round, so that the second spell has to earn the lesson by
            // itself.
            p->ability_SetSavedState(spell->mIndexInDatabase, true, 0);
        }
    }
}

TEST(FirlunScripts, UnboundScriptsGiveTheUnboundFormAndDoNotCrash) {
    testsupport::ScriptWorld w;
    cDia* d = D::rFirlun_FishyTim;
    cCharacterData* c = w.character(C::rFirlun_FishyTim, "FishyTim", d);
    // The script object is reached through a static, so its quest and shop are kept here and put
    // back once the talk has been checked.
    cQuestData* quest = d->mQuestRelated;
    cShopData* shop = d->mShopRelated;
    d->mQuestRelated = nullptr;
    d->mShopRelated = nullptr;
    w.schedule(c, WORK);
    const testsupport::Walk walk = w.talk(c, {"FishyTim.Work.Goodbye"});
    ASSERT_NE(walk.question(), nullptr);
    // With no shop and no quest bound, both of their options drop out of the menu and only the
    // goodbye is left.
    EXPECT_EQ(walk.question()->answers, (Names{"FishyTim.Work.Goodbye"}));
    EXPECT_TRUE(walk.ended);
    d->mQuestRelated = quest;
    d->mShopRelated = shop;
    // The carpenter unbound: the saw's stages go nowhere, the talk still ends.
    cDia* coswin = D::rFirlun_Coswin;
    cCharacterData* k = w.character(C::rFirlun_Coswin, "Coswin", coswin);
    cQuestData* sawQuest = coswin->mQuestRelated;
    coswin->mQuestRelated = nullptr;
    w.items(I::rQuestItem_MagicSaw, 1);
    const testsupport::Walk saw = w.talk(k, {"Coswin.Saw.Give"});
    EXPECT_TRUE(saw.ended);
    // The saw is taken by the quest's stage and not by the answer itself, so with no quest bound
    // it stays with the player.
    EXPECT_EQ(w.held(I::rQuestItem_MagicSaw), 1);
    coswin->mQuestRelated = sawQuest;
}

} // namespace
