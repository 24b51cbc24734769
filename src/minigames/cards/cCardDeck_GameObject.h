#pragma once

#include <array>
#include <cstdint>

#include "minigames/cards/cCardGameManager.h"
#include "minigames/cards/cCard_GameObject.h"

// One side's deck on the table: its nine card views, of which the first mPickingCards_TotalPicked hold the
// cards picked so far, in picking order.
class cCardDeck_GameObject {
public:
    std::array<cCard_GameObject, cCardGameManager::MAX_CARDS_IN_DECK> mCards;
    int32_t mPickingCards_TotalPicked = 0;

    cCardDeck_GameObject() {
        for (cCard_GameObject& c : mCards)
            c.mLinkedCardDeck = this;
    }
    // How many picked cards show exactly that card row.
    int getHowManySameTypeCardCurrentlyInDeck(const cCardData* cardIn) const {
        int n = 0;
        for (int32_t i = 0; i < mPickingCards_TotalPicked && i < static_cast<int32_t>(mCards.size()); i++)
            n += mCards[static_cast<size_t>(i)].mCardData == cardIn;
        return n;
    }
};
