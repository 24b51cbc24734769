// The match's state machine: starting, the states of a match in their order, the hand-over of turns, focus,
// leaving, forfeiting and rematch.
#include "minigames/cards/cCardGameManager.h"

#include <algorithm>
#include <string>

#include "ambience/cAudioMusic.h"
#include "ambience/cAudioSFX.h"
#include "ambience/cAudioSFXBH.h"
#include "core/cGameTimer.h"
#include "core/cStepTrace.h"
#include "core/cUtil.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "input/cInputManager.h"
#include "minigames/cards/cCardAI.h"
#include "minigames/cards/cCardData.h"
#include "minigames/cards/cCardInventory.h"
#include "minigames/cards/cCardInventory_CharacterUnique.h"
#include "minigames/cards/cCardInventory_Player.h"
#include "minigames/cards/cWindow_CardGame.h"
#include "minigames/cards/cWindow_CardSelection.h"
#include "platform/Object.h"
#include "platform/Time.h"
#include "rules/cAction.h"
#include "rules/cGameChanger.h"
#include "story/DBPOI.h"
#include "story/cDia.h"
#include "text/cLanguage.h"
#include "ui/cGUIButton.h"
#include "ui/hud/cWindow_BigBlack.h"
#include "ui/hud/cWindow_Minimap.h"
#include "ui/input/cJoypadWrapper.h"
#include "ui/messages/cWindow_Message.h"
#include "world/cCamera.h"
#include "world/cFadeManager.h"
#include "world/cMapPresenter.h"

namespace {
// Volume is clamped to 0..1, so callers may pass a raw ratio. The turn decider can reach (1.6 +
// 0.5) / 1.6 = 1.3125, which is played at 1.
void sfx(cAudioClipGroup* g, float volIn = 1.0f) {
    cAudioSFX::play(g, std::clamp(volIn, 0.0f, 1.0f));
}

// Seats both sides before a match. Player 1 is a human side; player 2 gets either player data or
// character data, and the player data wins if both are given. The inventory links are borrowed
// pointers, so the player or character data must outlive the match.
void setSides(cPlayerData* p1In, cPlayerData* p2PlayerIn, cCharacterData* p2CharacterIn) {
    cCardGameManager::mPlayer1.mBelongTo_Player = p1In;
    cCardGameManager::mPlayer1.mBelongTo_Character = nullptr;
    cCardGameManager::mPlayer1.mLinkedCardInventory = p1In ? p1In->mCardInventory.get() : nullptr;
    cCardGameManager::mPlayer2.mBelongTo_Player = p2PlayerIn;
    cCardGameManager::mPlayer2.mBelongTo_Character = p2CharacterIn;
    // A side with no owner at all ends up with a null inventory. That is allowed here, because
    // update_SetupForNewGame treats it as a side without enough cards.
    if (p2PlayerIn)
        cCardGameManager::mPlayer2.mLinkedCardInventory = p2PlayerIn->mCardInventory.get();
    else
        cCardGameManager::mPlayer2.mLinkedCardInventory = p2CharacterIn ? p2CharacterIn->mCardInventory : nullptr;
}

// Common tail of both request_Play overloads. It leaves mState_Current alone: the table is built
// in request_Start_Fulfil, while the pause and the music begin as soon as the fade is asked for.
void startRequest(cPlayerData* p1In) {
    cEntity* e = p1In ? p1In->mLinkedEntity : nullptr;
    // The seat is remembered here because request_Quit_Fulfil needs it to reopen the opponent's
    // talk. It is null when the player has no entity or nobody controls it, and then no talk
    // follows.
    cCardGameManager::mPlayer_ThatRequestOriginallyCameFrom = e ? e->mControlledByPlayer : nullptr;
    // A flag left over from an earlier closing would make updateManual return at once and
    // request_Quit ignore every call.
    cCardGameManager::mIsClosing = false;
    cFadeManager::request_FadeToBlack(1.4f, cAction::crCardGame_StartFulfil(nullptr), nullptr, false);
    cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_PLAYINGCARDGAME, true);
    cAudioMusic::playCardGameMusic();
}

cCardDeck_GameObject* deckOf(cCardGamePlayer& p) {
    return p.mDeck;
}
} // namespace

// The level belongs to a unique character's inventory. Any other inventory, or none, makes the
// cast give null and yields AILEVEL_FALLBACK.
int cCardGamePlayer::getAILevel() const {
    if (auto* c = dynamic_cast<const cCardInventory_CharacterUnique*>(mLinkedCardInventory)) return c->mAILevel;
    return AILEVEL_FALLBACK;
}

// Clears what one match leaves on a side. Owner, inventory and deck links are kept, which is what
// lets a rematch start with the same two sides.
void cCardGamePlayer::reset_ForAboutToPlayAGame() {
    mTurnState = TURNSTATE_DISABLED;
    mScore = 0;
    mIsWinner = false;
    mAIState = 0;
    mAIState_Sub = 0;
    mAICardSlotResolved = nullptr;
    if (mDeck) mDeck->reset_ForAboutToPlayAGame();
}

// With false this compares the turn pointer alone, and that pointer stays set after the board
// stops being in play, for instance in the end-of-game state. Pass true when the answer must also
// mean that a move is possible now.
bool cCardGamePlayer::isMyTurn(bool andActuallyPlayingTheGameRightNowIn) const {
    return cCardGameManager::mCurrentGame_CurrentTurnPlayer == this &&
           (!andActuallyPlayingTheGameRightNowIn || cCardGameManager::isActuallyPlayingTheGameRightNow());
}

// Follows side, player data, entity, seat. The result is null for a character's side and also for
// a human whose entity is gone or uncontrolled, so callers have to check it.
cPlayer* cCardGamePlayer::getPlayer() const {
    cEntity* e = mBelongTo_Player ? mBelongTo_Player->mLinkedEntity : nullptr;
    return e ? e->mControlledByPlayer : nullptr;
}

// Match against a character. The challenger is kept apart from the side data so that
// request_Quit_Fulfil can find whom to talk to afterwards.
void cCardGameManager::request_Play(cPlayerData* playerIn, cCharacterData* challengerIn) {
    mCharacterData_ThatRequestOriginallyCameFrom = challengerIn;
    setSides(playerIn, nullptr, challengerIn);
    startRequest(playerIn);
}

// Match between two players. The challenger is cleared, otherwise the character from an earlier
// match would speak when this one closes.
void cCardGameManager::request_Play(cPlayerData* player1In, cPlayerData* player2In) {
    mCharacterData_ThatRequestOriginallyCameFrom = nullptr;
    setSides(player1In, player2In, nullptr);
    startRequest(player1In);
}

