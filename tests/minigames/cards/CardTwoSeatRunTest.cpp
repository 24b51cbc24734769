// A match between the two seats in the running game: both pads join, the main seat opens its collection and
// asks for a two-player match, both decks are picked, each seat plays its own side, the second seat's attempt to
// leave asks the second seat whether to forfeit, and the winner takes a card through its own seat.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "../../platform/TempFolder.h"
#include "app/cCore.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "minigames/cards/DBCard.h"
#include "minigames/cards/cCardDeck_GameObject.h"
#include "minigames/cards/cCardGameManager.h"
#include "minigames/cards/cCardInventory_Player.h"
#include "minigames/cards/cWindow_CardGame.h"
#include "minigames/cards/cWindow_CardSelection.h"
#include "platform/App.h"
#include "platform/Renderer.h"
#include "rules/cGameChanger.h"
#include "support/CardMatchRun.h"
#include "support/GameRun.h"
#include "support/MenuRoad.h"
#include "ui/cClickInfo.h"
#include "ui/cGUIButton.h"
#include "ui/messages/cWindow_Message.h"
#include "ui/messages/cWindow_Message_Entry.h"

namespace {

using M = cCardGameManager;
using W = cWindow_CardSelection;

// Turns a frame counted from the start of play into one counted from the start of the run; the
// callback undoes this by subtracting the same shift from each frame it is given.
int64_t raw(int inGameFrame) {
    return inGameFrame + testsupport::MENU_ROAD_SHIFT;
}

// Builds one full press as two script lines, the release two frames after the push. padPress(210,
// 0, "start") gives "210 pad 0 button down start" and "212 pad 0 button up start". Both lines end
// in a newline, so presses can be joined with plus. The frame is written as given, so the caller
// must pass it in the numbering that the script's reader expects.
std::string padPress(int frame, int pad, const char* button) {
    const std::string p = " pad " + std::to_string(pad) + " button ";
    return std::to_string(frame) + p + "down " + button + "\n" + std::to_string(frame + 2) + p + "up " + button + "\n";
}

// Gives the player's collection twelve cards, ids 0, 3, 6 up to 33. The player must already
// control an entity, because the collection is reached through it.
void giveCards(cPlayer* p) {
    cCardInventory_Player* col = p->mCurrentlyControllingEntity->mPlayerData->mCardInventory.get();
    for (int k = 0; k < 12; k++)
        cGameChanger::cardGame_GiveCard(col, DBCard::getSafe(3 * k));
}

// The side on turn plays through its own seat, every 20 frames: its first card, then the first slot with room.
void playTurn(cWindow_CardGame* table, cCardGamePlayer& side, cPlayer* seat, int64_t f) {
    // Does nothing unless the match is in play, this side is on turn and the frame is a multiple
    // of 20, so it can be called every frame for both sides.
    if (M::mState_Current != M::STATE_PLAY_GAME || M::mCurrentGame_CurrentTurnPlayer != &side || f % 20 != 0) return;
    cClickInfo click(seat);
    // Each call handles one turn state, so laying a card takes at least two clicks: a pick at
    // frame 400 is followed by the placing at 420 at the earliest.
    if (side.mTurnState == cCardGamePlayer::TURNSTATE_PICKACARD) {
        if (cCard_GameObject* c = side.mDeck->getCard_WhichHasState(cCard_GameObject::STATE_INDECK))
            table->button_HandleClick(c->mButton, click.setAsMouse_LeftClick(c->mButton->screenPosition()));
    } else if (side.mTurnState == cCardGamePlayer::TURNSTATE_PLACESELECTEDTHECARD) {
        // Slots and slot buttons share an index. The break limits the turn to one slot; with every
        // slot full, no click is sent.
        for (size_t i = 0; i < table->mCardSlots.size(); i++)
            if (!table->mCardSlots[i].isFull()) {
                cGUIButton* b = table->mCardSlot_Button[i];
                table->button_HandleClick(b, click.setAsMouse_LeftClick(b->screenPosition()));
                break;
            }
    }
}

TEST(CardTwoSeatRun, EachSeatPlaysItsSideAndTheQuestionsGoToTheSeatOnTurn) {
    // In-game frames: both pads join through the assignment window, as the joined-play run does it.
    constexpr int ASK = 340, LAST = 7000;
    // These frames count from the start of play. The last press is released at 292, ahead of the
    // card gift at ASK, frame 340.
    const std::string script = testsupport::menuRoad_ThenInGame(
        "200 pad 0 connect PadA\n200 pad 1 connect PadB\n" + padPress(210, 0, "start") + padPress(220, 0, "dpleft") +
        padPress(235, 0, "start") + padPress(250, 1, "start") + padPress(260, 1, "dpright") +
        padPress(290, 1, "start"));
    TempFolder data;
    const std::string shot = testsupport::runShotPath("card_two_seat_forfeit_question.png");
    // A picture left by an earlier run would satisfy the existence check at the end, so it is
    // deleted first.
    std::filesystem::remove(shot);
    // The results start at values that mean "not seen", so a step the run never reaches shows up
    // as a failed expectation after it ends.
    bool asked = false, bothHuman = false, secondSeatPlaysPlayer2 = false, firstSeatPlaysPlayer1 = false;
    bool forfeitAsked = false, forfeitToSecondSeat = false, stillPlayingAfterNo = false;
    int64_t forfeitAt = -1, cancelAt = -1;
    int secondSeatCards = 0, winnerTakeState = -1, winnerConfirmState = -1;
    bool winnerSeatTook = false, backInWorld = false;
    testsupport::GameRun game{data.path, script, static_cast<int>(raw(LAST)),     "", -1, 200.5f,
                              174.5f,    false,  testsupport::GameStart::MenuRoad};
    testsupport::runGame(game, [&](int64_t frame) {
        const int64_t f = frame - testsupport::MENU_ROAD_SHIFT;
        cPlayer* one = cPlayer::getMainPlayer();
        cPlayer* two = cPlayer::getPlayer2();
        W* w = W::mSpecificClassInstance;
        cWindow_CardGame* table = cWindow_CardGame::mSpecificClassInstance;
        // Until play has begun and both seats and both card windows exist, there is nothing to
        // drive.
        if (!cCore::mAppState_QuickBool_IsInGame || !one || !two || !two->mCurrentlyControllingEntity || !w || !table)
            return;
        if (f == ASK) {
            giveCards(one);
            giveCards(two);
            cGameChanger::cardGame_ShowCardMenuFromPlayerMenu(one);
        }
        // If the window is not active on this exact frame, asked stays false and the rest of the
        // callback is skipped for the whole run.
        if (f == ASK + 20 && w->mIsActive) {
            // The collection's two-player button, clicked by the main seat.
            cClickInfo click(one);
            cGUIButton* b = w->mMenuPanel_Button[0];
            asked = w->button_HandleClick(b, click.setAsMouse_LeftClick(b->screenPosition()));
        }
        if (f < ASK + 20 || !asked) return;
        testsupport::cards_CloseBookAndPickDeckAtRandom(w);
        if (M::mState_Current == M::STATE_PLAY_GAME) {
            // Rewritten on every frame of play, so the expectations see the values from the last
            // such frame.
            bothHuman = !M::mPlayer1.isAI() && !M::mPlayer2.isAI();
            firstSeatPlaysPlayer1 = M::getCardGamePlayerFromPlayerOrCharacter(one, nullptr) == &M::mPlayer1;
            secondSeatPlaysPlayer2 = M::getCardGamePlayerFromPlayerOrCharacter(two, nullptr) == &M::mPlayer2;
        }
        // On the second seat's first turn with two cards already down, it tries to leave: the question is its own.
        int onBoard = 0;
        for (const cCardSlot_GameObject& s : table->mCardSlots)
            onBoard += s.mCardsOnSlot_Total;
        // With pads in hand the table shows no close button: the second seat presses its pad's cancel.
        if (cancelAt < 0 && onBoard >= 2 && M::mState_Current == M::STATE_PLAY_GAME && M::mState_Sub == 0 &&
            M::mCurrentGame_CurrentTurnPlayer == &M::mPlayer2 &&
            M::mPlayer2.mTurnState == cCardGamePlayer::TURNSTATE_PICKACARD && table->mLinkedPlayer == two) {
            std::string error;
            // This script takes the run's own frame numbers, not the in-game ones. The button goes
            // down on the next frame and comes up two frames later.
            if (!pf::App::setInputScript(padPress(static_cast<int>(frame + 1), 1, "b"), "second seat cancel", error))
                ADD_FAILURE() << error;
            cancelAt = f;
        }
        // The press lands one frame after cancelAt, so the search starts there and gives the
        // message 20 frames to appear.
        if (cancelAt >= 0 && !forfeitAsked && f > cancelAt && f <= cancelAt + 20) {
            if (const cWindow_Message_Entry* box = cWindow_Message::getCurrent()) {
                forfeitAsked = true;
                forfeitToSecondSeat = box->mSourcePlayer == two;
                forfeitAt = f;
            }
        }
        // The seat on turn waits for its question.
        if (cancelAt >= 0 && !forfeitAsked && f <= cancelAt + 20) return;
        // Taken 10 frames after the question appears and 20 before it is declined, while the
        // message should still be up.
        if (forfeitAsked && f == forfeitAt + 10) pf::Renderer::saveScreenshot(shot);
        if (forfeitAsked && f == forfeitAt + 30) {
            // The second seat declines; the match goes on.
            if (cWindow_Message::getCurrent()) cWindow_Message::button_NoClicked();
        }
        if (forfeitAsked && f == forfeitAt + 60) stillPlayingAfterNo = M::mState_Current == M::STATE_PLAY_GAME;
        // Holds back both seats' clicks between the refusal and the check at 60 frames, so that
        // check sees the effect of declining alone.
        if (forfeitAsked && f > forfeitAt + 30 && f < forfeitAt + 60) return;
        playTurn(table, M::mPlayer1, one, f);
        // Read before the click, because the click can change the turn state. A card is counted
        // only when this one call takes the second side from placing to done.
        const bool secondOnTurn = M::mCurrentGame_CurrentTurnPlayer == &M::mPlayer2 &&
                                  M::mPlayer2.mTurnState == cCardGamePlayer::TURNSTATE_PLACESELECTEDTHECARD;
        playTurn(table, M::mPlayer2, two, f);
        if (secondOnTurn && M::mPlayer2.mTurnState == cCardGamePlayer::TURNSTATE_DONE) secondSeatCards++;
        // The winner takes through its own seat.
        cCardGamePlayer* winner = M::mCurrentGame_Winner;
        // Also yields the second seat when there is no winner yet; the uses below test winner
        // first.
        cPlayer* winnerSeat = winner == &M::mPlayer1 ? one : two;
        if (winner && M::mState_Current == M::STATE_TAKE_CARD_FROM_OPPONENT && f % 20 == 0) {
            winnerTakeState = winner->mTurnState;
            cClickInfo click(winnerSeat);
            // Walks the loser's deck and clicks the first card that is still in it and may be
            // taken.
            for (cCard_GameObject& c : M::getOtherCardGamePlayer(winner)->mDeck->mCards)
                if (c.mState_Current == cCard_GameObject::STATE_INDECK && !c.mIsNotTakeable) {
                    table->button_HandleClick(c.mButton, click.setAsMouse_LeftClick(c.mButton->screenPosition()));
                    break;
                }
        }
        // Confirming runs 10 frames off the taking clicks, for example 2000 and then 2010, so the
        // two never fall on the same frame.
        if (winner && M::mState_Current == M::STATE_TAKE_CARD_FROM_OPPONENT_CONFIRM && f % 20 == 10 &&
            table->mTakeACard_Button_Confirm->isActive()) {
            winnerConfirmState = winner->mTurnState;
            cClickInfo click(winnerSeat);
            table->button_HandleClick(table->mTakeACard_Button_Confirm, click.setAsMouse_LeftClick({}));
        }
        // Latched, because the completed state gives way to the rematch prompt and would otherwise
        // be lost.
        winnerSeatTook |= M::mState_Current == M::STATE_TAKE_CARD_FROM_OPPONENT_COMPLETE;
        // Waits for the prompt to fade in fully, and stops clicking once closing has begun. The
        // main seat answers here, whichever side won.
        if (M::mState_Current == M::STATE_REMATCH_PROMPT && table->mRematch_Button_Cancel->isActive() &&
            table->mFade_Rematch.alpha() >= 1.0f && !M::mIsClosing) {
            cClickInfo click(one);
            table->button_HandleClick(table->mRematch_Button_Cancel, click.setAsMouse_LeftClick({}));
        }
        // The inactive state alone proves nothing, so it counts only after a card was taken and
        // once the table has closed.
        if (winnerSeatTook && M::mState_Current == M::STATE_INACTIVE && !table->mIsActive) backInWorld = true;
    });
    EXPECT_TRUE(asked) << "the two-player button took the click";
    EXPECT_TRUE(bothHuman) << "a two-player match seats two humans";
    EXPECT_TRUE(firstSeatPlaysPlayer1);
    EXPECT_TRUE(secondSeatPlaysPlayer2);
    // Any count above zero will do, since the number of cards laid depends on how the random decks
    // play out.
    EXPECT_GT(secondSeatCards, 0) << "the second seat laid cards for player 2";
    EXPECT_TRUE(forfeitAsked) << "leaving while playing asks first";
    EXPECT_TRUE(forfeitToSecondSeat) << "the question goes to the seat on turn";
    EXPECT_TRUE(stillPlayingAfterNo) << "declining keeps the match running";
    EXPECT_EQ(winnerTakeState, cCardGamePlayer::TURNSTATE_TAKEACARDFROMOPPONENT);
    EXPECT_EQ(winnerConfirmState, cCardGamePlayer::TURNSTATE_TAKEACARDFROMOPPONENT_CONFIRM);
    EXPECT_TRUE(winnerSeatTook) << "the winner's seat took a card";
    EXPECT_TRUE(backInWorld);
    EXPECT_TRUE(std::filesystem::exists(shot));
}

} // namespace
