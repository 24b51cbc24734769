// Raderer's fourteen residents beside Yarrrn, played through the real runner and box over the game's content:
// the schedule cases of the seven keepers, the gift box shared by Blossun and Cradley and its price, the hand-ins
// of Crossi, Domyu and Wunfeid, Prylo's delivery, Mundurl's level-50 creature, Satdy's camel in view, and the card
// gates of Gorimene and Hot John.
#include <gtest/gtest.h>

#include "content/DBCharacterBH.h"
#include "content/DBCutsceneBH.h"
#include "content/DBDialogueBH.h"
#include "content/DBItemBH.h"
#include "content/DBPOIBH.h"
#include "content/DBQuestBH.h"
#include "core/cTextCol.h"
#include "entities/DBCharacter.h"
#include "entities/cCreatureParty.h"
#include "entities/cEntityPlaceholder.h"
#include "items/DBItem.h"
#include "minigames/cards/cCardInventory_CharacterUnique.h"
#include "rules/cActionManager.h"
#include "story/scripts/cDiaPattern.h"
#include "support/ScriptWalk.h"
#include "world/cCamera.h"

namespace {
using Names = std::vector<std::string>;
using testsupport::walk_Join;
using testsupport::walk_Run;
using C = DBCharacterBH;
using D = DBDialogueBH;
using Q = DBQuestBH;
using namespace testsupport::schedule;

// Compared as whole text, brackets and spaces included, with the answers a question shows, and
// also passed to the walk as the answer to pick. If the label in the game changes, this must
// change with it, or the tests on shop options fail.
const std::string SHOP = "[商店] - 买/卖";

// One row of expectations per shopkeeper. `row` and `script` hold the address of the content
// pointer, not its value, so the pointer itself is read by `*k.row` and `*k.script` inside a test,
// after its ScriptWorld is built. The name lists are what a walk must give in order; `who` is both
// the prefix of the line names and the label in failure messages.
struct Keeper {
    const char* who;
    cCharacterData** row;
    cDia** script;
    Names revived, home, leisure, toWork, toHome, toLeisure;
};

// walk_Run takes both bounds as included, so walk_Run("Dlenfin.Home", 1, 3) stands for
// Dlenfin.Home.1, .2 and .3. Adding a line to a keeper's talk means raising the upper bound here,
// and a state with a single line is written out as a plain name.
std::vector<Keeper> keepers() {
    return {
        {"Blossun",
         &C::rRaderer_Blossun,
         &D::rRaderer_Blossun,
         walk_Run("Blossun.Revived", 1, 2),
         walk_Run("Blossun.Home", 1, 4),
         walk_Run("Blossun.Leisure", 1, 3),
         {"Blossun.ToWork.1"},
         {"Blossun.ToHome.1"},
         walk_Run("Blossun.ToLeisure", 1, 2)},
        {"Cradley",
         &C::rRaderer_Cradley,
         &D::rRaderer_Cradley,
         {"Cradley.Revived.1"},
         walk_Run("Cradley.Home", 1, 4),
         walk_Run("Cradley.Leisure", 1, 2),
         {"Cradley.ToWork.1"},
         {"Cradley.ToHome.1"},
         {"Cradley.ToLeisure.1"}},
        {"Dlenfin",
         &C::rRaderer_Dlenfin,
         &D::rRaderer_Dlenfin,
         walk_Run("Dlenfin.Revived", 1, 2),
         walk_Run("Dlenfin.Home", 1, 3),
         walk_Run("Dlenfin.Leisure", 1, 3),
         {"Dlenfin.ToWork.1"},
         {"Dlenfin.ToHome.1"},
         {"Dlenfin.ToLeisure.1"}},
        {"Domyu",
         &C::rRaderer_Domyu,
         &D::rRaderer_Domyu,
         walk_Run("Domyu.Revived", 1, 2),
         walk_Run("Domyu.Home", 1, 3),
         walk_Run("Domyu.Leisure", 1, 3),
         walk_Run("Domyu.ToWork", 1, 2),
         {"Domyu.ToHome.1"},
         {"Domyu.ToLeisure.1"}},
        {"Mundurl",
         &C::rRaderer_Mundurl,
         &D::rRaderer_Mundurl,
         {"Mundurl.Revived.1"},
         walk_Run("Mundurl.Home", 1, 3),
         walk_Run("Mundurl.Leisure", 1, 3),
         walk_Run("Mundurl.ToWork", 1, 2),
         walk_Run("Mundurl.ToHome", 1, 2),
         walk_Run("Mundurl.ToLeisure", 1, 2)},
        {"Pepyun",
         &C::rRaderer_Pepyun,
         &D::rRaderer_Pepyun,
         {"Pepyun.Revived.1"},
         walk_Run("Pepyun.Home", 1, 3),
         walk_Run("Pepyun.Leisure", 1, 4),
         walk_Run("Pepyun.ToWork", 1, 2),
         {"Pepyun.ToHome.1"},
         {"Pepyun.ToLeisure.1"}},
        {"Slahsh",
         &C::rRaderer_Slahsh,
         &D::rRaderer_Slahsh,
         {"Slahsh.Revived.1"},
         walk_Run("Slahsh.Home", 1, 5),
         walk_Run("Slahsh.Leisure", 1, 2),
         {"Slahsh.ToWork.1"},
         walk_Run("Slahsh.ToHome", 1, 2),
         walk_Run("Slahsh.ToLeisure", 1, 2)},
    };
}

// The walk's line names, with the lines shown in a colour named by their line and colour.
Names shown(const testsupport::Walk& walkIn) {
    // Like the walk's own names, but a line whose text was wrapped in a colour comes out as
    // name@colour. That lets one comparison check both which line was said and in which colour. A
    // line that matches neither colour keeps the name the walk gave it.
    Names out;
    for (const testsupport::WalkNode& n : walkIn.nodes) {
        if (n.kind != "line") continue;
        std::string name = n.name;
        // The colour is found by wrapping each language line in turn and comparing whole texts.
        // The loop runs to the end of the table, so if two lines have the same text the later one
        // gives the name.
        for (const auto& [line, text] : cLanguageDia::all()) {
            if (n.text == cTextCol::blueIce(std::string(text))) name = std::string(line) + "@blueIce";
            if (n.text == cTextCol::goldOrange(std::string(text))) name = std::string(line) + "@goldOrange";
        }
        out.push_back(name);
    }
    return out;
}

// Every card player of the place but `except` beaten or not.
void beatRegion(const cPOIData* place, const cCharacterData* except, bool beatenIn) {
    // Goes through the whole character table by index and skips empty rows, characters without a
    // deck and those of other regions. The exception is left exactly as it was, not set to the
    // opposite, so a caller that needs a known value there must set it. A null `except` leaves
    // nobody out.
    for (int i = 0; i < DBCharacter::mTotal; i++)
        if (cCharacterData* c = DBCharacter::getSafe(i);
            c && c != except && c->mCardInventory && c->mBelongsToRegion == place)
            c->mCardInventory->mHasBeenBeaten = beatenIn;
}

// Goes through the schedule states for all seven keepers. WORK is not in the table because it
// opens a question and has its own test; here it serves just to show that the revived lines win
// over it.
TEST(RadererKeeperScripts, EachScheduleStateHasItsLinesAndASleeperSaysNothing) {
    testsupport::ScriptWorld w;
    for (const Keeper& k : keepers()) {
        cCharacterData* c = w.character(*k.row, k.who, *k.script);
        // The last three states expect an empty list: the talk must still run and end, but without
        // a line.
        const std::pair<int, Names> cases[] = {
            {HOME, k.home}, {LEISURE, k.leisure}, {TO_WORK, k.toWork}, {TO_HOME, k.toHome}, {TO_LEISURE, k.toLeisure},
            {NORMAL, {}},   {ASLEEP, {}},         {GENERIC_ROUTE, {}},
        };
        // Revived lines take precedence over the schedule, so the timer has to be zero before the
        // states are tried, or the revived lines would replace the expected ones.
        w.revived(c, 0);
        for (const auto& [state, names] : cases) {
            w.schedule(c, state);
            // Cleared before each walk so that the flag checked below can come from this walk
            // alone. It must be set even in the silent states, where no line is said.
            w.spokenTo(c, false);
            const testsupport::Walk walk = w.talk(c);
            EXPECT_TRUE(walk.ended) << k.who << " state " << state;
            EXPECT_EQ(walk.names(), names) << k.who << " state " << state;
            EXPECT_TRUE(c->mHasSpokenTo_Once) << k.who << " state " << state;
        }
        // Revived comes before the schedule, even at work.
        w.schedule(c, WORK);
        // The character is still at WORK here, so getting the revived lines instead of the shop
        // question proves the order of the two checks.
        w.revived(c, 5.0f);
        EXPECT_EQ(w.talk(c).names(), k.revived) << k.who;
        w.revived(c, 0);
    }
}

TEST(RadererKeeperScripts, AtWorkTheShopTheOpenQuestAndAGoodbyeAndTheShopEndsTheTalk) {
    testsupport::ScriptWorld w;
    // Stage -1 is a quest not yet started. All three shared quests are put there first, since a
    // started or completed quest would change which options the keepers show.
    for (cQuestData* q : {Q::rRaderer_Blossun_And_Cradley, Q::rRaderer_Domyu, Q::rRaderer_Mundurl})
        w.quest(q, -1);
    for (const Keeper& k : keepers()) {
        cCharacterData* c = w.character(*k.row, k.who, *k.script);
        w.schedule(c, WORK);
        const std::string goodbye = std::string(k.who) + ".Work.Goodbye";
        const testsupport::Walk walk = w.talk(c, {goodbye});
        ASSERT_NE(walk.question(), nullptr) << k.who;
        // The comparison below is on the whole list, so order counts: shop first, then the quest
        // if there is one to offer, then goodbye. Cradley shares Blossun's quest but at stage -1
        // has just the shop and the goodbye.
        Names want{SHOP};
        // Cradley's box is not on offer before Blossun has asked.
        if (cQuestData* q = (*k.script)->mQuestRelated; q && std::string(k.who) != "Cradley")
            want.push_back(q->getNameForDialogueChoice());
        want.push_back(goodbye);
        EXPECT_EQ(walk.question()->answers, want) << k.who;
        EXPECT_EQ(walk.names().back(), std::string(k.who) + ".Work.Farewell") << k.who;
        EXPECT_TRUE(walk.actionsRun.empty()) << k.who;
        // A second talk picks the shop instead. The shop node has to be the last one and the walk
        // has to be ended, which shows that no farewell line follows once the shop opens.
        const testsupport::Walk shopping = w.talk(c, {SHOP});
        ASSERT_FALSE(shopping.nodes.empty()) << k.who;
        EXPECT_EQ(shopping.nodes.back().kind, "shop") << k.who;
        EXPECT_TRUE(shopping.ended) << k.who;
    }
}

TEST(RadererKeeperScripts, AnUnboundKeeperOffersNeitherShopNorQuestAndStillSaysGoodbye) {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rRaderer_Mundurl, "Mundurl", D::rRaderer_Mundurl);
    cDia* s = D::rRaderer_Mundurl;
    // The script is the shared content object, not a copy, so its two links are kept here and put
    // back at the end; otherwise later tests in the same run would meet a Mundurl without shop or
    // quest.
    cQuestData* quest = s->mQuestRelated;
    cShopData* shop = s->mShopRelated;
    s->mQuestRelated = nullptr;
    s->mShopRelated = nullptr;
    w.schedule(c, WORK);
    const testsupport::Walk walk = w.talk(c, {"Mundurl.Work.Goodbye"});
    ASSERT_NE(walk.question(), nullptr);
    EXPECT_EQ(walk.question()->answers, (Names{"Mundurl.Work.Goodbye"}));
    EXPECT_TRUE(walk.ended);
    s->mQuestRelated = quest;
    s->mShopRelated = shop;
}