// Builds the table. The decks are linked before the reset, since a side without a deck link skips
// its deck's reset. The state is set last, so updateManual starts with a complete table.
void cCardGameManager::request_Start_Fulfil() {
    fullyInit_ThisGameSaveSession();
    if (cWindow_BigBlack* b = cWindow_BigBlack::mSpecificClassInstance) b->setActive(true, true);
    if (cWindow_CardGame* w = getWindow(); w && !w->mIsActive) w->setActive(true, true);
    cMapPresenter::hidden_SetHidden(true);
    resetForAboutToPlayAGame();
    state_Set(STATE_SETUPFORNEWGAME, 0, 0.0f);
}

cWindow_CardGame* cCardGameManager::getWindow() {
    return cWindow_CardGame::mSpecificClassInstance;
}

// Links sides and decks in both directions. The decks are members of the window, so the sides hold
// borrowed pointers into it. Without a window nothing is linked and the flag stays as it was.
// Repeating the call just writes the same links.
void cCardGameManager::fullyInit_ThisGameSaveSession() {
    cWindow_CardGame* w = getWindow();
    if (!w) return;
    mPlayer1.mDeck = &w->mDeck_Player1;
    mPlayer2.mDeck = &w->mDeck_Player2;
    w->mDeck_Player1.mLinkedPlayer = &mPlayer1;
    w->mDeck_Player2.mLinkedPlayer = &mPlayer2;
    mHasFullyInit_ThisGameSaveStateSession = true;
}

// Clears the per-match data of both sides and the board. It runs on starting, on the setup state's
// first frame and on a rematch; the seating chosen by setSides is not touched.
void cCardGameManager::resetForAboutToPlayAGame() {
    mPlayer1.reset_ForAboutToPlayAGame();
    mPlayer2.reset_ForAboutToPlayAGame();
    mCurrentGame_CurrentTurnPlayer = nullptr;
    mCurrentGame_HasForfeit = false;
    mCurrentGame_CardThatHasJustBeenPlaced = nullptr;
    mCurrentGame_TakeACard_Chosen = nullptr;
    if (cWindow_CardGame* w = getWindow()) w->resetBoard();
}

// Drops the pointers into the window's decks. The next start must pass through
// fullyInit_ThisGameSaveSession before anything uses mDeck again.
void cCardGameManager::resetFromReturnToMainMenu() {
    mHasFullyInit_ThisGameSaveStateSession = false;
    mPlayer1.mDeck = nullptr;
    mPlayer2.mDeck = nullptr;
}

// Puts the static state back to its starting values, since it otherwise lives on from one match to
// the next.
void cCardGameManager::resetAllForTest() {
    mState_Current = STATE_INACTIVE;
    mState_Sub = 0;
    mState_IsFirstFrameSinceSet = true;
    mState_HasJustChanged = true;
    mState_PauseUpdateForTime = 0.0f;
    mHasFullyInit_ThisGameSaveStateSession = false;
    mIsClosing = false;
    mTurnDecider_CurrentAngle_Deg = 0.0f;
    mTurnDecider_Velocity = 0.0f;
    mCurrentGame_Winner = nullptr;
    mPlayer_ThatRequestOriginallyCameFrom = nullptr;
    mCharacterData_ThatRequestOriginallyCameFrom = nullptr;
    // The sides are emptied before the shared reset, so both deck links are null by then and the
    // reset leaves the decks themselves alone.
    mPlayer1 = {};
    mPlayer2 = {};
    resetForAboutToPlayAGame();
}

// The way into each state. It overwrites any pause still running and marks the next update as the
// state's first frame, even when the same state is set again. Handlers do their one-time work on
// that frame.
void cCardGameManager::state_Set(int stateIn, int subIn, float pauseIn) {
    mState_Current = stateIn;
    mState_Sub = subIn;
    mState_PauseUpdateForTime = pauseIn;
    mState_IsFirstFrameSinceSet = true;
    mState_HasJustChanged = true;
    // Leaving by the close button is the forfeit question, so it is offered only while the board is in play;
    // before and after, the picking window and the rematch prompt hold their own ways out.
    if (cWindow_CardGame* w = getWindow(); w && w->mHasFullyInit && w->mButton_Close)
        w->mButton_Close->setActive(stateIn == STATE_PLAY_GAME);
    if (cStepTrace::isListening()) cStepTrace::step("card:", std::to_string(stateIn));
}

cCardGamePlayer* cCardGameManager::getCardGamePlayerFromPlayerOrCharacter(cPlayer* sourcePlayer,
                                                                          cCharacterData* sourceCharacter) {
    // Player 1 is always the human who asked; anyone else at the table (a character, another seat, the
    // computer acting without a seat) plays for player 2.
    if (sourceCharacter) return mPlayer1.mBelongTo_Character == sourceCharacter ? &mPlayer1 : &mPlayer2;
    // The null test on the seat matters: player 1's own seat can be null, and without the test a
    // call with two nulls would match player 1.
    return sourcePlayer && sourcePlayer == mPlayer1.getPlayer() ? &mPlayer1 : &mPlayer2;
}

// Finds a human to show a message to. The given side comes first, then its opponent, then player 1
// and player 2.
cPlayer* cCardGameManager::getActualPlayer(const cCardGamePlayer* p) {
    // A question for the computer's side goes to the human across the table.
    const cCardGamePlayer* other = p ? getOtherCardGamePlayer(p) : nullptr;
    // A null side is skipped, so a null argument simply starts the search at player 1. Against a
    // character, asking for the computer's side gives the human's seat.
    for (const cCardGamePlayer* side :
         {p, other, static_cast<const cCardGamePlayer*>(&mPlayer1), static_cast<const cCardGamePlayer*>(&mPlayer2)})
        if (cPlayer* seat = side ? side->getPlayer() : nullptr) return seat;
    // Reached when neither side has a seat, so that a message still has someone to go to.
    return cPlayer::mMainPlayer;
}

// A side without player data, such as a character, can't leave and counts as present. A human side
// counts as gone once its seat is missing or inactive, which makes updateManual quit the match.
bool cCardGameManager::isPlayerStillInGame(const cCardGamePlayer* p) {
    if (!p) return false;
    if (!p->mBelongTo_Player) return true;
    cPlayer* seat = p->getPlayer();
    return seat && seat->mIsActive_;
}

