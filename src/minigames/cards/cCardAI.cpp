/*
 * Plays the computer's side of the card game as a state machine: update_AI acts on the player's
 * mAIState, moves it on and often sets a pause, which spreads a turn over time. A turn goes from
 * starting to thinking, where random cards are picked for show, then to choosing a card and slot,
 * and on a later call to placing the card. Taking an opponent's card is a separate branch, entered
 * through the setters. The AI level raises the chance that a choice is scored and not random. The
 * card and slot lists are shared working space, refilled by the methods that use them, so their
 * contents must not be relied on across calls.
 */
#include "minigames/cards/cCardAI.h"

#include <algorithm>
#include <string>

#include "core/cUtil.h"
#include "minigames/cards/cCardData.h"
#include "minigames/cards/cCardDeck_GameObject.h"
#include "minigames/cards/cCardGameManager.h"
#include "minigames/cards/cCardGamePlayer.h"
#include "minigames/cards/cCardSlot_GameObject.h"

namespace {
// Turns a level into a probability between 0 and capIn. With a divisor of 70 and a cap of 0.92,
// level 35 gives 0.5 and level 70 gives 0.92; a negative level gives 0.
float chanceOf(int levelIn, float divIn, float capIn) {
    return std::clamp(static_cast<float>(levelIn) / divIn, 0.0f, capIn);
}
// Replaces the pending pause and does not add to it, so the last delay set in a step is the one
// that counts.
void pause(float secondsIn) {
    cCardGameManager::mState_PauseUpdateForTime = secondsIn;
}
} // namespace

void cCardAI::setAIPlayerJustAboutToStartTurn(cCardGamePlayer* p) {
    p->mAIState = AI_STATE___STARTING_TURN;
    p->mAIState_Sub = 0;
    delay_JustSetTurn();
}
void cCardAI::setAIPlayerJustAboutToTakeOpponentCard(cCardGamePlayer* p) {
    p->mAIState = AI_STATE___TAKEACARD;
    p->mAIState_Sub = 0;
    delay_TakeACard();
}
// The way out of the waiting state that follows taking a card: update_AI does nothing there until
// this moves the state on.
void cCardAI::setAIPlayerJustAboutToTakeOpponentCard_Confirm(cCardGamePlayer* p) {
    p->mAIState = AI_STATE___TAKEACARD_CONFIRM;
    p->mAIState_Sub = 0;
    delay_TakeACard_Confirm();
}
void cCardAI::delay_JustSetTurn() {
    pause(cUtil::randomFloat(1.0f, 1.7f) * AI_STATE_____DELAY___STARTING_TURN);
}
void cCardAI::delay_Thinking() {
    pause(cUtil::randomFloat(1.0f, 5.0f) * AI_STATE_____DELAY___THINKING);
}
void cCardAI::delay_MakingAMove() {
    pause(cUtil::randomFloat(0.5f, 1.5f) * AI_STATE_____DELAY___MAKINGMOVE);
}
void cCardAI::delay_TakeACard() {
    pause(AI_STATE_____DELAY___TAKEACARD);
}
void cCardAI::delay_TakeACard_Confirm() {
    pause(AI_STATE_____DELAY___TAKEACARD_CONFIRM);
}

