#pragma once

#include <string>

#include <vector>

#include "core/cPercChanger_Rotation.h"
#include "minigames/cards/cCardGamePlayer.h"

class cCard_GameObject;
class cCardDeck_GameObject;
class cCardSlot_GameObject;
class cCharacterData;
class cElementData;
class cPlayer;
class cPlayerData;
class cWindow_CardGame;

// The card duel, played on the card table while the world is paused: the two sides, the match's state machine
// ticked once a frame by the game state, the rules of a turn, and the start, rematch, forfeit and end of a match.
class cCardGameManager {
public:
    static constexpr int MAX_CARDS_IN_DECK = 9;
    static constexpr int MAX_STATS_ON_CARD = 3;
    static constexpr int MAX_RARITY_LEVELS = 3;
    static constexpr float DELAYBETWEENAUTOPICKINGCARDS = 0.1f;
    static constexpr int MAX_CARDS_ONSLOT = 3;
    static constexpr int MAX_DECK_PLAYERPRESETS = 3;
    static constexpr int CARDSTAT_LEFT = 0;
    static constexpr int CARDSTAT_MIDDLE = 1;
    static constexpr int CARDSTAT_RIGHT = 2;
    // A forfeit gives the opponent the score of a full board.
    static constexpr int FORFEIT_SCORE = 18;

    static constexpr int STATE_INACTIVE = 0;
    static constexpr int STATE_SETUPFORNEWGAME = 1;
    static constexpr int STATE_SHOWGAMELOGO = 3;
    static constexpr int STATE_PICK_CARDS___PLAYER_1 = 5;
    static constexpr int STATE_PICK_CARDS___PLAYER_2 = 6;
    static constexpr int STATE_PICK_CARDS_FINISHED = 7;
    static constexpr int STATE_DECIDE_WHO_GOES_FIRST = 10;
    static constexpr int STATE_PLAY_GAME = 20;
    static constexpr int STATE_END_OF_GAME = 30;
    static constexpr int STATE_TAKE_CARD_FROM_OPPONENT = 40;
    static constexpr int STATE_TAKE_CARD_FROM_OPPONENT_CONFIRM = 41;
    static constexpr int STATE_TAKE_CARD_FROM_OPPONENT_COMPLETE = 42;
    static constexpr int STATE_REMATCH_PROMPT = 50;

    static constexpr int SUBSTATE_PLAYGAME_WAITING_FOR_CURRENT_PLAYER_TURN = 0;
    static constexpr int SUBSTATE_PLAYGAME_PROCESS_CARDJUSTBEENPLACED = 1;
    static constexpr int SUBSTATE_PLAYGAME_SHOWINGBATTLEMARKERS_SIDE_CARDS = 2;
    static constexpr int SUBSTATE_PLAYGAME_FLIPPING_SIDE_CARDS = 3;
    static constexpr int SUBSTATE_PLAYGAME_SHOWINGBATTLEMARKERS_MIDDLE_CARD = 4;
    static constexpr int SUBSTATE_PLAYGAME_FLIPPING_MIDDLE_CARD = 5;
    static constexpr int SUBSTATE_PLAYGAME_CHANGE_TURN_TO_OTHER_PLAYER = 6;
    static constexpr float SUBSTATE_PLAYGAME_PROCESS_CARDJUSTBEENPLACED___DELAYBEFOREDOING = 0.3f;
    static constexpr float SUBSTATE_PLAYGAME_SHOWINGBATTLEMARKERS_SIDE_CARDS___DELAYBEFOREDOING = 0.75f;
    static constexpr float SUBSTATE_PLAYGAME_FLIPPING_SIDE_CARDS___DELAYBEFOREDOING = 0.4f;
    static constexpr float SUBSTATE_PLAYGAME_DIDNTFLIP___DELAYBEFOREDOING = 0.2f;
    static constexpr float SUBSTATE_PLAYGAME_SHOWINGBATTLEMARKERS_MIDDLE_CARD___DELAYBEFOREDOING = 0.8f;
    static constexpr float SUBSTATE_PLAYGAME_FLIPPING_MIDDLE_CARD___DELAYBEFOREDOING = 0.4f;

    cCardGameManager() = delete;