// One step of the match. While a message is open nothing moves, not even the pause timer, so a
// question such as the forfeit prompt holds the table still.
void cCardGameManager::updateManual() {
    if (mIsClosing || mState_Current == STATE_INACTIVE || cWindow_Message::getCurrent()) return;
    // The frame that uses up the pause still returns; the state runs on the next one. With 0.2
    // left and frames of 0.15, the timer goes to 0.05, then to -0.1, and the third frame does the
    // work.
    if (mState_PauseUpdateForTime > 0.0f) {
        mState_PauseUpdateForTime -= pf::Time::deltaTime();
        return;
    }
    // Checked after the pause, so a player who drops out is noticed when the current delay ends.
    // The quit skips the forfeit question, as there may be nobody left to answer it.
    if (!isPlayerStillInGame(&mPlayer1) || !isPlayerStillInGame(&mPlayer2)) {
        request_Quit(false);
        return;
    }
    // Lowered before the handler runs, so that afterwards it tells whether the handler itself
    // changed the state.
    mState_HasJustChanged = false;
    update_State();
    // If the handler called state_Set, the first-frame mark belongs to the new state and must
    // survive until the next update. Clearing it regardless would skip that state's entry work.
    if (!mState_HasJustChanged) mState_IsFirstFrameSinceSet = false;
}

// Picking runs in a fixed order: player 1, then player 2, then the finished state. Any side other
// than player 1 is taken to be player 2.
void cCardGameManager::state_NotifyFinishedPickingCards(cCardGamePlayer* p) {
    if (p == &mPlayer1)
        state_Set(STATE_PICK_CARDS___PLAYER_2, 0, 0.0f);
    else
        state_Set(STATE_PICK_CARDS_FINISHED, 0, 0.0f);
}

// Shared by both picking states. A human picks in the selection window and this method waits for
// the deck's finished flag; a computer side draws its cards here one at a time. The deck must
// already be linked, which the setup state has checked.
void cCardGameManager::update_Picking(cCardGamePlayer* p) {
    cCardDeck_GameObject* d = deckOf(*p);
    if (mState_IsFirstFrameSinceSet) {
        d->animation_HideAll(false);
        if (!p->isAI()) {
            d->mPickingCards_RandomiseAutoPick = false;
            cWindow_CardSelection::setLinkedCardPlayer_AndSetActive(p);
            // The window follows whoever is picking, so in a match of two humans the control
            // passes to the second seat when its turn to pick comes.
            if (cWindow_CardGame* w = getWindow()) w->mLinkedPlayer = p->getPlayer();
            sfx(cAudioSFXBH::sCard_TurnDecider_SpinFinal);
        } else {
            d->mPickingCards_RandomiseAutoPick = true;
            cWindow_CardSelection::closeForCardGame();
        }
        mState_PauseUpdateForTime = 0.2f;
        return;
    }
    // Tested before the automatic drawing, so a deck already marked as finished moves on without
    // another draw.
    if (d->mPickingCards_FinishedPickingCards) {
        state_NotifyFinishedPickingCards(p);
        sfx(cAudioSFXBH::sCard_ChooseSlot);
        return;
    }
    // For a human side the flag was lowered on entry, so each frame ends here until the picking is
    // finished or the flag is raised.
    if (!d->mPickingCards_RandomiseAutoPick) return;
    if (!d->cardPicking_hasPickedAllCards()) {
        if (!d->cardPicking_RandomlyPickNextCard()) {
            // An inventory that stops giving cards would hold the table here for ever.
            cUtil::log("Card game: the deck of " + p->getName() + " could not draw its cards, leaving the match");
            request_Quit(false);
            return;
        }
        // One card for each delay, so the draws can be followed by eye. The full deck is noticed
        // on the step after the last card, which gives that card its delay as well.
        mState_PauseUpdateForTime = DELAYBETWEENAUTOPICKINGCARDS;
    } else {
        state_NotifyFinishedPickingCards(p);
    }
}

// Runs the handler of the current state. The usual pattern is entry work, a pause and a return;
// when the pause is over the handler runs again with the entry mark cleared and moves on.
void cCardGameManager::update_State() {
    cWindow_CardGame* w = getWindow();
    const bool entry = mState_IsFirstFrameSinceSet;
    switch (mState_Current) {
    case STATE_SETUPFORNEWGAME:
        update_SetupForNewGame();
        return;
    case STATE_SHOWGAMELOGO:
        if (entry) {
            if (w) w->animation_GameLogo_Play();
            sfx(cAudioSFXBH::sCard_SetupNewGame);
            // Holds the logo for 1.5 seconds. The state change below is reached on the first
            // update after that.
            mState_PauseUpdateForTime = 1.5f;
            setWindowPlayerAndGUINavForPlayerBasedOnState(&mPlayer1);
            return;
        }
        state_Set(STATE_PICK_CARDS___PLAYER_1, 0, 0.0f);
        return;
    case STATE_PICK_CARDS___PLAYER_1:
        update_Picking(&mPlayer1);
        return;
    case STATE_PICK_CARDS___PLAYER_2:
        update_Picking(&mPlayer2);
        return;
    // The entry frame closes the selection window and brings the table up to date; the next update
    // goes on to the turn decider.
    case STATE_PICK_CARDS_FINISHED:
        if (entry) {
            cWindow_CardSelection::closeForCardGame();
            if (w) w->sync(false);
            setWindowPlayerAndGUINavForPlayerBasedOnState(&mPlayer1);
            return;
        }
        state_Set(STATE_DECIDE_WHO_GOES_FIRST, 0, 0.0f);
        return;
    case STATE_DECIDE_WHO_GOES_FIRST:
        update_TurnDecider();
        return;
    case STATE_PLAY_GAME:
        update_PlayGame();
        return;
    case STATE_END_OF_GAME:
        update_EndOfGame();
        return;
    // Choosing and confirming share one handler, which tells them apart by the state on the entry
    // frame.
    case STATE_TAKE_CARD_FROM_OPPONENT:
    case STATE_TAKE_CARD_FROM_OPPONENT_CONFIRM:
        update_TakeACard();
        return;
    case STATE_TAKE_CARD_FROM_OPPONENT_COMPLETE:
        update_TakeACardComplete();
        return;
    case STATE_REMATCH_PROMPT:
        update_RematchPrompt();
        return;
    // States without a case do nothing each frame and wait for a state_Set from elsewhere.
    default:
        return;
    }
}

