// The drawn card table: the deck row's places, a card put back from the middle of five, the slot labels, the
// close button's joypad lists, and the cancel and click routing into the match.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "combat/cElementData.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "entities/cSpineHelper.h"
#include "input/cInputManager.h"
#include "input/cJoypadDevice.h"
#include "menus/MenusFixture.h"
#include "minigames/cards/DBCard.h"
#include "minigames/cards/cCardData.h"
#include "minigames/cards/cCardDeck_GameObject.h"
#include "minigames/cards/cCardGameManager.h"
#include "minigames/cards/cCardInventory_Player.h"
#include "minigames/cards/cWindow_CardGame.h"
#include "platform/Animator.h"
#include "platform/CanvasGroup.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/Random.h"
#include "platform/RectTransform.h"
#include "platform/Renderer.h"
#include "platform/Sprite.h"
#include "text/cLanguage.h"
#include "ui/cGUIButton.h"
#include "ui/cGUIModule_CanvasGroupFader.h"
#include "ui/cGUITemplates.h"
#include "ui/input/cJoypadExtension_Button.h"
#include "ui/input/cJoypadWrapper.h"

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
    // Frames of the drawn table at 1/60 s: the views follow the match, the moving parts advance.
    void frames(int nIn) {
        for (int i = 0; i < nIn; i++) {
            stepFaders(t->object());
            if (t->mGameMessage_Animator) t->mGameMessage_Animator->advance(1.0f / 60.0f);
            t->syncViews(false);
        }
    }
    // The faders run in the frame loop's update, which a fixture has not got.
    static void stepFaders(pf::Object* o) {
        if (!o || !o->activeSelf()) return;
        if (auto* f = o->getComponent<cGUIModule_CanvasGroupFader>()) f->step(1.0f / 60.0f);
        for (pf::Object* c : o->children())
            stepFaders(c);
    }
    // A card of the family put on the slot for that side, as the manager lays it.
    cCard_GameObject* onSlot(cCardDeck_GameObject& d, int familyIn, int slotIn, cCardGamePlayer* ownerIn) {
        cCard_GameObject* c = inDeck(d, familyIn);
        c->mBelongsToPlayer = ownerIn;
        c->state_SetOnCardSlot(t->getCardSlotSafe(slotIn));
        t->getCardSlotSafe(slotIn)->card_AddCard(c);
        return c;
    }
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
    // The spacing and the lifted height are the layout's: moving its placements moves the row.
    d.mTransform_CardDistanceBetweenCards->getComponent<pf::RectTransform>()->setAnchoredPosition({60, 0});
    d.mTransform_CardPositionWhenSelected_Y->getComponent<pf::RectTransform>()->setAnchoredPosition({0, 20});
    EXPECT_FLOAT_EQ(x(d.mCards[1]), -0.5f * 60);
    EXPECT_FLOAT_EQ(x(d.mCards[0]), -1.5f * 60);
    EXPECT_FLOAT_EQ(t->cardTargetPosition(d.mCards[1]).y, y + 20);
}

// While the winner looks over the loser's row, the chosen card goes to the take-a-card slot and the rest of that
// row stands still: choosing another card or none brings it back to the very place it left.
TEST_F(CardTable, TheLosersRowStandsStillWhileTheWinnerChoosesACard) {
    cCardDeck_GameObject& loser = t->mDeck_Player2;
    for (int f = 0; f < cCardDeck_GameObject::MAX_CARDS; f++)
        inDeck(loser, f)->mBelongsToPlayer = &M::mPlayer1;
    M::mState_Current = M::STATE_TAKE_CARD_FROM_OPPONENT;
    M::mPlayer1.mIsWinner = true;
    M::mCurrentGame_Winner = &M::mPlayer1;
    std::vector<pf::Vec2> home;
    for (const cCard_GameObject& c : loser.mCards)
        home.push_back(t->cardTargetPosition(c));
    auto expectRowAtHome = [&](const cCard_GameObject* chosenIn, const char* when) {
        for (size_t k = 0; k < loser.mCards.size(); k++) {
            if (&loser.mCards[k] == chosenIn) continue;
            EXPECT_FLOAT_EQ(t->cardTargetPosition(loser.mCards[k]).x, home[k].x) << when << ", card " << k;
            EXPECT_FLOAT_EQ(t->cardTargetPosition(loser.mCards[k]).y, home[k].y) << when << ", card " << k;
        }
    };
    cCard_GameObject* first = &loser.mCards[3];
    ASSERT_TRUE(M::game_RequestPickCard_ForTakeCard(first, world.seat, true));
    EXPECT_EQ(first->mState_Current, cCard_GameObject::STATE_ABOUTTOTAKE);
    EXPECT_NE(t->cardTargetPosition(*first).x, home[3].x) << "the chosen card lies on the take-a-card slot";
    expectRowAtHome(first, "one card chosen");
    // Another card: the first goes back to its own place, the second leaves its place empty.
    M::game_RequestPickCard_ForTakeCard_PutCurrentCardBack(world.seat);
    cCard_GameObject* second = &loser.mCards[7];
    ASSERT_TRUE(M::game_RequestPickCard_ForTakeCard(second, world.seat, true));
    expectRowAtHome(second, "another card chosen");
    M::game_RequestPickCard_ForTakeCard_PutCurrentCardBack(world.seat);
    expectRowAtHome(nullptr, "the choice put back");
    loser.animation_HideAll(true);
}

// A side that has no cards of its own still gets a row when its deck is drawn: each card a row of the whole card
// table, drawn evenly, until all nine are there.
TEST_F(CardTable, ASideWithoutAnInventoryDrawsItsRowFromTheWholeTable) {
    cCardDeck_GameObject& d = t->mDeck_Player2;
    ASSERT_EQ(M::mPlayer2.mLinkedCardInventory, nullptr);
    pf::Random::global().seed(19);
    std::vector<int> drawn(static_cast<size_t>(DBCard::mTotal), 0);
    for (int round = 0; round < 40; round++) {
        d.animation_HideAll(true);
        for (int k = 0; k < cCardDeck_GameObject::MAX_CARDS; k++) {
            cCard_GameObject* c = d.cardPicking_RandomlyPickNextCard();
            ASSERT_EQ(c, &d.mCards[static_cast<size_t>(k)]) << "the next free view";
            ASSERT_NE(c->mCardData, nullptr);
            ASSERT_EQ(DBCard::get(c->mCardData->mIndexInDatabase), c->mCardData);
            drawn[static_cast<size_t>(c->mCardData->mIndexInDatabase)]++;
            EXPECT_EQ(d.mPickingCards_TotalPicked, k + 1);
            EXPECT_EQ(c->mState_Current, cCard_GameObject::STATE_INDECK);
        }
        EXPECT_EQ(d.cardPicking_RandomlyPickNextCard(), nullptr) << "all nine are picked";
    }
    for (size_t id = 0; id < drawn.size(); id++)
        EXPECT_GT(drawn[id], 0) << "row " << id << " of 360 draws over 30 rows";
    d.animation_HideAll(true);
}

// What a slot and a deck answer about their places: a slot's stack by its entries, its room by its count; a
// deck's views by index and by state.
TEST_F(CardTable, SlotsAndDecksAnswerForTheirPlacesAndNoneOutsideThem) {
    cCardSlot_GameObject* s = t->getCardSlotSafe(2);
    struct Count {
        bool space, full, oneAway;
    };
    const std::vector<Count> byTotal{
        {true, false, false}, {true, false, false}, {true, false, true}, {false, true, false}};
    std::vector<cCard_GameObject*> laid;
    for (int total = 0; total <= cCardSlot_GameObject::MAX_CARDS_ONSLOT; total++) {
        if (total > 0) laid.push_back(onSlot(t->mDeck_Player1, total, 2, &M::mPlayer1));
        const Count& want = byTotal[static_cast<size_t>(total)];
        EXPECT_EQ(s->hasSpaceForMoreCards(), want.space) << total << " cards";
        EXPECT_EQ(s->isFull(), want.full) << total << " cards";
        EXPECT_EQ(s->is1AwayFromBeingFull(), want.oneAway) << total << " cards";
        for (int i = -1; i <= cCardSlot_GameObject::MAX_CARDS_ONSLOT; i++)
            EXPECT_EQ(s->getCardSafe(i), i >= 0 && i < total ? laid[static_cast<size_t>(i)] : nullptr)
                << "entry " << i << " of " << total;
    }
    cCardDeck_GameObject& d = t->mDeck_Player2;
    for (int i : {-1, 0, 8, 9, 100})
        EXPECT_EQ(d.getCardSafe(i), i >= 0 && i < 9 ? &d.mCards[static_cast<size_t>(i)] : nullptr) << "view " << i;
    for (int f = 0; f < 4; f++)
        inDeck(d, f);
    EXPECT_EQ(d.getCard_WhichHasState(cCard_GameObject::STATE_INDECK), &d.mCards[0]);
    EXPECT_EQ(d.getCard_WhichHasState(cCard_GameObject::STATE_NOTPARTOFGAME), &d.mCards[4]);
    EXPECT_EQ(d.getCard_WhichHasState(cCard_GameObject::STATE_HASBEENSELECTEDFROMDECK_ABOUTOTPLACE), nullptr);
    d.mCards[2].state_SetHasBeenSelectedFromDeck_AboutToPlace();
    EXPECT_EQ(d.getCard_WhichHasState(cCard_GameObject::STATE_HASBEENSELECTEDFROMDECK_ABOUTOTPLACE), &d.mCards[2]);
    for (cCardDeck_GameObject* deck : {&t->mDeck_Player1, &t->mDeck_Player2})
        deck->animation_HideAll(true);
    t->getCardSlotSafe(2)->reset_ForAboutToPlayAGame();
}

