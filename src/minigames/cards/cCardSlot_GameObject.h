#pragma once

#include <array>

#include "minigames/cards/cCard_GameObject.h"

// One place of the table's row: a stack of up to three cards, bottom first. Every battle recolours a whole
// stack, so a stack shows one side except while the card just placed on it is being resolved.
class cCardSlot_GameObject {
public:
    static constexpr int MAX_CARDS_ONSLOT = 3;

    int mIndexInArray = 0;
    std::array<cCard_GameObject*, MAX_CARDS_ONSLOT> mCardsOnSlot{};
    int mCardsOnSlot_Total = 0;

    bool isFull() const { return mCardsOnSlot_Total >= MAX_CARDS_ONSLOT; }
    cCard_GameObject* getTopCard() const {
        return mCardsOnSlot_Total > 0 ? mCardsOnSlot[mCardsOnSlot_Total - 1] : nullptr;
    }
    void reset() {
        mCardsOnSlot.fill(nullptr);
        mCardsOnSlot_Total = 0;
    }
    // Pushes the card on top; false on a full stack.
    bool card_AddCard(cCard_GameObject* cardIn) {
        if (!cardIn || isFull()) return false;
        cardIn->mIndexOnSlot = mCardsOnSlot_Total;
        mCardsOnSlot[mCardsOnSlot_Total++] = cardIn;
        return true;
    }
    // When any card on the stack shows another side, every card turns to that one; true when something turned.
    bool card_FlipAllCardsAndSetBelongToPlayer(cCardGamePlayer* winnerIn) {
        bool any = false;
        for (int i = 0; i < mCardsOnSlot_Total; i++)
            any |= mCardsOnSlot[i]->mBelongsToPlayer != winnerIn;
        if (!any) return false;
        // The whole stack turns over, the cards already of that side too.
        for (int i = 0; i < mCardsOnSlot_Total; i++)
            mCardsOnSlot[i]->animation_FlipColor____CallFromCardSlotOnly(winnerIn);
        return true;
    }
    // The stack label: "2/3".
    int getCountLabelMax() const { return MAX_CARDS_ONSLOT; }
};
