#pragma once

#include <cstdint>

class cCardData;
class cCardDeck_GameObject;
class cCardGamePlayer;
class cCardSlot_GameObject;

// The view of one card: one of a deck's nine cards on the table, or a card of the selection window. It stays
// in its deck's row wherever it is shown; the rules read and write its place and its colour here.
class cCard_GameObject {
public:
    static constexpr int STATE_NOTPARTOFGAME = 0;
    static constexpr int STATE_INDECK = 1;
    static constexpr int STATE_HASBEENSELECTEDFROMDECK_ABOUTOTPLACE = 2;
    static constexpr int STATE_ONCARDSLOT = 3;
    static constexpr int STATE_ABOUTTOTAKE = 4;

    // The deck the view belongs to; none in the selection window.
    cCardDeck_GameObject* mLinkedCardDeck = nullptr;
    // The card shown, or none.
    cCardData* mCardData = nullptr;
    int mState_Current = STATE_NOTPARTOFGAME;
    cCardSlot_GameObject* mCardSlot_CurrentlyOn = nullptr;
    // The side whose colour the card shows: the deck's side until a flip or a forfeit changes it.
    cCardGamePlayer* mBelongsToPlayer = nullptr;
    // The facing stat and the element bonus of the comparison in progress.
    int32_t mStat_CurrentlyUsingForComparison = 0;
    int32_t mStat_CurrentlyUsingForComparison_Extra = 0;
    // Where it lies in its slot's stack (0 at the bottom).
    int mIndexOnSlot = 0;
    // The joypad may stop on its button.
    bool mGUINavActive = false;
    // Gathered back for the winner's choice in a colour the winner cannot take.
    bool mIsNotTakeable = false;

    int32_t getTotalForComparison() const {
        return mStat_CurrentlyUsingForComparison + mStat_CurrentlyUsingForComparison_Extra;
    }
    void state_SetInDeck() {
        mState_Current = STATE_INDECK;
        mCardSlot_CurrentlyOn = nullptr;
        mGUINavActive = true;
    }
    void state_SetHasBeenSelectedFromDeck_AboutToPlace() {
        mState_Current = STATE_HASBEENSELECTEDFROMDECK_ABOUTOTPLACE;
        mCardSlot_CurrentlyOn = nullptr;
        mGUINavActive = true;
    }
    void state_SetOnCardSlot(cCardSlot_GameObject* slotIn) {
        mState_Current = STATE_ONCARDSLOT;
        mCardSlot_CurrentlyOn = slotIn;
        mGUINavActive = false;
    }
    void state_SetAboutToTake() {
        mState_Current = STATE_ABOUTTOTAKE;
        mGUINavActive = false;
    }
};
