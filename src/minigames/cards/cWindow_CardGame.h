#pragma once

#include <array>
#include <string>

#include "minigames/cards/cCardDeck_GameObject.h"
#include "minigames/cards/cCardSlot_GameObject.h"
#include "ui/cWindow.h"

class cPlayer;

// The card table: the row of slots, both decks, the turn decider, the scores and the game message. Made once
// in the game scene; the match manager drives it.
// LATER(minigames/cards): the drawn layout (cards, markers, cursor, logo, banners, prompts) and its
// joypad lists.
class cWindow_CardGame : public cWindow {
public:
    static constexpr int MAX_CARDSLOTS = 6;

    inline static cWindow_CardGame* mSpecificClassInstance = nullptr;

    std::array<cCardSlot_GameObject, MAX_CARDSLOTS> mCardSlots;
    cCardDeck_GameObject mDeck_Player1;
    cCardDeck_GameObject mDeck_Player2;
    // The seat the window answers; none while the computer acts.
    cPlayer* mLinkedPlayer = nullptr;
    std::string mGameMessage_Current;
    float mTurnDecider_Angle = 0.0f;
    bool mTurnDecider_Shown = false;
    bool mCardSlots_Shown = false;
    bool mTakeACard_Shown = false;
    bool mTakeACard_Confirming = false;
    bool mRematch_Shown = false;
    int mScoreShown_Player1 = 0;
    int mScoreShown_Player2 = 0;

    cWindow_CardGame();
    ~cWindow_CardGame() override;
    static cWindow_CardGame* createInScene();

    // The slot at that place of the row, or none outside it.
    cCardSlot_GameObject* getCardSlotSafe(int indexIn) {
        return indexIn >= 0 && indexIn < MAX_CARDSLOTS ? &mCardSlots[static_cast<size_t>(indexIn)] : nullptr;
    }
    void resetBoard() {
        for (int i = 0; i < MAX_CARDSLOTS; i++) {
            mCardSlots[static_cast<size_t>(i)].reset();
            mCardSlots[static_cast<size_t>(i)].mIndexInArray = i;
        }
    }
    void gameMessage_Request(const std::string& textIn) { mGameMessage_Current = textIn; }
    void turnDecider_SyncAngle(float angleIn) { mTurnDecider_Angle = angleIn; }
    void syncScores(int p1In, int p2In) {
        mScoreShown_Player1 = p1In;
        mScoreShown_Player2 = p2In;
    }
};
