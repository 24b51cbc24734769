#pragma once

#include <cstdint>

#include "entities/cPlayer.h"
#include "menus/cWindow_Literature.h"
#include "minigames/cards/cCardData.h"
#include "minigames/cards/cCardDeck_GameObject.h"
#include "minigames/cards/cCardGameManager.h"
#include "minigames/cards/cWindow_CardGame.h"
#include "minigames/cards/cWindow_CardSelection.h"
#include "ui/cClickInfo.h"
#include "ui/cGUIButton.h"

namespace testsupport {

// Each frame of a match run: a book the match opens is put away, and a selection waiting for the
// player is answered with a deck picked at random.
inline void cards_CloseBookAndPickDeckAtRandom(cWindow_CardSelection* w) {
    if (cWindow_Literature* book = cWindow_Literature::mSpecificClassInstance; book && book->mIsActive)
        book->setActive(false, true);
    if (w && w->mIsActive && w->mLinkedCardPlayer)
        w->button_HandleMenuButtonClicked(cWindow_CardSelection::MENUPANEL_BUTTONID_RANDOMISE);
}

// The human side's turn as the run tests play it, every 20 frames: the first card of the deck, then the first slot
// with room. (Always answering on the rival's stack let the computer win each stack back, and the seeded match
// ended level, so the hand-over was never played.)
// With strongestFirstIn the strongest card of the deck (the highest sum of statistics) is played first instead, on
// the last slot with room.
inline void cards_PlayHumanTurn(cWindow_CardGame* table, cPlayer* p, int64_t f, bool strongestFirstIn = false) {
    using M = cCardGameManager;
    cClickInfo click(p);
    cCardGamePlayer& me = M::mPlayer1;
    if (M::mState_Current != M::STATE_PLAY_GAME || M::mCurrentGame_CurrentTurnPlayer != &me || f % 20 != 0) return;
    if (me.mTurnState == cCardGamePlayer::TURNSTATE_PICKACARD) {
        cCard_GameObject* c = me.mDeck->getCard_WhichHasState(cCard_GameObject::STATE_INDECK);
        auto sum = [](const cCard_GameObject& v) {
            return v.mCardData ? v.mCardData->mStat[0] + v.mCardData->mStat[1] + v.mCardData->mStat[2] : -1;
        };
        if (strongestFirstIn)
            for (cCard_GameObject& v : me.mDeck->mCards)
                if (v.mState_Current == cCard_GameObject::STATE_INDECK && c && sum(v) > sum(*c)) c = &v;
        if (c) table->button_HandleClick(c->mButton, click.setAsMouse_LeftClick(c->mButton->screenPosition()));
    } else if (me.mTurnState == cCardGamePlayer::TURNSTATE_PLACESELECTEDTHECARD) {
        // The strongest card is laid from the far end of the row, towards the other side's first stacks.
        const size_t n = table->mCardSlots.size();
        size_t at = 0;
        while (at < n && table->mCardSlots[strongestFirstIn ? n - 1 - at : at].isFull())
            at++;
        if (at < n && strongestFirstIn) at = n - 1 - at;
        if (at < n) {
            cGUIButton* b = table->mCardSlot_Button[at];
            table->button_HandleClick(b, click.setAsMouse_LeftClick(b->screenPosition()));
        }
    }
}

// The human winner's hand-over as the run tests play it: every 20 frames the first takeable card of the loser's
// deck, and ten frames later the prompt's confirm.
inline void cards_TakeACardAsWinner(cWindow_CardGame* table, cPlayer* p, int64_t f) {
    using M = cCardGameManager;
    cClickInfo click(p);
    if (M::mCurrentGame_Winner != &M::mPlayer1) return;
    if (M::mState_Current == M::STATE_TAKE_CARD_FROM_OPPONENT && f % 20 == 0)
        for (cCard_GameObject& c : M::mPlayer2.mDeck->mCards)
            if (c.mState_Current == cCard_GameObject::STATE_INDECK && !c.mIsNotTakeable) {
                table->button_HandleClick(c.mButton, click.setAsMouse_LeftClick(c.mButton->screenPosition()));
                break;
            }
    if (M::mState_Current == M::STATE_TAKE_CARD_FROM_OPPONENT_CONFIRM && f % 20 == 10 &&
        table->mTakeACard_Button_Confirm->isActive())
        table->button_HandleClick(table->mTakeACard_Button_Confirm, click.setAsMouse_LeftClick({}));
}

// One fade of a table part as the game's frames show it: what was seen on the frame it began, half way through its
// expected time and when it got there, and how many frames that took.
struct CardFadeWatch {
    const char* name;
    const cWindow_CardGame::FadingPanel cWindow_CardGame::*panel;
    bool in;
    float speedMult;
    bool began = false, ended = false, wasShown = false;
    int framesTaken = 0;
    float first = -1, mid = -1, frameSeconds = 0;
    // The fader runs at three opacities a second times its multiplier.
    float expectedSeconds() const { return 1.0f / (3.0f * speedMult); }
    float expectedFrames() const { return frameSeconds > 0 ? expectedSeconds() / frameSeconds : -1; }
    void frame(const cWindow_CardGame& tableIn, float dtIn) {
        const cWindow_CardGame::FadingPanel& p = tableIn.*panel;
        const float a = p.alpha();
        if (!began && p.mShown == in && wasShown != in) {
            began = true;
            first = a;
            frameSeconds = dtIn;
        } else if (began && !ended) {
            framesTaken++;
            if (mid < 0 && framesTaken >= expectedFrames() * 0.5f) mid = a;
            if (in ? a >= 1.0f : a <= 0.0f) ended = true;
        }
        wasShown = p.mShown;
    }
};

} // namespace testsupport
