// The script pattern's idioms on a script of the test's own: the merchant form's options, the quest delegate's
// three cases, a hand-over absent without the items, the shop answer ending the talk with the actions queued
// before it, a branch not taken running nothing, and the card challenge block by collection and deck.
#include <gtest/gtest.h>

#include <functional>

#include "content/DBCharacterBH.h"
#include "content/DBCutsceneBH.h"
#include "content/DBDialogueBH.h"
#include "content/DBItemBH.h"
#include "content/DBQuestBH.h"
#include "content/DBShopBH.h"
#include "minigames/cards/cCardInventory_CharacterUnique.h"
#include "rules/cActionManager.h"
#include "story/scripts/cDiaPattern.h"
#include "support/LogCapture.h"
#include "support/ScriptWalk.h"

namespace {
using Names = std::vector<std::string>;
using P = cDiaPattern;

// A merchant with a quest: the offer, and at stage 0 a hand-over of three snake fangs, offered only while held.
class Merchant : public cDia {
public:
    std::function<void(Merchant&)> mEntry;
    void diaConstruct_Entry() override {
        if (mEntry) {
            mEntry(*this);
            return;
        }
        // A greeting that carries an action, queued before any answer.
        P::say(*this, "Yarrrn.Work.1")->action_Set(cAction::crSwitchProcess(16, nullptr));
        P::merchant_Choice(*this, "Yarrrn.Work.Question", P::delegate(*this, &Merchant::diaConstruct_Quest),
                           "Yarrrn.Work.Goodbye", "Yarrrn.Work.Farewell");
    }
    void diaConstruct_Quest(cDiaNode*& firstNode) {
        P::quest_Delegate(*this, firstNode, 0, &Merchant::offer, &Merchant::handOver);
    }
    void offer() { P::says(*this, "Yarrrn.Quest.Offer", 1, 2, fmt::arg("weaving", "W")); }
    void handOver() {
        cDiaNode* q = nullptr;
        choice_Setup(q, P::line("Yarrrn.Quest.Judge.4"), false, nullptr);
        if (item_HasGot(DBItemBH::rSnakeFang, 3)) {
            addChoice(q, P::line("Yarrrn.Home.Player"));
            P::say(*this, "Yarrrn.Quest.High.6")->action_Set(cAction::crQuest_Set(mQuestRelated, 1, nullptr));
        }
        addChoice(q, P::line("Yarrrn.Work.Goodbye"));
        P::say(*this, "Yarrrn.Quest.Low.5");
    }
};

struct World {
    testsupport::ScriptWorld w;
    cCharacterData trader{"Trader"};
    Merchant m;
    World() {
        m.mQuestRelated = DBQuestBH::rMainQuest;
        m.mShopRelated = DBShopBH::rRaderer_Yarrrn;
        DBSwitch::getSafe(16)->mIsActive = false;
    }
    testsupport::Walk talk(std::vector<std::string> answers) { return w.talkWith(&m, &trader, std::move(answers)); }
};

TEST(ScriptPattern, TheQuestDelegateOffersChecksOrEndsAtOnce) {
    World k;
    const std::string quest = DBQuestBH::rMainQuest->getNameForDialogueChoice();
    const Names head{"Yarrrn.Work.1", "Yarrrn.Work.Question"};
    // Not started: the offer, whose last line starts the quest at the end.
    k.w.quest(DBQuestBH::rMainQuest, -1);
    testsupport::Walk walk = k.talk({quest});
    EXPECT_EQ(walk.names(),
              (Names{"Yarrrn.Work.1", "Yarrrn.Work.Question", "Yarrrn.Quest.Offer.1", "Yarrrn.Quest.Offer.2"}));
    EXPECT_EQ(walk.nodes.back().action, cActionManager::GAME_QUEST_START);
    EXPECT_TRUE(k.w.questAt(DBQuestBH::rMainQuest, 0));
    // At the waiting stage without the fangs: only "not yet"; with them, the hand-over too, which moves the quest.
    k.w.items(DBItemBH::rSnakeFang, 2);
    walk = k.talk({quest, "Yarrrn.Work.Goodbye"});
    ASSERT_NE(walk.question(1), nullptr);
    EXPECT_EQ(walk.question(1)->answers, Names{"Yarrrn.Work.Goodbye"});
    EXPECT_TRUE(k.w.questAt(DBQuestBH::rMainQuest, 0));
    k.w.items(DBItemBH::rSnakeFang, 3);
    walk = k.talk({quest, "Yarrrn.Home.Player"});
    EXPECT_EQ(walk.question(1)->answers, (Names{"Yarrrn.Home.Player", "Yarrrn.Work.Goodbye"}));
    EXPECT_TRUE(k.w.questAt(DBQuestBH::rMainQuest, 1));
    // A stage the delegate does not handle: the talk ends where the option was picked.
    k.w.quest(DBQuestBH::rMainQuest, 3);
    walk = k.talk({quest});
    EXPECT_TRUE(walk.ended);
    EXPECT_EQ(walk.names(), head);
}

TEST(ScriptPattern, TheShopAnswerEndsTheTalkAndWhatWasQueuedBeforeStillRuns) {
    World k;
    k.w.quest(DBQuestBH::rMainQuest, -1);
    const testsupport::Walk walk = k.talk({"[商店] - 买/卖"});
    EXPECT_EQ(walk.nodes.back().kind, "shop");
    EXPECT_EQ(walk.names(), (Names{"Yarrrn.Work.1", "Yarrrn.Work.Question"}));
    EXPECT_TRUE(DBSwitch::getSafe(16)->mIsActive) << "the greeting's action did not run";
    // The goodbye branch runs its farewell and nothing of the quest's branch.
    DBSwitch::getSafe(16)->mIsActive = false;
    const testsupport::Walk bye = k.talk({"Yarrrn.Work.Goodbye"});
    EXPECT_EQ(bye.actionsRun, std::vector<int>{cActionManager::GAME_SWITCH_PROCESSSWITCH});
    EXPECT_TRUE(k.w.questAt(DBQuestBH::rMainQuest, -1));
}

TEST(ScriptPattern, TheCardChallengeBlockNeedsNineCardsAndTauntsByTheDeck) {
    World k;
    cCardInventory_CharacterUnique deck(nullptr, 4, {});
    k.trader.mCardInventory = &deck;
    k.m.mEntry = [](Merchant& s) {
        P::card_Challenge(s, {"CardGeneric.Opener5.1"}, "CardGeneric.Gold.0", "CardGeneric.Won.0",
                          "CardGeneric.Short.1");
    };
    struct Case {
        int cards, gold, won;
        size_t lines;
        bool plays;
    };
    for (const Case& c : {Case{8, 1, 1, 1, false}, Case{9, 0, 0, 1, true}, Case{9, 1, 0, 2, true},
                          Case{9, 0, 1, 2, true}, Case{9, 1, 3, 3, true}}) {
        k.w.cards(c.cards);
        deck.mContainer_Card_Total = c.gold;
        deck.mContainer_Card_CollectedFromPlayer_Total = c.won;
        const testsupport::Walk walk = k.talk({});
        EXPECT_EQ(walk.names().size(), c.lines) << c.cards << "/" << c.gold << "/" << c.won;
        EXPECT_EQ(walk.events().size(), c.plays ? 1u : 0u);
        if (c.gold && c.plays) {
            EXPECT_EQ(walk.nodes[1].text.rfind("<color=#6fcaffff>", 0), 0u);
        }
        if (c.won && c.plays) {
            EXPECT_EQ(walk.nodes.back().kind, "event");
        }
    }
    k.trader.mCardInventory = nullptr;
}

TEST(ScriptPattern, ALineWhoseFieldsDoNotFitShowsAsWrittenWithOneLogLine) {
    testsupport::ScriptWorld w;
    testsupport::LogCapture log;
    // The line names {weaving}; given nothing by that name, it shows its own text.
    EXPECT_EQ(P::line("Yarrrn.Quest.Offer.1", fmt::arg("other", 1)), std::string(P::line("Yarrrn.Quest.Offer.1")));
    int lines = 0;
    for (const auto& l : log.lines)
        lines += l.second.find("Yarrrn.Quest.Offer.1") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

} // namespace