void cCardAI::update_AI(cCardGamePlayer* p) {
    if (!p || !p->mDeck) return;
    cUtil::log("AI State=" + std::to_string(p->mAIState));
    const int level = p->getAILevel();
    switch (p->mAIState) {
    case AI_STATE___STARTING_TURN:
        p->mAIState = AI_STATE___THINKING;
        // The number of show picks before the real move. With 3, three calls each pick a card, and
        // the third also switches to making the move.
        p->mAIState_Sub = cUtil::randomInt(2, 6);
        return;
    case AI_STATE___THINKING:
        p->mDeck->getCard_AllInDeck(false, mCards);
        p->mAIState_Sub = std::min(p->mAIState_Sub, 10);
        if (!mCards.empty()) {
            cCard_GameObject* c = mCards[static_cast<size_t>(cUtil::randomInt(0, static_cast<int>(mCards.size())))];
            // These picks only look like thinking; the card to be played is chosen afresh in the
            // next state.
            cCardGameManager::game_RequestPickCard(p->mDeck, c, nullptr, false);
            delay_Thinking();
            p->mAIState_Sub--;
            if (p->mAIState_Sub > 0) return;
        } else {
            // With no card to show, thinking ends in this same call.
            p->mAIState_Sub = 0;
        }
        p->mAIState = AI_STATE___MAKE_A_MOVE;
        delay_Thinking();
        return;
    case AI_STATE___MAKE_A_MOVE: {
        cCard_GameObject* card = nullptr;
        cCardSlot_GameObject* slot = nullptr;
        if (update_AI_Sub___ResolveCardAndSlot(p, level, card, slot)) {
            cCardGameManager::game_RequestPickCard(p->mDeck, card, nullptr, false);
            // The slot is kept on the player because the placing happens in a later call, after
            // the pause, when the working lists may have been refilled.
            p->mAICardSlotResolved = slot;
            p->mAIState = AI_STATE___MAKE_A_MOVE_COMMIT;
            delay_MakingAMove();
        } else {
            p->mAIState = AI_STATE___DONE;
        }
        return;
    }
    case AI_STATE___MAKE_A_MOVE_COMMIT:
        // Set before the request, so that a new AI state started by the request would not be
        // overwritten afterwards.
        p->mAIState = AI_STATE___DONE;
        cCardGameManager::game_RequestChooseCardSlot(p->mAICardSlotResolved, nullptr, p->mBelongTo_Character);
        return;
    case AI_STATE___TAKEACARD: {
        cCard_GameObject* c = update_AI_Sub___TakeACard(p, level, cCardGameManager::getOtherCardGamePlayer(p)->mDeck);
        // Also set ahead of the request below. The default case ignores this state, so the same
        // card is not requested again on the next update.
        p->mAIState = AI_STATE___TAKEACARD_WAIT;
        if (!c) {
            // Nothing in its colour to take: the prompt would wait for ever.
            cUtil::log("Card game: the computer found no card to take, skipping to the rematch");
            cCardGameManager::state_Set(cCardGameManager::STATE_REMATCH_PROMPT, 0, 0.0f);
            return;
        }
        cCardGameManager::game_RequestPickCard_ForTakeCard(c, nullptr, false);
        return;
    }
    case AI_STATE___TAKEACARD_CONFIRM:
        p->mAIState = AI_STATE___DONE;
        cCardGameManager::game_RequestPickCard_ForTakeCard_ConfirmCurrentCard(nullptr);
        return;
    default:
        return;
    }
}

// Plays the first listed card into the first slot with space, with no scoring and no delay. It
// returns false when there is no card or no slot, and otherwise whatever the slot request answers.
bool cCardAI::tryFallbackMove(cCardGamePlayer* p) {
    if (!p || !p->mDeck) return false;
    p->mDeck->getCard_AllInDeck(true, mCards);
    cCardSlot_GameObject* slot = cCardGameManager::getFirstCardSlotWithSpace();
    if (mCards.empty() || !slot) return false;
    if (p->mTurnState == cCardGamePlayer::TURNSTATE_PICKACARD ||
        p->mTurnState == cCardGamePlayer::TURNSTATE_PLACESELECTEDTHECARD) {
        // A card that has already left the deck state is not requested a second time; the slot
        // request below is made either way.
        if (mCards.front()->mState_Current == cCard_GameObject::STATE_INDECK)
            cCardGameManager::game_RequestPickCard(p->mDeck, mCards.front(), nullptr, false);
    }
    return cCardGameManager::game_RequestChooseCardSlot(slot, nullptr, p->mBelongTo_Character);
}

