// Elmson's five merchants and teachers, played through the real runner and box over the game's content: their
// schedule cases with the ghosts about and gone, the weapon smith's referral until the Firlun smelting lesson
// stands at its end, the fisher's task once the Firlun fishing lesson has reached its first step, the jeweller's
// repeated closing pair, the armourer's helms, and the trader's locked shop, his goods and the stuffed toy.
#include <gtest/gtest.h>

#include "content/DBCharacterBH.h"
#include "content/DBDialogueBH.h"
#include "content/DBItemBH.h"
#include "content/DBQuestBH.h"
#include "content/DBRecipeBH.h"
#include "content/DBShopBH.h"
#include "items/crafting/cRecipeData.h"
#include "items/trade/cShopData.h"
#include "rules/cActionManager.h"
#include "story/scripts/Elmson/cDia_Elmson_Mitten.h"
#include "story/scripts/Elmson/cDia_Elmson_Pleon.h"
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

// The shop option's text exactly as it stands in the answer list. The tests use it both as the
// answer to pick and as the expected entry, so it has to match the dialogue character for
// character.
const std::string SHOP = "[商店] - 买/卖";

// How many of the shop's entries are locked, and how many it holds.
std::pair<int, int> lockedOf(const cShopData* shopIn) {
    int locked = 0;
    for (int i = 0; i < shopIn->mTotalItems; i++)
        locked += shopIn->isShopItemLocked(shopIn->getSafe(i));
    // Callers need both counts: in an empty shop locked equals total as 0 == 0, so a test that
    // means "every entry is locked" must also require a total above zero.
    return {locked, shopIn->mTotalItems};
}

// One row of the table that the two ElmsonMerchantScripts tests walk. It holds the addresses of
// the content pointers rather than their values, so each test dereferences them at the moment it
// sets the character up.
struct Keeper {
    // Doubles as the prefix of the character's line names: "Gemmy" gives "Gemmy.Work.Goodbye" in
    // the unbound test, so it has to be spelled as the lines are.
    const char* who;
    cCharacterData** row;
    cDia** script;
    // Per state, the lines with the ghosts about and once they are gone.
    std::vector<std::tuple<int, Names, Names>> states;
};