// The common start for the two gift box tests: both keepers at work, where their question is
// asked. `w` must stay the first member, because members are built in the order they are declared
// and the initialisers of `blossun` and `cradley` call it.
struct GiftBox {
    testsupport::ScriptWorld w;
    cCharacterData* blossun = w.character(C::rRaderer_Blossun, "Blossun", D::rRaderer_Blossun);
    cCharacterData* cradley = w.character(C::rRaderer_Cradley, "Cradley", D::rRaderer_Cradley);
    cQuestData* q = Q::rRaderer_Blossun_And_Cradley;
    cItemData* box = DBItemBH::rQuestItem_AlchemistsGiftBox;
    GiftBox() {
        w.schedule(blossun, WORK);
        w.schedule(cradley, WORK);
    }
};

TEST(RadererGiftBoxScripts, CradleyOffersTheBoxOnlyWhileBlossunWaitsAndSellsItFor25000) {
    GiftBox g;
    const std::string boxLabel = g.box->getName();
    // The first entry spells out std::pair so that the type of the list can be deduced; the other
    // braces then convert to it. Stage 0 is the single stage with the box on offer: not before
    // Blossun asks (-1), nor once it is bought (1) or the quest is done (2).
    for (auto [stage, offered] : {std::pair{-1, false}, {0, true}, {1, false}, {2, false}}) {
        g.w.quest(g.q, stage);
        const testsupport::Walk walk = g.w.talk(g.cradley, {"Cradley.Work.Goodbye"});
        ASSERT_NE(walk.question(), nullptr) << stage;
        const Names& answers = walk.question()->answers;
        // Looks for the box label alone rather than comparing the full list, because the quest
        // stage is what varies here and the other options are checked elsewhere.
        EXPECT_EQ(std::find(answers.begin(), answers.end(), boxLabel) != answers.end(), offered) << "stage " << stage;
    }
    const Names pitch = walk_Join({{"Cradley.Work.1", "Cradley.Work.2", "Cradley.Work.Question", "Cradley.Box.Player"},
                                   walk_Run("Cradley.Box", 1, 4),
                                   {"Cradley.Box.Question"}});
    // One coin below the price and the exact price, so the check must accept equality. With 24999
    // the deal answer is missing altogether and the walk has to decline; with 25000 both answers
    // are there and the deal moves the quest to stage 1.
    for (int64_t gold : {24999, 25000}) {
        // Set again for each amount, since the box is not offered at other stages and a deal
        // leaves the quest at stage 1.
        g.w.quest(g.q, 0);
        g.w.items(DBItem::mCurrencyItemData, gold);
        const bool deal = gold >= 25000;
        // The answers are used up in the order the questions come: the box label for the work
        // question, then the reply to the price.
        const testsupport::Walk walk = g.w.talk(g.cradley, {boxLabel, deal ? "Cradley.Box.Deal" : "Cradley.Box.No"});
        ASSERT_NE(walk.question(1), nullptr) << gold;
        EXPECT_EQ(walk.question(1)->answers,
                  (deal ? Names{"Cradley.Box.Deal", "Cradley.Box.No"} : Names{"Cradley.Box.No"}))
            << gold;
        // The price named is the price checked.
        EXPECT_NE(walk.question(1)->text.find(DBItem::mCurrencyItemData->getName_WithQuantity(25000)),
                  std::string::npos);
        const Names tail = deal ? walk_Run("Cradley.Sold", 1, 6) : walk_Run("Cradley.Box.Declined", 1, 2);
        EXPECT_EQ(walk.names(), walk_Join({pitch, tail})) << gold;
        EXPECT_EQ(g.w.questAt(g.q, 1), deal) << gold;
    }
    // The script only moves the quest: the price is left to stage 1's action, never taken by the talk itself.
    EXPECT_TRUE(g.w.questAt(g.q, 1));
}