// Decides the whole move. False means there was no card or no open slot, and both outputs are then
// null; on true both are filled, because every path falls back to a random pick.
bool cCardAI::update_AI_Sub___ResolveCardAndSlot(cCardGamePlayer* p, int L, cCard_GameObject*& card,
                                                 cCardSlot_GameObject*& slot) {
    card = nullptr;
    slot = nullptr;
    p->mDeck->getCard_AllInDeck(true, mCards);
    cCardGameManager::getAllCardSlotsThatArentFull(mSlots);
    if (mCards.empty() || mSlots.empty()) return false;
    const int nCards = static_cast<int>(mCards.size());
    const int nSlots = static_cast<int>(mSlots.size());
    auto randomSlot = [&] { return mSlots[static_cast<size_t>(cUtil::randomInt(0, nSlots))]; };
    auto randomCard = [&] { return mCards[static_cast<size_t>(cUtil::randomInt(0, nCards))]; };

    // With one open slot the card is purely random; the level plays no part.
    if (nSlots == 1) {
        slot = mSlots.front();
        card = nCards == 1 ? mCards.front() : mCards[static_cast<size_t>(cUtil::randomInt_CheckMax_Use0If1(0, nCards))];
        return true;
    }
    // With one card left only the slot is open to choice. A failed level roll leaves it null for
    // the random pick at the end of this branch.
    if (nCards == 1) {
        card = mCards.front();
        if (cUtil::randomChance(chanceOf(L, 70.0f, 0.92f))) {
            cCard_GameObject* unusedCard = nullptr;
            // In 40% of these cases the opponent's cards are run through the scoring instead, to
            // find a slot worth denying them.
            if (cUtil::randomChance(0.4f)) {
                cCardGamePlayer* other = cCardGameManager::getOtherCardGamePlayer(p);
                cCardSlot_GameObject* blockSlot = nullptr;
                if (other->mDeck)
                    other->mDeck->getCard_AllInDeck(true, mCardsOther);
                else
                    mCardsOther.clear();
                update_AI_Sub___CalcBestScoreForCardAndSlot(other, L, mCardsOther, mSlots, unusedCard, blockSlot);
                if (blockSlot) {
                    // Blocking must also pay for this player: the card's own score there has to
                    // beat a small random threshold. If it does not, a 23% roll scores the
                    // player's own options, and otherwise the slot stays random.
                    if (update_AI_Sub___CalcBestScoreForCardAndSlot_CalcScoreFromCardAndSlot(p, L, card, blockSlot) >
                        cUtil::randomInt(1, 4)) {
                        slot = blockSlot;
                    } else if (cUtil::randomChance(0.23f)) {
                        update_AI_Sub___CalcBestScoreForCardAndSlot(p, L, mCards, mSlots, unusedCard, slot);
                    }
                }
            } else {
                update_AI_Sub___CalcBestScoreForCardAndSlot(p, L, mCards, mSlots, unusedCard, slot);
            }
        }
        if (!slot) slot = randomSlot();
        return true;
    }

    // Nine or more cards are always played at random. With seven or eight, level 35 gives a 50%
    // chance of a considered move, and from level 56 on it stays at 80%. With fewer cards the move
    // is never fully random.
    const bool randomMove = nCards >= 9 || (nCards >= 7 && !cUtil::randomChance(chanceOf(L, 70.0f, 0.8f)));
    if (!randomMove) {
        // The caps keep the side strategies rare: the edge roll reaches its 0.2 at level 14, while
        // the score roll climbs to 0.86 at about level 60. If several side strategies come up,
        // edges win over completing a stack, and that over a weak card.
        const bool favourEdges = cUtil::randomChance(chanceOf(L, 70.0f, 0.2f));
        const bool bestScore = cUtil::randomChance(chanceOf(L, 70.0f, 0.86f));
        const bool completeStack = cUtil::randomChance(chanceOf(L, 40.0f, 0.13f));
        const bool weakCard = nCards >= 6 && cUtil::randomChance(chanceOf(L, 40.0f, 0.09f));
        if (favourEdges) {
            if (cCardGameManager::getAllCardSlotsThatArentFull_AndAreOnEdges(cUtil::randomBool(), mSlotsStrategy)) {
                cUtil::log("Playing - baseOff_FavorEdges - Worked!");
                update_AI_Sub___CalcBestScoreForCardAndSlot(p, L, mCards, mSlotsStrategy, card, slot);
            } else {
                cUtil::log("Playing - baseOff_FavorEdges - No almost full stacks");
            }
        } else if (completeStack) {
            if (cCardGameManager::getAllCardSlotsThatAre1AwayFromFull(mSlotsStrategy)) {
                cUtil::log("Playing - baseOff_CompleteAStack - Worked!");
                update_AI_Sub___CalcBestScoreForCardAndSlot(p, L, mCards, mSlotsStrategy, card, slot);
            } else {
                cUtil::log("Playing - baseOff_CompleteAStack - No almost full stacks");
            }
        } else if (weakCard) {
            cUtil::log("Playing - baseOff_PlayAWeakCard");
            // Cards without data are skipped, which keeps the comparison with the current choice
            // valid. On equal base levels the earlier card stays. The slot is left null for the
            // steps below.
            for (cCard_GameObject* c : mCards)
                if (c->mCardData && (!card || c->mCardData->mBaseLevel < card->mCardData->mBaseLevel)) card = c;
        }
        // Scoring over all open slots replaces whatever a side strategy chose, since the call
        // clears both outputs first. The second roll applies only when no card has been chosen
        // yet.
        if (bestScore || (!card && cUtil::randomChance(chanceOf(L, 60.0f, 0.4f)))) {
            cUtil::log("Playing - baseOff_BestScore");
            update_AI_Sub___CalcBestScoreForCardAndSlot(p, L, mCards, mSlots, card, slot);
        }
        // From level 85 a half-made choice is scored again, so a weak card that still has no slot
        // is given up here as well.
        if (L >= 85 && (!card || !slot)) update_AI_Sub___CalcBestScoreForCardAndSlot(p, L, mCards, mSlots, card, slot);
        if (!slot) slot = mSlots[static_cast<size_t>(cUtil::randomInt_CheckMax_Use0If1(0, nSlots))];
        if (!card) card = mCards[static_cast<size_t>(cUtil::randomInt_CheckMax_Use0If1(0, nCards))];
        return true;
    }
    if (!slot) slot = randomSlot();
    if (!card) card = randomCard();
    return true;
}

