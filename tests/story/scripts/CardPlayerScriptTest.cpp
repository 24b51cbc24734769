// The card players: the reward after the first won match and its switch, the reopened talk, their own
// challenges with and without nine cards, Flonyrin's gate and his scales, Lackshier's potions, and a revived
// card player's challenge. The seam: a match won at the table, its closing fade, the reopened talk, the reward.
#include <gtest/gtest.h>

#include "content/DBCharacterBH.h"
#include "content/DBCutsceneBH.h"
#include "content/DBDialogueBH.h"
#include "content/DBItemBH.h"
#include "content/DBQuestBH.h"
#include "content/DBSwitchBH.h"
#include "items/DBItem.h"
#include "minigames/cards/cCardGameManager.h"
#include "minigames/cards/cCardInventory_CharacterUnique.h"
#include "minigames/cards/cWindow_CardGame.h"
#include "platform/Object.h"
#include "rules/cActionManager.h"
#include "story/scripts/cDiaPattern.h"
#include "support/ScriptWalk.h"
#include "world/cFadeManager.h"

namespace {
using Names = std::vector<std::string>;
using testsupport::walk_Join;
using testsupport::walk_Run;
using C = DBCharacterBH;
using D = DBDialogueBH;
using I = DBItemBH;
using M = cCardGameManager;
// The event a challenge's walk reports when the talk leads to a match. Tests compare the whole
// events() list with it, so a refusal must report an empty list and an accepted challenge exactly
// this one entry.
const std::string CARD_GAME = DBCutsceneBH::CUTSCENE_EVENT___CARD_GAME;

// One of the six who pay once after the first won match.
struct Rewarder {
    // The name works twice: it is passed to ScriptWorld::character with the row, and it labels
    // failures through SCOPED_TRACE or the message of a check.
    const char* name;
    // References to the content's static pointers, so a test sees whatever they hold when it uses
    // them. gift below is a plain pointer copied while rewarders() runs, which is why the tests
    // build their ScriptWorld before calling it.
    cCharacterData*& row;
    cDia*& script;
    // Off until the reward talk has run, on afterwards. Once it is on, the reward lines give way
    // to the after lines, even though the deck still counts as beaten.
    int rewardSwitch;
    // Three expected talks, told apart by two flags: invite with the deck unbeaten, reward with it
    // beaten and the switch off, after with it beaten and the switch on.
    Names invite, reward, after;
    // What the reward gives: an item and how many, checked in the bag after the reward talk.
    cItemData* gift;
    // Read only when gift is set; rows with a null gift carry 0 and skip the bag checks.
    int64_t count;
};

// Gerrrny's invite and after are the same three Babble lines, so in that row the switch and the
// bean count show whether the reward was paid, not the words. Loviebun's row counts a single kind
// of scroll; the next test counts all five. Grylin's invite has a player's line between his second
// and third, so it is joined from three pieces.
std::vector<Rewarder> rewarders() {
    return {
        {"BigJohn",
         C::rCardNPC_BigJohn,
         D::rCardNPC_BigJohn,
         DBSwitchBH::SWITCH_BIGJOHN_DEFEATED,
         walk_Run("BigJohn.Guard", 1, 7),
         walk_Run("BigJohn.Beaten", 1, 9),
         {"BigJohn.Rewarded.1"},
         nullptr,
         0},
        {"GrandPappyJohn", C::rCardNPC_GrandPappyJohn, D::rCardNPC_GrandPappyJohn,
         DBSwitchBH::SWITCH_GRANDPAPPYJOHN_DEFEATED, walk_Run("GrandPappyJohn.Invite", 1, 4),
         walk_Run("GrandPappyJohn.Beaten", 1, 5), walk_Run("GrandPappyJohn.Rewarded", 1, 4), nullptr, 0},
        {"Grylin", C::rCardNPC_Grylin, D::rCardNPC_Grylin, 667,
         walk_Join({walk_Run("Grylin.Village", 1, 2), {"Grylin.Village.Player.1"}, walk_Run("Grylin.Village", 3, 8)}),
         walk_Run("Grylin.Beaten", 1, 6), walk_Run("Grylin.Rewarded", 1, 2), I::rCrystalBean, 1},
        {"Gerrrny", C::rCardNPC_Gerrrny, D::rCardNPC_Gerrrny, 668, walk_Run("Gerrrny.Babble", 1, 3),
         walk_Run("Gerrrny.Beaten", 1, 3), walk_Run("Gerrrny.Babble", 1, 3), DBItem::mDefaultItemCrystalBean, 1},
        {"Trelnin",
         C::rCardNPC_Trelnin,
         D::rCardNPC_Trelnin,
         669,
         walk_Run("Trelnin.Invite", 1, 3),
         walk_Run("Trelnin.Beaten", 1, 3),
         {"Trelnin.Rewarded.1"},
         DBItem::mDefaultItemCrystalBean,
         1},
        {"Loviebun", C::rCardNPC_Loviebun, D::rCardNPC_Loviebun, 670, walk_Run("Loviebun.Invite", 1, 3),
         walk_Run("Loviebun.Beaten", 1, 2), walk_Run("Loviebun.Rewarded", 1, 2), I::rScroll_Wis, 1},
    };
}

// The names of the lines, a coloured line by the name of its text inside the colour.
Names lineNames(const testsupport::Walk& walkIn) {
    Names out;
    // Walk order is kept, so a caller can compare the result with one expected list that covers
    // wording, order and colour together.
    for (const testsupport::WalkNode& n : walkIn.nodes) {
        // Nodes of other kinds are dropped, so the result holds spoken lines and questions alone
        // and events have to be checked separately through events().
        if (n.kind != "line" && n.kind != "question") continue;
        std::string name = n.name;
        // A line wrapped whole in a colour has an empty name here, so its inner text is looked up
        // instead. For "<color=#f8ba35ff>Hi</color>" the '>' is at index 16, the text runs from 17
        // to the closing tag, and substr(7, 9) yields "#f8ba35ff"; the entry becomes the text's
        // name, then "@#f8ba35ff".
        if (name.empty() && n.text.rfind("<color=", 0) == 0) {
            const size_t open = n.text.find('>'), close = n.text.rfind("</color>");
            // The closing tag must come after the opening one, or the length close - open - 1
            // would wrap round as an unsigned number. Text that fails the test keeps its empty
            // name.
            if (open != std::string::npos && close != std::string::npos && close > open)
                name = testsupport::walk_NameOfText(n.text.substr(open + 1, close - open - 1)) + "@" +
                       n.text.substr(7, open - 7);
        }
        // An empty name is pushed too, so a line that could not be named still takes its place and
        // makes the comparison fail instead of vanishing from it.
        out.push_back(name);
    }
    return out;
}

void beaten(cCharacterData* c, bool yesIn) {
    // Does nothing for a character without a deck, so a test that depends on the flag asserts the
    // inventory first where a missing deck would mislead it.
    if (c->mCardInventory) c->mCardInventory->mHasBeenBeaten = yesIn;
}
void plainDeck(cCharacterData* c, int goldIn, int wonIn) {
    // Sets the two totals the taunts depend on and leaves the cards themselves alone. There is no
    // null check here, unlike in beaten(), so the caller must have asserted the deck.
    c->mCardInventory->mContainer_Card_Total = goldIn;
    c->mCardInventory->mContainer_Card_CollectedFromPlayer_Total = wonIn;
}

// Each row walks one character through unbeaten, beaten and paid, in that order, because each step
// starts from the state the one before it left behind.
TEST(CardPlayerScript, TheFirstWinPaysOnceAndTheSwitchThenStopsTheRewardAndTheReopening) {
    // One world for all six: a second world in one process has no main player.
    testsupport::ScriptWorld w;
    for (const Rewarder& r : rewarders()) {
        SCOPED_TRACE(r.name);
        cCharacterData* c = w.character(r.row, r.name, r.script);
        ASSERT_NE(c->mCardInventory, nullptr) << "every card player holds a deck";
        // Switch and beaten flag are both set by hand, so a row does not depend on what earlier
        // rows or the content left in them.
        w.switchSet(r.rewardSwitch, false);
        beaten(c, false);
        // An unbeaten deck must not reopen the talk, even though the reward is still unpaid; both
        // conditions are needed.
        EXPECT_FALSE(r.script->autoOpenDialogueAfterCardGameFinished());
        EXPECT_EQ(w.talk(c).names(), r.invite);
        EXPECT_FALSE(cDia::switchCheck(r.rewardSwitch)) << "inviting changes nothing";

        beaten(c, true);
        EXPECT_TRUE(r.script->autoOpenDialogueAfterCardGameFinished());
        // The bag is not emptied between rows, so gifts are measured as a difference. Gerrrny and
        // Trelnin pay the same bean: by Trelnin's turn the bag already holds Gerrrny's, and an
        // absolute count of 1 would be wrong.
        const int64_t before = r.gift ? w.held(r.gift) : 0;
        const testsupport::Walk reward = w.talk(c);
        EXPECT_EQ(reward.names(), r.reward);
        ASSERT_FALSE(reward.nodes.empty());
        // The switch is in the reward line's chain, wherever the chain puts it.
        EXPECT_TRUE(cDia::switchCheck(r.rewardSwitch));
        // The deck is still marked as beaten at this point, so the switch alone is what turns the
        // answer from true to false.
        EXPECT_FALSE(r.script->autoOpenDialogueAfterCardGameFinished());
        if (r.gift) {
            EXPECT_EQ(w.held(r.gift), before + r.count);
        }

        // A later talk (or a later win) pays nothing more.
        const int64_t paid = r.gift ? w.held(r.gift) : 0;
        // Nothing was reset since the reward, so this talk meets a beaten deck with the switch on,
        // the state a player stays in after being paid.
        EXPECT_EQ(w.talk(c).names(), r.after);
        if (r.gift) {
            EXPECT_EQ(w.held(r.gift), paid);
        }
    }
}

TEST(CardPlayerScript, GrandPappyJohnsRewardUnlocksTheAchievementAndLoviebunGivesOneOfEachScroll) {
    testsupport::ScriptWorld w;
    cCharacterData* pappy = w.character(C::rCardNPC_GrandPappyJohn, "GrandPappyJohn", D::rCardNPC_GrandPappyJohn);
    beaten(pappy, true);
    w.switchSet(DBSwitchBH::SWITCH_GRANDPAPPYJOHN_DEFEATED, false);
    const testsupport::Walk walk = w.talk(pappy);
    ASSERT_FALSE(walk.nodes.empty());
    // The action must sit on the last node, so the lines come before the unlock; the list below
    // then shows that it ran once and that no other action ran with it.
    EXPECT_EQ(walk.nodes.back().action, cActionManager::GAME_ACHIEVEMENT_UNLOCK);
    EXPECT_EQ(walk.actionsRun, (std::vector<int>{cActionManager::GAME_ACHIEVEMENT_UNLOCK}));

    cCharacterData* bun = w.character(C::rCardNPC_Loviebun, "Loviebun", D::rCardNPC_Loviebun);
    beaten(bun, true);
    w.switchSet(670, false);
    // Emptying the five counts first makes the later check exact: each must be 1, so a scroll
    // given twice fails as surely as one left out.
    for (cItemData* s : {I::rScroll_Str, I::rScroll_Dex, I::rScroll_End, I::rScroll_Itl, I::rScroll_Wis})
        w.items(s, 0);
    w.talk(bun);
    for (cItemData* s : {I::rScroll_Str, I::rScroll_Dex, I::rScroll_End, I::rScroll_Itl, I::rScroll_Wis})
        EXPECT_EQ(w.held(s), 1) << s->getName();
}

TEST(CardPlayerScript, TheirOwnChallengesNeedNineCardsTauntByTheDeckAndNeverOfferStarterCards) {
    struct Challenger {
        const char* name;
        cCharacterData*& row;
        cDia*& script;
        // The opening is spoken whatever the player holds; then follows start with nine cards or
        // shortOf with fewer. An empty opening means the talk begins directly with one of those
        // two.
        Names opening, start, shortOf;
        // Bare line names. The expected colour is added in the loop, because lineNames() reports
        // these coloured lines as name@colour.
        std::string gold, won;
    };
    const Challenger challengers[] = {
        {"BigJohn",
         C::rCardNPC_BigJohn,
         D::rCardNPC_BigJohn,
         {},
         walk_Run("BigJohn.Cards", 1, 3),
         walk_Run("BigJohn.Cards.Short", 1, 2),
         "BigJohn.Cards.Gold",
         "BigJohn.Cards.Won"},
        {"GrandPappyJohn",
         C::rCardNPC_GrandPappyJohn,
         D::rCardNPC_GrandPappyJohn,
         {},
         {"GrandPappyJohn.Cards.1@#f8ba35ff", "GrandPappyJohn.Cards.2", "GrandPappyJohn.Cards.3"},
         {"GrandPappyJohn.Cards.Short.1"},
         "GrandPappyJohn.Cards.Gold",
         "GrandPappyJohn.Cards.Won"},
        {"Gerrrny",
         C::rCardNPC_Gerrrny,
         D::rCardNPC_Gerrrny,
         walk_Run("Gerrrny.Cards", 1, 2),
         {"Gerrrny.Cards.3"},
         {"Gerrrny.Cards.Short.1"},
         "Gerrrny.Cards.Gold",
         "Gerrrny.Cards.Won"},
        {"Trelnin",
         C::rCardNPC_Trelnin,
         D::rCardNPC_Trelnin,
         {},
         {"Trelnin.Cards.1"},
         {"Trelnin.Cards.Short.1"},
         "Trelnin.Cards.Gold",
         "Trelnin.Cards.Won"},
        {"Loviebun",
         C::rCardNPC_Loviebun,
         D::rCardNPC_Loviebun,
         {"Loviebun.Cards.1"},
         walk_Run("Loviebun.Cards", 2, 3),
         {"Loviebun.Cards.Short.1"},
         "Loviebun.Cards.Gold",
         "Loviebun.Cards.Won"},
    };
    struct Case {
        int cards, gold, won;
    };
    // One world for all: a second world in one process has no main player.
    testsupport::ScriptWorld w;
    for (const Challenger& k : challengers) {
        cCharacterData* c = w.character(k.row, k.name, k.script);
        ASSERT_NE(c->mCardInventory, nullptr) << k.name;
        // {8, 1, 1} has both totals above zero yet expects no taunt, because falling short of nine
        // ends the talk first. {9, 0, 0} gives opening and start alone, the next two add one taunt
        // each, and {9, 1, 2} adds both, gold before won. Two won cards still give one line.
        for (const Case& t : {Case{8, 1, 1}, Case{9, 0, 0}, Case{9, 1, 0}, Case{9, 0, 2}, Case{9, 1, 2}}) {
            plainDeck(c, t.gold, t.won);
            w.cards(t.cards);
            const testsupport::Walk walk = w.challenge(c);
            Names want = k.opening;
            if (t.cards < 9) {
                want = walk_Join({want, k.shortOf});
            } else {
                want = walk_Join({want, k.start});
                // The gold-card boast in ice blue, the won-cards line in gold orange.
                if (t.gold > 0) want.push_back(k.gold + "@#6fcaffff");
                if (t.won > 0) want.push_back(k.won + "@#f8ba35ff");
            }
            EXPECT_EQ(lineNames(walk), want) << k.name << " " << t.cards << "/" << t.gold << "/" << t.won;
            EXPECT_EQ(walk.events(), t.cards < 9 ? Names{} : Names{CARD_GAME}) << k.name;
            EXPECT_EQ(walk.question(), nullptr) << k.name << ": no starter offer";
            // The challenge itself must leave the collection as it was: no card is handed out to a
            // player who has 8, and none is taken from one who has 9.
            EXPECT_EQ(w.cardTotal(), t.cards);
        }
    }
}

TEST(CardPlayerScript, FlonyrinRefusesCardsUntilHisScalesQuestIsDoneAndKeepsNoneOfTheScales) {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rCardNPC_Flonyrin, "Flonyrin", D::rCardNPC_Flonyrin);
    cQuestData* q = DBQuestBH::rCardNPC_Flonyrin;
    ASSERT_NE(q, nullptr);
    const Names offer = walk_Run("Flonyrin.Offer", 1, 6);
    const Names handIn =
        walk_Join({walk_Run("Flonyrin.HandIn", 1, 2), {"Flonyrin.HandIn.Player.1"}, walk_Run("Flonyrin.HandIn", 3, 6)});
    struct Case {
        // Stage -1 is a quest not yet started, 0 is one under way and 1 is the completed one.
        // stageAfter is where the talk must leave it.
        int stage;
        int64_t scales;
        Names lines;
        int stageAfter;
    };
    // The first case brings all 15 scales before the quest exists and still gets only the offer,
    // moving to stage 0 and not straight to the hand-in. At stage 0, 14 scales wait and 15
    // complete it; at stage 1 the talk only thanks and the stage stays.
    for (const Case& k : {Case{-1, 15, offer, 0}, Case{0, 14, walk_Run("Flonyrin.Waiting", 1, 3), 0},
                          Case{0, 15, handIn, 1}, Case{1, 15, walk_Run("Flonyrin.Thanks", 1, 2), 1}}) {
        w.quest(q, k.stage);
        w.items(I::rNaricScale, k.scales);
        EXPECT_EQ(w.talk(c).names(), k.lines) << "stage " << k.stage << ", " << k.scales << " scales";
        EXPECT_TRUE(w.questAt(q, k.stageAfter)) << "stage " << k.stage;
        EXPECT_EQ(w.held(I::rNaricScale), k.scales) << "the scales stay with the player";
    }
    // The gate: refused until complete, then the generic challenge.
    w.cards(9);
    // The bag still holds the 15 scales of the last case, so the refusals at -1 and 0 show that
    // the gate looks at the quest's stage and not at the scales.
    for (auto [stage, refuses] : {std::pair{-1, true}, {0, true}, {1, false}}) {
        w.quest(q, stage);
        const testsupport::Walk walk = w.challenge(c);
        if (refuses) {
            EXPECT_EQ(walk.names(), walk_Run("Flonyrin.Cards.Refuse", 1, 2)) << "stage " << stage;
            EXPECT_TRUE(walk.events().empty());
        } else {
            ASSERT_FALSE(walk.names().empty());
            // rfind(..., 0) == 0 tests for a prefix, so whichever generic opener is spoken passes;
            // pinning one exact line would tie the test to that choice.
            EXPECT_EQ(walk.names().front().rfind("CardGeneric.Opener", 0), 0u) << walk.names().front();
            EXPECT_EQ(walk.events(), Names{CARD_GAME});
        }
    }
    // The quest is at stage 1 here, where a talk would otherwise give the Thanks lines; being
    // revived takes precedence.
    w.revived(c, 5.0f);
    EXPECT_EQ(w.talk(c).names(), walk_Run("Flonyrin.Revived", 1, 2));
}