// The order of the entries matters, because the schedule test pairs them by index with its list of
// revived lines. WORK has no row here: what is said at work hangs on each character's own quest
// and is covered by the separate tests further down. Where both lists of a state are equal, as in
// all of Pleon's, the test demands that the ghosts make no difference.
std::vector<Keeper> keepers() {
    return {
        {"Gemmy",
         &C::rElmson_GemmyLeGem,
         &D::rElmson_GemmyLeGem,
         {{HOME, walk_Run("Gemmy.Home.Ghosts", 1, 3), walk_Run("Gemmy.Home.Calm", 1, 3)},
          {LEISURE,
           walk_Join(
               {walk_Run("Gemmy.Leisure.Ghosts", 1, 2), {"Gemmy.Leisure.Ghosts.Player", "Gemmy.Leisure.Ghosts.3"}}),
           walk_Run("Gemmy.Leisure.Calm", 1, 2)},
          {TO_HOME, walk_Run("Gemmy.ToHome.Ghosts", 1, 2), {"Gemmy.ToHome.Calm.1"}},
          {TO_WORK, {"Gemmy.ToWork.Ghosts.1", "Gemmy.ToWork.2"}, {"Gemmy.ToWork.Calm.1", "Gemmy.ToWork.2"}},
          {TO_LEISURE, {"Gemmy.ToLeisure.Ghosts.1"}, {"Gemmy.ToLeisure.Calm.1"}}}},
        {"Mitten",
         &C::rElmson_Mitten,
         &D::rElmson_Mitten,
         {{HOME, walk_Run("Mitten.Home.Ghosts", 1, 3), walk_Run("Mitten.Home.Calm", 1, 3)},
          {LEISURE,
           {"Mitten.Leisure.1", "Mitten.Leisure.Ghosts.1", "Mitten.Leisure.Ghosts.2"},
           {"Mitten.Leisure.1", "Mitten.Leisure.Calm.1"}},
          {TO_HOME, {"Mitten.ToHome.Ghosts.1"}, {"Mitten.ToHome.Calm.1"}},
          {TO_WORK, {"Mitten.ToWork.1"}, {"Mitten.ToWork.1"}},
          {TO_LEISURE, {"Mitten.ToLeisure.Ghosts.1"}, walk_Run("Mitten.ToLeisure.Calm", 1, 2)}}},
        {"Pleon",
         &C::rElmson_Pleon,
         &D::rElmson_Pleon,
         {{HOME, walk_Run("Pleon.Home", 1, 3), walk_Run("Pleon.Home", 1, 3)},
          {LEISURE, walk_Run("Pleon.Leisure", 1, 3), walk_Run("Pleon.Leisure", 1, 3)},
          {TO_HOME, walk_Run("Pleon.ToHome", 1, 2), walk_Run("Pleon.ToHome", 1, 2)},
          {TO_WORK, {"Pleon.ToWork.1"}, {"Pleon.ToWork.1"}},
          {TO_LEISURE, walk_Run("Pleon.ToLeisure", 1, 2), walk_Run("Pleon.ToLeisure", 1, 2)}}},
        // His quest not complete: the robbed lines.
        {"Vlendo",
         &C::rElmson_Vlendo,
         &D::rElmson_Vlendo,
         {{HOME, walk_Run("Vlendo.Home.Robbed", 1, 2), walk_Run("Vlendo.Home.Robbed", 1, 2)},
          {LEISURE,
           {"Vlendo.Leisure.Robbed.1", "Vlendo.Leisure.Robbed.Ghosts.2", "Vlendo.Leisure.Robbed.3"},
           {"Vlendo.Leisure.Robbed.1", "Vlendo.Leisure.Robbed.Calm.2", "Vlendo.Leisure.Robbed.3"}},
          {TO_HOME, {"Vlendo.ToHome.Ghosts.1"}, {"Vlendo.ToHome.Calm.1"}},
          {TO_WORK, {"Vlendo.ToWork.Robbed.1"}, {"Vlendo.ToWork.Robbed.1"}},
          {TO_LEISURE, {"Vlendo.ToLeisure.1"}, {"Vlendo.ToLeisure.1"}}}},
        {"Winholo",
         &C::rElmson_Winholo,
         &D::rElmson_Winholo,
         {{HOME,
           walk_Join({walk_Run("Winholo.Home.Ghosts", 1, 2), {"Winholo.Home.Ghosts.Player", "Winholo.Home.Ghosts.3"}}),
           walk_Run("Winholo.Home.Calm", 1, 2)},
          {LEISURE,
           {"Winholo.Leisure.1", "Winholo.Leisure.Ghosts.2", "Winholo.Leisure.Ghosts.3"},
           {"Winholo.Leisure.1"}},
          {TO_HOME, {"Winholo.ToHome.1"}, {"Winholo.ToHome.1"}},
          {TO_WORK, walk_Run("Winholo.ToWork", 1, 2), walk_Run("Winholo.ToWork", 1, 2)},
          {TO_LEISURE, {"Winholo.ToLeisure.Ghosts.1"}, {"Winholo.ToLeisure.Calm.1"}}}},
    };
}