// Clears the table and checks the cards of both sides. The sub-state is the go-ahead: it becomes 1
// when both can play, and stays 0 when one can't, which holds the match here until it is left.
void cCardGameManager::update_SetupForNewGame() {
    cWindow_CardGame* w = getWindow();
    const bool entry = mState_IsFirstFrameSinceSet;
    if (entry) {
        fullyInit_ThisGameSaveSession();
        // Later handlers use the window and the decks without testing them, so a match must not
        // get past this point with one missing.
        if (!w || !mPlayer1.mDeck || !mPlayer2.mDeck) {
            cUtil::log("Card game: the card table is missing, leaving the match");
            request_Quit(false);
            return;
        }
        resetForAboutToPlayAGame();
        mPlayer1.mDeck->animation_HideAll(false);
        mPlayer2.mDeck->animation_HideAll(false);
        w->turnDecider_Hide(false);
        w->cardSlots_Hide(false);
        w->syncPlayerNames();
        w->cantPlaceHolders_SetAllHidden(false);
        w->takeACard_Hide(false);
        w->rematch_Hide(false);
        // The markers, the cursor, the highlights and both winner badges, at once.
        w->animations_HideAllImmediately();
        game_Score_ResetAndResync();
        // A side without an inventory lacks cards too; nothing may reach through the missing one.
        const cCardGamePlayer* lacking = nullptr;
        // Player 1 is tested first, so when both sides lack cards the message is about player 1.
        // The null test has to stand before the call on the inventory.
        if (!mPlayer1.mLinkedCardInventory || !mPlayer1.mLinkedCardInventory->hasEnoughCardsForMatch())
            lacking = &mPlayer1;
        else if (!mPlayer2.mLinkedCardInventory || !mPlayer2.mLinkedCardInventory->hasEnoughCardsForMatch())
            lacking = &mPlayer2;
        if (!lacking) {
            mState_PauseUpdateForTime = 0.12f;
            mState_Sub = 1;
        } else {
            std::string title;
            const std::string text = cLanguage::CARDGAME_NOTENOUGHCARDS(lacking, title);
            // The message goes to player 1's seat, or another human's, even when player 2 is the
            // side that lacks cards. Its OK asks to quit.
            cWindow_Message::reqNew_OK(getActualPlayer(&mPlayer1), text, cAction::crCardGame_QuitRequest(nullptr),
                                       title);
        }
        // Both inventories are prepared before the first picking state can draw from them. This
        // also happens when a side lacks cards, hence the separate null tests.
        if (mPlayer1.mLinkedCardInventory) mPlayer1.mLinkedCardInventory->randomCard_InitForNewCardGame();
        if (mPlayer2.mLinkedCardInventory) mPlayer2.mLinkedCardInventory->randomCard_InitForNewCardGame();
        return;
    }
    // With the sub-state still 0 nothing happens here, so a match without enough cards never
    // reaches the logo.
    if (mState_Sub == 1) state_Set(STATE_SHOWGAMELOGO, 0, 0.0f);
}

// The winner takes a card from the loser. Each state does its display work on entry; after that a
// computer winner is driven every frame, while for a human this handler just waits.
void cCardGameManager::update_TakeACard() {
    cWindow_CardGame* w = getWindow();
    const bool entry = mState_IsFirstFrameSinceSet;
    cCardGamePlayer* winner = mCurrentGame_Winner;
    if (entry) {
        if (mState_Current == STATE_TAKE_CARD_FROM_OPPONENT) {
            // Sub-state 0 is a fresh start of the choice. Entering with another value keeps the
            // chosen card and the laid-out decks and merely shows the choice again.
            if (mState_Sub == 0) {
                mCurrentGame_TakeACard_Chosen = nullptr;
                mPlayer1.mDeck->animation_PutAllBackInDeckFromAboutToTakeCardFromOpponent(winner);
                mPlayer2.mDeck->animation_PutAllBackInDeckFromAboutToTakeCardFromOpponent(winner);
                w->cardSlots_Hide(false);
                w->mLinkedPlayer = winner ? winner->getPlayer() : nullptr;
                w->gameMessage_Request(cLanguage::CARDGAME_CHOOSEACARD);
                if (winner && winner->isAI()) cCardAI::setAIPlayerJustAboutToTakeOpponentCard(winner);
                sfx(cAudioSFXBH::sCard_TurnDecider_Show);
            }
            w->takeACard_Show_AsChooseCard();
            if (winner) winner->turnState_SetPickACard_ToTakeFromOpponent();
        } else {
            w->takeACard_Show_AsConfirm();
            if (winner) winner->turnState_SetPickACard_ToTakeFromOpponent_Confirm();
            if (winner && winner->isAI()) cCardAI::setAIPlayerJustAboutToTakeOpponentCard_Confirm(winner);
        }
        setWindowPlayerAndGUINavForPlayerBasedOnState(winner);
        return;
    }
    if (winner && winner->isAI()) cCardAI::update_AI(winner);
}

// Ends the taking in timed steps: the message for 0.3 seconds, hiding the panel for 0.2, then
// either the rematch prompt or, after a forfeit, a further 0.4 seconds and the way out.
void cCardGameManager::update_TakeACardComplete() {
    cWindow_CardGame* w = getWindow();
    const bool entry = mState_IsFirstFrameSinceSet;
    if (entry) {
        if (mCurrentGame_Winner && mCurrentGame_TakeACard_Chosen)
            w->gameMessage_Request(cLanguage::CARDGAME_CHOOSEACARD_COMPLETE(mCurrentGame_Winner,
                                                                            mCurrentGame_TakeACard_Chosen->mCardData));
        mState_PauseUpdateForTime = 0.3f;
        setWindowPlayerAndGUINavForPlayerBasedOnState(mCurrentGame_Winner);
        return;
    }
    if (mState_Sub == 0) {
        w->takeACard_Hide(false);
        mState_PauseUpdateForTime = 0.2f;
        mState_Sub = 1;
    } else if (mState_Sub == 1) {
        // A forfeited match is not followed by a rematch prompt; it goes straight to leaving.
        if (mCurrentGame_HasForfeit) {
            mState_Sub = 2;
            mState_PauseUpdateForTime = 0.4f;
        } else {
            state_Set(STATE_REMATCH_PROMPT, 0, 0.0f);
        }
    } else if (mState_Sub == 2) {
        request_Quit(false);
        // Parks the sequence on a value that no branch handles, so the quit is asked for once.
        mState_Sub = 3;
    }
}

// All the work is on the entry frame. After that the state waits for request_Rematch or
// request_Quit.
void cCardGameManager::update_RematchPrompt() {
    cWindow_CardGame* w = getWindow();
    const bool entry = mState_IsFirstFrameSinceSet;
    if (entry) {
        w->rematch_Show();
        cCardGamePlayer* order[] = {mCurrentGame_Winner,
                                    mCurrentGame_Winner ? getOtherCardGamePlayer(mCurrentGame_Winner) : nullptr,
                                    &mPlayer1, &mPlayer2};
        cPlayer* seat = nullptr;
        for (cCardGamePlayer* p : order)
            if (!seat && p) seat = p->getPlayer();
        w->mLinkedPlayer = seat ? seat : cPlayer::mMainPlayer;
        if (!mCurrentGame_Winner) {
            w->cardSlots_Hide(false);
            mPlayer1.mDeck->animation_PutAllBackInDeckFromAboutToTakeCardFromOpponent(nullptr);
            mPlayer2.mDeck->animation_PutAllBackInDeckFromAboutToTakeCardFromOpponent(nullptr);
        }
        setWindowPlayerAndGUINavForPlayerBasedOnState(&mPlayer1);
    }
}

