// The drawn card table: the deck row's places, a card put back from the middle of five, the slot labels, the
// close button's joypad lists, and the cancel and click routing into the match.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entities/cPlayerData.h"
#include "menus/MenusFixture.h"
#include "minigames/cards/DBCard.h"
#include "minigames/cards/cCardData.h"
#include "minigames/cards/cCardDeck_GameObject.h"
#include "minigames/cards/cCardGameManager.h"
#include "minigames/cards/cCardInventory_Player.h"
#include "minigames/cards/cWindow_CardGame.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "text/cLanguage.h"
#include "ui/cGUIButton.h"
#include "ui/input/cJoypadExtension_Button.h"

namespace {
using M = cCardGameManager;
using T = cWindow_CardGame;

class CardTable : public menusfixture::MenusFixture {
protected:
    T* t = nullptr;
    cCardInventory_Player* col = nullptr;

    void SetUp() override {
        MenusFixture::SetUp();
        DBCard::setArraySize(30);
        for (int k = 0; k < 10; k++)
            for (int r = 0; r < 3; r++) {
                cCardData* ref = nullptr;
                DBCard::cr(ref, "Card " + std::to_string(k), "art", nullptr, 1, r, {k % 10, 5, 3});
            }
        col = world.data()->mCardInventory.get();
        t = T::createInScene();
        ASSERT_NE(t, nullptr);
        M::mPlayer1.mBelongTo_Player = world.data();
        M::mPlayer1.mLinkedCardInventory = col;
        M::fullyInit_ThisGameSaveSession();
        t->setActive(true, true);
        t->mLinkedPlayer = world.seat;
    }
    void TearDown() override {
        M::resetAllForTest();
        MenusFixture::TearDown();
    }
    cCard_GameObject* inDeck(cCardDeck_GameObject& d, int familyIn) {
        return d.cardPicking_ProcessPickedCard(DBCard::get(3 * familyIn));
    }
    float x(const cCard_GameObject& c) const { return t->cardTargetPosition(c).x; }
};

TEST_F(CardTable, TheDeckRowIsCentredOnItsPicksAndAutomaticPicksLandOnTheirFinalPlaces) {
    constexpr float a = 104;
    struct Case {
        int k, n;
        float want;
    };
    for (const Case& c :
         {Case{0, 1, 0}, Case{0, 2, -a / 2}, Case{1, 2, a / 2}, Case{0, 9, -4 * a}, Case{8, 9, 4 * a}, Case{2, 5, 0}})
        EXPECT_FLOAT_EQ(T::rowX(c.k, c.n, a), c.want) << c.k << " of " << c.n;
    cCardDeck_GameObject& d = t->mDeck_Player1;
    M::mState_Current = M::STATE_PICK_CARDS___PLAYER_1;
    for (int f = 0; f < 5; f++)
        inDeck(d, f);
    EXPECT_FLOAT_EQ(x(d.mCards[0]), -2 * a);
    EXPECT_FLOAT_EQ(x(d.mCards[4]), 2 * a);
    // Putting back the middle card: the records shift left, the views stay, the row re-centres on four.
    ASSERT_TRUE(d.cardPicking_PutCardBack(&d.mCards[2]));
    EXPECT_EQ(d.mPickingCards_TotalPicked, 4);
    EXPECT_EQ(d.mCards[2].mCardData, DBCard::get(9));
    EXPECT_EQ(d.mCards[3].mCardData, DBCard::get(12));
    EXPECT_EQ(d.mCards[4].mCardData, nullptr);
    EXPECT_EQ(d.mCards[4].mState_Current, cCard_GameObject::STATE_NOTPARTOFGAME);
    EXPECT_FLOAT_EQ(x(d.mCards[0]), -1.5f * a);
    EXPECT_FLOAT_EQ(x(d.mCards[3]), 1.5f * a);
    t->syncViews(true);
    EXPECT_FALSE(d.mCards[4].mGameObject->activeSelf()) << "the emptied view leaves at once";
    EXPECT_TRUE(d.mCards[3].mGameObject->activeSelf());
    // An automatic pick goes straight to its place of nine.
    d.mPickingCards_RandomiseAutoPick = true;
    EXPECT_FLOAT_EQ(x(d.mCards[0]), -4 * a);
    // A lifted card keeps its x and rises towards the board.
    d.mPickingCards_RandomiseAutoPick = false;
    const float y = t->cardTargetPosition(d.mCards[1]).y;
    d.mCards[1].state_SetHasBeenSelectedFromDeck_AboutToPlace();
    EXPECT_FLOAT_EQ(x(d.mCards[1]), -0.5f * a);
    EXPECT_GT(t->cardTargetPosition(d.mCards[1]).y, y);
}

TEST_F(CardTable, SlotLabelsCountTheStackInItsOwnersColourAndGreyWhenEmpty) {
    cCardDeck_GameObject& d = t->mDeck_Player1;
    cCardSlot_GameObject* s = t->getCardSlotSafe(2);
    for (int f = 0; f < 2; f++) {
        cCard_GameObject* c = inDeck(d, f);
        c->state_SetOnCardSlot(s);
        s->card_AddCard(c);
    }
    t->syncViews(true);
    const pf::Label* full = t->mCardSlot_Label[2];
    const pf::Label* empty = t->mCardSlot_Label[3];
    EXPECT_EQ(full->text(), "2/3");
    EXPECT_EQ(empty->text(), "0/3");
    const pf::Color32 p1{57, 104, 128, 255};
    EXPECT_EQ(full->color().r, p1.r);
    EXPECT_EQ(full->color().b, p1.b);
    EXPECT_LT(empty->color().a, 255) << "an empty slot's label is greyed";
    // The stack rides on its slot, the later card over the earlier one.
    EXPECT_EQ(d.mCards[0].mGameObject->parent(), t->mCardSlot_Button[2]->mGameObject);
    EXPECT_LT(d.mCards[0].mGameObject->siblingIndex(), d.mCards[1].mGameObject->siblingIndex());
    EXPECT_EQ(t->getCardSlotSafe(-1), nullptr);
    EXPECT_EQ(t->getCardSlotSafe(T::MAX_CARDSLOTS), nullptr);
}

TEST_F(CardTable, TheCloseButtonLeadsUpAndLeftThroughEveryDeckCard) {
    const cJoypadExtension_Button* j = t->mButton_Close->mExtension_Joypad;
    ASSERT_NE(j, nullptr);
    ASSERT_EQ(j->mButtonU.size(), 19u);
    ASSERT_EQ(j->mButtonL.size(), 19u);
    EXPECT_EQ(j->mButtonU[0], t->mCardSlot_Button[5]);
    EXPECT_EQ(j->mButtonU[1], t->mDeck_Player1.mCards[8].mButton);
    EXPECT_EQ(j->mButtonU[2], t->mDeck_Player2.mCards[8].mButton);
    EXPECT_EQ(j->mButtonU[18], t->mDeck_Player2.mCards[0].mButton);
    EXPECT_EQ(j->mButtonL[0], t->mDeck_Player1.mCards[8].mButton);
    EXPECT_EQ(j->mButtonL[9], t->mCardSlot_Button[5]);
    EXPECT_EQ(j->mButtonL[10], t->mDeck_Player2.mCards[8].mButton);
    EXPECT_TRUE(j->mButtonD.empty());
    EXPECT_TRUE(t->mDeck_Player1.mCards[4].mButton->mExtension_Joypad->mOverride_CalculateNearest);
    t->mRematch_Shown = true;
    t->syncViews(true);
    EXPECT_EQ(menusfixture::joypadStep(t->mRematch_Button_Cancel, 'L'), t->mRematch_Button_Confirm);
    EXPECT_EQ(menusfixture::joypadStep(t->mRematch_Button_Confirm, 'R'), t->mRematch_Button_Cancel);
}

TEST_F(CardTable, CancelPutsALiftedCardBackAndOtherwiseAsksToForfeit) {
    cCardDeck_GameObject& d = t->mDeck_Player1;
    for (int f = 0; f < 3; f++)
        inDeck(d, f);
    M::mState_Current = M::STATE_PLAY_GAME;
    M::mCurrentGame_CurrentTurnPlayer = &M::mPlayer1;
    M::mPlayer1.mTurnState = cCardGamePlayer::TURNSTATE_PICKACARD;
    // A mouse click on a deck card goes to the manager: the card is lifted.
    EXPECT_TRUE(t->button_HandleClick(d.mCards[1].mButton, mouse(d.mCards[1].mButton)));
    ASSERT_EQ(d.mCards[1].mState_Current, cCard_GameObject::STATE_HASBEENSELECTEDFROMDECK_ABOUTOTPLACE);
    cClickInfo* cancel = clickRecord->setAsJoypad__(nullptr, {}, false, false, false, true, false, false);
    t->button_HandleCancelOrBackRequest(cancel);
    EXPECT_EQ(d.mCards[1].mState_Current, cCard_GameObject::STATE_INDECK);
    EXPECT_EQ(M::mPlayer1.mTurnState, cCardGamePlayer::TURNSTATE_PICKACARD);
    EXPECT_EQ(cWindow_Message::getCurrent(), nullptr);
    t->button_HandleCancelOrBackRequest(cancel);
    ASSERT_NE(cWindow_Message::getCurrent(), nullptr) << "no card lifted: the forfeit question";
    EXPECT_FALSE(M::mIsClosing);
    cWindow_Message::resetAll();
    // The shoulder keys do nothing here; outside the play state the side's own cancel is ignored.
    EXPECT_FALSE(t->button_HandleClick(nullptr, pad(false, false, true)));
    M::mState_Current = M::STATE_TAKE_CARD_FROM_OPPONENT;
    t->button_HandleCancelOrBackRequest(
        clickRecord->setAsJoypad__(nullptr, {}, false, false, false, true, false, false));
    EXPECT_FALSE(M::mIsClosing);
    // A mouse back (the close button) outside play leaves the match.
    EXPECT_TRUE(t->button_HandleClick(t->mButton_Close, mouse(t->mButton_Close)));
    EXPECT_TRUE(M::mIsClosing);
}
} // namespace
