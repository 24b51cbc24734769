// The generic card challenge: the nine-card minimum, the starter offer and its price, the refusal of skilled
// players, the taunts and their draws, the character's own hook, the revived and ghost cases, and a challenge
// without an opponent's deck.
#include <gtest/gtest.h>

#include "content/DBCharacterBH.h"
#include "content/DBCutsceneBH.h"
#include "content/DBDialogueBH.h"
#include "core/cUtil.h"
#include "items/DBItem.h"
#include "minigames/cards/cCardInventory_CharacterUnique.h"
#include "platform/Random.h"
#include "rules/cActionManager.h"
#include "story/scripts/cDiaPattern.h"
#include "support/LogCapture.h"
#include "support/ScriptWalk.h"

namespace {
using Names = std::vector<std::string>;
using testsupport::walk_Join;
using testsupport::walk_Run;

const int OPENER_LINES[] = {2, 3, 2, 2, 1, 1, 2, 2, 1, 2};

// A card player whose own script builds a line in the hook and answers as told.
class HookScript : public cDia {
public:
    bool mPrevent = false;
    bool mBuilds = true;
    int mAsked = 0;
    bool cardGame_DoDialogueBeforeGeneric_ReturnTrueToPreventGenericDialogue() override {
        mAsked++;
        if (mBuilds) add(cDiaPattern::line("CardGeneric.Opener5.1"));
        return mPrevent;
    }
};

struct Challenge {
    testsupport::ScriptWorld w;
    // Ghenril holds a deck in every build of the character table that has him.
    cCharacterData* c = w.character(DBCharacterBH::rAshwick_Ghenril, "Ghenril", DBDialogueBH::rMQ_Ghenril);
    cCardInventory_CharacterUnique* deck = c->mCardInventory;
    void plainDeck(int aiLevelIn) {
        deck->mAILevel = aiLevelIn;
        deck->mContainer_Card_Total = 0;
        deck->mContainer_Card_CollectedFromPlayer_Total = 0;
    }
};

TEST(CardChallengeScript, NineCardsPlayAndEightGetTheOfferOrTheRefusalBySkill) {
    Challenge k;
    ASSERT_NE(k.deck, nullptr);
    const Names offer = walk_Join({walk_Run("CardGeneric.Short", 1, 2), {"CardGeneric.Offer.Question"}});
    struct Case {
        int cards;
        int aiLevel;
        bool plays;
        Names start;
    };
    for (const Case& c :
         {Case{9, 14, true, {}}, Case{9, 15, true, {}}, Case{8, 14, false, offer},
          Case{8, 15, false, walk_Join({walk_Run("CardGeneric.Short", 1, 2), walk_Run("CardGeneric.Refuse", 1, 5)})}}) {
        k.plainDeck(c.aiLevel);
        k.w.cards(c.cards);
        const testsupport::Walk walk = k.w.challenge(k.c, {"CardGeneric.Offer.Decline"});
        EXPECT_TRUE(walk.ended);
        EXPECT_EQ(walk.events(), c.plays ? Names{DBCutsceneBH::CUTSCENE_EVENT___CARD_GAME} : Names{})
            << c.cards << " cards, skill " << c.aiLevel;
        if (!c.plays) {
            Names got = walk.names();
            got.resize(std::min(got.size(), c.start.size()));
            EXPECT_EQ(got, c.start) << c.cards << " cards, skill " << c.aiLevel;
        }
        // A skilled player's refusal has no question; declining the offer plays nothing and gives nothing.
        EXPECT_EQ(walk.question() != nullptr, !c.plays && c.aiLevel < 15);
        EXPECT_TRUE(walk.actionsRun.empty());
        EXPECT_EQ(k.w.cardTotal(), c.cards);
    }
}

TEST(CardChallengeScript, StarterCardsCostTwoHundredAndComeFreeToAPlayerWhoCannotPay) {
    Challenge k;
    k.plainDeck(4);
    cItemData* money = DBItem::mCurrencyItemData;
    ASSERT_NE(money, nullptr);
    struct Case {
        int64_t held;
        Names said;
        int64_t after;
    };
    for (const Case& c : {
             Case{199, walk_Run("CardGeneric.Offer.Free", 1, 3), 199},
             Case{200, walk_Run("CardGeneric.Offer.Paid", 1, 2), 0},
         }) {
        k.w.items(money, c.held);
        k.w.cards(0);
        const testsupport::Walk walk = k.w.challenge(k.c, {"CardGeneric.Offer.Accept"});
        EXPECT_EQ(walk.names(), walk_Join({walk_Run("CardGeneric.Short", 1, 2),
                                           {"CardGeneric.Offer.Question"},
                                           c.said,
                                           {"CardGeneric.Offer.Thanks", "CardGeneric.Offer.Play"}}))
            << c.held;
        EXPECT_EQ(walk.events(), Names{DBCutsceneBH::CUTSCENE_EVENT___CARD_GAME});
        EXPECT_EQ(walk.actionsRun, (std::vector<int>{c.held >= 200 ? cActionManager::GAME_ITEM_TAKE
                                                                   : cActionManager::GAME_CARDGAME_GIVESTARTERCARDS}));
        EXPECT_EQ(k.w.held(money), c.after) << c.held;
        EXPECT_EQ(k.w.cardTotal(), 13) << c.held;
    }
}

TEST(CardChallengeScript, TauntsFollowTheOpenerInOrderAndATauntThatFailsDrawsNothing) {
    Challenge k;
    k.w.cards(9);
    struct Case {
        int gold;
        int won;
    };
    for (const Case& c : {Case{0, 0}, Case{1, 0}, Case{0, 2}, Case{1, 2}}) {
        k.plainDeck(4);
        k.deck->mContainer_Card_Total = c.gold;
        k.deck->mContainer_Card_CollectedFromPlayer_Total = c.won;
        // The draws the script must make, from the same seed: opener, then each taunt that holds.
        pf::Random::global().seed(41);
        const int opener = cUtil::randomInt(0, 10);
        const int gold = c.gold ? cUtil::randomInt(0, 6) : -1;
        const int won = c.won ? cUtil::randomInt(0, 6) : -1;
        pf::Random::global().seed(41);
        const testsupport::Walk walk = k.w.challenge(k.c);
        Names want = walk_Run("CardGeneric.Opener" + std::to_string(opener), 1, OPENER_LINES[opener]);
        size_t lines = want.size();
        if (gold >= 0) lines++;
        if (won >= 0) lines++;
        const Names said = walk.names();
        ASSERT_EQ(said.size(), lines) << c.gold << "/" << c.won;
        EXPECT_EQ(Names(said.begin(), said.begin() + static_cast<long>(want.size())), want);
        size_t at = want.size();
        // The taunts are coloured, so they are matched by their text inside the colour.
        if (gold >= 0) {
            const std::string& t = walk.nodes[at++].text;
            EXPECT_EQ(t.rfind("<color=#6fcaffff>", 0), 0u) << t;
            EXPECT_NE(t.find(cDiaPattern::line("CardGeneric.Gold." + std::to_string(gold))), std::string::npos) << t;
        }
        if (won >= 0) {
            const std::string& t = walk.nodes[at++].text;
            EXPECT_EQ(t.rfind("<color=#f8ba35ff>", 0), 0u) << t;
            EXPECT_NE(t.find(cDiaPattern::line("CardGeneric.Won." + std::to_string(won))), std::string::npos) << t;
        }
        EXPECT_EQ(walk.events(), Names{DBCutsceneBH::CUTSCENE_EVENT___CARD_GAME});
    }
}

TEST(CardChallengeScript, TheOwnScriptsHookTakesOverOrGoesFirstAndIsNotAskedOfTheRevived) {
    Challenge k;
    k.plainDeck(4);
    k.w.cards(9);
    HookScript own;
    cDia* was = k.c->mDialogue;
    k.c->mDialogue = &own;
    own.mPrevent = true;
    testsupport::Walk walk = k.w.challenge(k.c);
    EXPECT_EQ(walk.names(), Names{"CardGeneric.Opener5.1"});
    EXPECT_TRUE(walk.events().empty());
    // A hook that takes over and builds nothing ends the talk at once.
    own.mBuilds = false;
    walk = k.w.challenge(k.c);
    EXPECT_TRUE(walk.ended);
    EXPECT_FALSE(walk.saidAny());
    own.mBuilds = true;
    own.mPrevent = false;
    walk = k.w.challenge(k.c);
    ASSERT_GE(walk.names().size(), 2u);
    EXPECT_EQ(walk.names().front(), "CardGeneric.Opener5.1");
    EXPECT_EQ(walk.events(), Names{DBCutsceneBH::CUTSCENE_EVENT___CARD_GAME});
    // Revived: two lines, no match, and the hook is not asked.
    own.mAsked = 0;
    k.w.revived(k.c, 10);
    walk = k.w.challenge(k.c);
    EXPECT_EQ(walk.names(), walk_Run("CardGeneric.Revived", 1, 2));
    EXPECT_TRUE(walk.events().empty());
    EXPECT_EQ(own.mAsked, 0);
    k.c->mDialogue = was;
}

TEST(CardChallengeScript, GhostsPlayNoMatchAndAChallengeWithoutADeckBuildsNothing) {
    Challenge k;
    k.plainDeck(4);
    k.w.cards(9);
    k.w.ghosts(true);
    testsupport::Walk walk = k.w.challenge(k.c);
    EXPECT_TRUE(walk.ended);
    EXPECT_TRUE(walk.events().empty());
    k.w.ghosts(false);
    // No deck, and no character at all: nothing is built, one line says why.
    for (cCharacterData* who : {k.c, static_cast<cCharacterData*>(nullptr)}) {
        testsupport::LogCapture log;
        cCardInventory_CharacterUnique* deck = k.c->mCardInventory;
        k.c->mCardInventory = nullptr;
        walk = k.w.talkWith(DBDialogueBH::rCardGame, who);
        k.c->mCardInventory = deck;
        EXPECT_TRUE(walk.ended);
        EXPECT_FALSE(walk.saidAny());
        int lines = 0;
        for (const auto& l : log.lines)
            lines += l.second.find("a card challenge without") != std::string::npos;
        EXPECT_EQ(lines, 1);
    }
}

} // namespace