// Plays each keeper through the table twice, first with the main quest at -1 and then at 10,
// followed by three states that have no lines and one talk as a revived character at work.
TEST(ElmsonMerchantScripts, EachScheduleStateHasItsLinesBeforeAndAfterTheMainQuestAndUnnamedStatesBuildNothing) {
    testsupport::ScriptWorld w;
    // Matched to keepers() by position, so a keeper added or moved there needs the same change
    // here.
    const Names revived[] = {{"Gemmy.Revived.1"},
                             {"Mitten.Revived.1"},
                             walk_Run("Pleon.Revived", 1, 3),
                             {"Vlendo.Revived.1"},
                             walk_Run("Winholo.Revived", 1, 2)};
    const auto all = keepers();
    for (size_t i = 0; i < all.size(); i++) {
        const Keeper& k = all[i];
        cCharacterData* c = w.character(*k.row, k.who, *k.script);
        // Not started for everyone. For Vlendo this is what selects the robbed lines that his
        // table rows expect.
        w.quest((*k.script)->mQuestRelated, -1);
        for (bool calm : {false, true}) {
            w.quest(Q::rMainQuest, calm ? 10 : -1);
            for (const auto& [state, ghosts, after] : k.states) {
                w.schedule(c, state);
                EXPECT_EQ(w.talk(c).names(), calm ? after : ghosts) << k.who << " state " << state << " " << calm;
            }
            // These states have no case in the scripts. The talk must still end properly and say
            // nothing, in both passes of the main quest.
            for (int state : {NORMAL, ASLEEP, GENERIC_ROUTE}) {
                w.schedule(c, state);
                // Cleared first because earlier talks with the same character may have set the
                // flag; only then does finding it true below prove that even a talk without lines
                // marks the character as spoken to.
                w.spokenTo(c, false);
                const testsupport::Walk walk = w.talk(c);
                EXPECT_FALSE(walk.saidAny()) << k.who << " state " << state;
                EXPECT_TRUE(walk.ended) << k.who;
                EXPECT_TRUE(c->mHasSpokenTo_Once) << k.who << " state " << state;
            }
        }
        // WORK would normally bring the work lines and a question. Getting just the revived lines
        // shows that the revived check wins over the schedule.
        w.schedule(c, WORK);
        w.revived(c, 5.0f);
        EXPECT_EQ(w.talk(c).names(), revived[i]) << k.who;
        w.revived(c, 0);
    }
    // The last pass of the loop leaves the main quest at 10, so it is put back to not started.
    w.quest(Q::rMainQuest, -1);
}

// The world has to stay the first member: members are initialised in the order they are declared,
// and the initialiser of c already calls w.character.
struct Mitten {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rElmson_Mitten, "Mitten", D::rElmson_Mitten);
    cQuestData* q = Q::rElmson_Mitten;
};

// Pins the gate at stage 1 of the Firlun quest. At -1 and 0 the same answer leads to the referral,
// and at 1 it leads to the offer.
TEST(ElmsonMittenScript, TheSmithReferesThePlayerToFirlunUntilSmeltingStandsAtItsEnd) {
    Mitten m;
    m.w.schedule(m.c, WORK);
    // Mitten's own quest stays unstarted through both refusals, so the change from referral to
    // offer can come only from the Firlun stage.
    m.w.quest(m.q, -1);
    const Names referral = {"Mitten.Work.Ghosts.1", "Mitten.Work.Ghosts.2", "Mitten.Work.Question", "Mitten.NoSmelt.1",
                            "Mitten.NoSmelt.2"};
    for (int smelting : {-1, 0}) {
        m.w.quest(Q::rFirlun_Metalwork, smelting);
        EXPECT_FALSE(cDia_Elmson_Mitten::specialCheck_CanSmelt()) << smelting;
        const testsupport::Walk walk = m.w.talk(m.c, {"我想跟你学"});
        EXPECT_EQ(walk.names(), referral) << smelting;
        // The referral must be talk alone: no action runs and the quest remains at -1, so the
        // player can come back and ask again.
        EXPECT_TRUE(walk.actionsRun.empty()) << smelting;
        EXPECT_TRUE(m.w.questAt(m.q, -1)) << smelting;
    }
    m.w.quest(Q::rFirlun_Metalwork, 1);
    EXPECT_TRUE(cDia_Elmson_Mitten::specialCheck_CanSmelt());
    // The same first answer now brings a second question, and agreeing to it starts the quest,
    // moving it from -1 to 0.
    const testsupport::Walk offer = m.w.talk(m.c, {"我想跟你学", "Mitten.Offer.Yes"});
    EXPECT_EQ(offer.names().back(), "Mitten.Yes.4");
    EXPECT_TRUE(m.w.questAt(m.q, 0));
}