TEST(CardPlayerScript, LackshiersPotionsAreForTheFirstTalkOnlyEvenWhenThatTalkWasAChallenge) {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rCardNPC_Lackshier, "Lackshier", D::rCardNPC_Lackshier);
    const Names first = walk_Run("Lackshier.First", 1, 7);
    w.items(I::rHealth_L, 0);
    // The content's own flag is overridden, because the first-talk lines and the potions depend on
    // it and not on the bag.
    w.spokenTo(c, false);
    const testsupport::Walk walk = w.talk(c);
    EXPECT_EQ(walk.names(), first);
    // Asking names() for "hide" adds those nodes to the list as "<hide>". Index 4 places the
    // hiding right after the fourth line; plain names() leaves it out, which is why the check
    // above does not see it.
    EXPECT_EQ(walk.names({"hide"})[4], "<hide>");
    EXPECT_EQ(w.held(I::rHealth_L), 10);
    // The talk just held has itself marked him as spoken to, so no setup is needed for the second
    // one, and the count must stay at 10.
    EXPECT_EQ(w.talk(c).names(), walk_Run("Lackshier.Watch", 1, 3));
    EXPECT_EQ(w.held(I::rHealth_L), 10);

    // A first meeting that is a challenge marks him spoken to: the potions are lost.
    w.spokenTo(c, false);
    w.items(I::rHealth_L, 0);
    w.cards(9);
    EXPECT_EQ(w.challenge(c).events(), Names{CARD_GAME});
    EXPECT_EQ(w.talk(c).names(), walk_Run("Lackshier.Watch", 1, 3));
    EXPECT_EQ(w.held(I::rHealth_L), 0);

    w.revived(c, 5.0f);
    EXPECT_EQ(w.talk(c).names(), Names{"Lackshier.Revived.1"});
    cCharacterData* y = w.character(C::rCardNPC_Yonndil, "Yonndil", D::rCardNPC_Yonndil);
    EXPECT_EQ(w.talk(y).names(), walk_Run("Yonndil.Camp", 1, 3));
    w.revived(y, 5.0f);
    EXPECT_EQ(w.talk(y).names(), Names{"Yonndil.Revived.1"});
}