    inline static int mState_Current = STATE_INACTIVE;
    inline static int mState_Sub = 0;
    inline static bool mState_IsFirstFrameSinceSet = true;
    inline static bool mState_HasJustChanged = true;
    inline static float mState_PauseUpdateForTime = 0.0f;
    inline static bool mHasFullyInit_ThisGameSaveStateSession = false;
    inline static bool mIsClosing = false;
    inline static float mTurnDecider_CurrentAngle_Deg = 0.0f;
    inline static float mTurnDecider_Velocity = 0.0f;
    inline static cPercChanger_Rotation mTurnDecider_PercChangerRotation{0.0f, 200.0f, 0.2f};
    inline static float mTurnDecider_PlayNextSpinSFXWhenAngleGoesOver = 0.0f;
    inline static cCardGamePlayer* mCurrentGame_CurrentTurnPlayer = nullptr;
    // Survives a draw and every reset: only a later decided match replaces it.
    inline static cCardGamePlayer* mCurrentGame_Winner = nullptr;
    inline static bool mCurrentGame_HasForfeit = false;
    inline static cCard_GameObject* mCurrentGame_CardThatHasJustBeenPlaced = nullptr;
    inline static cCard_GameObject* mCurrentGame_TakeACard_Chosen = nullptr;
    inline static cPlayer* mPlayer_ThatRequestOriginallyCameFrom = nullptr;
    inline static cCharacterData* mCharacterData_ThatRequestOriginallyCameFrom = nullptr;
    inline static cCardGamePlayer mPlayer1;
    inline static cCardGamePlayer mPlayer2;

    static bool isActive() { return mState_Current != STATE_INACTIVE; }
    static bool isActuallyPlayingTheGameRightNow() { return mState_Current == STATE_PLAY_GAME; }

    // ---- Requests and the frame -------------------------------------------------------------------
    // A match of a player against a character, or between the two players: the sides are set, the screen
    // fades to black and the match starts there.
    static void request_Play(cPlayerData* playerIn, cCharacterData* challengerIn);
    static void request_Play(cPlayerData* player1In, cPlayerData* player2In);
    static void request_Start_Fulfil();
    // While playing, with the check, it only asks the forfeit question.
    static void request_Quit(bool checkForForfeitIn);
    static void request_Quit_Fulfil();
    static void request_Forfeit();
    static void request_ForfeitFulful(cPlayer* playerIn);
    static void request_Rematch();
    static void fullyInit_ThisGameSaveSession();
    static void resetForAboutToPlayAGame();
    static void resetFromReturnToMainMenu();
    static void updateManual();
    static void state_Set(int stateIn, int subIn, float pauseIn);
    static void set_CurrentGame_Turn(cCardGamePlayer* p, bool moveTurnCursorToo, bool setWindowControl,
                                     bool setTurnStateAsPickACard);
    // The table and the seat's joypad cursor go to that side; a just-picked card sends the cursor to the first
    // slot with room, a given card view takes it, else the side's first card still in the deck.
    static void setWindowPlayerAndGUINavForPlayerBasedOnState(cCardGamePlayer* cp,
                                                              bool override_HasJustPickedACardInGame = false,
                                                              cCard_GameObject* override_CardGameObjectIn = nullptr);

    // ---- Sides --------------------------------------------------------------------------------------
    // The seat's side, or the character's; a null seat and no character is the computer, player 2.
    static cCardGamePlayer* getCardGamePlayerFromPlayerOrCharacter(cPlayer* sourcePlayer,
                                                                   cCharacterData* sourceCharacter);
    static cCardGamePlayer* getOtherCardGamePlayer(const cCardGamePlayer* p) {
        return p == &mPlayer1 ? &mPlayer2 : &mPlayer1;
    }
    static cPlayer* getActualPlayer(const cCardGamePlayer* p);
    static bool isPlayerStillInGame(const cCardGamePlayer* p);
    static cWindow_CardGame* getWindow();