void cCardAI::update_AI_Sub___CalcBestScoreForCardAndSlot(cCardGamePlayer* T, int L,
                                                          const std::vector<cCard_GameObject*>& cards,
                                                          const std::vector<cCardSlot_GameObject*>& slots,
                                                          cCard_GameObject*& bestCard,
                                                          cCardSlot_GameObject*& bestSlot) {
    // Cleared first, so an earlier choice never survives this call. Both stay null if no pair
    // scores at least -1.
    bestCard = nullptr;
    bestSlot = nullptr;
    for (cCard_GameObject* c : cards)
        for (cCardSlot_GameObject* s : slots)
            if (update_AI_Sub___CalcBestScoreForCardAndSlot_CalcScoreFromCardAndSlot(T, L, c, s) >= -1) {
                bestCard = c;
                bestSlot = s;
            }
}

int cCardAI::update_AI_Sub___CalcBestScoreForCardAndSlot_CalcScoreFromCardAndSlot(cCardGamePlayer* T, int L,
                                                                                  cCard_GameObject* c,
                                                                                  cCardSlot_GameObject* s) {
    // Far below the -1 that the search accepts, so a pair with missing parts is never chosen.
    if (!c || !s || !c->mCardData) return -1000;
    int raw = 0;
    bool middleLost = false;
    cCard_GameObject* winner = nullptr;
    // An empty slot or the player's own top card is no fight and adds nothing.
    if (cCard_GameObject* top = s->getTopCard(); top && top->mBelongsToPlayer != T) {
        cCardGameManager::game_CompareCards_ResolveStats_FromAIChoosing(c, top, 1, winner);
        if (winner == c) {
            // Winning the slot is worth its whole stack; any other outcome costs the same amount.
            raw += s->mCardsOnSlot_Total;
        } else {
            raw -= s->mCardsOnSlot_Total;
            middleLost = true;
        }
    }
    // The left neighbour is fought with stat 0 and the right one with stat 2; stat 1 is used on
    // the slot itself.
    for (auto [offset, stat] : {std::pair{-1, 0}, std::pair{1, 2}}) {
        cCard_GameObject* n = cCardGameManager::getCardToSide(s, offset);
        if (!n || n->mBelongsToPlayer == T) continue;
        cCardGameManager::game_CompareCards_ResolveStats_FromAIChoosing(c, n, stat, winner);
        // A neighbouring stack counts one less than its height, so a single card beside the slot
        // changes nothing.
        const int count = n->mCardSlot_CurrentlyOn ? n->mCardSlot_CurrentlyOn->mCardsOnSlot_Total - 1 : 0;
        raw += winner == c ? count : -count;
    }
    // Beating a stack of 3 and losing to a neighbouring stack of 2 gives 3 - 1 = 2, scored as 3.
    // The cast cuts towards zero: a raw -1 stays -1 and is still accepted, while -2 becomes -3 and
    // is not.
    int score = static_cast<int>(static_cast<float>(raw) * 1.5f);
    // The position bonus below is kept for placements that already gain something and do not lose
    // the slot's own fight.
    if (middleLost || score <= 0) return score;
    if (!cUtil::randomChance(chanceOf(L, 70.0f, 0.92f))) return score;
    const bool left = cCardGameManager::isSlotToSideFull_Or_SlotIsAtEdge(s, -1);
    const bool right = cCardGameManager::isSlotToSideFull_Or_SlotIsAtEdge(s, 1);
    const auto& st = c->mCardData->mStat;
    if (s->mCardsOnSlot_Total < 2) {
        // The bonus follows the stat facing the open side: with the left closed, the right stat
        // counts, and with both closed, the middle one. The floor of 2 keeps the random range from
        // being empty, as when 5 / 3 gives 1.
        if (left && right)
            score += cUtil::randomInt(1, std::max(st[1], 2));
        else if (left)
            score += cUtil::randomInt(1, std::max(st[2] / 3, 2));
        else if (right)
            score += cUtil::randomInt(1, std::max(st[0] / 3, 2));
    } else {
        // On a stack of two or more a small bonus is certain; the larger one for closed sides
        // needs a second level roll.
        score += cUtil::randomInt(1, 3);
        if (cUtil::randomChance(chanceOf(L, 60.0f, 0.9f))) {
            if (left && right)
                score += cUtil::randomInt(2, 7);
            else if (left)
                score += cUtil::randomInt(1, std::max(st[2] / 2, 2));
            else if (right)
                score += cUtil::randomInt(1, std::max(st[0] / 2, 2));
        }
    }
    return score;
}