// A card sent somewhere glides there from where it stands and is there within half a second (30 frames at 60 a
// second): lifted, laid on a slot, put back in its row, gone off to its row's spot.
TEST_F(CardTable, EveryMoveOfACardEndsOnItsPlaceWithinHalfASecond) {
    cCardDeck_GameObject& d = t->mDeck_Player1;
    M::mState_Current = M::STATE_PLAY_GAME;
    t->cardSlots_Show(false);
    for (int f = 0; f < 3; f++)
        inDeck(d, f);
    t->syncViews(true);
    cCard_GameObject& c = d.mCards[0];
    auto* rt = c.mGameObject->getComponent<pf::RectTransform>();
    // Frames until the card stands still, and where it stopped against where it was sent.
    auto glide = [&](const char* what) {
        const pf::Vec2 from = rt->anchoredPosition();
        int still = 0;
        pf::Vec2 last = from;
        for (int i = 1; i <= 120; i++) {
            frames(1);
            const pf::Vec2 at = rt->anchoredPosition();
            if (at.x != last.x || at.y != last.y) still = i;
            last = at;
        }
        EXPECT_TRUE(from.x != last.x || from.y != last.y) << what << ": the card moved";
        EXPECT_LE(still, 31) << what;
        return last;
    };
    c.state_SetHasBeenSelectedFromDeck_AboutToPlace();
    const pf::Vec2 lifted = glide("lifted");
    EXPECT_FLOAT_EQ(lifted.y - t->cardTargetPosition(c).y, -t->cardTargetPosition(d.mCards[1]).y)
        << "the lifted card stops at its place above the row";
    c.state_SetOnCardSlot(t->getCardSlotSafe(2));
    t->getCardSlotSafe(2)->card_AddCard(&c);
    glide("laid on a slot");
    d.animation_PutAllBackInDeckFromAboutToTakeCardFromOpponent(&M::mPlayer1);
    glide("gathered back");
    d.animation_HideAll(false);
    glide("leaving");
    EXPECT_FALSE(c.mGameObject->activeSelf()) << "gone once it got there";
    t->getCardSlotSafe(2)->reset_ForAboutToPlayAGame();
}

// Putting back the middle card of five: each record to its right moves one view to the left and starts from where
// that view stood on screen, so the cards are seen closing the gap rather than jumping into it.
TEST_F(CardTable, ACardPutBackWhilePickingLetsTheRestSlideIntoTheGap) {
    cCardDeck_GameObject& d = t->mDeck_Player1;
    M::mState_Current = M::STATE_PICK_CARDS___PLAYER_1;
    for (int f = 0; f < 5; f++)
        inDeck(d, f);
    t->syncViews(true);
    std::vector<pf::Vec2> was;
    for (cCard_GameObject& c : d.mCards)
        was.push_back(c.mGameObject->getComponent<pf::RectTransform>()->anchoredPosition());
    // The row's own x in the table, which the cards' places are given in.
    const float rowAt = t->cardTargetPosition(d.mCards[0]).x - was[0].x;
    ASSERT_TRUE(d.cardPicking_PutCardBack(&d.mCards[2]));
    for (size_t k : {2u, 3u}) {
        const pf::Vec2 at = d.mCards[k].mGameObject->getComponent<pf::RectTransform>()->anchoredPosition();
        EXPECT_FLOAT_EQ(at.x, was[k + 1].x) << "view " << k << " starts where its new card stood";
    }
    EXPECT_FLOAT_EQ(d.mCards[1].mGameObject->getComponent<pf::RectTransform>()->anchoredPosition().x, was[1].x);
    frames(40);
    for (size_t k = 0; k < 4; k++)
        EXPECT_FLOAT_EQ(d.mCards[k].mGameObject->getComponent<pf::RectTransform>()->anchoredPosition().x + rowAt,
                        T::rowX(static_cast<int>(k), 4, 104))
            << "view " << k << " home on the row of four";
    d.animation_HideAll(true);
}

// A match set up afresh starts each deck's picking from nothing: no card picked, neither picked at random nor
// accepted, whatever the last match left.
TEST_F(CardTable, AMatchSetUpStartsEveryDecksPickingAfresh) {
    for (cCardDeck_GameObject* d : {&t->mDeck_Player1, &t->mDeck_Player2}) {
        for (int f = 0; f < 3; f++)
            inDeck(*d, f);
        d->mPickingCards_RandomiseAutoPick = true;
        d->mPickingCards_FinishedPickingCards = true;
    }
    M::resetForAboutToPlayAGame();
    for (cCardDeck_GameObject* d : {&t->mDeck_Player1, &t->mDeck_Player2}) {
        EXPECT_EQ(d->mPickingCards_TotalPicked, 0);
        EXPECT_FALSE(d->mPickingCards_RandomiseAutoPick);
        EXPECT_FALSE(d->mPickingCards_FinishedPickingCards);
        d->animation_HideAll(true);
    }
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
    const pf::Image* fullPlate = t->mCardSlot_LabelColour[2];
    const pf::Image* emptyPlate = t->mCardSlot_LabelColour[3];
    ASSERT_NE(fullPlate, nullptr);
    ASSERT_NE(emptyPlate, nullptr);
    EXPECT_EQ(fullPlate->color().r, p1.r);
    EXPECT_EQ(fullPlate->color().b, p1.b);
    EXPECT_EQ(emptyPlate->color(), (pf::Color32{153, 153, 153, 255})) << "an empty slot's plate is greyed out";
    EXPECT_LT(empty->color().a, 255) << "an empty slot's label is greyed";
    // The stack rides on its slot, the later card over the earlier one.
    EXPECT_EQ(d.mCards[0].mGameObject->parent(), t->mCardSlot_Button[2]->mGameObject);
    EXPECT_LT(d.mCards[0].mGameObject->siblingIndex(), d.mCards[1].mGameObject->siblingIndex());
    EXPECT_EQ(t->getCardSlotSafe(-1), nullptr);
    EXPECT_EQ(t->getCardSlotSafe(T::MAX_CARDSLOTS), nullptr);

    // The plate flashes whenever its stack changes, and only then.
    M::mState_Current = M::STATE_PLAY_GAME;
    t->cardSlots_Show(false);
    auto plateAlphas = [&] {
        std::vector<float> v;
        for (cGUIModule_CanvasGroupFader* f : t->mCardSlot_LabelColour_CanvasFader)
            v.push_back(f ? f->getAlpha() : -1.0f);
        return v;
    };
    frames(30);
    EXPECT_EQ(plateAlphas(), std::vector<float>(6, 1.0f)) << "a drawn table at rest does not flash";
    cCard_GameObject* third = onSlot(t->mDeck_Player2, 2, 2, &M::mPlayer2);
    frames(1);
    EXPECT_LT(plateAlphas()[2], 0.5f) << "a card more";
    EXPECT_FLOAT_EQ(plateAlphas()[3], 1.0f);
    EXPECT_EQ(full->text(), "3/3");
    EXPECT_EQ(fullPlate->color().r, p1.r) << "the stack is its bottom card's side, whatever lies on top";
    frames(30);
    ASSERT_TRUE(s->card_FlipAllCardsAndSetBelongToPlayer(third->mBelongsToPlayer));
    frames(1);
    EXPECT_LT(plateAlphas()[2], 0.5f) << "a new colour";
    EXPECT_NE(fullPlate->color().r, p1.r);
    frames(30);
    EXPECT_EQ(plateAlphas(), std::vector<float>(6, 1.0f));
    // A card laid on the other side's stack loses below and turns with it: the bottom keeps its colour and the
    // count its number, and the plate still flashes for the turned card.
    onSlot(t->mDeck_Player2, 3, 3, &M::mPlayer2);
    cCard_GameObject* lost = onSlot(d, 4, 3, &M::mPlayer1);
    frames(30);
    ASSERT_TRUE(t->getCardSlotSafe(3)->card_FlipAllCardsAndSetBelongToPlayer(&M::mPlayer2));
    EXPECT_EQ(lost->mBelongsToPlayer, &M::mPlayer2);
    frames(1);
    EXPECT_LT(plateAlphas()[3], 0.5f) << "a turned top card";
    frames(30);
    EXPECT_FALSE(t->getCardSlotSafe(3)->card_FlipAllCardsAndSetBelongToPlayer(&M::mPlayer2));
    frames(1);
    EXPECT_EQ(plateAlphas(), std::vector<float>(6, 1.0f)) << "nothing turned, nothing flashes";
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
    t->rematch_Show();
    t->syncViews(true);
    EXPECT_EQ(menusfixture::joypadStep(t->mRematch_Button_Cancel, 'L'), t->mRematch_Button_Confirm);
    EXPECT_EQ(menusfixture::joypadStep(t->mRematch_Button_Confirm, 'R'), t->mRematch_Button_Cancel);
}

// The close button is the forfeit question: it is offered while the board is in play and at no other time.
TEST_F(CardTable, TheCloseButtonIsOfferedOnlyWhileTheBoardIsInPlay) {
    ASSERT_TRUE(t->mHasFullyInit);
    ASSERT_NE(t->mButton_Close, nullptr);
    for (int state : {M::STATE_SETUPFORNEWGAME, M::STATE_SHOWGAMELOGO, M::STATE_PICK_CARDS___PLAYER_1,
                      M::STATE_PICK_CARDS___PLAYER_2, M::STATE_PICK_CARDS_FINISHED, M::STATE_DECIDE_WHO_GOES_FIRST,
                      M::STATE_PLAY_GAME, M::STATE_END_OF_GAME, M::STATE_TAKE_CARD_FROM_OPPONENT,
                      M::STATE_TAKE_CARD_FROM_OPPONENT_CONFIRM, M::STATE_TAKE_CARD_FROM_OPPONENT_COMPLETE,
                      M::STATE_REMATCH_PROMPT, M::STATE_PLAY_GAME, M::STATE_INACTIVE}) {
        M::state_Set(state, 0, 0.0f);
        EXPECT_EQ(t->mButton_Close->isActive(), state == M::STATE_PLAY_GAME) << "state " << state;
    }
}