// Spins the pointer, lets it slow down, slides it to the middle of the half it stopped in and then
// opens the board. Sub-states 0 to 5 are these steps in order, and some set a pause before the
// next.
void cCardGameManager::update_TurnDecider() {
    cWindow_CardGame* w = getWindow();
    const float dt = pf::Time::deltaTime();
    if (mState_IsFirstFrameSinceSet) {
        mTurnDecider_CurrentAngle_Deg = cUtil::randomBool() ? 0.0f : 180.0f;
        // The angle falls as the pointer turns, so from 0 it wraps to 360 and meets 180 first,
        // while from 180 it meets 0 first. The mark to listen for is therefore the opposite of the
        // start.
        mTurnDecider_PlayNextSpinSFXWhenAngleGoesOver = mTurnDecider_CurrentAngle_Deg == 0.0f ? 180.0f : 0.0f;
        // The speed drops by 1 each second, so this is also the spin time in seconds. At 900
        // degrees per second for each unit, the whole turn is about 450 times the square of it:
        // 450 degrees for 1.0 and 1152 for 1.6.
        mTurnDecider_Velocity = cUtil::randomFloat(1.0f, 1.6f);
        w->turnDecider_Show(false);
        w->cardSlots_Hide(false);
        w->turnDecider_SyncAngle();
        mState_PauseUpdateForTime = 0.5f;
        sfx(cAudioSFXBH::sCard_TurnDecider_Show);
        return;
    }
    switch (mState_Sub) {
    case 0:
        sfx(cAudioSFXBH::sCard_TurnDecider_Spin, mTurnDecider_Velocity / 1.6f);
        mState_Sub = 1;
        return;
    case 1: {
        const float previous = mTurnDecider_CurrentAngle_Deg;
        mTurnDecider_Velocity -= dt;
        if (mTurnDecider_Velocity <= 0.0f) {
            mState_Sub = 2;
            mState_PauseUpdateForTime = 0.17f;
            // The lower half, up to and including 180, means player 2 and the upper half player 1.
            // Stopping at 40 gives player 2 and a slide to 90; stopping at 200 gives player 1 and
            // a slide to 270.
            cCardGamePlayer* first = mTurnDecider_CurrentAngle_Deg <= 180.0f ? &mPlayer2 : &mPlayer1;
            // Records who starts and nothing more: no cursor, no window control, and both sides
            // stay disabled. The first frame of the play state repeats the call with everything
            // switched on.
            set_CurrentGame_Turn(first, false, false, false);
            mTurnDecider_PercChangerRotation.setCurrentAndTarget(mTurnDecider_CurrentAngle_Deg,
                                                                 first == &mPlayer1 ? 270.0f : 90.0f);
        } else {
            // At speed 1.2 and a frame of 0.02 this turns the pointer by -21.6 degrees. From 10
            // that gives -11.6, which the loop below wraps to 348.4.
            float a = mTurnDecider_CurrentAngle_Deg + mTurnDecider_Velocity * dt * -900.0f;
            while (a > 360.0f)
                a -= 360.0f;
            while (a < 0.0f)
                a += 360.0f;
            mTurnDecider_CurrentAngle_Deg = a;
            if (mTurnDecider_PlayNextSpinSFXWhenAngleGoesOver == 180.0f) {
                if (previous > 180.0f && a <= 180.0f) {
                    // The added 0.5 keeps the last ticks audible: at speed 0.4 the volume is 0.9 /
                    // 1.6, about 0.56. Above speed 1.1 the clamp in sfx holds it at 1.
                    sfx(cAudioSFXBH::sCard_TurnDecider_Spin, (mTurnDecider_Velocity + 0.5f) / 1.6f);
                    mTurnDecider_PlayNextSpinSFXWhenAngleGoesOver = 0.0f;
                }
            } else if (previous > 0.0f && (a == 0.0f || a > 180.0f)) {
                // Going down through 0 shows up as a jump to the upper half after the wrap, such
                // as 10 to 348.4, so a plain comparison with 0 would miss it. Landing exactly on 0
                // counts as well.
                sfx(cAudioSFXBH::sCard_TurnDecider_Spin, (mTurnDecider_Velocity + 0.5f) / 1.6f);
                mTurnDecider_PlayNextSpinSFXWhenAngleGoesOver = 180.0f;
            }
        }
        w->turnDecider_SyncAngle();
        return;
    }
    case 2:
        sfx(cAudioSFXBH::sCard_TurnDecider_Finished);
        mState_Sub = 3;
        return;
    case 3:
        mTurnDecider_PercChangerRotation.updateLinear(dt);
        mTurnDecider_CurrentAngle_Deg = mTurnDecider_PercChangerRotation.mCurrent;
        w->turnDecider_SyncAngle();
        // The test is for exact equality, so the linear update has to end on the target itself. If
        // it stopped just short, the match would stay in this step.
        if (mTurnDecider_PercChangerRotation.mCurrent == mTurnDecider_PercChangerRotation.mTarget) {
            mState_Sub = 4;
            mState_PauseUpdateForTime = 0.2f;
        }
        return;
    case 4:
        mState_Sub = 5;
        mState_PauseUpdateForTime = 0.15f;
        w->turnDecider_Hide(false);
        return;
    default:
        state_Set(STATE_PLAY_GAME, 0, 0.0f);
        return;
    }
}