TEST(RadererGiftBoxScripts, BlossunTakesTheBoxAtStageZeroOrOneAndNotAfter) {
    GiftBox g;
    const std::string quest = g.q->getNameForDialogueChoice();
    g.w.quest(g.q, -1);
    const testsupport::Walk offer = g.w.talk(g.blossun, {quest});
    EXPECT_EQ(offer.names(), walk_Join({{"Blossun.Work.1", "Blossun.Work.2", "Blossun.Work.Question"},
                                        walk_Run("Blossun.Offer", 1, 2),
                                        {"Blossun.Offer.Player"},
                                        walk_Run("Blossun.Offer", 3, 9)}));
    // Starting the quest is the last node of the offer, after Blossun's final line, and it takes
    // the quest from -1 to 0.
    EXPECT_EQ(offer.nodes.back().action, cActionManager::GAME_QUEST_START);
    EXPECT_TRUE(g.w.questAt(g.q, 0));
    const Names asked{"Blossun.Work.1", "Blossun.Work.2", "Blossun.Work.Question", "Blossun.Check.1",
                      "Blossun.Check.Question"};
    struct Case {
        int stage;
        int64_t boxes;
        Names tail;
        bool completes;
    };
    // Without the box at stage 0 she says it is not yet there and nothing completes. With the box
    // the quest completes from stage 0 as well as from stage 1, so owning the box is what counts,
    // not having gone through Cradley's sale.
    for (const Case& k :
         {Case{0, 0, walk_Run("Blossun.NotYet", 1, 2), false}, Case{0, 1, walk_Run("Blossun.Thanks", 1, 5), true},
          Case{1, 1, walk_Run("Blossun.Thanks", 1, 5), true}}) {
        // A completed case leaves the quest in state 2, where the quest option is gone, so stage
        // and box count are set afresh before each talk.
        g.w.quest(g.q, k.stage);
        g.w.items(g.box, k.boxes);
        const testsupport::Walk walk =
            g.w.talk(g.blossun, {quest, k.boxes ? "Blossun.Check.Bought" : "Blossun.Check.NotYet"});
        ASSERT_NE(walk.question(1), nullptr) << k.stage;
        EXPECT_EQ(walk.question(1)->answers,
                  (k.boxes ? Names{"Blossun.Check.Bought", "Blossun.Check.NotYet"} : Names{"Blossun.Check.NotYet"}));
        EXPECT_EQ(walk.names(), walk_Join({asked, k.tail})) << "stage " << k.stage << ", " << k.boxes << " boxes";
        EXPECT_EQ(g.q->mState == 2, k.completes) << "stage " << k.stage;
    }
    // Complete: the quest option is gone.
    const testsupport::Walk done = g.w.talk(g.blossun, {"Blossun.Work.Goodbye"});
    ASSERT_NE(done.question(), nullptr);
    EXPECT_EQ(done.question()->answers, (Names{SHOP, "Blossun.Work.Goodbye"}));
}

