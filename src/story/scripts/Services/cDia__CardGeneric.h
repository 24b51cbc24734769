#pragma once

#include "story/cDia.h"

// The talk before every card match against a character: the character's own script may take the challenge
// over; otherwise random taunts and the match, or, for a player short of cards, an offer of starter cards for
// 200 currency (given for nothing to a player who cannot pay). Card players of skill 15 or more sell none.
class cDia__CardGeneric : public cDia {
public:
    // Card skill from which a character refuses to sell beginner cards.
    static constexpr int AILEVEL_REFUSES_TO_SELL = 15;
    static constexpr int STARTER_PRICE = 200;
    static constexpr int CARDS_FOR_A_MATCH = 9;

    void diaConstruct_Entry() override;

private:
    void diaConstruct_RandomCardString();
    void diaConstruct_RandomCardString_HasShinyCards();
    void diaConstruct_RandomCardString_HasPlayerCards();
    void diaConstruct_StarterOffer();
};