// Plays the turns. After a card is placed the sub-states settle it in a fixed order: battles at
// the sides, side flips, the battle for the middle card, its flip, then the change of turn.
void cCardGameManager::update_PlayGame() {
    cWindow_CardGame* w = getWindow();
    if (mState_IsFirstFrameSinceSet) {
        w->turnDecider_Hide(false);
        w->cardSlots_Show(false);
        if (mCurrentGame_CurrentTurnPlayer)
            w->gameMessage_Request(mCurrentGame_CurrentTurnPlayer->getName() + cLanguage::CARDGAME_GOES_FIRST);
        // The decider stored the starting player without enabling anyone. This call moves the
        // cursor, gives the window its player and opens the turn.
        set_CurrentGame_Turn(mCurrentGame_CurrentTurnPlayer, true, true, true);
        sfx(cAudioSFXBH::sCard_StartGame);
        // Played games are counted when the board opens, so a match that is forfeited later has
        // been counted too.
        cGameChanger::cardGame_Stat_NumberGamesPlayedIncrease(&mPlayer1);
        cGameChanger::cardGame_Stat_NumberGamesPlayedIncrease(&mPlayer2);
        return;
    }
    switch (mState_Sub) {
    case SUBSTATE_PLAYGAME_WAITING_FOR_CURRENT_PLAYER_TURN:
        // For a human's turn nothing is done here; the sub-state stays at waiting until it is
        // changed from outside this handler.
        if (mCurrentGame_CurrentTurnPlayer && mCurrentGame_CurrentTurnPlayer->isAI()) {
            cCardGamePlayer* p = mCurrentGame_CurrentTurnPlayer;
            // The fallback below needs four things after this call: the AI is done, the sub-state
            // is still waiting, no pause is set and the turn is not done. If the call changed any
            // of these, it is not tried.
            cCardAI::update_AI(p);
            // A computer turn that ends without a placement would stall the table: one fallback try, then out.
            if (p->mAIState == cCardAI::AI_STATE___DONE && mState_Sub == 0 && mState_PauseUpdateForTime <= 0.0f &&
                p->mTurnState != cCardGamePlayer::TURNSTATE_DONE && !cCardAI::tryFallbackMove(p)) {
                cUtil::log("Card game: the computer found no legal move, leaving the match");
                // Without the forfeit question, because the side that is stuck is the computer's.
                request_Quit(false);
            }
        }
        return;
    case SUBSTATE_PLAYGAME_PROCESS_CARDJUSTBEENPLACED:
        // When there is a battle, its markers are shown for a while before the flips. Without one
        // the sequence goes on with the next update and no delay.
        if (game_ProcessCardJustBeenPlacedConsequences_CheckForBattleMarkers_Side()) {
            mState_Sub = SUBSTATE_PLAYGAME_SHOWINGBATTLEMARKERS_SIDE_CARDS;
            mState_PauseUpdateForTime = SUBSTATE_PLAYGAME_SHOWINGBATTLEMARKERS_SIDE_CARDS___DELAYBEFOREDOING;
            sfx(cAudioSFXBH::sCard_AboutToBattle);
        } else {
            mState_Sub = SUBSTATE_PLAYGAME_FLIPPING_SIDE_CARDS;
        }
        return;
    case SUBSTATE_PLAYGAME_SHOWINGBATTLEMARKERS_SIDE_CARDS: {
        // The flips are settled now and the pause comes after them. Which delay is used depends on
        // whether a card really changed sides.
        const bool flipped = game_ProcessCardJustBeenPlacedConsequences_CheckForFlips_Side();
        mState_Sub = SUBSTATE_PLAYGAME_FLIPPING_SIDE_CARDS;
        mState_PauseUpdateForTime = flipped ? SUBSTATE_PLAYGAME_FLIPPING_SIDE_CARDS___DELAYBEFOREDOING
                                            : SUBSTATE_PLAYGAME_DIDNTFLIP___DELAYBEFOREDOING;
        if (flipped) sfx(cAudioSFXBH::sCard_Flip);
        return;
    }
    // Reached both after side flips and when there was no side battle. The middle card is looked
    // at after the side flips are done, so it is judged on the board they leave.
    case SUBSTATE_PLAYGAME_FLIPPING_SIDE_CARDS:
        if (game_ProcessCardJustBeenPlacedConsequences_CheckForBattleMarkers_Middle()) {
            mState_Sub = SUBSTATE_PLAYGAME_SHOWINGBATTLEMARKERS_MIDDLE_CARD;
            mState_PauseUpdateForTime = SUBSTATE_PLAYGAME_SHOWINGBATTLEMARKERS_MIDDLE_CARD___DELAYBEFOREDOING;
            sfx(cAudioSFXBH::sCard_AboutToBattle);
        } else {
            mState_Sub = SUBSTATE_PLAYGAME_FLIPPING_MIDDLE_CARD;
        }
        return;
    case SUBSTATE_PLAYGAME_SHOWINGBATTLEMARKERS_MIDDLE_CARD: {
        const bool flipped = game_ProcessCardJustBeenPlacedConsequences_CheckForFlips_Middle();
        mState_Sub = SUBSTATE_PLAYGAME_FLIPPING_MIDDLE_CARD;
        mState_PauseUpdateForTime = flipped ? SUBSTATE_PLAYGAME_FLIPPING_MIDDLE_CARD___DELAYBEFOREDOING
                                            : SUBSTATE_PLAYGAME_DIDNTFLIP___DELAYBEFOREDOING;
        if (flipped) sfx(cAudioSFXBH::sCard_Flip);
        return;
    }
    case SUBSTATE_PLAYGAME_FLIPPING_MIDDLE_CARD:
        mState_Sub = SUBSTATE_PLAYGAME_CHANGE_TURN_TO_OTHER_PLAYER;
        return;
    default:
        // The end is tested after the battles are settled, so the flips caused by the last card
        // still count towards the result.
        if (isEndOfGame()) {
            state_Set(STATE_END_OF_GAME, 0, 0.0f);
        } else {
            // Must come before the change of turn: setWindowPlayerAndGUINavForPlayerBasedOnState
            // gives the joypad a card to stand on only while the sub-state is waiting for a
            // player.
            mState_Sub = SUBSTATE_PLAYGAME_WAITING_FOR_CURRENT_PLAYER_TURN;
            set_CurrentGame_Turn(getOtherCardGamePlayer(mCurrentGame_CurrentTurnPlayer), true, true, true);
            sfx(cAudioSFXBH::sCard_ChangeTurn);
        }
        return;
    }
}