// Runs the same three steps for Crossi, Wunfeid and Domyu: the offer starts the quest, one item
// too few leaves the hand-over out, and the full count shows it and completes the quest.
TEST(RadererHandInScripts, EachHandOverIsOfferedOnlyWithTheFullCountAndCompletesTheQuest) {
    testsupport::ScriptWorld w;
    struct Case {
        const char* who;
        cCharacterData** row;
        cDia** script;
        cQuestData* quest;
        cItemData* item;
        int64_t count;
        // Answers by name; the merchant's quest option first where the script keeps a shop.
        bool viaQuestOption;
        std::string handOver, notYet;
        Names thanks;
    };
    const Case cases[] = {
        {"Crossi", &C::rRaderer_Crossi, &D::rRaderer_Crossi, Q::rRaderer_Crossi, DBItemBH::rCactusSap, 15, false,
         "Crossi.Check.HandOver", "Crossi.Check.NotYet", walk_Run("Crossi.Thanks", 1, 3)},
        {"Wunfeid", &C::rRaderer_Wunfeid, &D::rRaderer_Wunfeid, Q::rRaderer_Wunfeid, DBItemBH::rLichSkull, 25, false,
         "Wunfeid.Check.HandOver", "Wunfeid.Check.NotYet", walk_Run("Wunfeid.Thanks", 1, 3)},
        {"Domyu",
         &C::rRaderer_Domyu,
         &D::rRaderer_Domyu,
         Q::rRaderer_Domyu,
         DBItemBH::rQuestItem_LostArmourTrinket,
         1,
         true,
         "Domyu.Check.Found",
         "Domyu.Check.NotYet",
         {}},
    };
    for (const Case& k : cases) {
        cCharacterData* c = w.character(*k.row, k.who, *k.script);
        w.schedule(c, WORK);
        std::vector<std::string> lead;
        // Domyu's quest sits behind an option of his shop question, so that option must be
        // answered first. For Crossi and Wunfeid the list stays empty and their own question comes
        // straight away.
        if (k.viaQuestOption) lead.push_back(k.quest->getNameForDialogueChoice());
        // The offer starts the quest when the talk ends.
        w.quest(k.quest, -1);
        std::vector<std::string> accept = lead;
        accept.push_back("#0");
        const testsupport::Walk offer = w.talk(c, accept);
        EXPECT_EQ(offer.nodes.back().action, cActionManager::GAME_QUEST_START) << k.who;
        EXPECT_TRUE(w.questAt(k.quest, 0)) << k.who;
        // One short and then exact: 14 and 15 for Crossi, 24 and 25 for Wunfeid, 0 and 1 for
        // Domyu. The full count must come second, because the thanks below are read from the quest
        // state it leaves.
        for (int64_t held : {k.count - 1, k.count}) {
            w.quest(k.quest, 0);
            w.items(k.item, held);
            const bool enough = held >= k.count;
            std::vector<std::string> answers = lead;
            answers.push_back(enough ? k.handOver : k.notYet);
            const testsupport::Walk walk = w.talk(c, answers);
            // For Domyu question 0 is the shop menu, so the hand-over question is number 1; for
            // the other two it is number 0.
            const testsupport::WalkNode* question = walk.question(k.viaQuestOption ? 1 : 0);
            ASSERT_NE(question, nullptr) << k.who << " " << held;
            EXPECT_EQ(question->answers, (enough ? Names{k.handOver, k.notYet} : Names{k.notYet})) << k.who << held;
            EXPECT_EQ(k.quest->mState == 2, enough) << k.who << " with " << held;
            // The talk runs an action exactly when the hand-over is made; declining must leave
            // none behind.
            EXPECT_EQ(walk.actionsRun.empty(), !enough) << k.who << " with " << held;
        }
        // An empty list means there is no follow-up talk to check, as with Domyu. For the others
        // the quest is now complete, so talking again gives the thanks without a question.
        if (!k.thanks.empty()) {
            EXPECT_EQ(w.talk(c).names(), k.thanks) << k.who;
        }
    }
}