// Tries one scale too few and then the exact number. With 24 only the "not yet" answer exists and
// the scales stay; with 25 the hand-over is listed first, 25 - 25 leaves 0 and the quest is
// complete.
TEST(ElmsonMittenScript, TwentyFiveScalesAreTakenByTheLessonWhichOpensItsRecipe) {
    Mitten m;
    m.w.schedule(m.c, WORK);
    m.w.quest(Q::rFirlun_Metalwork, 1);
    for (int64_t scales : {24, 25}) {
        // Set back on each pass so that both amounts meet the quest at the same stage.
        m.w.quest(m.q, 0);
        m.w.items(I::rHirnScale, scales);
        const bool enough = scales >= 25;
        // "#0" picks an answer by its position instead of its name. With enough scales position 0
        // is the hand-over, as the answer list checked below confirms.
        const testsupport::Walk walk = m.w.talk(m.c, {"我想跟你学", enough ? "#0" : "Mitten.Check.NotYet"});
        // Questions are counted from 0, so 1 is the second one, after the opening question at
        // work. The assertion stops the test before the next statement would dereference a null
        // pointer.
        ASSERT_NE(walk.question(1), nullptr) << scales;
        EXPECT_EQ(walk.question(1)->answers,
                  (enough ? Names{"Mitten.Check.HandOver", "Mitten.Check.NotYet"} : Names{"Mitten.Check.NotYet"}));
        EXPECT_EQ(walk.names().back(), enough ? "Mitten.Lesson.5" : "Mitten.Remind.2") << scales;
        EXPECT_EQ(m.q->mState == 2, enough) << scales;
        EXPECT_EQ(m.w.held(I::rHirnScale), enough ? 0 : 24) << scales;
    }
    // Looked at after the pass with 25 scales, the one that reaches the lesson and completes the
    // quest.
    EXPECT_FALSE(R::rIron_Shard->isLocked());
}

// Same layout as the Mitten fixture, with the world first because c is made through it.
struct Pleon {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rElmson_Pleon, "Pleon", D::rElmson_Pleon);
    cQuestData* q = Q::rElmson_Pleon;
};

// Stages 1 and 2 both open the task, so having gone further with the fishing lesson must not close
// it again.
TEST(ElmsonPleonScript, HisTaskOpensOnceFishingHasBeenTaughtAndAsksTheHandInQuestionAtOnce) {
    Pleon p;
    p.w.schedule(p.c, WORK);
    // The option's label comes from the quest itself, so the test keeps working if the quest's
    // name changes.
    const std::string option = p.q->getNameForDialogueChoice();
    struct Case {
        int fishing;
        bool open;
    };
    for (const Case& k : {Case{-1, false}, Case{0, false}, Case{1, true}, Case{2, true}}) {
        p.w.quest(Q::rFirlun_FishyTim_TeachFishing, k.fishing);
        // The open cases start the task, so it is returned to -1 before every talk; otherwise the
        // case for 2 would meet a task already running.
        p.w.quest(p.q, -1);
        EXPECT_EQ(cDia_Elmson_Pleon::specialCheck_CanPlayerfish(), k.open) << k.fishing;
        // In the closed cases there is a single question, so the second answer goes unused.
        const testsupport::Walk walk = p.w.talk(p.c, {option, "Pleon.Offer.Yes"});
        const Names said = walk.names();
        if (!k.open) {
            EXPECT_EQ(said, walk_Join({{"Pleon.Work.Ghosts.1", "Pleon.Work.Ghosts.2", "Pleon.Work.Question"},
                                       walk_Run("Pleon.Untrained", 1, 3)}))
                << k.fishing;
            EXPECT_TRUE(p.w.questAt(p.q, -1)) << k.fishing;
            // The remaining checks need a second question, which the untrained path does not have.
            continue;
        }
        // The first quest talk already asks whether the seven pike are found; agreeing only starts the quest.
        ASSERT_NE(walk.question(1), nullptr) << k.fishing;
        EXPECT_EQ(walk.question(1)->name, "Pleon.Check.Question") << k.fishing;
        EXPECT_EQ(said.back(), "Pleon.Yes.3") << k.fishing;
        EXPECT_TRUE(p.w.questAt(p.q, 0)) << k.fishing;
    }
}