cCard_GameObject* cCardAI::update_AI_Sub___TakeACard(cCardGamePlayer* p, int aiLevel, cCardDeck_GameObject* deckOther) {
    if (!deckOther) return nullptr;
    // A card qualifies if it lies in the opponent's deck but now belongs to this player. The
    // result points into that deck's own list, so it holds only while the list is unchanged.
    auto takeable = [&](const cCard_GameObject& c) {
        return c.mCardData && c.mBelongsToPlayer == p && c.mState_Current == cCard_GameObject::STATE_INDECK;
    };
    // A passed roll, at most 95% and reached at about level 67, takes the first such card in deck
    // order.
    if (cUtil::randomChance(chanceOf(aiLevel, 70.0f, 0.95f)))
        for (cCard_GameObject& c : deckOther->mCards)
            if (takeable(c)) return &c;
    const int n = static_cast<int>(deckOther->mCards.size());
    // Otherwise the search starts at a random place and wraps round: with 5 cards and a start of 3
    // it visits 3, 4, 0, 1, 2. Every card is tested once, so null means that none could be taken.
    const int start = cUtil::randomInt(0, n);
    for (int i = 0; i < n; i++) {
        cCard_GameObject& c = deckOther->mCards[static_cast<size_t>((start + i) % n)];
        if (takeable(c)) return &c;
    }
    return nullptr;
}