TEST(RadererWunfeidScript, TheHandOverIsLostForWordsBetweenThreeHides) {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rRaderer_Wunfeid, "Wunfeid", D::rRaderer_Wunfeid);
    w.quest(Q::rRaderer_Wunfeid, 0);
    w.items(DBItemBH::rLichSkull, 25);
    const testsupport::Walk walk = w.talk(c, {"Wunfeid.Check.HandOver"});
    // Passing "hide" puts the hidden moments into the list as <hide>, in their place among the
    // lines. The same Wow line is said twice, so its place between the three hides is what tells
    // the two apart.
    EXPECT_EQ(walk.names({"hide"}), walk_Join({{"Wunfeid.Check.1", "Wunfeid.Check.Question"},
                                               walk_Run("Wunfeid.Done", 1, 5),
                                               {"<hide>", "Wunfeid.Done.Wow", "<hide>", "Wunfeid.Done.Wow", "<hide>"},
                                               walk_Run("Wunfeid.Done", 6, 10)}));
    // The line names the count the check asks for.
    EXPECT_NE(walk.nodes[1].text.find(DBItemBH::rLichSkull->getName_WithQuantity(25)), std::string::npos);
}

TEST(RadererPryloScript, ThreeDishesAreADeliveryWhateverTheQuestAndItsThanksFollowAtOnce) {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rRaderer_Prylo, "Prylo", D::rRaderer_Prylo);
    cQuestData* q = Q::rRhunden_SeasonySam;
    const Names delivered =
        walk_Join({walk_Run("Prylo.Delivered", 1, 5), {"Prylo.Delivered.Player"}, walk_Run("Prylo.Delivered", 6, 7)});
    struct Case {
        int stage;
        int64_t dishes;
        Names names;
        int stageAfter;
    };
    // Two dishes are one too few and leave the quest at -1. Three dishes move it to stage 1 from
    // -1 as well as from 0, so the quest need not have been started. At stage 1 the thanks come
    // instead, even with three dishes in hand, and the delivery is not repeated.
    for (const Case& k : {Case{-1, 2, walk_Run("Prylo.Waiting", 1, 5), -1}, Case{-1, 3, delivered, 1},
                          Case{0, 3, delivered, 1}, Case{1, 3, walk_Run("Prylo.Thanks", 1, 3), 1}}) {
        w.quest(q, k.stage);
        w.items(DBItemBH::rCooking_RoastedMeatSpecial, k.dishes);
        const testsupport::Walk walk = w.talk(c);
        EXPECT_EQ(walk.names(), k.names) << "stage " << k.stage << ", " << k.dishes << " dishes";
        EXPECT_TRUE(w.questAt(q, k.stageAfter)) << "stage " << k.stage << ", " << k.dishes << " dishes";
    }
    w.quest(q, 2);
    EXPECT_EQ(w.talk(c).names(), walk_Run("Prylo.Thanks", 1, 3)) << "complete at the cook";
}