// Six pike against seven. Six are left untouched and earn a reminder; seven are all taken, the
// quest completes and one lucky rod is given.
TEST(ElmsonPleonScript, SevenPikeCompleteTheTaskAndAreTaken) {
    Pleon p;
    p.w.schedule(p.c, WORK);
    // Past the fishing gate, so that the talk reaches the hand-in question and not the untrained
    // lines.
    p.w.quest(Q::rFirlun_FishyTim_TeachFishing, 2);
    const std::string option = p.q->getNameForDialogueChoice();
    for (int64_t pike : {6, 7}) {
        p.w.quest(p.q, 0);
        p.w.items(I::rFish_Pike, pike);
        // The rod is the reward. Clearing it beforehand means that the count after the talk comes
        // from this pass alone: 0 with six pike, 1 with seven.
        p.w.items(I::rFishingRod_Lucky, 0);
        const bool enough = pike >= 7;
        const testsupport::Walk walk = p.w.talk(p.c, {option, enough ? "Pleon.Check.HandOver" : "Pleon.Check.NotYet"});
        EXPECT_EQ(walk.names().back(), enough ? "Pleon.Done.4" : "Pleon.Remind.3") << pike;
        EXPECT_EQ(p.q->mState == 2, enough) << pike;
        EXPECT_EQ(p.w.held(I::rFish_Pike), enough ? 0 : 6) << pike;
        EXPECT_EQ(p.w.held(I::rFishingRod_Lucky), enough ? 1 : 0) << pike;
    }
}

// The same two closing lines end both the first talk and the "not yet" answer, and the last of
// them carries the quest start. The first time it moves the quest from -1 to 0; the second time
// the action runs again and the stage is still 0.
TEST(ElmsonGemmyScript, TheNotYetAnswerRepeatsTheClosingPairWhoseStartChangesNothingOnAStartedQuest) {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rElmson_GemmyLeGem, "Gemmy", D::rElmson_GemmyLeGem);
    cQuestData* q = Q::rElmson_GemmyLeGem;
    w.schedule(c, WORK);
    w.quest(q, -1);
    const testsupport::Walk offer = w.talk(c, {"宝石先生, 教我"});
    // Naming "hide" makes nodes of that kind show up in the list as "<hide>", which lets the
    // search below find the moment.
    const Names said = offer.names({"hide"});
    // Without at least two names, end() - 2 on the next line would point before the start of the
    // vector.
    ASSERT_GE(said.size(), 2u);
    EXPECT_EQ((Names{said.end() - 2, said.end()}), (Names{"Gemmy.Close.1", "Gemmy.Close.2"}));
    EXPECT_NE(std::find(said.begin(), said.end(), "<hide>"), said.end());
    EXPECT_EQ(offer.nodes.back().action, cActionManager::GAME_QUEST_START);
    EXPECT_TRUE(w.questAt(q, 0));
    // One short of the twenty-five that the lesson needs.
    w.items(I::rGoblinBlood, 24);
    const testsupport::Walk notYet = w.talk(c, {"宝石先生, 教我", "Gemmy.Check.NotYet"});
    EXPECT_EQ(notYet.names(), (Names{"Gemmy.Work.Ghosts.1", "Gemmy.Work.Ghosts.2", "Gemmy.Work.Question",
                                     "Gemmy.Check.1", "Gemmy.Check.Question", "Gemmy.Close.1", "Gemmy.Close.2"}));
    EXPECT_EQ(notYet.actionsRun, (std::vector<int>{cActionManager::GAME_QUEST_START}));
    EXPECT_TRUE(w.questAt(q, 0)) << "a second start leaves the quest where it stood";
    // Twenty-five: the lesson, and the blood stays with the player.
    w.items(I::rGoblinBlood, 25);
    // With enough blood the first answer leads into the lesson. The checks below then want the
    // quest complete, the recipe unlocked and all 25 still held.
    const testsupport::Walk lesson = w.talk(c, {"宝石先生, 教我", "#0"});
    EXPECT_EQ(lesson.names().back(), "Gemmy.Sub.Player.2");
    EXPECT_EQ(q->mState, 2);
    EXPECT_EQ(w.held(I::rGoblinBlood), 25);
    EXPECT_FALSE(R::rJewelery_Weapon_ElementAttack_Magical->isLocked());
}

