#pragma once

#include <string>

class cCardDeck_GameObject;
class cCardInventory;
class cCharacterData;
class cPlayer;
class cPlayerData;

// One side of a card duel: a human's player data, or the character met across the table (the computer
// opponent), its inventory, its deck view on the table, its turn and score, and the computer's working state.
class cCardGamePlayer {
public:
    static constexpr int TURNSTATE_DISABLED = 0;
    static constexpr int TURNSTATE_PICKACARD = 1;
    static constexpr int TURNSTATE_PLACESELECTEDTHECARD = 2;
    static constexpr int TURNSTATE_DONE = 3;
    static constexpr int TURNSTATE_TAKEACARDFROMOPPONENT = 4;
    static constexpr int TURNSTATE_TAKEACARDFROMOPPONENT_CONFIRM = 5;
    // The level of a side whose inventory is not a character's own.
    static constexpr int AILEVEL_FALLBACK = 5;

    cPlayerData* mBelongTo_Player = nullptr;
    cCharacterData* mBelongTo_Character = nullptr;
    cCardInventory* mLinkedCardInventory = nullptr;
    cCardDeck_GameObject* mDeck = nullptr;
    int mTurnState = TURNSTATE_DISABLED;
    int mScore = 0;
    bool mIsWinner = false;
    int mAIState = 0;
    int mAIState_Sub = 0;
    class cCardSlot_GameObject* mAICardSlotResolved = nullptr;

    // The computer opponent is the side without player data.
    bool isAI() const { return mBelongTo_Player == nullptr; }
    // The human's name, else the character's, else "Null name".
    std::string getName() const;
    // A character's own inventory gives its level; any other side plays at the fallback.
    int getAILevel() const;
    // The seat controlling this human side's entity; none for the computer.
    cPlayer* getPlayer() const;
    void turnState_SetDisabled() { mTurnState = TURNSTATE_DISABLED; }
    void turnState_SetPickACard() { mTurnState = TURNSTATE_PICKACARD; }
    void turnState_SetPlaceSelectedCard() { mTurnState = TURNSTATE_PLACESELECTEDTHECARD; }
    void turnState_SetDone() { mTurnState = TURNSTATE_DONE; }
    void turnState_SetPickACard_ToTakeFromOpponent() { mTurnState = TURNSTATE_TAKEACARDFROMOPPONENT; }
    void turnState_SetPickACard_ToTakeFromOpponent_Confirm() { mTurnState = TURNSTATE_TAKEACARDFROMOPPONENT_CONFIRM; }
    int turnState_Get() const { return mTurnState; }
    bool turnState_isPICKACARD() const { return mTurnState == TURNSTATE_PICKACARD; }
    bool turnState_isPLACESELECTEDCARD() const { return mTurnState == TURNSTATE_PLACESELECTEDTHECARD; }
    // This side has the turn, and with the flag the match is also in its play state.
    bool isMyTurn(bool andActuallyPlayingTheGameRightNowIn) const;
    // Clears the turn, score, working state and the deck's picking between matches; the side's owner stays.
    void reset_ForAboutToPlayAGame();
};