TEST(RadererMundurlScript, OnlyAnActiveLivingCreatureOfLevel50CompletesAndLevel49GetsTheTwoPauses) {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rRaderer_Mundurl, "Mundurl", D::rRaderer_Mundurl);
    cQuestData* q = Q::rRaderer_Mundurl;
    w.schedule(c, WORK);
    const std::string quest = q->getNameForDialogueChoice();
    cPlayerData* p = w.hero->mPlayerData;
    // The test puts a pointer to a local creature into the player's party. List and total are kept
    // so that they can be put back before `pet` goes out of scope, which would leave the player
    // data with a dangling pointer.
    const std::vector<cEntity*> partyBefore = p->mCreatureParty_EntityList;
    const int32_t totalBefore = p->mCreatureParty_EntityList_Total;
    cEntity pet;
    cCreatureParty record(&pet);
    // The level belongs to the party record, while active and dead are flags on the entity, so
    // both objects are needed and must be linked.
    pet.mCreaturePartyData = &record;

    w.quest(q, -1);
    EXPECT_EQ(w.talk(c, {quest}).names({"hide", "wait"}),
              walk_Join({{"Mundurl.Work.1", "Mundurl.Work.2", "Mundurl.Work.Question"},
                         walk_Run("Mundurl.Offer", 1, 3),
                         {"<hide>", "<wait>"},
                         walk_Run("Mundurl.Offer", 4, 6)}));
    EXPECT_TRUE(w.questAt(q, 0));

    const Names check{"Mundurl.Work.1", "Mundurl.Work.2", "Mundurl.Work.Question", "Mundurl.Check.1",
                      "Mundurl.Check.2"};
    const Names refused = walk_Join({check,
                                     walk_Run("Mundurl.NotYet", 1, 2),
                                     {"<hide>", "<wait>", "Mundurl.NotYet.3"},
                                     {"<hide>", "<wait>", "Mundurl.NotYet.4"}});
    const Names praised =
        walk_Join({check, walk_Run("Mundurl.Strong", 1, 4), {"<hide>", "<wait>"}, walk_Run("Mundurl.Strong", 5, 6)});
    struct Case {
        const char* what;
        bool inParty, active, dead;
        int level;
        // A reference, not a copy, because the loop below compares addresses: a case expects
        // completion exactly when it points at `praised`. A copied list would make that comparison
        // false for every case.
        const Names& names;
    };
    // Each refused case breaks a single condition, with the others met: not in the party, level 49
    // instead of 50, dead, or inactive. The last case meets them all.
    for (const Case& k :
         {Case{"no creature", false, true, false, 50, refused}, Case{"level 49", true, true, false, 49, refused},
          Case{"level 50 but dead", true, true, true, 50, refused},
          Case{"level 50 but inactive", true, false, false, 50, refused},
          Case{"level 50", true, true, false, 50, praised}}) {
        w.quest(q, 0);
        p->mCreatureParty_EntityList = partyBefore;
        // The total is what empties the party here; the list keeps its slots. Writing to slot 0
        // below does not grow the list, so it needs at least one slot already.
        p->mCreatureParty_EntityList_Total = 0;
        if (k.inParty) {
            p->mCreatureParty_EntityList[0] = &pet;
            p->mCreatureParty_EntityList_Total = 1;
        }
        pet.mIsActive = k.active;
        pet.mIsDead = k.dead;
        record.mLevel = k.level;
        const testsupport::Walk walk = w.talk(c, {quest});
        EXPECT_EQ(walk.names({"hide", "wait"}), k.names) << k.what;
        for (const testsupport::WalkNode& n : walk.nodes)
            if (n.kind == "wait") {
                // Holds for the two pauses of a refusal and for the one of the praise alike.
                EXPECT_FLOAT_EQ(n.waitSeconds, 0.5f) << k.what;
            }
        EXPECT_EQ(q->mState == 2, &k.names == &praised) << k.what;
    }
    p->mCreatureParty_EntityList = partyBefore;
    p->mCreatureParty_EntityList_Total = totalBefore;
}

// A character's live entity standing at a tile, linked as the map links it; unlinked again when done.
struct Standing {
    // The row's earlier link is kept in `before` and given back by the destructor, so it is
    // restored even when a failed assertion leaves the test early. A null row is accepted and
    // simply links nothing.
    cCharacterData* row;
    cEntityPlaceholder placeholder;
    cEntity entity;
    cEntityPlaceholder* before;
    explicit Standing(cCharacterData* rowIn) : row(rowIn), before(rowIn ? rowIn->mLinkedPlaceholder : nullptr) {
        placeholder.mLinkedEntity = &entity;
        // The entity points at the placeholder's position rather than having its own, so at()
        // moves both with one write.
        entity.mMapPosition = &placeholder.mMapPosition;
        entity.mIsActive = true;
        if (row) row->mLinkedPlaceholder = &placeholder;
    }
    ~Standing() {
        if (row) row->mLinkedPlaceholder = before;
    }
    void at(float xIn, float yIn) {
        placeholder.mMapPosition.mX = xIn;
        placeholder.mMapPosition.mY = yIn;
    }
    // Copying is barred because a copy's entity would still point into the first object's
    // placeholder, and both destructors would write the row's link.
    Standing(const Standing&) = delete;
    Standing& operator=(const Standing&) = delete;
};