// Waits half a second, announces the result, waits a second and then branches: a draw goes to the
// rematch prompt, a win to the taking of a card.
void cCardGameManager::update_EndOfGame() {
    cWindow_CardGame* w = getWindow();
    if (mState_IsFirstFrameSinceSet) {
        w->turnCursor_GoTo(nullptr);
        mState_PauseUpdateForTime = 0.5f;
        setWindowPlayerAndGUINavForPlayerBasedOnState(&mPlayer1);
        return;
    }
    if (mState_Sub == 0) {
        // After a forfeit the scores are not counted again, so that the score given to the
        // opponent in request_ForfeitFulful stands and decides the winner.
        if (!mCurrentGame_HasForfeit) game_Score_RecalcAndResyncAll();
        if (mPlayer1.mScore == mPlayer2.mScore) {
            w->gameMessage_Request(cLanguage::CARDGAME_DRAW);
        } else {
            cCardGamePlayer* winner = mPlayer1.mScore > mPlayer2.mScore ? &mPlayer1 : &mPlayer2;
            cCardGamePlayer* loser = getOtherCardGamePlayer(winner);
            mCurrentGame_Winner = winner;
            mPlayer1.mIsWinner = winner == &mPlayer1;
            mPlayer2.mIsWinner = winner == &mPlayer2;
            w->winnerBadges_Sync(false);
            w->gameMessage_Request(winner->getName() + cLanguage::CARDGAME_HAS_WON + "\n" + cLanguage::CARDGAME_SCORE +
                                   std::to_string(winner->mScore));
            // Being beaten is remembered for a unique character alone. Other computer inventories
            // fail the cast and are left unchanged.
            if (loser->isAI())
                if (auto* c = dynamic_cast<cCardInventory_CharacterUnique*>(loser->mLinkedCardInventory))
                    c->mHasBeenBeaten = true;
            // The sound is chosen from the human's side of the table: the losing one plays only
            // when the computer wins. Between two humans it is the winning one.
            cAudioSFX::play(winner->isAI() ? cAudioSFXBH::sCard_LoseGame : cAudioSFXBH::sCard_WinGame, 1.0f);
        }
        mState_Sub = 1;
        mState_PauseUpdateForTime = 1.0f;
        return;
    }
    // Both flags were cleared at the start of the match and are set only for a win, so two false
    // flags mean a draw.
    if (!mPlayer1.mIsWinner && !mPlayer2.mIsWinner) {
        mPlayer1.mDeck->animation_HideAll(false);
        mPlayer2.mDeck->animation_HideAll(false);
        cGameChanger::cardGame_Stat_GamesDrawIncrease(&mPlayer1);
        cGameChanger::cardGame_Stat_GamesDrawIncrease(&mPlayer2);
        w->cardSlots_Hide(false);
        state_Set(STATE_REMATCH_PROMPT, 0, 0.0f);
        return;
    }
    // The new state takes effect on the next update, so the loop below still runs in this one,
    // with the winner flags intact. Sub-state 0 makes the choice start afresh.
    state_Set(STATE_TAKE_CARD_FROM_OPPONENT, 0, 0.0f);
    for (cCardGamePlayer* p : {&mPlayer1, &mPlayer2}) {
        if (p->mIsWinner)
            cGameChanger::cardGame_Stat_GamesWonIncrease(p);
        else
            cGameChanger::cardGame_Stat_GamesLostIncrease(p);
    }
}

// Hands the turn to one side. The other side is always disabled, so at most one side can act. A
// null side changes nothing.
void cCardGameManager::set_CurrentGame_Turn(cCardGamePlayer* p, bool moveTurnCursorToo, bool setWindowControl,
                                            bool setTurnStateAsPickACard) {
    if (!p) return;
    mCurrentGame_CurrentTurnPlayer = p;
    if (moveTurnCursorToo)
        if (cWindow_CardGame* w = getWindow()) w->turnCursor_GoTo(p);
    cCardGamePlayer* other = getOtherCardGamePlayer(p);
    // Window control goes to the side on turn if it is a human with a seat, otherwise to the other
    // side. While the computer plays, the human thus keeps the window and can still ask to leave.
    if (setWindowControl) {
        if (!p->isAI() && p->getPlayer())
            setWindowPlayerAndGUINavForPlayerBasedOnState(p);
        else if (!other->isAI() && other->getPlayer())
            setWindowPlayerAndGUINavForPlayerBasedOnState(other);
    }
    other->turnState_SetDisabled();
    if (setTurnStateAsPickACard) {
        // The turn is opened first and the AI is prepared after it, so the AI starts from a side
        // that is already in its picking state.
        p->turnState_SetPickACard();
        if (p->isAI()) cCardAI::setAIPlayerJustAboutToStartTurn(p);
    } else {
        // Without the pick flag both sides are disabled: the turn is recorded, but nobody can play
        // yet.
        p->turnState_SetDisabled();
    }
}

namespace {
// Gives null for a missing seat or input manager, so callers can ask about the computer's side
// without a test of their own.
cJoypadWrapper* joypadOf(cPlayer* seatIn) {
    return seatIn && seatIn->mInputManager_Mem ? seatIn->mInputManager_Mem->mJoypadWrapper.get() : nullptr;
}
// Finds a place for the joypad cursor among the cards still in the deck. Null when there is no
// deck or no such card is left.
cGUIButton* firstInDeckButton(cCardDeck_GameObject* deckIn) {
    cCard_GameObject* c = deckIn ? deckIn->getCard_WhichHasState(cCard_GameObject::STATE_INDECK) : nullptr;
    return c ? c->mButton : nullptr;
}
} // namespace

// Gives the window its player and puts the joypad cursor where the current state needs it. It
// reads the state and sub-state, so call it after those are set. The two overrides matter only in
// the play state.
void cCardGameManager::setWindowPlayerAndGUINavForPlayerBasedOnState(cCardGamePlayer* cp,
                                                                     bool override_HasJustPickedACardInGame,
                                                                     cCard_GameObject* override_CardGameObjectIn) {
    cWindow_CardGame* w = getWindow();
    if (!w) return;
    cPlayer* seat = cp ? cp->getPlayer() : nullptr;
    // A computer's side has no seat, so the window is then left without a linked player.
    w->mLinkedPlayer = seat;
    if (!cp) return;
    cCardGamePlayer* other = getOtherCardGamePlayer(cp);
    // A cursor left on the other seat would let it click the table out of turn.
    if (cJoypadWrapper* j = joypadOf(other->getPlayer()); j && j->mIsUsingJoypad) j->guiNav_SetActive(false);
    // The rest is for a seat whose latest input came from a joypad. For other input the cursor and
    // the default button stay as they are.
    cJoypadWrapper* pad = joypadOf(seat);
    if (!pad ||
        seat->mInputManager_Mem->mMostRecentlyUsedInputMethod != cInputManager::MOSTRECENTLYUSEDINPUTMETHOD_JOYPAD)
        return;
    // With a joypad in hand, cancel is the way out; the close button would only trap the cursor.
    if (w->mButton_Close) w->mButton_Close->setActive(!pad->mIsUsingJoypad);
    cGUIButton* b = nullptr;
    switch (mState_Current) {
    case STATE_PLAY_GAME:
        if (mState_Sub != SUBSTATE_PLAYGAME_WAITING_FOR_CURRENT_PLAYER_TURN || !mCurrentGame_CurrentTurnPlayer ||
            mCurrentGame_CurrentTurnPlayer->isAI())
            break;
        // The cursor may move over this side's undealt cards but not over the opponent's, whose
        // buttons are taken out of the navigation.
        if (cp->mDeck) cp->mDeck->setAllCardButtonsGUINavActive(true, cCard_GameObject::STATE_INDECK);
        if (other->mDeck) other->mDeck->setAllCardButtonsGUINavActive(false, cCard_GameObject::STATE_INDECK);
        // Once a card is picked the next step is to place it, so the cursor jumps to the first
        // free slot. Otherwise it goes to the given card, or to the first one still in the deck.
        if (override_HasJustPickedACardInGame) {
            // The slot's index is also the index of its button. A full board or an index outside
            // the button array leaves no button chosen.
            cCardSlot_GameObject* s = getFirstCardSlotWithSpace();
            if (s && s->mIndexInArray >= 0 && static_cast<size_t>(s->mIndexInArray) < w->mCardSlot_Button.size())
                b = w->mCardSlot_Button[static_cast<size_t>(s->mIndexInArray)];
        } else if (override_CardGameObjectIn) {
            b = override_CardGameObjectIn->mButton;
        } else {
            b = firstInDeckButton(cp->mDeck);
        }
        break;
    case STATE_TAKE_CARD_FROM_OPPONENT:
        // The winner chooses among the loser's cards, so the cursor goes to the other side's deck.
        b = firstInDeckButton(other->mDeck);
        break;
    case STATE_TAKE_CARD_FROM_OPPONENT_CONFIRM:
        b = w->mTakeACard_Button_Confirm;
        break;
    case STATE_REMATCH_PROMPT:
        b = w->mRematch_Button_Confirm;
        break;
    default:
        break;
    }
    // In states without a target, and while the computer is on turn, the button is null. That
    // clears the previous one, so no old button stays selected.
    pad->guiNav_SetCurrentButton(b);
    w->mCurrentDefaultButton = b;
}