TEST(CardPlayerScript, ARevivedCardPlayerGetsTheGenericRevivedLinesAndItsOwnHookIsNotAsked) {
    testsupport::ScriptWorld w;
    for (const Rewarder& r : rewarders()) {
        cCharacterData* c = w.character(r.row, r.name, r.script);
        // Nine cards are enough for a match, so a missing card event can only come from the
        // revival and not from a short collection.
        w.cards(9);
        w.revived(c, 419.0f);
        const testsupport::Walk walk = w.challenge(c);
        EXPECT_EQ(walk.names(), walk_Run("CardGeneric.Revived", 1, 2)) << r.name;
        EXPECT_TRUE(walk.events().empty()) << r.name;
    }
}

// Frames of the world with a card table: the fade, the match, the runner and the box, clicking through lines.
void framesWithTable(testsupport::ScriptWorld& w, int n, const std::function<bool()>& untilIn) {
    // The condition is tested before each frame, so nothing moves if it already holds. n is only a
    // cap: running out of frames is not reported here, and callers have to assert the state they
    // wanted.
    for (int i = 0; i < n && !untilIn(); i++) {
        // The fade and the table are driven by hand before the world's own frame, so a change they
        // make is there for the dialogue runner and the box in the same pass.
        cFadeManager::updateManual();
        M::updateManual();
        w.frame();
        // Clicks only when a line is fully shown and no choice is open. A question is therefore
        // never answered by accident; the loop would sit on it until n runs out.
        if (w.box->mCurrentState == cWindow_Dialogue::STATE_SHOWING_FINISHEDPLAYINGTEXT &&
            !cDialogueManager::mChoice_IsActive)
            w.box->input_ProcessClick();
    }
}