TEST(RadererSatdyScript, TheCamelCountsWithin4By3OfTheCameraAndOnlyOnceTheCamelIsThePlayers) {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rRaderer_Satdy, "Satdy", D::rRaderer_Satdy);
    cQuestData* q = Q::rRaderer_Satdy;
    ASSERT_NE(C::rCamel, nullptr);
    Standing camel(C::rCamel);
    // The camera position is static and outlives the test, so it is kept and put back. Placing it
    // at 100, 100 leaves room for the camel on either side, for example at 96, 97 in the case of 4
    // left and 3 up.
    const cMapPosition cameraBefore = cCamera::mMapPosition;
    cCamera::mMapPosition.mX = 100;
    cCamera::mMapPosition.mY = 100;

    w.quest(q, -1);
    EXPECT_EQ(w.talk(c).names({"hide", "wait"}),
              walk_Join({walk_Run("Satdy.Offer", 1, 5), {"<hide>", "<wait>"}, walk_Run("Satdy.Offer", 6, 7)}));
    EXPECT_TRUE(w.questAt(q, 0));

    const Names seen = walk_Join(
        {{"Satdy.Check.1"}, walk_Run("Satdy.Seen", 1, 3), {"Satdy.Seen.Player"}, walk_Run("Satdy.Seen", 4, 8)});
    const Names notYet = walk_Join({{"Satdy.Check.1"}, walk_Run("Satdy.NotYet", 1, 3)});
    struct Case {
        const char* what;
        bool camelQuestDone;
        float dx, dy;
        bool active;
        bool seen;
    };
    // The limits are included and count both ways: 4 across with 3 down is seen, 5 across or 4
    // down is not. The first case stands right at the camera but fails on the camel quest, and the
    // last one fails on the inactive entity.
    for (const Case& k :
         {Case{"beside the camera, camel quest not done", false, 0, 0, true, false},
          Case{"4 across and 3 down", true, 4, 3, true, true}, Case{"4 left and 3 up", true, -4, -3, true, true},
          Case{"5 across", true, 5, 0, true, false}, Case{"4 down", true, 0, 4, true, false},
          Case{"beside but inactive", true, 0, 0, false, false}}) {
        w.quest(q, 0);
        w.quest(Q::r_CamelMount, k.camelQuestDone ? 0 : -1);
        // Stage and state are separate here: the quest is first put at stage 0 and then marked
        // complete with state 2, the value the other tests read as complete.
        if (k.camelQuestDone) Q::r_CamelMount->mState = 2;
        camel.at(100 + k.dx, 100 + k.dy);
        camel.entity.mIsActive = k.active;
        EXPECT_EQ(w.talk(c).names(), k.seen ? seen : notYet) << k.what;
        // Seeing the camel moves the quest to stage 1; otherwise it stays at the 0 set above.
        EXPECT_EQ(w.questAt(q, 1), k.seen) << k.what;
    }
    w.quest(q, 1);
    EXPECT_EQ(w.talk(c).names(), walk_Run("Satdy.Thanks", 1, 3));
    cCamera::mMapPosition = cameraBefore;
}

TEST(RadererGorimeneScript, RhundenBeatenExceptItsJohnCompletesAndOnlyThenDoesTheGenericChallengeFollow) {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rRaderer_Gorimene, "Gorimene", D::rRaderer_Gorimene);
    cQuestData* q = Q::rRaderer_Gorimene;
    cCharacterData* john = C::rRhunden_SizeableJohn;
    const cPOIData* rhunden = DBPOIBH::rSettlement_Rhunden;

    w.quest(q, -1);
    EXPECT_EQ(
        w.talk(c).names(),
        walk_Join({walk_Run("Gorimene.Offer", 1, 4), {"Gorimene.Offer.Player"}, walk_Run("Gorimene.Offer", 5, 8)}));
    EXPECT_TRUE(w.questAt(q, 0));

    // A challenge before his quest is complete: his refusal, and no game.
    const testsupport::Walk refused = w.challenge(c);
    EXPECT_EQ(refused.names(), walk_Run("Gorimene.Cards.Refuse", 1, 3));
    EXPECT_TRUE(refused.events().empty());

    beatRegion(rhunden, john, false);
    EXPECT_EQ(w.talk(c).names(), walk_Join({walk_Run("Gorimene.Check", 1, 3), walk_Run("Gorimene.NotYet", 1, 4)}));
    EXPECT_TRUE(w.questAt(q, 0));
    // Every Rhunden player but their John brother, who stays unbeaten.
    beatRegion(rhunden, john, true);
    // beatRegion passes over this character, so his flag could still hold an earlier value. It is
    // set to false to prove that the quest completes without him.
    if (john && john->mCardInventory) john->mCardInventory->mHasBeenBeaten = false;
    EXPECT_EQ(w.talk(c).names(), walk_Join({walk_Run("Gorimene.Check", 1, 3), walk_Run("Gorimene.Beaten", 1, 5)}));
    EXPECT_EQ(q->mState, 2);
    EXPECT_EQ(w.talk(c).names(), walk_Run("Gorimene.Champion", 1, 3));

    // Skips the rest, since a challenge needs a deck. The quest checks above have already run by
    // then.
    if (!c->mCardInventory) GTEST_SKIP() << "Gorimene holds no deck in this character table";
    w.cards(9);
    const testsupport::Walk generic = w.challenge(c);
    ASSERT_FALSE(generic.names().empty());
    // rfind with position 0 can match just at the start of the string, so a result of 0 means the
    // name begins with the prefix. Which of the generic lines comes first is left open.
    EXPECT_EQ(generic.names().front().rfind("CardGeneric.", 0), 0u) << generic.names().front();
}