// Starts leaving the match. With the check on and the board in play it asks about forfeiting and
// closes nothing yet; code that must leave at once passes false.
void cCardGameManager::request_Quit(bool checkForForfeitIn) {
    if (checkForForfeitIn && mState_Current == STATE_PLAY_GAME) {
        request_Forfeit();
        return;
    }
    // Makes repeated calls harmless: a second one during the fade would otherwise ask for another
    // fade.
    if (mState_Current == STATE_INACTIVE || mIsClosing) return;
    // Stops updateManual during the fade. The state itself is kept, because request_Quit_Fulfil
    // reads it to tell whether a match was on.
    mIsClosing = true;
    if (cWindow_CardGame* w = getWindow()) w->rematch_Hide(false);
    if (mPlayer1.mDeck) mPlayer1.mDeck->animation_HideAll(false);
    if (mPlayer2.mDeck) mPlayer2.mDeck->animation_HideAll(false);
    cWindow_CardSelection::closeForCardGame();
    cFadeManager::request_FadeToBlack(1.0f, cAction::crCardGame_QuitFulfil(nullptr), nullptr, false);
}

// Asks the player on turn, or the human opposite when the computer is on turn. Only the yes answer
// carries an action; after a no the match goes on as before.
void cCardGameManager::request_Forfeit() {
    std::string title;
    const std::string text = cLanguage::CARDGAME_FORFEIT(title);
    cWindow_Message::reqNew_YES_NO(getActualPlayer(mCurrentGame_CurrentTurnPlayer), text,
                                   cAction::crCardGame_QuitForfeit(nullptr), nullptr, title, nullptr);
}

// Carries out a confirmed forfeit. The state is tested again because the answer comes later than
// the question, and a match already past the board must not be decided twice.
void cCardGameManager::request_ForfeitFulful(cPlayer* playerIn) {
    if (mState_Current != STATE_PLAY_GAME) return;
    cCardGamePlayer* forfeiter = getCardGamePlayerFromPlayerOrCharacter(playerIn, nullptr);
    if (!forfeiter || !forfeiter->mDeck) return;
    cCardGamePlayer* opponent = getOtherCardGamePlayer(forfeiter);
    // The forfeiter's whole deck changes owner, including cards that were never placed. The deck
    // that holds them stays the same.
    for (cCard_GameObject& c : forfeiter->mDeck->mCards)
        c.mBelongsToPlayer = opponent;
    // The end-of-game state finds the winner by comparing scores and the forfeiter keeps theirs,
    // so FORFEIT_SCORE has to be higher than any score that side can have.
    opponent->mScore = FORFEIT_SCORE;
    // Read twice later: it keeps the scores from being counted again and replaces the rematch
    // prompt with leaving.
    mCurrentGame_HasForfeit = true;
    state_Set(STATE_END_OF_GAME, 0, 0.0f);
}

// The final clean-up: it closes the window, ends the match state and gives the world back its
// time, map and sound.
void cCardGameManager::request_Quit_Fulfil() {
    // Must be read before state_Set makes the state inactive. A call with no match running still
    // restores the window, pause and map, but starts no talk and no music.
    const bool wasActive = mState_Current != STATE_INACTIVE;
    if (cWindow_CardGame* w = getWindow()) {
        if (w->mIsActive) w->setActive(false, true);
        // A banner still playing must not greet the next match.
        w->mGameMessage_Current.clear();
        if (w->mGameMessage_Object) w->mGameMessage_Object->setActive(false);
    }
    state_Set(STATE_INACTIVE, 0, 0.0f);
    mIsClosing = false;
    // Undoes the pause set in startRequest. It has to be lifted on every way out, or the game
    // timer would stay paused by a match that is over.
    cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_PLAYINGCARDGAME, false);
    cMapPresenter::hidden_SetHidden(false);
    // A character whose script wants a word after the match (a reward for being beaten) speaks again as the
    // screen clears, as if the player who asked for the match had talked to it. Asked once: a second request
    // would queue the same talk again behind the first.
    cCharacterData* opponent = mCharacterData_ThatRequestOriginallyCameFrom;
    if (wasActive && opponent && mPlayer_ThatRequestOriginallyCameFrom && opponent->mDialogue &&
        opponent->mDialogue->autoOpenDialogueAfterCardGameFinished())
        cGameChanger::dialogue_ReqestFromInteraction(mPlayer_ThatRequestOriginallyCameFrom, opponent, nullptr);
    if (cWindow_BigBlack* b = cWindow_BigBlack::mSpecificClassInstance) b->setActive(false, true);
    // The place the table stood in applies its music and weather again, so the world sounds as it did.
    DBPOI::discovery_SyncFromMapPosition(cCamera::mMapPosition, false, true, true);
    if (cWindow_Minimap* m = cWindow_Minimap::mSpecificClassInstance) m->sync(true, false);
    // The map's music (or a place's) comes back only after a match.
    if (wasActive) cAudioMusic::playDefaultOrRequestedMusicNowFromMapLoad();
}

// Plays again with the same two sides, without the fade and music of a new request. It goes back
// to the setup state, so the card check runs again and catches a side that no longer has enough.
void cCardGameManager::request_Rematch() {
    if (mState_Current != STATE_REMATCH_PROMPT) return;
    resetForAboutToPlayAGame();
    state_Set(STATE_SETUPFORNEWGAME, 0, 0.0f);
}
