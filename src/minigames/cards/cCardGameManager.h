#pragma once

#include "minigames/cards/cCardGamePlayer.h"

class cCharacterData;
class cPlayer;
class cPlayerData;

// The card duel, played on its own board while the world is paused.
class cCardGameManager {
public:
    // Cards a side plays in a match; deck presets a player keeps.
    static constexpr int MAX_CARDS_IN_DECK = 9;
    static constexpr int MAX_DECK_PLAYERPRESETS = 3;

    cCardGameManager() = delete;
    inline static bool mIsActive = false;
    inline static bool mIsClosing = false;
    inline static bool mHasInitForCurrentSave = false;
    inline static cCardGamePlayer mPlayer1;
    inline static cCardGamePlayer mPlayer2;

    static bool isActive() { return mIsActive; }
    // LATER(minigames/cards): the board and its rules
    // The board and its rules come with the card game; starting raises the card-game pause.
    static void request_Play();
    // A match of a player against a character, or between the two players: the sides are set and the
    // start step follows. LATER(minigames/cards): the fade to black and the card music before it.
    static void request_Play(cPlayerData* playerIn, cCharacterData* challengerIn);
    static void request_Play(cPlayerData* player1In, cPlayerData* player2In);
    // The start step after the fade: the black screen covers the hidden map behind the table.
    static void request_Start_Fulfil();
    static void request_Quit(bool forfeitIn);
    static void request_Quit_Fulfil();
    static void request_ForfeitFulful(cPlayer*) {}
    static void resetFromReturnToMainMenu();
    static void updateManual() {}
};
