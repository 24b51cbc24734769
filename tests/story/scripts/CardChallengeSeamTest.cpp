// The card challenge's seams, both sides real: the "CardGame" event asks for a match whose fade opens the table
// with the cards the end of the conversation gave; the closing fade asks the opponent's script whether to speak
// again; the ghost state routes a talk to the ghosts' script with the character's own shop.
#include <gtest/gtest.h>

#include "content/DBCharacterBH.h"
#include "content/DBDialogueBH.h"
#include "content/DBShopBH.h"
#include "items/DBItem.h"
#include "minigames/cards/cCardGameManager.h"
#include "minigames/cards/cCardInventory_CharacterUnique.h"
#include "minigames/cards/cWindow_CardGame.h"
#include "platform/Object.h"
#include "story/scripts/cDiaPattern.h"
#include "support/ScriptWalk.h"
#include "world/cFadeManager.h"

namespace {
using M = cCardGameManager;

// Frames of the world with a card table: the fade, the match, the runner and the box.
void framesWithTable(testsupport::ScriptWorld& w, int n, const std::function<bool()>& untilIn = {}) {
    for (int i = 0; i < n && !(untilIn && untilIn()); i++) {
        cFadeManager::updateManual();
        M::updateManual();
        w.frame();
    }
}

// An opponent that asks for a word after every match, counting how often the card game asks it.
class Reopens : public cDia {
public:
    int asked = 0;
    bool autoOpenDialogueAfterCardGameFinished() override {
        asked++;
        return true;
    }
    void diaConstruct_Entry() override { add(cDiaPattern::line("CardGeneric.Opener8.1")); }
};

TEST(CardChallengeSeam, StarterCardsBoughtInTheTalkAreInTheHandWhenTheTableOpens) {
    testsupport::ScriptWorld w;
    pf::Object::create("table")->addComponent<cWindow_CardGame>();
    cCharacterData* c = w.character(DBCharacterBH::rAshwick_Ghenril, "Ghenril", DBDialogueBH::rMQ_Ghenril);
    ASSERT_NE(c->mCardInventory, nullptr);
    c->mCardInventory->mAILevel = 4;
    w.cards(0);
    w.items(DBItem::mCurrencyItemData, 500);
    // The match is asked for by the event, before the end of the talk gives the cards.
    int cardsWhenAsked = -1;
    w.onNode = [&](const testsupport::WalkNode& n) {
        if (n.kind == "event") cardsWhenAsked = w.cardTotal();
    };
    const testsupport::Walk walk = w.challenge(c, {"CardGeneric.Offer.Accept"});
    ASSERT_TRUE(walk.ended);
    EXPECT_EQ(cardsWhenAsked, 0);
    EXPECT_EQ(M::mCharacterData_ThatRequestOriginallyCameFrom, c);
    EXPECT_EQ(w.cardTotal(), 13);
    EXPECT_EQ(w.held(DBItem::mCurrencyItemData), 300);
    // The table opens after the fade, with the collection as it is then: enough for a match.
    framesWithTable(w, 600, [] { return M::mState_Current >= M::STATE_SHOWGAMELOGO; });
    EXPECT_EQ(M::mState_Current, M::STATE_SHOWGAMELOGO);
    EXPECT_EQ(M::mPlayer1.mLinkedCardInventory, w.hero->mPlayerData->mCardInventory.get());
    EXPECT_EQ(M::mPlayer2.mBelongTo_Character, c);
}

TEST(CardChallengeSeam, TheClosingFadeOpensTheOpponentsOwnTalkWhenItsScriptAsks) {
    testsupport::ScriptWorld w;
    pf::Object::create("table")->addComponent<cWindow_CardGame>();
    cCharacterData* c = w.character(DBCharacterBH::rAshwick_Ghenril, "Ghenril", DBDialogueBH::rMQ_Ghenril);
    Reopens own;
    cDia* was = c->mDialogue;
    for (bool asks : {false, true}) {
        c->mDialogue = asks ? static_cast<cDia*>(&own) : was;
        w.cards(9);
        w.challenge(c);
        framesWithTable(w, 600, [] { return M::mState_Current >= M::STATE_SHOWGAMELOGO; });
        ASSERT_TRUE(M::isActive());
        // Leaving the table: the closing fade, then the quit.
        M::request_Quit(false);
        framesWithTable(w, 600, [] { return !M::isActive(); });
        ASSERT_FALSE(M::isActive());
        EXPECT_EQ(cDialogueManager::isActive(), asks) << asks;
        EXPECT_EQ(own.asked, asks ? 1 : 0) << "the closing table asks its opponent's script once";
        if (asks) {
            EXPECT_EQ(cDialogueManager::mDia_Requested ? cDialogueManager::mDia_Requested
                                                       : cDialogueManager::mDia_Current,
                      &own);
            EXPECT_EQ(cDialogueManager::mSource_TalkingToCharacter, c);
        }
        framesWithTable(w, 600, [] { return !cDialogueManager::isActive(); });
    }
    c->mDialogue = was;
}

TEST(CardChallengeSeam, TheGhostStateRoutesATalkToTheGhostsScriptWithTheCharactersOwnShop) {
    testsupport::ScriptWorld w;
    cCharacterData* yarrrn = w.character(DBCharacterBH::rRaderer_Yarrrn, "Yarrrn", DBDialogueBH::rRaderer_Yarrrn);
    cCharacterData* king = w.character(DBCharacterBH::rLorwyck_KingLorwyck, "King", DBDialogueBH::rLorwyck_KingLorwyck);
    w.ghosts(true);
    EXPECT_EQ(w.talk(yarrrn).script, DBDialogueBH::rDeathlyWhispers);
    EXPECT_EQ(DBDialogueBH::rDeathlyWhispers->mShopRelated, DBDialogueBH::rRaderer_Yarrrn->mShopRelated);
    EXPECT_NE(DBDialogueBH::rDeathlyWhispers->mShopRelated, nullptr);
    w.talk(king);
    EXPECT_EQ(DBDialogueBH::rDeathlyWhispers->mShopRelated, nullptr) << "the king has no shop of his own";
}

} // namespace