// Walks the offer once, then compares 14 helms with 15. Only 15 complete the quest, yet the count
// is the same before and after in both passes, unlike Mitten's scales.
TEST(ElmsonWinholoScript, FifteenHelmsCompleteTheTaskAndStayWithThePlayer) {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rElmson_Winholo, "Winholo", D::rElmson_Winholo);
    cQuestData* q = Q::rElmson_Winholo;
    const std::string option = q->getNameForDialogueChoice();
    w.schedule(c, WORK);
    w.quest(q, -1);
    const testsupport::Walk offer = w.talk(c, {option, "Winholo.Offer.Yes"});
    EXPECT_EQ(offer.names().back(), "Winholo.Yes.2");
    EXPECT_TRUE(w.questAt(q, 0));
    for (int64_t helms : {14, 15}) {
        // Needed in both passes: it gives 14 and 15 the same starting stage whatever the talk
        // before them did.
        w.quest(q, 0);
        w.items(I::rIron_Helm, helms);
        const bool enough = helms >= 15;
        const testsupport::Walk walk = w.talk(c, {option, enough ? "#0" : "Winholo.Check.NotYet"});
        EXPECT_EQ(walk.names().back(), enough ? "Winholo.Done.4" : "Winholo.Remind.3") << helms;
        EXPECT_EQ(q->mState == 2, enough) << helms;
        EXPECT_EQ(w.held(I::rIron_Helm), helms) << helms;
    }
}

// Again the world comes first, since c depends on it. The quest here also decides between the
// robbed and the stocked lines and whether the shop's entries are locked.
struct Vlendo {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rElmson_Vlendo, "Vlendo", D::rElmson_Vlendo);
    cQuestData* q = Q::rElmson_Vlendo;
};

// Follows the shop across the quest: open to view but locked throughout at -1 and 0, then unlocked
// by handing in the goods, after which the option to ask what is wrong disappears from the
// answers.
TEST(ElmsonVlendoScript, HisShopIsOfferedWhileRobbedAndOpensWithEveryItemLockedUntilHisGoodsAreBack) {
    Vlendo v;
    v.w.schedule(v.c, WORK);
    cShopData* shop = DBShopBH::rElmson_Vlendo;
    // lockedOf reads through this pointer without a check of its own.
    ASSERT_NE(shop, nullptr);
    for (int stage : {-1, 0}) {
        v.w.quest(v.q, stage);
        const testsupport::Walk walk = v.w.talk(v.c, {SHOP});
        EXPECT_EQ(walk.names(), (Names{"Vlendo.Work.Robbed.1", "Vlendo.Work.Robbed.2", "Vlendo.Work.Robbed.Question"}));
        ASSERT_NE(walk.question(), nullptr);
        EXPECT_EQ(walk.question()->answers, (Names{SHOP, "Vlendo.Work.Wrong", "Vlendo.Work.Goodbye"})) << stage;
        EXPECT_EQ(walk.nodes.back().kind, "shop") << stage;
        // Counted after the talk, so the locks are seen as they stand once the shop node has been
        // reached.
        const auto [locked, total] = lockedOf(shop);
        EXPECT_GT(total, 0);
        EXPECT_EQ(locked, total) << "every entry locked, stage " << stage;
    }
    // The goods handed in: the stage takes them, the shop's lock opens and his lines turn.
    v.w.quest(v.q, 0);
    v.w.items(I::rQuestItem_StolenGoods, 1);
    const testsupport::Walk found = v.w.talk(v.c, {"Vlendo.Work.Wrong", "Vlendo.Check.HandOver"});
    EXPECT_EQ(found.names().back(), "Vlendo.Found.4");
    EXPECT_EQ(v.q->mState, 2);
    EXPECT_EQ(v.w.held(I::rQuestItem_StolenGoods), 0);
    // The first number of the pair is the locked count; the same shop that had every entry locked
    // above now has none.
    EXPECT_EQ(lockedOf(shop).first, 0);
    const testsupport::Walk stocked = v.w.talk(v.c, {"Vlendo.Work.Goodbye"});
    ASSERT_NE(stocked.question(), nullptr);
    EXPECT_EQ(stocked.question()->answers, (Names{SHOP, "Vlendo.Work.Goodbye"}));
    EXPECT_EQ(stocked.names().front(), "Vlendo.Work.Stocked.1");
}