TEST_F(CardTable, CancelPutsALiftedCardBackAndOtherwiseAsksToForfeit) {
    cCardDeck_GameObject& d = t->mDeck_Player1;
    for (int f = 0; f < 3; f++)
        inDeck(d, f);
    for (int k = 0; k < 3; k++)
        onSlot(t->mDeck_Player2, k, 4, &M::mPlayer2);
    M::mState_Current = M::STATE_PLAY_GAME;
    t->cardSlots_Show(false);
    M::mCurrentGame_CurrentTurnPlayer = &M::mPlayer1;
    M::mPlayer1.mTurnState = cCardGamePlayer::TURNSTATE_PICKACARD;
    // A mouse click on a deck card goes to the manager: the card is lifted.
    EXPECT_TRUE(t->button_HandleClick(d.mCards[1].mButton, mouse(d.mCards[1].mButton)));
    ASSERT_EQ(d.mCards[1].mState_Current, cCard_GameObject::STATE_HASBEENSELECTEDFROMDECK_ABOUTOTPLACE);
    cClickInfo* cancel = clickRecord->setAsJoypad__(nullptr, {}, false, false, false, true, false, false);
    t->button_HandleCancelOrBackRequest(cancel);
    EXPECT_EQ(d.mCards[1].mState_Current, cCard_GameObject::STATE_INDECK);
    // Only the card goes down: the side is still choosing what to place, and the full slot stays marked.
    EXPECT_EQ(M::mPlayer1.mTurnState, cCardGamePlayer::TURNSTATE_PLACESELECTEDTHECARD);
    frames(30);
    EXPECT_FLOAT_EQ(t->mCantPlace_CanvasFaders[4]->getAlpha(), 1.0f);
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

TEST_F(CardTable, AFreeMarkerIsAnIdleOneThenAFadingOneThenAnyButTheIgnored) {
    using B = cCardBattleMarker_GameObject;
    auto& pool = t->mBattleMarkers;
    ASSERT_EQ(pool.size(), 6u);
    struct Case {
        std::vector<int> states;
        int ignore, want;
    };
    // A hiding marker whose fade is still running counts as busy for the first pass.
    for (const Case& c : {Case{{B::STATE_INACTIVE, B::STATE_INACTIVE, B::STATE_INACTIVE, B::STATE_INACTIVE}, -1, 0},
                          Case{{B::STATE_INACTIVE, B::STATE_INACTIVE, B::STATE_INACTIVE, B::STATE_INACTIVE}, 0, 1},
                          Case{{B::STATE_GOING_UP, B::STATE_CENTERING, B::STATE_INACTIVE, B::STATE_GOING_UP}, -1, 2},
                          Case{{B::STATE_GOING_UP, B::STATE_GOING_UP, B::STATE_HIDING, B::STATE_HIDING}, 2, 3},
                          Case{{B::STATE_GOING_UP, B::STATE_GOING_UP, B::STATE_GOING_UP, B::STATE_GOING_UP}, 0, 1},
                          Case{{B::STATE_GOING_UP, B::STATE_GOING_UP, B::STATE_GOING_UP, B::STATE_GOING_UP}, -1, 0}}) {
        for (size_t i = 0; i < pool.size(); i++) {
            pool[i].animation_Show(true);
            // The markers past the case's list are busy rising.
            pool[i].state_Set(i < c.states.size() ? c.states[i] : B::STATE_GOING_UP, 0);
        }
        const B* ignore = c.ignore < 0 ? nullptr : &pool[static_cast<size_t>(c.ignore)];
        EXPECT_EQ(t->battleMarker_FindFree(ignore), &pool[static_cast<size_t>(c.want)]) << "ignoring " << c.ignore;
    }
}

// The rules show a side battle on the real table: two markers from the cards' facing statistics rise, meet
// halfway, the loser's fades first, and both end free.
TEST_F(CardTable, ASideBattlesMarkersRiseMeetAndTheLoserFadesFirst) {
    cCardDeck_GameObject& d1 = t->mDeck_Player1;
    cCardDeck_GameObject& d2 = t->mDeck_Player2;
    M::mState_Current = M::STATE_PLAY_GAME;
    t->cardSlots_Show(false);
    cCard_GameObject* rival = onSlot(d2, 1, 2, &M::mPlayer2);
    cCard_GameObject* placed = onSlot(d1, 7, 3, &M::mPlayer1);
    t->syncViews(true);
    M::mCurrentGame_CardThatHasJustBeenPlaced = placed;
    ASSERT_TRUE(M::game_ProcessCardJustBeenPlacedConsequences_CheckForBattleMarkers_Side());
    cCardBattleMarker_GameObject* mine = nullptr;
    cCardBattleMarker_GameObject* theirs = nullptr;
    for (cCardBattleMarker_GameObject& m : t->mBattleMarkers) {
        if (m.mLinkedCard == placed) mine = &m;
        if (m.mLinkedCard == rival) theirs = &m;
    }
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(theirs, nullptr);
    EXPECT_EQ(mine->mBattleMarker_Competitor, theirs);
    EXPECT_EQ(theirs->mBattleMarker_Competitor, mine);
    // Family 7 shows 7 on its left, the rival's right shows 3: the placed card wins, left against right.
    EXPECT_TRUE(mine->mIsWinner);
    EXPECT_FALSE(theirs->mIsWinner);
    EXPECT_EQ(mine->mText_Stat->text(), "7");
    EXPECT_EQ(theirs->mText_Stat->text(), "3");
    EXPECT_FLOAT_EQ(mine->position().x, t->cardStatPosition(*placed, M::CARDSTAT_LEFT).x);
    EXPECT_FLOAT_EQ(theirs->position().x, t->cardStatPosition(*rival, M::CARDSTAT_RIGHT).x);
    EXPECT_LT(theirs->position().x, mine->position().x);
    // The winner's marker is drawn over every other marker, though the loser's was shown after it.
    ASSERT_NE(mine->mGameObject->parent(), nullptr);
    EXPECT_EQ(mine->mGameObject, mine->mGameObject->parent()->children().back());
    EXPECT_LT(theirs->mGameObject->siblingIndex(), mine->mGameObject->siblingIndex());
    const float midX = (mine->position().x + theirs->position().x) / 2;
    // 0.14 s wait and a rise of at most 0.5 s: both at the normal height.
    frames(40);
    EXPECT_FLOAT_EQ(mine->position().y, T::BATTLEMARKER_TARGET_NORMAL_Y);
    EXPECT_FLOAT_EQ(theirs->position().y, T::BATTLEMARKER_TARGET_NORMAL_Y);
    // The pause at the top, then the glide to the middle with the loser fading as it goes.
    frames(15);
    EXPECT_EQ(mine->mState_Current, cCardBattleMarker_GameObject::STATE_CENTERING);
    EXPECT_EQ(theirs->mState_Current, cCardBattleMarker_GameObject::STATE_HIDING) << "the loser is free to take over";
    EXPECT_LT(theirs->mCanvasFader->getAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(mine->mCanvasFader->getAlpha(), 1.0f) << "the winner stays up while they meet";
    frames(30);
    EXPECT_NEAR(mine->position().x, midX, 0.5f);
    EXPECT_NEAR(theirs->position().x, midX, 0.5f);
    frames(60);
    EXPECT_FALSE(mine->isActive());
    EXPECT_FALSE(theirs->isActive());
    EXPECT_EQ(t->battleMarker_FindFree(nullptr), &t->mBattleMarkers[0]);
    for (cCardDeck_GameObject* d : {&d1, &d2})
        d->animation_HideAll(true);
}

TEST_F(CardTable, AMarkerShowsItsBonusAndIsTakenOverCleanlyWhileFading) {
    cCard_GameObject* c = onSlot(t->mDeck_Player1, 4, 0, &M::mPlayer1);
    cCard_GameObject* o = onSlot(t->mDeck_Player2, 2, 1, &M::mPlayer2);
    t->syncViews(true);
    // The icon is the pack's picture of the card's element, only with a bonus; an icon the pack lacks (said at
    // load) or an element row past the icon list (said once) leaves the marker without one.
    // The icons of the table's list, as the pack's atlas would give them.
    pf::Sprite fireIcon{"cardElement_Fire"};
    ASSERT_GE(t->mElementImages.size(), 4u);
    t->mElementImages[2] = &fireIcon;
    t->mElementImages[3] = nullptr;
    cElementData fire, ice, unlisted;
    fire.mIndexInDatabase = 2;
    ice.mIndexInDatabase = 3;
    unlisted.mIndexInDatabase = 40;
    cCardData* const oldData = c->mCardData;
    cCardData data = *oldData;
    c->mCardData = &data;
    struct Case {
        int stat, extra;
        cElementData* element;
        const char* text;
        bool icon;
    };
    cCardBattleMarker_GameObject& m = t->mBattleMarkers[0];
    cCardBattleMarker_GameObject& n = t->mBattleMarkers[1];
    log.clear();
    for (const Case& k :
         {Case{7, 0, &fire, "7", false}, Case{5, 2, &fire, "5+2", true}, Case{9, 1, nullptr, "9+1", false},
          Case{4, 3, &ice, "4+3", false}, Case{6, 2, &unlisted, "6+2", false}, Case{6, 1, &unlisted, "6+1", false},
          Case{6, 0, &fire, "6", false}}) {
        SCOPED_TRACE(k.text);
        data.mElement = k.element;
        c->mStat_CurrentlyUsingForComparison = k.stat;
        c->mStat_CurrentlyUsingForComparison_Extra = k.extra;
        m.request_Show(c, &n, M::CARDSTAT_RIGHT, T::BATTLEMARKER_TARGET_NORMAL_Y, true, false);
        EXPECT_EQ(m.mText_Stat->text(), k.text);
        EXPECT_EQ(m.mImage_Element->object()->activeSelf(), k.icon);
        if (k.icon) {
            EXPECT_EQ(m.mImage_Element->sprite(), &fireIcon);
        }
    }
    EXPECT_EQ(log.countHolding("element row 40"), 1u) << log.text();
    c->mCardData = oldData;
    t->mElementImages[2] = nullptr;
    frames(30);
    // Half way through its fade the marker is taken over: it starts again from the new card's label.
    n.state_Set(cCardBattleMarker_GameObject::STATE_GOING_UP, 0);
    for (size_t k = 3; k < t->mBattleMarkers.size(); k++)
        t->mBattleMarkers[k].state_Set(cCardBattleMarker_GameObject::STATE_GOING_UP, 0);
    o->mStat_CurrentlyUsingForComparison = 2;
    m.animation_Hide(false, 0.8f);
    frames(10);
    ASSERT_TRUE(m.isActive());
    ASSERT_EQ(t->battleMarker_FindFree(&t->mBattleMarkers[2]), &m);
    m.request_Show(o, &n, M::CARDSTAT_LEFT, T::BATTLEMARKER_TARGET_HIGHER_Y, false, true);
    EXPECT_EQ(m.mState_Current, cCardBattleMarker_GameObject::STATE_GOING_UP);
    EXPECT_FLOAT_EQ(m.position().x, t->cardStatPosition(*o, M::CARDSTAT_LEFT).x);
    EXPECT_FLOAT_EQ(m.position().y, t->cardStatPosition(*o, M::CARDSTAT_LEFT).y);
    EXPECT_FLOAT_EQ(m.mCanvasFader->mPercChanger_PageOpacity.mTarget, 1.0f);
    frames(30);
    EXPECT_FLOAT_EQ(m.position().y, T::BATTLEMARKER_TARGET_HIGHER_Y);
    // A marker without a card keeps what it showed.
    m.mLinkedCard = nullptr;
    m.sync();
    EXPECT_EQ(m.mText_Stat->text(), "2");
}

// A card laid on a card of the other side drops lower on the stack while the two are compared, its marker
// leaving from where it lay; the stack's turn sends it home. Laid on its own side's card it stays put.
TEST_F(CardTable, ACardLaidOnTheOtherSidesCardDropsForTheComparisonAndGoesHomeWithTheTurn) {
    M::mState_Current = M::STATE_PLAY_GAME;
    t->cardSlots_Show(false);
    cCard_GameObject* beneath = onSlot(t->mDeck_Player2, 1, 2, &M::mPlayer2);
    cCard_GameObject* placed = onSlot(t->mDeck_Player1, 7, 2, &M::mPlayer1);
    t->syncViews(true);
    pf::RectTransform* rt = placed->mGameObject->getComponent<pf::RectTransform>();
    const float homeY = t->cardTargetPosition(*placed).y;
    const float beneathY = t->cardTargetPosition(*beneath).y;
    const float restY = rt->anchoredPosition().y;
    const pf::Vec2 statFrom = t->cardStatPosition(*placed, M::CARDSTAT_MIDDLE);
    // The card underneath sends its marker to the layout's higher height.
    t->mTransform_LocationBattleMarkerTargetHigher->getComponent<pf::RectTransform>()->setAnchoredPosition({0, 160});
    M::mCurrentGame_CardThatHasJustBeenPlaced = placed;
    ASSERT_TRUE(M::game_ProcessCardJustBeenPlacedConsequences_CheckForBattleMarkers_Middle());
    cCardBattleMarker_GameObject* mine = nullptr;
    for (cCardBattleMarker_GameObject& m : t->mBattleMarkers)
        if (m.mLinkedCard == placed && m.isActive()) mine = &m;
    ASSERT_NE(mine, nullptr);
    EXPECT_TRUE(mine->mIsVerticalComparison);
    EXPECT_FLOAT_EQ(mine->position().y, statFrom.y) << "the marker leaves from the card's place on the stack";
    const float dropY = t->cardTargetPosition(*placed).y;
    EXPECT_LT(dropY, homeY - (beneathY - homeY)) << "more than a stack step further down";
    EXPECT_FLOAT_EQ(t->cardTargetPosition(*beneath).y, beneathY) << "the card under it stays";
    frames(40);
    EXPECT_NEAR(rt->anchoredPosition().y - restY, dropY - homeY, 0.5f);
    for (const cCardBattleMarker_GameObject& m : t->mBattleMarkers)
        if (m.mLinkedCard == beneath && m.isActive()) {
            EXPECT_FLOAT_EQ(m.position().y, 160);
        }
    // The comparison turns the stack: the card rises off it and settles home.
    ASSERT_TRUE(M::game_ProcessCardJustBeenPlacedConsequences_CheckForFlips_Middle());
    EXPECT_FALSE(placed->mMovedDown_AboutToBeCompared);
    frames(90);
    EXPECT_NEAR(rt->anchoredPosition().y, restY, 0.5f);

    cCard_GameObject* own = onSlot(t->mDeck_Player1, 3, 4, &M::mPlayer1);
    cCard_GameObject* ownTop = onSlot(t->mDeck_Player1, 4, 4, &M::mPlayer1);
    t->syncViews(true);
    const float ownY = t->cardTargetPosition(*ownTop).y;
    M::mCurrentGame_CardThatHasJustBeenPlaced = ownTop;
    EXPECT_FALSE(M::game_ProcessCardJustBeenPlacedConsequences_CheckForBattleMarkers_Middle());
    EXPECT_FLOAT_EQ(t->cardTargetPosition(*ownTop).y, ownY);
    EXPECT_NE(own, nullptr);
    for (cCardDeck_GameObject* d : {&t->mDeck_Player1, &t->mDeck_Player2})
        d->animation_HideAll(true);
}

// At the end the decks gather their cards: the winner's cards that ended in the loser's colour come back in the
// winner's with a flash; the loser's keep what they ended in and those not the winner's are marked untakeable.
TEST_F(CardTable, TheWinnersCardsComeHomeInItsColourWithAFlash) {
    M::mState_Current = M::STATE_PLAY_GAME;
    t->cardSlots_Show(false);
    cCard_GameObject* turned = onSlot(t->mDeck_Player1, 1, 0, &M::mPlayer2);
    cCard_GameObject* kept = onSlot(t->mDeck_Player1, 2, 1, &M::mPlayer1);
    cCard_GameObject* lost = onSlot(t->mDeck_Player2, 3, 2, &M::mPlayer1);
    cCard_GameObject* theirs = onSlot(t->mDeck_Player2, 4, 3, &M::mPlayer2);
    t->syncViews(true);
    frames(30);
    for (cCardDeck_GameObject* d : {&t->mDeck_Player1, &t->mDeck_Player2})
        d->animation_PutAllBackInDeckFromAboutToTakeCardFromOpponent(&M::mPlayer1);
    EXPECT_EQ(turned->mBelongsToPlayer, &M::mPlayer1);
    EXPECT_LT(turned->mCanvasFader->getAlpha(), 0.5f) << "a card won back flashes";
    EXPECT_FLOAT_EQ(kept->mCanvasFader->getAlpha(), 1.0f);
    EXPECT_EQ(lost->mBelongsToPlayer, &M::mPlayer1) << "the loser's cards keep the colour they ended in";
    EXPECT_FALSE(lost->mIsNotTakeable);
    EXPECT_TRUE(theirs->mIsNotTakeable);
    EXPECT_FLOAT_EQ(lost->mCanvasFader->getAlpha(), 1.0f);
    for (cCardDeck_GameObject* d : {&t->mDeck_Player1, &t->mDeck_Player2})
        d->animation_HideAll(true);
}

// A stack turned by a lost battle: every card narrows to nothing by 1/6 s still in the old colour, shows the
// new one from there and is whole again by 1/3 s, rising off the stack meanwhile.
TEST_F(CardTable, AFlippedStackNarrowsTurnsColourAtItsEdgeAndWidensAgain) {
    cCardSlot_GameObject* s = t->getCardSlotSafe(1);
    cCard_GameObject* a = onSlot(t->mDeck_Player2, 1, 1, &M::mPlayer2);
    cCard_GameObject* b = onSlot(t->mDeck_Player1, 2, 1, &M::mPlayer2);
    t->syncViews(true);
    auto colour = [](const cCard_GameObject* c) {
        const pf::Color32 k = c->mImage_ColorBackground->color();
        return std::vector<int>{k.r, k.g, k.b};
    };
    const std::vector<int> p2 = colour(a);
    const float restY = a->mGameObject->getComponent<pf::RectTransform>()->anchoredPosition().y;
    ASSERT_TRUE(s->card_FlipAllCardsAndSetBelongToPlayer(&M::mPlayer1));
    EXPECT_FALSE(s->card_FlipAllCardsAndSetBelongToPlayer(&M::mPlayer1)) << "already all of that side";
    EXPECT_EQ(a->mBelongsToPlayer, &M::mPlayer1) << "the side changes at once, for the score";
    EXPECT_EQ(M::mPlayer1.mScore, 0);
    frames(9);
    for (cCard_GameObject* c : {a, b}) {
        EXPECT_GT(c->mGameObject->localScale().x, 0.0f);
        EXPECT_LT(c->mGameObject->localScale().x, 0.2f);
    }
    EXPECT_EQ(colour(a), p2) << "still the old colour before it is edge-on";
    frames(3);
    EXPECT_NE(colour(a), p2);
    EXPECT_FALSE(a->mIsDoingFlipAnimation);
    EXPECT_GT(a->mGameObject->getComponent<pf::RectTransform>()->anchoredPosition().y, restY) << "it rose";
    frames(10);
    for (cCard_GameObject* c : {a, b})
        EXPECT_NEAR(c->mGameObject->localScale().x, c->mGameObject->localScale().y, 1e-4f);
    frames(60);
    EXPECT_NEAR(a->mGameObject->getComponent<pf::RectTransform>()->anchoredPosition().y, restY, 0.5f);
}

TEST_F(CardTable, ALiftedCardPulsesACardOnASlotSwellsAndTiltsBackStraight) {
    cCardDeck_GameObject& d = t->mDeck_Player1;
    M::mState_Current = M::STATE_PLAY_GAME;
    t->cardSlots_Show(false);
    for (int f = 0; f < 3; f++)
        inDeck(d, f);
    t->syncViews(true);
    frames(90);
    EXPECT_NEAR(d.mCards[0].mPercChanger_Rotation.mCurrent, 0.0f, 1e-3f) << "a picked card swings in and settles";
    cCard_GameObject& lifted = d.mCards[1];
    lifted.state_SetHasBeenSelectedFromDeck_AboutToPlace();
    float hi = 0, backDown = 10;
    for (int i = 0; i < 120; i++) {
        frames(1);
        hi = std::max(hi, lifted.mPercChanger_Scale.mCurrent);
        if (hi >= 1.07f) backDown = std::min(backDown, lifted.mPercChanger_Scale.mCurrent);
    }
    EXPECT_FLOAT_EQ(hi, 1.07f);
    EXPECT_FLOAT_EQ(backDown, 1.0f) << "it went up and came back down within two seconds";
    cCard_GameObject& placed = d.mCards[2];
    placed.state_SetOnCardSlot(t->getCardSlotSafe(0));
    t->getCardSlotSafe(0)->card_AddCard(&placed);
    frames(1);
    const float tilt = placed.mPercChanger_Rotation.mTarget;
    const float away = std::min(tilt, 360.0f - tilt);
    EXPECT_GE(away, 8.0f);
    EXPECT_LE(away, 13.0f);
    frames(15);
    EXPECT_NEAR(placed.mPercChanger_Scale.mCurrent, 1.0f + 0.1f * 16 / 60, 1e-4f) << "0.1 a second";
    frames(45);
    EXPECT_EQ(placed.mPercChanger_Rotation.mTarget, 0.0f) << "once tilted it straightens";
    frames(240);
    EXPECT_FLOAT_EQ(placed.mPercChanger_Scale.mCurrent, cCard_GameObject::SCALE_TARGETWHENONCARDSLOT);
    EXPECT_FLOAT_EQ(placed.mPercChanger_Rotation.mCurrent, 0.0f);
}

TEST_F(CardTable, TheTurnHighlightPulsesOnTurnFadesOffAndMarksTheLoserWhileTheWinnerTakes) {
    cCardDeck_GameObject& d1 = t->mDeck_Player1;
    cCardDeck_GameObject& d2 = t->mDeck_Player2;
    ASSERT_NE(d1.mImage_MyTurnGraphic, nullptr);
    M::mState_Current = M::STATE_PLAY_GAME;
    t->cardSlots_Show(false);
    M::mCurrentGame_CurrentTurnPlayer = &M::mPlayer1;
    M::mPlayer1.mTurnState = cCardGamePlayer::TURNSTATE_PICKACARD;
    float lo = 10, hi = 0;
    frames(60);
    for (int i = 0; i < 90; i++) {
        frames(1);
        lo = std::min(lo, d1.mPercChangerTurnBlur.mCurrent);
        hi = std::max(hi, d1.mPercChangerTurnBlur.mCurrent);
    }
    EXPECT_FLOAT_EQ(hi, 1.0f);
    EXPECT_FLOAT_EQ(lo, cCardDeck_GameObject::TURNBLUR_PERCHCANGERMIN);
    EXPECT_EQ(d2.mImage_MyTurnGraphic->color().a, 0) << "not its turn";
    EXPECT_EQ(d1.mImage_MyTurnGraphic->color().a,
              static_cast<uint8_t>(d1.mPercChangerTurnBlur.mCurrent * 255.0f + 0.5f));
    // The turn passes: the row goes dark within 0.4 s.
    M::mPlayer1.mTurnState = cCardGamePlayer::TURNSTATE_DISABLED;
    frames(24);
    EXPECT_EQ(d1.mImage_MyTurnGraphic->color().a, 0);
    // The winner takes a card: the loser's row pulses whoever had the last turn.
    M::mState_Current = M::STATE_TAKE_CARD_FROM_OPPONENT;
    M::mCurrentGame_Winner = &M::mPlayer1;
    frames(30);
    EXPECT_GT(d2.mImage_MyTurnGraphic->color().a, 0);
    EXPECT_EQ(d1.mImage_MyTurnGraphic->color().a, 0);
}

TEST_F(CardTable, FullSlotsShowTheirVeilsOnlyWhileACardIsLifted) {
    cCardDeck_GameObject& d1 = t->mDeck_Player1;
    for (int k = 0; k < 3; k++)
        onSlot(t->mDeck_Player2, k, 4, &M::mPlayer2);
    cCard_GameObject* mine = inDeck(d1, 5);
    M::mState_Current = M::STATE_PLAY_GAME;
    t->cardSlots_Show(false);
    M::mCurrentGame_CurrentTurnPlayer = &M::mPlayer1;
    t->syncViews(true);
    auto alphas = [&] {
        std::vector<float> v;
        for (cGUIModule_CanvasGroupFader* f : t->mCantPlace_CanvasFaders)
            v.push_back(f ? f->getAlpha() : -1.0f);
        return v;
    };
    EXPECT_EQ(alphas(), std::vector<float>(6, 0.0f));
    // The player lifts the card and lays it, as the rules take a player's clicks.
    M::mPlayer1.mTurnState = cCardGamePlayer::TURNSTATE_PICKACARD;
    ASSERT_TRUE(M::game_RequestPickCard(&d1, mine, world.seat, true));
    frames(30);
    EXPECT_EQ(alphas(), (std::vector<float>{0, 0, 0, 0, 1, 0}));
    ASSERT_TRUE(M::game_RequestChooseCardSlot(t->getCardSlotSafe(0), world.seat, nullptr));
    frames(30);
    EXPECT_EQ(alphas(), std::vector<float>(6, 0.0f));
    for (cCardDeck_GameObject* d : {&d1, &t->mDeck_Player2})
        d->animation_HideAll(true);
}

// The decider and the board fade whether or not they are asked for at once; the board's slots take clicks from
// the moment it is shown and none from the moment it starts to leave, though it is still seen fading.
TEST_F(CardTable, TheDeciderAndTheBoardAlwaysFadeAndTheSlotsTakeClicksOnlyWhileTheBoardIsUp) {
    struct Case {
        const char* name;
        const T::FadingPanel& panel;
        std::function<void(bool)> showIt, hideIt;
        bool isBoard;
    };
    const auto slotsClickable = [&] {
        int n = 0;
        for (const cGUIButton* b : t->mCardSlot_Button)
            n += b && b->mClickEnabled ? 1 : 0;
        return n;
    };
    EXPECT_EQ(slotsClickable(), 0) << "the board starts down";
    const Case cases[] = {
        {"decider", t->mFade_TurnDecider, [&](bool i) { t->turnDecider_Show(i); },
         [&](bool i) { t->turnDecider_Hide(i); }, false},
        {"board", t->mFade_CardSlots, [&](bool i) { t->cardSlots_Show(i); }, [&](bool i) { t->cardSlots_Hide(i); },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const T::FadingPanel& p = c.panel;
        for (bool immediately : {false, true}) {
            c.showIt(immediately);
            frames(1);
            EXPECT_GT(p.alpha(), 0.0f);
            EXPECT_LT(p.alpha(), 0.2f) << "it popped in";
            if (c.isBoard) {
                EXPECT_EQ(slotsClickable(), T::MAX_CARDSLOTS);
            }
            frames(60);
            EXPECT_FLOAT_EQ(p.alpha(), 1.0f);
            c.hideIt(immediately);
            frames(1);
            EXPECT_GT(p.alpha(), 0.8f) << "it popped out";
            if (c.isBoard) {
                EXPECT_EQ(slotsClickable(), 0) << "a leaving board took clicks";
            }
            frames(60);
            EXPECT_FLOAT_EQ(p.alpha(), 0.0f);
            EXPECT_FALSE(p.mObject->activeSelf()) << "a faded part leaves the table";
        }
    }
}

TEST_F(CardTable, TheCursorGlidesToTheSideOnTurnWithinASecondAndKeepsItsIdle) {
    ASSERT_NE(t->mTurnCursor.mGameObject, nullptr);
    EXPECT_FLOAT_EQ(t->mTurnCursor.mCanvasFader->getAlpha(), 0.0f) << "hidden until a turn is shown";
    for (const auto& [side, where] :
         {std::pair{&M::mPlayer1, T::TURNCURSOR_POSITION_P1}, std::pair{&M::mPlayer2, T::TURNCURSOR_POSITION_P2},
          std::pair{&M::mPlayer1, T::TURNCURSOR_POSITION_P1}}) {
        t->turnCursor_GoTo(side);
        frames(60);
        EXPECT_FLOAT_EQ(t->mTurnCursor.localPosition().x, where.x);
        EXPECT_FLOAT_EQ(t->mTurnCursor.localPosition().y, where.y);
    }
    if (cSpineHelper* h = t->mTurnCursor.mSpineHelper.get(); h && h->current(0)) {
        pf::TrackEntry* idle = h->current(0);
        t->mTurnCursor.animation_Play_P1(false);
        EXPECT_EQ(h->current(0), idle) << "the same side's idle goes on, not restarted";
    }
    t->turnCursor_GoTo(nullptr);
    frames(60);
    EXPECT_FLOAT_EQ(t->mTurnCursor.localPosition().x, t->mTurnCursor_OriginalLocalPosition.x);
    EXPECT_LT(t->mTurnCursor.mCanvasFader->mPercChanger_PageOpacity.mTarget, 0.5f);
}

// The stack's step, the comparison's drop, the markers' heights and the cursor's spots are the layout's
// placements: moving them moves what stands there.
TEST_F(CardTable, StacksAndTheCursorStandWhereTheLayoutsPlacementsSay) {
    M::mState_Current = M::STATE_PLAY_GAME;
    cCardSlot_GameObject* s = t->getCardSlotSafe(3);
    ASSERT_NE(s->mCardStackingDistance, nullptr);
    ASSERT_NE(s->mTransform_CardBeingComparedToCardUnderneath_YDistance, nullptr);
    cCard_GameObject* bottom = onSlot(t->mDeck_Player2, 1, 3, &M::mPlayer2);
    cCard_GameObject* top = onSlot(t->mDeck_Player1, 7, 3, &M::mPlayer1);
    const pf::Vec2 b0 = t->cardTargetPosition(*bottom), t0 = t->cardTargetPosition(*top);
    EXPECT_FLOAT_EQ(t0.y - b0.y, cCardSlot_GameObject::STACKING_FALLBACK.y) << "the template's step";
    s->mCardStackingDistance->getComponent<pf::RectTransform>()->setAnchoredPosition({6, -30});
    s->mTransform_CardBeingComparedToCardUnderneath_YDistance->getComponent<pf::RectTransform>()->setAnchoredPosition(
        {0, -10});
    const pf::Vec2 b1 = t->cardTargetPosition(*bottom), t1 = t->cardTargetPosition(*top);
    EXPECT_FLOAT_EQ(t1.x - b1.x, 6);
    EXPECT_FLOAT_EQ(t1.y - b1.y, -30);
    // The slot's place on the table: its button inside the row.
    pf::Object* slotObject = t->mCardSlot_Button[3]->mGameObject;
    const pf::Vec2 own = slotObject->getComponent<pf::RectTransform>()->anchoredPosition();
    const pf::Vec2 row = slotObject->parent()->getComponent<pf::RectTransform>()->anchoredPosition();
    const pf::Vec2 slotAt{own.x + row.x, own.y + row.y};
    EXPECT_FLOAT_EQ(b1.x, slotAt.x) << "the bottom card stands on the slot";
    EXPECT_FLOAT_EQ(b1.y, slotAt.y);
    top->mMovedDown_AboutToBeCompared = true;
    EXPECT_FLOAT_EQ(t->cardTargetPosition(*top).y, t1.y - 30 - 10);
    top->mMovedDown_AboutToBeCompared = false;
    t->mTransform_LocationBattleMarkerTargetHigher->getComponent<pf::RectTransform>()->setAnchoredPosition({0, 150});
    EXPECT_FLOAT_EQ(t->battleMarkerTargetY(true), 150);
    EXPECT_FLOAT_EQ(t->battleMarkerTargetY(false), T::BATTLEMARKER_TARGET_NORMAL_Y) << "the template's height";
    const pf::Vec2 spot{-320, -250};
    t->mTransform_MyTurnCursorPosition_Player1->getComponent<pf::RectTransform>()->setAnchoredPosition(spot);
    t->turnCursor_GoTo(&M::mPlayer1);
    frames(60);
    EXPECT_FLOAT_EQ(t->mTurnCursor.localPosition().x, spot.x);
    EXPECT_FLOAT_EQ(t->mTurnCursor.localPosition().y, spot.y);
}

// A laid card's tilt is the table's own draw: 8 to 13 degrees either way, and the rules' sequence is untouched.
TEST_F(CardTable, ALaidCardsTiltIsDrawnByTheTableAloneEitherWay) {
    const pf::Random::State rules = pf::Random::global().state();
    bool left = false, right = false;
    for (int i = 0; i < 64; i++) {
        const float tilt = t->tilt_ForLaidCard();
        EXPECT_GE(std::fabs(tilt), 8.0f) << tilt;
        EXPECT_LE(std::fabs(tilt), 13.0f) << tilt;
        (tilt < 0 ? left : right) = true;
    }
    EXPECT_TRUE(left && right) << "both ways";
    EXPECT_EQ(pf::Random::global().state(), rules) << "the match's random sequence is the rules' alone";
}

TEST_F(CardTable, TheBannerPlaysItsClipRestartsOnANewMessageAndLeavesAfterIt) {
    ASSERT_NE(t->mGameMessage_Animator, nullptr);
    t->gameMessage_Request("一");
    frames(1);
    EXPECT_TRUE(t->mGameMessage_Object->activeSelf());
    EXPECT_LT(t->mGameMessage_CanvasGroup->alpha, 1.0f) << "it fades in";
    frames(60);
    EXPECT_FLOAT_EQ(t->mGameMessage_CanvasGroup->alpha, 1.0f);
    t->gameMessage_Request("二");
    EXPECT_LT(t->mGameMessage_Animator->normalizedTime(0), 0.01f) << "a new message starts the banner over";
    frames(1);
    EXPECT_EQ(t->mGameMessage_Text->text(), "二");
    frames(static_cast<int>(T::GAMEMESSAGE_SHOWTIME * 60) + 2);
    EXPECT_FALSE(t->mGameMessage_Object->activeSelf());
}

TEST_F(CardTable, AChangedScoreFlashesAndTheWinnersBadgeShowsFromTheResult) {
    M::mPlayer1.mScore = M::mPlayer2.mScore = 0;
    t->syncScores(false);
    t->syncViews(true);
    frames(30);
    ASSERT_NE(t->mCanvasFader_Score_P1, nullptr);
    M::mPlayer1.mScore = 3;
    t->syncScores(false);
    frames(1);
    EXPECT_LT(t->mCanvasFader_Score_P1->getAlpha(), 0.5f);
    EXPECT_FLOAT_EQ(t->mCanvasFader_Score_P2->getAlpha(), 1.0f) << "an unchanged score does not flash";
    EXPECT_EQ(t->mText_Score_Value_P1->text(), "3");
    frames(30);
    t->syncScores(false);
    frames(1);
    EXPECT_FLOAT_EQ(t->mCanvasFader_Score_P1->getAlpha(), 1.0f) << "the same scores again: no flash";
    t->syncScores(true);
    frames(1);
    EXPECT_LT(t->mCanvasFader_Score_P1->getAlpha(), 0.5f) << "forced, both flash";
    EXPECT_LT(t->mCanvasFader_Score_P2->getAlpha(), 0.5f);
    M::mPlayer2.mIsWinner = true;
    frames(30);
    EXPECT_FLOAT_EQ(t->mCanvasFader_Winner_P2->getAlpha(), 0.0f) << "no badge before the result";
    t->winnerBadges_Sync(false);
    frames(30);
    EXPECT_FLOAT_EQ(t->mCanvasFader_Winner_P2->getAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(t->mCanvasFader_Winner_P1->getAlpha(), 0.0f);
    t->animations_HideAllImmediately();
    EXPECT_FLOAT_EQ(t->mCanvasFader_Winner_P2->getAlpha(), 0.0f);
}

// A placed card that loses a side battle to a stack already of the winner's side turns nothing: it shakes about
// its place and comes back to rest on it.
TEST_F(CardTable, ACardThatLosesASideBattleWithoutTurningShakesInPlace) {
    M::mState_Current = M::STATE_PLAY_GAME;
    t->cardSlots_Show(false);
    onSlot(t->mDeck_Player2, 9, 2, &M::mPlayer2);
    cCard_GameObject* placed = onSlot(t->mDeck_Player1, 0, 3, &M::mPlayer1);
    t->syncViews(true);
    pf::RectTransform* rt = placed->mGameObject->getComponent<pf::RectTransform>();
    const pf::Vec2 rest = rt->anchoredPosition();
    M::mCurrentGame_CardThatHasJustBeenPlaced = placed;
    EXPECT_FALSE(M::game_ProcessCardJustBeenPlacedConsequences_CheckForFlips_Side());
    EXPECT_EQ(placed->mBelongsToPlayer, &M::mPlayer1);
    ASSERT_NE(placed->mAnimator, nullptr);
    EXPECT_EQ(placed->mAnimator->currentState(0), cCard_GameObject::ANIM_SHAKE);
    float widest = 0;
    for (int i = 0; i < 20; i++) {
        placed->mAnimator->advance(1.0f / 60.0f);
        frames(1);
        widest = std::max(widest, std::fabs(rt->anchoredPosition().x - rest.x));
        EXPECT_FLOAT_EQ(rt->anchoredPosition().y, rest.y);
    }
    EXPECT_GT(widest, 3.0f);
    EXPECT_LE(widest, cCard_GameObject::SHAKE_AMPLITUDE);
    for (int i = 0; i < 20; i++) {
        placed->mAnimator->advance(1.0f / 60.0f);
        frames(1);
    }
    EXPECT_FLOAT_EQ(rt->anchoredPosition().x, rest.x);
}
} // namespace

// Cards leaving play glide off screen through the table's frames before they are hidden: a taken card in full
// view to the winner's spot by the winner's row, a cleared table's cards fading to their own row's spot. The spot
// is the row's layout child; a card dealt again comes in from there, fading in.
TEST_F(CardTable, ALeavingCardGlidesOffScreenToItsRowsSpotBeforeItIsHidden) {
    struct Case {
        const char* name;
        bool taken;
    };
    for (const Case& k : {Case{"taken by the winner", true}, Case{"table cleared", false}}) {
        SCOPED_TRACE(k.name);
        M::mState_Current = M::STATE_TAKE_CARD_FROM_OPPONENT_CONFIRM;
        cCard_GameObject* c = inDeck(t->mDeck_Player2, 4);
        t->syncViews(true);
        frames(30);
        pf::RectTransform* rt = c->mGameObject->getComponent<pf::RectTransform>();
        const float startX = rt->screenRect().x;
        cCardDeck_GameObject& to = k.taken ? t->mDeck_Player1 : t->mDeck_Player2;
        ASSERT_NE(to.mTransform_OffScreenCardLocation, nullptr);
        const pf::Vec2 spot =
            to.mTransform_OffScreenCardLocation->getComponent<pf::RectTransform>()->anchoredPosition();
        EXPECT_FALSE(spot.x == cCardDeck_GameObject::OFFSCREEN_CARD_LOCATION_FALLBACK.x &&
                     spot.y == cCardDeck_GameObject::OFFSCREEN_CARD_LOCATION_FALLBACK.y)
            << "the layout's spot, not the fallback";
        if (k.taken)
            to.animation_TakeOpponentsCardAndPutItInMyDeck(c);
        else
            to.animation_HideAll(false);
        frames(3);
        ASSERT_TRUE(c->mGameObject->activeSelf()) << "it left at once";
        EXPECT_EQ(c->mGameObject->parent(), to.mGameObject);
        EXPECT_GT(rt->screenRect().x, startX) << "it heads for the spot";
        float lastX = rt->screenRect().x, lastAlpha = c->mCanvasFader->getAlpha();
        float alphaAtSixth = -1;
        int moving = 3;
        while (c->mGameObject->activeSelf() && moving < 600) {
            lastX = rt->screenRect().x;
            lastAlpha = c->mCanvasFader->getAlpha();
            if (moving == 10) alphaAtSixth = lastAlpha;
            frames(1);
            moving++;
        }
        EXPECT_FALSE(c->mGameObject->activeSelf()) << "it never got there";
        EXPECT_FLOAT_EQ(rt->anchoredPosition().x, spot.x);
        EXPECT_FLOAT_EQ(rt->anchoredPosition().y, spot.y);
        EXPECT_GE(lastX, static_cast<float>(pf::Renderer::width())) << "its last drawn place was on screen";
        if (k.taken) {
            EXPECT_FLOAT_EQ(lastAlpha, 1.0f) << "a taken card goes in full view";
        } else {
            // A fade at the card's speed: a third of a second from full to nothing.
            EXPECT_NEAR(alphaAtSixth, 0.5f, 0.1f);
            EXPECT_FLOAT_EQ(lastAlpha, 0.0f);
        }
        // Dealt again, it fades in on its way from the spot to its row place.
        M::mState_Current = M::STATE_PICK_CARDS___PLAYER_2;
        cCard_GameObject* again = inDeck(to, 3);
        frames(1);
        ASSERT_TRUE(again->mGameObject->activeSelf());
        const pf::RectTransform* art = again->mGameObject->getComponent<pf::RectTransform>();
        EXPECT_GT(art->anchoredPosition().x, t->cardTargetPosition(*again).x + 500) << "it comes in from the spot";
        EXPECT_LT(again->mCanvasFader->getAlpha(), 0.2f);
        frames(30);
        EXPECT_FLOAT_EQ(again->mCanvasFader->getAlpha(), 1.0f);
        for (cCardDeck_GameObject* d : {&t->mDeck_Player1, &t->mDeck_Player2})
            d->animation_HideAll(true);
        t->syncViews(true);
        EXPECT_FALSE(again->mGameObject->activeSelf()) << "hidden at once";
        EXPECT_FLOAT_EQ(again->mCanvasFader->getAlpha(), 0.0f);
    }
    // A preset filling the row flashes it.
    inDeck(t->mDeck_Player1, 2);
    ASSERT_NE(t->mDeck_Player1.mCanvasFader, nullptr);
    t->mDeck_Player1.animation_PutAllBackInDeckFromDeckPresetUsed();
    EXPECT_LT(t->mDeck_Player1.mCanvasFader->getAlpha(), 0.5f);
    frames(30);
    EXPECT_FLOAT_EQ(t->mDeck_Player1.mCanvasFader->getAlpha(), 1.0f);
}

// A deck row whose layout lacks its spot or one of its cards: one line names what is missing, the rest of the row
// works and its cards leave past the right edge.
TEST_F(CardTable, ADeckRowWithoutItsSpotOrACardSaysSoOnceAndFallsBack) {
    using D = cCardDeck_GameObject;
    struct Case {
        const char* name;
        const char* missingChild; // none: the row has every placement
        int missingCard;
        const char* line;
    };
    for (const Case& k :
         {Case{"no spot", D::CHILD_OFFSCREEN, -1, D::CHILD_OFFSCREEN}, Case{"no fifth card", nullptr, 4, "card4"},
          Case{"no spacing", D::CHILD_SPACING, -1, D::CHILD_SPACING},
          Case{"no lifted height", D::CHILD_LIFTED, -1, D::CHILD_LIFTED}}) {
        SCOPED_TRACE(k.name);
        pf::Object* row = cGUITemplates::rectChild(cGUITemplates::windowParent(), "testRow", {900, 128});
        for (int i = 0; i < D::MAX_CARDS; i++)
            if (i != k.missingCard)
                cCard_GameObject::buildViewTemplate(row, "card" + std::to_string(i), {96, 128}, {0, 0});
        const auto has = [&](const char* child) { return !k.missingChild || std::string(k.missingChild) != child; };
        if (has(D::CHILD_OFFSCREEN)) cGUITemplates::rectChild(row, D::CHILD_OFFSCREEN, {0, 0}, {900, -40});
        if (has(D::CHILD_SPACING)) cGUITemplates::rectChild(row, D::CHILD_SPACING, {0, 0}, {80, 0});
        if (has(D::CHILD_LIFTED)) cGUITemplates::rectChild(row, D::CHILD_LIFTED, {0, 0}, {0, 30});
        log.clear();
        D d;
        d.fullyInit(row, t);
        EXPECT_EQ(log.countHolding("card deck"), 1u) << log.text();
        EXPECT_EQ(log.countHolding(k.line), 1u) << log.text();
        const pf::Vec2 spot = d.offScreenCardLocation();
        const pf::Vec2 want = has(D::CHILD_OFFSCREEN) ? pf::Vec2{900, -40} : D::OFFSCREEN_CARD_LOCATION_FALLBACK;
        EXPECT_FLOAT_EQ(spot.x, want.x);
        EXPECT_FLOAT_EQ(spot.y, want.y);
        EXPECT_FLOAT_EQ(d.cardSpacing(), has(D::CHILD_SPACING) ? 80.0f : D::CARD_SPACING_FALLBACK);
        EXPECT_FLOAT_EQ(d.liftedHeight(), has(D::CHILD_LIFTED) ? 30.0f : D::LIFTED_HEIGHT_FALLBACK);
        for (int i = 0; i < D::MAX_CARDS; i++) {
            const cCard_GameObject& c = d.mCards[static_cast<size_t>(i)];
            EXPECT_EQ(c.mGameObject == nullptr, i == k.missingCard) << i;
            if (!c.mGameObject) continue;
            EXPECT_FALSE(c.mGameObject->activeSelf()) << "waits out of play";
            EXPECT_FLOAT_EQ(c.mGameObject->getComponent<pf::RectTransform>()->anchoredPosition().x, want.x);
        }
        d.animation_HideAll(true);
        EXPECT_EQ(log.countHolding("card deck"), 1u) << "said once";
        pf::Object::destroy(row);
    }
}

namespace {

// Both seats at the table with joypads in hand, player 2 a second human or a character.
class CardTableFocus : public CardTable {
protected:
    cEntity hero2;
    cPlayer* seat2 = nullptr;
    cCharacterData rival{"Rival"};
    cJoypadDevice pad1Device{0};
    cJoypadDevice pad2Device{1};

    void SetUp() override {
        CardTable::SetUp();
        hero2.setAsPlayer();
        hero2.mIsActive = true;
        seat2 = cPlayer::staticContainer_CreateNewPlayer();
        ASSERT_NE(seat2, nullptr);
        seat2->setCurrentlyControllingEntity(&hero2, false);
        seat2->mIsActive_ = true;
        holdPad(world.seat, &pad1Device);
        holdPad(seat2, &pad2Device);
    }
    void TearDown() override {
        joypad(world.seat)->mJoypadDevice = nullptr;
        joypad(seat2)->mJoypadDevice = nullptr;
        // The second hero is gone before the world's seats are cleared, so its seat lets go of it now.
        seat2->resetAll_FromCompleteUnloadOfPlayer();
        seat2->mCurrentlyControllingEntity = nullptr;
        CardTable::TearDown();
    }
    static cJoypadWrapper* joypad(cPlayer* s) { return s->mInputManager_Mem->mJoypadWrapper.get(); }
    static void holdPad(cPlayer* s, cJoypadDevice* d) {
        joypad(s)->mJoypadDevice = d;
        joypad(s)->mIsUsingJoypad = true;
        s->mInputManager_Mem->mMostRecentlyUsedInputMethod = cInputManager::MOSTRECENTLYUSEDINPUTMETHOD_JOYPAD;
    }
    void seatPlayer2(bool humanIn) {
        M::mPlayer2.mBelongTo_Player = humanIn ? hero2.mPlayerData : nullptr;
        M::mPlayer2.mBelongTo_Character = humanIn ? nullptr : &rival;
    }
    // Player 1: the first card lifted, two in the row. Player 2: slot 0 filled with its cards, three in its row.
    void dealBoard() {
        t->mDeck_Player1.animation_HideAll(true);
        t->mDeck_Player2.animation_HideAll(true);
        for (cCardSlot_GameObject& sl : t->mCardSlots)
            sl.reset_ForAboutToPlayAGame();
        M::mState_Current = M::STATE_PICK_CARDS___PLAYER_1;
        for (int f = 0; f < 3; f++)
            inDeck(t->mDeck_Player1, f);
        t->mDeck_Player1.mCards[0].state_SetHasBeenSelectedFromDeck_AboutToPlace();
        for (int f = 0; f < 3; f++)
            onSlot(t->mDeck_Player2, f, 0, &M::mPlayer2);
        for (int f = 3; f < 6; f++)
            inDeck(t->mDeck_Player2, f);
    }
    static bool navigable(const cCard_GameObject& c) { return c.mButton->mExtension_Joypad->mGUINavEnabled; }
};

TEST_F(CardTableFocus, TheSideGetsTheTableAndItsJoypadLandsOnTheButtonTheStateCallsFor) {
    enum Want { NONE, FIRST_IN_DECK, GIVEN_CARD, FIRST_FREE_SLOT, LOSERS_FIRST, TAKE_CONFIRM, REMATCH_CONFIRM };
    struct Case {
        const char* name;
        int state, sub;
        bool p2Human;
        bool p2OnTurn;
        bool justPicked, givenCard;
        bool focusP2;
        Want want;
    };
    const Case cases[] = {
        {"own turn: the first card still in the row", M::STATE_PLAY_GAME, 0, false, false, false, false, false,
         FIRST_IN_DECK},
        {"just picked: the first slot with room", M::STATE_PLAY_GAME, 0, false, false, true, false, false,
         FIRST_FREE_SLOT},
        {"just picked wins over a given card", M::STATE_PLAY_GAME, 0, true, false, true, true, false, FIRST_FREE_SLOT},
        {"a card put back keeps the cursor", M::STATE_PLAY_GAME, 0, false, false, false, true, false, GIVEN_CARD},
        {"the computer on turn: no cursor", M::STATE_PLAY_GAME, 0, false, true, false, false, false, NONE},
        {"cards being resolved: no cursor", M::STATE_PLAY_GAME, M::SUBSTATE_PLAYGAME_FLIPPING_SIDE_CARDS, true, false,
         false, false, false, NONE},
        {"second human on turn", M::STATE_PLAY_GAME, 0, true, true, false, false, true, FIRST_IN_DECK},
        {"the winner picks from the loser's row", M::STATE_TAKE_CARD_FROM_OPPONENT, 0, false, false, false, false,
         false, LOSERS_FIRST},
        {"the winner confirms", M::STATE_TAKE_CARD_FROM_OPPONENT_CONFIRM, 0, true, false, false, false, false,
         TAKE_CONFIRM},
        {"the rematch question", M::STATE_REMATCH_PROMPT, 0, false, false, false, false, false, REMATCH_CONFIRM},
        {"decider spinning: no cursor", M::STATE_DECIDE_WHO_GOES_FIRST, 0, true, false, false, false, false, NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seatPlayer2(c.p2Human);
        dealBoard();
        t->mButton_Close->setActive(true);
        t->mCurrentDefaultButton = nullptr;
        cCardGamePlayer* cp = c.focusP2 ? &M::mPlayer2 : &M::mPlayer1;
        cCardGamePlayer* other = M::getOtherCardGamePlayer(cp);
        cPlayer* cpSeat = cp->getPlayer();
        ASSERT_NE(cpSeat, nullptr);
        cPlayer* otherSeat = c.focusP2 ? world.seat : seat2;
        // The other seat's cursor sits somewhere.
        joypad(otherSeat)->guiNav_SetCurrentButton(t->mRematch_Button_Cancel);
        ASSERT_TRUE(joypad(otherSeat)->guiNav_IsActive());
        M::mState_Current = c.state;
        M::mState_Sub = c.sub;
        M::mCurrentGame_CurrentTurnPlayer = c.p2OnTurn ? &M::mPlayer2 : &M::mPlayer1;
        cCard_GameObject* given = &cp->mDeck->mCards[2];
        M::setWindowPlayerAndGUINavForPlayerBasedOnState(cp, c.justPicked, c.givenCard ? given : nullptr);

        cGUIButton* want = nullptr;
        switch (c.want) {
        case NONE:
            break;
        case FIRST_IN_DECK:
            want = cp->mDeck->mCards[cp == &M::mPlayer1 ? 1 : 3].mButton;
            break;
        case GIVEN_CARD:
            want = given->mButton;
            break;
        case FIRST_FREE_SLOT:
            want = t->mCardSlot_Button[1];
            break;
        case LOSERS_FIRST:
            want = other->mDeck->mCards[3].mButton;
            break;
        case TAKE_CONFIRM:
            want = t->mTakeACard_Button_Confirm;
            break;
        case REMATCH_CONFIRM:
            want = t->mRematch_Button_Confirm;
            break;
        }
        EXPECT_EQ(t->mLinkedPlayer, cpSeat);
        EXPECT_EQ(t->mCurrentDefaultButton, want);
        EXPECT_EQ(joypad(cpSeat)->mGUINav_CurrentButton, want);
        EXPECT_EQ(joypad(cpSeat)->guiNav_IsActive(), want != nullptr);
        EXPECT_FALSE(t->mButton_Close->isActive()) << "a joypad in hand leaves by cancel";
        // A seat not playing (the rival is a character) keeps its cursor.
        EXPECT_EQ(joypad(otherSeat)->guiNav_IsActive(), !c.p2Human) << "the other side's cursor is off";
        if (c.state == M::STATE_PLAY_GAME && c.want != NONE) {
            cCardDeck_GameObject* mine = cp->mDeck;
            for (const cCard_GameObject& k : mine->mCards)
                EXPECT_EQ(navigable(k), k.mState_Current == cCard_GameObject::STATE_INDECK);
            for (const cCard_GameObject& k : other->mDeck->mCards)
                EXPECT_FALSE(navigable(k));
        }
    }
}

TEST_F(CardTableFocus, AMouseSideOrTheComputerTakesTheTableButLeavesTheCursorsAlone) {
    seatPlayer2(false);
    dealBoard();
    M::mState_Current = M::STATE_PLAY_GAME;
    M::mState_Sub = 0;
    M::mCurrentGame_CurrentTurnPlayer = &M::mPlayer1;
    t->mButton_Close->setActive(true);
    world.seat->mInputManager_Mem->mMostRecentlyUsedInputMethod = cInputManager::MOSTRECENTLYUSEDINPUTMETHOD_MOUSEKB;
    M::setWindowPlayerAndGUINavForPlayerBasedOnState(&M::mPlayer1);
    EXPECT_EQ(t->mLinkedPlayer, world.seat);
    EXPECT_EQ(t->mCurrentDefaultButton, nullptr);
    EXPECT_TRUE(t->mButton_Close->isActive()) << "the mouse still needs its way out";
    EXPECT_FALSE(joypad(world.seat)->guiNav_IsActive());

    // The computer's pick takes the table from the human and switches the human's cursor off.
    holdPad(world.seat, &pad1Device);
    M::setWindowPlayerAndGUINavForPlayerBasedOnState(&M::mPlayer1);
    ASSERT_TRUE(joypad(world.seat)->guiNav_IsActive());
    M::mCurrentGame_CurrentTurnPlayer = &M::mPlayer2;
    M::mPlayer2.mTurnState = cCardGamePlayer::TURNSTATE_PICKACARD;
    ASSERT_TRUE(M::game_RequestPickCard(&t->mDeck_Player2, &t->mDeck_Player2.mCards[3], nullptr, false));
    EXPECT_EQ(t->mLinkedPlayer, nullptr);
    EXPECT_FALSE(joypad(world.seat)->guiNav_IsActive());

    // No side at all: the table has no seat, nothing else moves.
    M::setWindowPlayerAndGUINavForPlayerBasedOnState(nullptr);
    EXPECT_EQ(t->mLinkedPlayer, nullptr);
}

TEST_F(CardTableFocus, AJoypadComingToTheTableGetsTheDefaultUntilTheTableCloses) {
    seatPlayer2(false);
    t->mCurrentDefaultButton = t->mRematch_Button_Confirm;
    EXPECT_EQ(t->joypad_GetDefaultButtonFromJoypadComeIntoScope(false, false), t->mRematch_Button_Confirm);
    EXPECT_EQ(log.countHolding("Returning default button=True"), 1u) << log.text();
    t->setActive(false, true);
    EXPECT_EQ(t->mCurrentDefaultButton, nullptr);
    EXPECT_EQ(t->joypad_GetDefaultButtonFromJoypadComeIntoScope(false, false), nullptr);
    EXPECT_EQ(log.countHolding("Returning default button=False"), 1u) << log.text();
}

// The pad's own clicks through the table and the manager move the real cursor: a pick sends it to the first
// slot with room, a cancel brings it back onto the card put down, and a window coming into scope finds it there.
TEST_F(CardTableFocus, ThePadsCursorFollowsAPickAndACancelThroughTheManager) {
    seatPlayer2(false);
    dealBoard();
    t->mDeck_Player1.mCards[0].state_SetInDeck();
    M::mState_Current = M::STATE_PLAY_GAME;
    M::mState_Sub = 0;
    t->cardSlots_Show(false);
    M::mCurrentGame_CurrentTurnPlayer = &M::mPlayer1;
    M::mPlayer1.mTurnState = cCardGamePlayer::TURNSTATE_PICKACARD;
    cJoypadWrapper* j = joypad(world.seat);
    cCard_GameObject& card = t->mDeck_Player1.mCards[2];
    EXPECT_TRUE(t->button_HandleClick(card.mButton, pad(true)));
    ASSERT_EQ(card.mState_Current, cCard_GameObject::STATE_HASBEENSELECTEDFROMDECK_ABOUTOTPLACE);
    EXPECT_EQ(j->mGUINav_CurrentButton, t->mCardSlot_Button[1]) << "slot 0 is full";
    EXPECT_TRUE(j->guiNav_IsActive());
    t->button_HandleCancelOrBackRequest(
        clickRecord->setAsJoypad__(nullptr, {}, false, false, false, true, false, false));
    EXPECT_EQ(card.mState_Current, cCard_GameObject::STATE_INDECK);
    EXPECT_EQ(j->mGUINav_CurrentButton, card.mButton);
    EXPECT_TRUE(navigable(card)) << "the card put down can be reached again";
    j->guiNav_SetActive(false);
    j->guiNav_NotifyNewWindowActivated(t);
    EXPECT_EQ(j->mGUINav_CurrentButton, card.mButton);
    EXPECT_TRUE(j->guiNav_IsActive());
}

// The full slots' veils come in at 1.3 and go at 1.6 times the fader's speed, the turn cursor at 0.6 and 0.3; the
// take-a-card prompt names the winner, the rematch prompt asks for player 2, and a side without anyone is named
// "Null name".
TEST_F(CardTable, TheVeilsTheCursorAndThePromptsUseTheirOwnSpeedsAndTexts) {
    for (int k = 0; k < 3; k++)
        onSlot(t->mDeck_Player2, k, 4, &M::mPlayer2);
    t->cantPlaceHolders_SyncAllThatNeedShowing(false);
    EXPECT_FLOAT_EQ(t->mCantPlace_CanvasFaders[4]->mPercChanger_PageOpacity.mSpeed, 3.0f * 1.3f);
    EXPECT_FLOAT_EQ(t->mCantPlace_CanvasFaders[4]->mPercChanger_PageOpacity.mTarget, 1.0f);
    EXPECT_FLOAT_EQ(t->mCantPlace_CanvasFaders[0]->mPercChanger_PageOpacity.mTarget, 0.0f);
    frames(30);
    t->cantPlaceHolders_SetAllHidden(false);
    EXPECT_FLOAT_EQ(t->mCantPlace_CanvasFaders[4]->mPercChanger_PageOpacity.mSpeed, 3.0f * 1.6f);
    t->mTurnCursor.animation_Show(false);
    EXPECT_FLOAT_EQ(t->mTurnCursor.mCanvasFader->mPercChanger_PageOpacity.mSpeed, 3.0f * 0.6f);
    t->mTurnCursor.animation_Hide(false);
    EXPECT_FLOAT_EQ(t->mTurnCursor.mCanvasFader->mPercChanger_PageOpacity.mSpeed, 3.0f * 0.3f);
    // Prompt texts.
    M::mCurrentGame_Winner = &M::mPlayer1;
    t->takeACard_Show_AsChooseCard();
    EXPECT_EQ(t->mTakeACard_Text_Winner->text(), M::mPlayer1.getName() + cLanguage::CARDGAME_HAS_WON);
    EXPECT_EQ(t->mTakeACard_Text_Body->text(), cLanguage::CARDGAME_CHOOSEACARD);
    EXPECT_FALSE(t->mTakeACard_Button_Confirm->isActive());
    t->rematch_Show();
    EXPECT_EQ(t->mRematch_Text_Body->text(), cLanguage::CARDGAME_REMATCH(&M::mPlayer2));
    EXPECT_TRUE(t->mRematch_Button_Confirm->isActive());
    t->syncPlayerNames();
    EXPECT_EQ(t->mText_PlayerName_P1->text(), M::mPlayer1.getName());
    EXPECT_EQ(t->mText_PlayerName_P2->text(), "Null name");
    for (cCardDeck_GameObject* d : {&t->mDeck_Player1, &t->mDeck_Player2})
        d->animation_HideAll(true);
}

} // namespace
