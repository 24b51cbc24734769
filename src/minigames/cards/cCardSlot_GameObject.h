#pragma once

#include <array>

#include "minigames/cards/cCardPlacement.h"
#include "minigames/cards/cCard_GameObject.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"

// One place of the table's row: a stack of up to three cards, bottom first. Every battle recolours a whole
// stack, so a stack shows one side except while the card just placed on it is being resolved.
class cCardSlot_GameObject {
public:
    static constexpr int MAX_CARDS_ONSLOT = 3;
    // The slot's children whose local positions are the step between stacked cards and the extra drop of a card
    // being compared with the one under it.
    static constexpr const char* CHILD_STACKING = "cardStackingDistance";
    static constexpr const char* CHILD_COMPARED = "cardBeingComparedToCardUnderneath_YDistance";
    // A slot without them still stacks its cards downwards, clear of each other's numbers.
    static constexpr pf::Vec2 STACKING_FALLBACK{0.0f, -18.0f};
    static constexpr float COMPARED_FALLBACK = -24.0f;

    pf::Object* mCardStackingDistance = nullptr;
    pf::Object* mTransform_CardBeingComparedToCardUnderneath_YDistance = nullptr;

    int mIndexInArray = 0;
    std::array<cCard_GameObject*, MAX_CARDS_ONSLOT> mCardsOnSlot{};
    int mCardsOnSlot_Total = 0;

    bool hasSpaceForMoreCards() const { return mCardsOnSlot_Total < MAX_CARDS_ONSLOT; }
    bool isFull() const { return mCardsOnSlot_Total >= MAX_CARDS_ONSLOT; }
    bool is1AwayFromBeingFull() const { return mCardsOnSlot_Total == MAX_CARDS_ONSLOT - 1; }
    // The stack's card at that place, 0 the bottom; none for a place not filled or past the stack.
    cCard_GameObject* getCardSafe(int indexIn) const {
        return indexIn >= 0 && indexIn < MAX_CARDS_ONSLOT && indexIn < mCardsOnSlot_Total
                   ? mCardsOnSlot[static_cast<size_t>(indexIn)]
                   : nullptr;
    }
    cCard_GameObject* getTopCard() const { return getCardSafe(mCardsOnSlot_Total - 1); }
    // Emptied when a match is set up; the table's label follows the count.
    void reset_ForAboutToPlayAGame() {
        mCardsOnSlot.fill(nullptr);
        mCardsOnSlot_Total = 0;
        syncStackLabel();
    }
    // The table redraws the count label and flashes its colour plate after every change of the stack.
    void syncStackLabel() { mStackLabel_Syncs++; }
    int mStackLabel_Syncs = 0;
    // Pushes the card on top; false on a full stack.
    bool card_AddCard(cCard_GameObject* cardIn) {
        if (!cardIn || !hasSpaceForMoreCards()) return false;
        cardIn->mCardSlot_CurrentlyOn = this;
        cardIn->mIndexOnSlot = mCardsOnSlot_Total;
        mCardsOnSlot[mCardsOnSlot_Total++] = cardIn;
        syncStackLabel();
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
        syncStackLabel();
        return true;
    }
    // The stack label: "2/3".
    int getCountLabelMax() const { return MAX_CARDS_ONSLOT; }

    pf::Vec2 stackStep() const { return cardPlacement(mCardStackingDistance, STACKING_FALLBACK); }
    float comparedDrop() const {
        return cardPlacement(mTransform_CardBeingComparedToCardUnderneath_YDistance, {0, COMPARED_FALLBACK}).y;
    }
};
