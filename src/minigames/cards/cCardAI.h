#pragma once

#include <vector>

class cCard_GameObject;
class cCardDeck_GameObject;
class cCardGamePlayer;
class cCardSlot_GameObject;

// The computer opponent: spends a short random time trying cards, then picks a card and a slot by a strategy
// drawn with chances that grow with the character's level, and as a winner chooses the card it takes. It acts
// only through the match's requests, as a click would, and paces itself with the match's pause timer.
class cCardAI {
public:
    static constexpr int AI_STATE___INACTIVE = 0;
    static constexpr int AI_STATE___STARTING_TURN = 1;
    static constexpr int AI_STATE___THINKING = 2;
    static constexpr int AI_STATE___MAKE_A_MOVE = 3;
    static constexpr int AI_STATE___MAKE_A_MOVE_COMMIT = 4;
    static constexpr int AI_STATE___TAKEACARD = 50;
    static constexpr int AI_STATE___TAKEACARD_WAIT = 51;
    static constexpr int AI_STATE___TAKEACARD_CONFIRM = 52;
    static constexpr int AI_STATE___DONE = 100;
    static constexpr float AI_STATE_____DELAY___STARTING_TURN = 0.4f;
    static constexpr float AI_STATE_____DELAY___THINKING = 0.17f;
    static constexpr float AI_STATE_____DELAY___MAKINGMOVE = 0.2f;
    static constexpr float AI_STATE_____DELAY___TAKEACARD = 1.2f;
    static constexpr float AI_STATE_____DELAY___TAKEACARD_CONFIRM = 2.0f;

    cCardAI() = delete;

    static void setAIPlayerJustAboutToStartTurn(cCardGamePlayer* p);
    static void setAIPlayerJustAboutToTakeOpponentCard(cCardGamePlayer* p);
    static void setAIPlayerJustAboutToTakeOpponentCard_Confirm(cCardGamePlayer* p);
    static void update_AI(cCardGamePlayer* p);
    static void delay_JustSetTurn();
    static void delay_Thinking();
    static void delay_MakingAMove();
    static void delay_TakeACard();
    static void delay_TakeACard_Confirm();

    static bool update_AI_Sub___ResolveCardAndSlot(cCardGamePlayer* p, int AILevelIn, cCard_GameObject*& cardOut,
                                                   cCardSlot_GameObject*& slotOut);
    // Keeps the last pair scoring -1 or more, in card-then-slot order; scores are not compared.
    static void update_AI_Sub___CalcBestScoreForCardAndSlot(cCardGamePlayer* testPlayer_CanBeEither, int AILevelIn,
                                                            const std::vector<cCard_GameObject*>& cardsAvailable,
                                                            const std::vector<cCardSlot_GameObject*>& slotsAvailable,
                                                            cCard_GameObject*& bestCard,
                                                            cCardSlot_GameObject*& bestSlot);
    static int update_AI_Sub___CalcBestScoreForCardAndSlot_CalcScoreFromCardAndSlot(
        cCardGamePlayer* testPlayer_CanBeEither, int AILevelIn, cCard_GameObject* c, cCardSlot_GameObject* s);
    static cCard_GameObject* update_AI_Sub___TakeACard(cCardGamePlayer* p, int aiLevel,
                                                       cCardDeck_GameObject* deckOther);
    // A turn that ended without a placement: the first deck card on the first slot with room, once.
    static bool tryFallbackMove(cCardGamePlayer* p);

private:
    // Kept between calls so a move allocates nothing once the lists have grown.
    inline static std::vector<cCard_GameObject*> mCards;
    inline static std::vector<cCard_GameObject*> mCardsOther;
    inline static std::vector<cCardSlot_GameObject*> mSlots;
    inline static std::vector<cCardSlot_GameObject*> mSlotsStrategy;
};
