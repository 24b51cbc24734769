#pragma once

class cCardData;
class cCardDeck_GameObject;

// The view of one card: one of a deck's nine cards on the table, or a card of the selection window.
class cCard_GameObject {
public:
    // The deck the view belongs to; none in the selection window.
    cCardDeck_GameObject* mLinkedCardDeck = nullptr;
    // The card shown, or none.
    cCardData* mCardData = nullptr;
};