    // ---- Rules ----------------------------------------------------------------------------------------
    static bool game_RequestPickCard(cCardDeck_GameObject* deckIn, cCard_GameObject* cardIn, cPlayer* sourcePlayer,
                                     bool wasFromMouseClick);
    static bool game_RequestPickCard_CardPicking_PutCardBack(cCard_GameObject* cardIn, cPlayer* sourcePlayer);
    static bool game_RequestChooseCardSlot(cCardSlot_GameObject* cardSlotIn, cPlayer* sourcePlayer,
                                           cCharacterData* sourceCharacter);
    static bool game_RequestPickCard_ForTakeCard(cCard_GameObject* cardIn, cPlayer* sourcePlayer,
                                                 bool wasFromMouseClick);
    static void game_RequestPickCard_ForTakeCard_PutCurrentCardBack(cPlayer* sourcePlayer);
    static void game_RequestPickCard_ForTakeCard_ConfirmCurrentCard(cPlayer* sourcePlayer);

    static bool rule_CanSelectCard(cCardDeck_GameObject* deckIn, cCard_GameObject* cardIn, cPlayer* sourcePlayer);
    static bool rule_CanSelectCard_PickingCard_PutCardBack(cCard_GameObject* cardIn, cPlayer* sourcePlayer,
                                                           std::string& displayErrorString);
    static bool rule_CanPlaceCurrentCardOnCardSlot(cCardSlot_GameObject* slotIn, cCardGamePlayer* player,
                                                   cCard_GameObject*& cardOut);
    static bool rule_CanSelectCard_ForTakeACard(cCard_GameObject* cardIn, cPlayer* sourcePlayer,
                                                std::string& displayErrorString);

    // Each answers whether a battle was shown or a stack turned.
    static bool game_ProcessCardJustBeenPlacedConsequences_CheckForBattleMarkers_Side();
    static bool game_ProcessCardJustBeenPlacedConsequences_CheckForFlips_Side();
    static bool game_ProcessCardJustBeenPlacedConsequences_CheckForBattleMarkers_Middle();
    static bool game_ProcessCardJustBeenPlacedConsequences_CheckForFlips_Middle();

    static void game_CompareCards_ResolveStats(cCard_GameObject* placed, cCard_GameObject* other);
    static void game_CompareCards_AddElementalBuffs(cCard_GameObject* c1, cCard_GameObject* c2);
    // The bonus of the first element against the second and of the second against the first.
    static void elementBonus(const cElementData* e1, const cElementData* e2, int& bonus1Out, int& bonus2Out);
    static bool game_CompareCards_IsBattleNeeded(cCard_GameObject* placed, cCard_GameObject* other, bool isMiddleStat,
                                                 bool& didPlacedCardWin);
    static cCardGamePlayer* game_CompareCards_Final_AndGetWinner(cCard_GameObject* placed, cCard_GameObject* other);
    static void game_CompareCards_ResolveStats_FromAIChoosing(cCard_GameObject* placed, cCard_GameObject* other,
                                                              int statToUseIndex, cCard_GameObject*& winner);

    static void game_Score_RecalcAndResyncAll();
    static void game_Score_ResetAndResync();
    static bool isEndOfGame();

    // ---- Board queries (lists filled into the caller's vector; empty stands for none) ------------------
    static cCard_GameObject* getCardToSide(const cCardSlot_GameObject* slotIn, int indexOffsetIn);
    static bool isSlotToSideFull_Or_SlotIsAtEdge(const cCardSlot_GameObject* slotIn, int indexOffsetIn);
    static bool getAllCardSlotsThatArentFull(std::vector<cCardSlot_GameObject*>& out);
    static bool getAllCardSlotsThatArentFull_AndAreOnEdges(bool includeThoseThatAre2In,
                                                           std::vector<cCardSlot_GameObject*>& out);
    static bool getAllCardSlotsThatAre1AwayFromFull(std::vector<cCardSlot_GameObject*>& out);
    static cCardSlot_GameObject* getFirstCardSlotWithSpace();

    static void resetAllForTest();

private:
    static void state_NotifyFinishedPickingCards(cCardGamePlayer* p);
    static void update_State();
    // The states with steps of their own, each on its first frame and the frames after.
    static void update_SetupForNewGame();
    static void update_TakeACard();
    static void update_TakeACardComplete();
    static void update_RematchPrompt();
    static void update_Picking(cCardGamePlayer* p);
    static void update_TurnDecider();
    static void update_PlayGame();
    static void update_EndOfGame();
};