TEST(RadererHotJohnScript, HePlaysOnlyOnceRoyalJohnIsBeatenAndOnlyWithNineCards) {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rRaderer_HotJohn, "HotJohn", D::rRaderer_HotJohn);
    cCharacterData* royal = C::rLorwyck_RoyalJohn;
    ASSERT_NE(royal, nullptr);
    ASSERT_NE(royal->mCardInventory, nullptr);
    cCardInventory_CharacterUnique* deck = c->mCardInventory;
    ASSERT_NE(deck, nullptr) << "Hot John holds a deck";
    // Both totals drive the extra lines he adds before a game, so they start at zero and are set
    // again for each case.
    deck->mContainer_Card_Total = 0;
    deck->mContainer_Card_CollectedFromPlayer_Total = 0;

    const Names refusal = walk_Run("HotJohn.Cards.Refuse", 1, 4);
    struct Case {
        const char* what;
        bool royalBeaten;
        int cards;
        int ownCards, wonCards;
        Names names;
    };
    // The checks come in order: Royal John first, whose being unbeaten gives the refusal even with
    // 9 cards, then the card count, where 8 is too few. After that 3 cards of his own add the Gold
    // line, and 2 won from the player add the Won line behind it.
    for (const Case& k : {
             Case{"Royal John unbeaten", false, 9, 0, 0, refusal},
             Case{"8 cards", true, 8, 0, 0, {"HotJohn.Cards.1", "HotJohn.Cards.Short"}},
             Case{"9 cards, a bare deck", true, 9, 0, 0, {"HotJohn.Cards.1", "HotJohn.Cards.2"}},
             Case{"9 cards, gold cards of his own",
                  true,
                  9,
                  3,
                  0,
                  {"HotJohn.Cards.1", "HotJohn.Cards.2", "HotJohn.Cards.Gold@blueIce"}},
             Case{"9 cards, the player's cards too",
                  true,
                  9,
                  3,
                  2,
                  {"HotJohn.Cards.1", "HotJohn.Cards.2", "HotJohn.Cards.Gold@blueIce", "HotJohn.Cards.Won@goldOrange"}},
         }) {
        royal->mCardInventory->mHasBeenBeaten = k.royalBeaten;
        w.cards(k.cards);
        deck->mContainer_Card_Total = k.ownCards;
        deck->mContainer_Card_CollectedFromPlayer_Total = k.wonCards;
        const testsupport::Walk walk = w.challenge(c);
        EXPECT_TRUE(walk.ended) << k.what;
        // shown() is used instead of names() so that the colours of the Gold and Won lines are
        // checked too.
        EXPECT_EQ(shown(walk), k.names) << k.what;
        // The card game event must appear exactly when both conditions hold. With 8 cards, or with
        // Royal John unbeaten, the list of events has to be empty.
        const bool plays = k.royalBeaten && k.cards >= 9;
        EXPECT_EQ(walk.events(), (plays ? Names{DBCutsceneBH::CUTSCENE_EVENT___CARD_GAME} : Names{})) << k.what;
        if (k.cards < 9 && k.royalBeaten) {
            EXPECT_NE(walk.nodes.back().text.find("9"), std::string::npos);
        }
    }
    // The flag and the totals live in shared content rows, so they are left unbeaten and empty for
    // what runs next.
    royal->mCardInventory->mHasBeenBeaten = false;
    deck->mContainer_Card_Total = 0;
    deck->mContainer_Card_CollectedFromPlayer_Total = 0;
    // His own talk is his shop and a laugh.
    const testsupport::Walk talk = w.talk(c, {"HotJohn.Hello.Goodbye"});
    EXPECT_EQ(talk.names(),
              (Names{"HotJohn.Hello.1", "HotJohn.Hello.2", "HotJohn.Hello.Question", "HotJohn.Hello.Farewell"}));
    EXPECT_NE(talk.nodes[0].text.find(c->getName()), std::string::npos);
}

TEST(RadererLonnsadScript, HeComplainsOrAchesWhatEverTheHour) {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rRaderer_Lonnsad, "Lonnsad", D::rRaderer_Lonnsad);
    // Unlike the keepers, he says the same three lines in these states, sleep included. Just the
    // revived timer replaces them, as the last check shows.
    for (int state : {NORMAL, ASLEEP, WORK}) {
        w.schedule(c, state);
        EXPECT_EQ(w.talk(c).names(), walk_Run("Lonnsad", 1, 3)) << state;
    }
    w.revived(c, 3.0f);
    EXPECT_EQ(w.talk(c).names(), (Names{"Lonnsad.Revived.1"}));
}

} // namespace