// Two quests steer the option: the toy's quest decides whether it is shown, and Vlendo's own quest
// decides whether choosing it moves the toy's quest on.
TEST(ElmsonVlendoScript, TheToyOptionComesOnlyAtTheToyQuestsStartAndAdvancesItOnlyOnceHisOwnQuestIsDone) {
    Vlendo v;
    v.w.schedule(v.c, WORK);
    cQuestData* toy = Q::rElmson_Deeslthin;
    // Not offered before the toy's quest starts, nor past its start.
    for (int stage : {-1, 1}) {
        v.w.quest(toy, stage);
        const testsupport::Walk walk = v.w.talk(v.c, {"Vlendo.Work.Goodbye"});
        ASSERT_NE(walk.question(), nullptr);
        EXPECT_EQ(walk.question()->answers.size(), 3u) << stage;
    }
    v.w.quest(toy, 0);
    // The option is labelled with the item's name, so the answer to pick is read from the item.
    const std::string label = DBItemBH::rQuestItem_StuffedToy->getName();
    struct Case {
        int own;
        Names tail;
        int toyStage;
    };
    const Case cases[] = {
        {0, walk_Run("Vlendo.Toy.Robbed", 1, 2), 0},
        {1,
         {"Vlendo.Toy.Note.1", "Vlendo.Toy.Note.2", "Vlendo.Toy.Player.1", "Vlendo.Toy.Note.3", "Vlendo.Toy.Note.4",
          "Vlendo.Toy.Player.2", "Vlendo.Toy.Note.5"},
         1},
    };
    for (const Case& k : cases) {
        v.w.quest(v.q, k.own);
        // The option exists only at 0, and a successful talk moves the toy's quest to 1, so each
        // case starts by setting it again.
        v.w.quest(toy, 0);
        const testsupport::Walk walk = v.w.talk(v.c, {label});
        ASSERT_TRUE(walk.missingAnswer.empty()) << k.own;
        Names said = walk.names();
        // Guards the begin() + 3 below. The first three names are the opening at work, which
        // differs with Vlendo's own quest, so they are cut off and the comparison starts at the
        // toy's first line.
        ASSERT_GT(said.size(), 4u);
        EXPECT_EQ((Names{said.begin() + 3, said.end()}), walk_Join({{"Vlendo.Toy.1"}, k.tail})) << k.own;
        EXPECT_TRUE(v.w.questAt(toy, k.toyStage)) << k.own;
    }
    v.w.quest(toy, -1);
}

// Takes the quest and the shop away from each script and walks the six states with lines. At work
// both options must vanish and leave the goodbye alone; elsewhere it is enough that the talk ends.
TEST(ElmsonMerchantScripts, UnboundScriptsOfferOnlyTheGoodbyeAtWorkAndEndWithoutACrash) {
    testsupport::ScriptWorld w;
    for (const Keeper& k : keepers()) {
        cDia* d = *k.script;
        cCharacterData* c = w.character(*k.row, k.who, d);
        // Kept before they are cleared, because the scripts are shared content and other tests
        // rely on these bindings.
        cQuestData* quest = d->mQuestRelated;
        cShopData* shop = d->mShopRelated;
        d->mQuestRelated = nullptr;
        d->mShopRelated = nullptr;
        const std::string goodbye = std::string(k.who) + ".Work.Goodbye";
        for (int state : {WORK, HOME, LEISURE, TO_HOME, TO_WORK, TO_LEISURE}) {
            w.schedule(c, state);
            const testsupport::Walk walk = w.talk(c, {goodbye});
            EXPECT_TRUE(walk.ended) << k.who << " state " << state;
            // Only the work state is expected to ask something here, so the answer list is checked
            // there and nowhere else.
            if (state != WORK) continue;
            ASSERT_NE(walk.question(), nullptr) << k.who;
            EXPECT_EQ(walk.question()->answers, Names{goodbye}) << k.who;
        }
        // Puts the bindings back before the next keeper's turn.
        d->mQuestRelated = quest;
        d->mShopRelated = shop;
    }
}

} // namespace