// A match against the character, played to its end with the given scores and left through the closing fade.
void playMatch(testsupport::ScriptWorld& w, cCharacterData* c, int playerScoreIn, int opponentScoreIn) {
    // Fewer than nine cards would end the challenge in a refusal, and the table would not open.
    w.cards(9);
    w.challenge(c);
    framesWithTable(w, 600, [] { return M::mState_Current >= M::STATE_SHOWGAMELOGO; });
    // A failed ASSERT leaves this helper only, not the test that called it, so the caller's checks
    // still run afterwards.
    ASSERT_TRUE(M::isActive());
    // The scores as they stand when the board is full; a forfeit's scores are not counted again.
    M::mCurrentGame_HasForfeit = true;
    // The scores have to be in place before the state is set below, since the end of the game is
    // judged by them: 5 against 5 is a draw, 6 against 3 a win.
    M::mPlayer1.mScore = playerScoreIn;
    M::mPlayer2.mScore = opponentScoreIn;
    M::state_Set(M::STATE_END_OF_GAME, 0, 0.0f);
    framesWithTable(w, 600, [] { return M::mState_Current > M::STATE_END_OF_GAME; });
    M::request_Quit(false);
    // Stops at the first check that finds the table inactive. A talk reopened by the closing fade
    // is left running, so the test can look at it before clicking through it.
    framesWithTable(w, 600, [] { return !M::isActive(); });
    ASSERT_FALSE(M::isActive());
}

TEST(CardPlayerScript, AWonMatchReopensTheTalkThatPaysTheRewardAndADrawReopensNothing) {
    testsupport::ScriptWorld w;
    // The match needs a table window in the world; framesWithTable() only drives the managers and
    // the dialogue box and does not create one.
    pf::Object::create("table")->addComponent<cWindow_CardGame>();
    cCharacterData* c = w.character(C::rCardNPC_BigJohn, "BigJohn", D::rCardNPC_BigJohn);
    ASSERT_NE(c->mCardInventory, nullptr);
    beaten(c, false);
    w.switchSet(DBSwitchBH::SWITCH_BIGJOHN_DEFEATED, false);

    playMatch(w, c, 5, 5);
    EXPECT_FALSE(c->mCardInventory->mHasBeenBeaten) << "a draw beats no one";
    EXPECT_FALSE(cDialogueManager::isActive()) << "nothing reopens after a draw";
    // After the draw his talk must still be the invitation, so neither the flag nor the switch has
    // moved.
    EXPECT_EQ(w.talk(c).names(), walk_Run("BigJohn.Guard", 1, 7));

    playMatch(w, c, 6, 3);
    EXPECT_TRUE(c->mCardInventory->mHasBeenBeaten);
    // The closing fade asked his script, which brings his own talk back with the reward.
    ASSERT_TRUE(cDialogueManager::isActive());
    EXPECT_EQ(cDialogueManager::mSource_TalkingToCharacter, c);
    // Clicks the reopened talk through to its end. The reward's switch is checked only after that,
    // because it is turned on by the talk and not by the win itself.
    framesWithTable(w, 20000, [] { return !cDialogueManager::isActive(); });
    EXPECT_TRUE(cDia::switchCheck(DBSwitchBH::SWITCH_BIGJOHN_DEFEATED));

    // A second win reopens nothing: the switch is on.
    playMatch(w, c, 6, 3);
    EXPECT_FALSE(cDialogueManager::isActive());
    EXPECT_EQ(w.talk(c).names(), Names{"BigJohn.Rewarded.1"});
}

} // namespace
