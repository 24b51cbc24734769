// The rules of a turn: picking, placing, the battles of a placed card, flips, the score and taking a card.
#include <string>

#include "ambience/cAudioSFX.h"
#include "ambience/cAudioSFXBH.h"
#include "content/DBElementBH.h"
#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "minigames/cards/cCardData.h"
#include "minigames/cards/cCardGameManager.h"
#include "minigames/cards/cWindow_CardGame.h"
#include "minigames/cards/cWindow_CardSelection.h"
#include "rules/cGameChanger.h"
#include "text/cLanguage.h"

namespace {
void sfxError() {
    cAudioSFX::play(cAudioSFXBH::sCard_ChooseSlot_Error, 1.0f);
}

// Elements are told apart by address against the database's own records, so a copy of a record
// would belong to nothing. Null is never in the triad, which spares the callers a check of their
// own.
bool isTriad(const cElementData* e) {
    return e && (e == DBElementBH::rFire || e == DBElementBH::rIce || e == DBElementBH::rEarth);
}

// Fire beats Earth, Earth beats Ice, Ice beats Fire.
bool beats(const cElementData* a, const cElementData* b) {
    // The three pairs form a ring, so two different triad elements have exactly one winner, and an
    // element against itself has none. The order of the arguments matters: beats(Fire, Earth) is
    // true and beats(Earth, Fire) is false.
    return (a == DBElementBH::rFire && b == DBElementBH::rEarth) ||
           (a == DBElementBH::rEarth && b == DBElementBH::rIce) || (a == DBElementBH::rIce && b == DBElementBH::rFire);
}

// The lookup hands every seat but player 1's to player 2; a seat that is not player 2's either (a second seat
// watching a match against a character) plays neither side.
bool playsNeitherSide(cPlayer* sourceIn, const cCardGamePlayer* sideIn) {
    // A null source is the computer's request and passes here; the lookup has already made it
    // player 2. Only a real seat is checked against the player held by the side it was given.
    return sourceIn && (!sideIn || sideIn->getPlayer() != sourceIn);
}

// Neighbour lookups ask for the index one before the first slot or one past the last, so the range
// check is left to the window's lookup. Null covers both a missing table and a place off the row,
// and the callers read it as no slot there.
cCardSlot_GameObject* slotAt(int indexIn) {
    cWindow_CardGame* w = cCardGameManager::getWindow();
    return w ? w->getCardSlotSafe(indexIn) : nullptr;
}
} // namespace

// ---- Picking and placing ------------------------------------------------------------------------------

bool cCardGameManager::game_RequestPickCard(cCardDeck_GameObject* deckIn, cCard_GameObject* cardIn,
                                            cPlayer* sourcePlayer, bool) {
    if (mIsClosing || !deckIn || !cardIn) return false;
    // One click on a deck card means three things depending on the state: give the card back while
    // decks are being built, claim it while the winner takes a card, or select it for play. The
    // first two leave here and never reach the turn rules below.
    if (mState_Current == STATE_PICK_CARDS___PLAYER_1 || mState_Current == STATE_PICK_CARDS___PLAYER_2)
        return game_RequestPickCard_CardPicking_PutCardBack(cardIn, sourcePlayer);
    if (mState_Current == STATE_TAKE_CARD_FROM_OPPONENT || mState_Current == STATE_TAKE_CARD_FROM_OPPONENT_CONFIRM)
        return game_RequestPickCard_ForTakeCard(cardIn, sourcePlayer, false);
    cCardGamePlayer* clicker = getCardGamePlayerFromPlayerOrCharacter(sourcePlayer, nullptr);
    if (!rule_CanSelectCard(deckIn, cardIn, sourcePlayer)) {
        // The error sound is kept for a human whose turn it is to pick. Clicks out of turn, and
        // refusals while a selected card waits to be placed, stay silent.
        if (clicker && clicker == mCurrentGame_CurrentTurnPlayer && !clicker->isAI() &&
            clicker->mTurnState == cCardGamePlayer::TURNSTATE_PICKACARD)
            sfxError();
        return false;
    }
    // This state is how the card is found again: placing searches the deck for a card in it and
    // takes no pointer from the click. Without it the slot request would be refused for want of a
    // card.
    cardIn->state_SetHasBeenSelectedFromDeck_AboutToPlace();
    deckIn->animation_ShowCardAsSelected(cardIn);
    cAudioSFX::play(cAudioSFXBH::sCard_Selected, 1.0f);
    // The side must move on to placing as well, because the slot rule checks the side's turn state
    // before it looks for the selected card.
    if (deckIn->mLinkedPlayer) deckIn->mLinkedPlayer->turnState_SetPlaceSelectedCard();
    if (cWindow_CardGame* w = getWindow()) w->cantPlaceHolders_SyncAllThatNeedShowing(false);
    if (cardIn->mCardData)
        cUtil::log("PICKED CARD! name=" + cardIn->mCardData->mName +
                   ", tier=" + std::to_string(cardIn->mCardData->mBaseRarity) +
                   ", artname=" + cardIn->mCardData->mSprite_ArtworkName_ToLoad);
    setWindowPlayerAndGUINavForPlayerBasedOnState(clicker, true);
    return true;
}

// Callers must pass a real deck and card, as neither is checked here. The tests run from ownership
// to turn, match state and card state, and the number in the log line tells which one refused. A
// null source skips both ownership tests, so the computer's picks are judged by the turn and the
// states alone.
bool cCardGameManager::rule_CanSelectCard(cCardDeck_GameObject* deckIn, cCard_GameObject* cardIn,
                                          cPlayer* sourcePlayer) {
    cCardGamePlayer* side = deckIn->mLinkedPlayer;
    if (sourcePlayer && side && side->isAI()) {
        cUtil::log("111 - Can't pick card ~ Not your deck");
        return false;
    }
    if (sourcePlayer && side && !side->isAI()) {
        // Ownership goes by the player data of the entity the seat is controlling, compared with
        // the player the deck's side belongs to.
        cEntity* e = sourcePlayer->mCurrentlyControllingEntity;
        if (e && e->mPlayerData != side->mBelongTo_Player) {
            cUtil::log("222 - Can't pick card ~ Not your deck");
            return false;
        }
    }
    // A deck linked to no side is refused here, which is why the tests above guard against a null
    // side and those below do not.
    if (!side || side != mCurrentGame_CurrentTurnPlayer) {
        cUtil::log("333 - Can't pick card ~ Not your turn");
        return false;
    }
    // The placing state is accepted too, so a side that has already selected a card may pick
    // another one until its choice lies on a slot.
    if (side->mTurnState != cCardGamePlayer::TURNSTATE_PICKACARD &&
        side->mTurnState != cCardGamePlayer::TURNSTATE_PLACESELECTEDTHECARD) {
        cUtil::log("444 - Can't pick card ~ player turn state is wrong! cCardPlayer state = " +
                   std::to_string(side->mTurnState));
        return false;
    }
    if (mState_Current != STATE_PLAY_GAME) {
        cUtil::log("555 - Can't pick card ~ Game not started yet! cCardGameManager state = " +
                   std::to_string(mState_Current));
        return false;
    }
    // Cards already selected or lying on the board still exist as objects, so the state is what
    // stops one card from being picked twice.
    if (cardIn->mState_Current != cCard_GameObject::STATE_INDECK) {
        cUtil::log("666 - Can't pick card ~ Card is not in deck! cCard_GameObjectt state = " +
                   std::to_string(cardIn->mState_Current));
        return false;
    }
    return true;
}

bool cCardGameManager::game_RequestPickCard_CardPicking_PutCardBack(cCard_GameObject* cardIn, cPlayer* sourcePlayer) {
    std::string ignored;
    if (!rule_CanSelectCard_PickingCard_PutCardBack(cardIn, sourcePlayer, ignored)) return false;
    cCardDeck_GameObject* d = cardIn->mLinkedCardDeck;
    // Read before the deck takes the card back, so that the notice to the selection window does
    // not depend on what the deck leaves in the card object.
    const cCardData* returned = cardIn->mCardData;
    // When the deck refuses, nothing is announced and no sound plays, so the selection window
    // never counts a card that stayed in the deck.
    if (!d->cardPicking_PutCardBack(cardIn)) return false;
    cWindow_CardSelection::notify_PickedCardPutBack(returned);
    cAudioSFX::play(cAudioSFXBH::sCard_Move, 1.0f);
    return true;
}

bool cCardGameManager::rule_CanSelectCard_PickingCard_PutCardBack(cCard_GameObject* cardIn, cPlayer* sourcePlayer,
                                                                  std::string&) {
    // A null source resolves to player 2. It can therefore give cards back only during player 2's
    // picking: in player 1's state the next test but one refuses it.
    cCardGamePlayer* side = getCardGamePlayerFromPlayerOrCharacter(sourcePlayer, nullptr);
    if (playsNeitherSide(sourcePlayer, side)) {
        cUtil::log("111 - Can't pick card ~ You aren't playing");
        return false;
    }
    if (mState_Current == STATE_PICK_CARDS___PLAYER_1 && side != &mPlayer1) {
        cUtil::log("222 - Can't pick card ~ Not your turn");
        return false;
    }
    if (mState_Current == STATE_PICK_CARDS___PLAYER_2 && side == &mPlayer1) {
        cUtil::log("222 b - Can't pick card ~ Not your turn");
        return false;
    }
    // Another side's card offered back is no mistake worth a line.
    if (!cardIn || cardIn->mLinkedCardDeck != side->mDeck) return false;
    if (cardIn->mState_Current != cCard_GameObject::STATE_INDECK) {
        cUtil::log("555 - Can't pick card ~ Card is not in deck! cCard_GameObjectt state = " +
                   std::to_string(cardIn->mState_Current));
        return false;
    }
    return true;
}

// Checks the turn, the side's turn state, the selected card and the slot, in that order. The card
// is handed out only when every test has passed; after a refusal cardOut is null, so a caller
// cannot go on with a stale pointer.
bool cCardGameManager::rule_CanPlaceCurrentCardOnCardSlot(cCardSlot_GameObject* slotIn, cCardGamePlayer* player,
                                                          cCard_GameObject*& cardOut) {
    cardOut = nullptr;
    if (!player || player != mCurrentGame_CurrentTurnPlayer) {
        cUtil::log("111 - Can't place card - Not your turn");
        return false;
    }
    if (player->mTurnState != cCardGamePlayer::TURNSTATE_PLACESELECTEDTHECARD) {
        cUtil::log("222 - Can't place card - Incorrect player state = " + std::to_string(player->mTurnState));
        return false;
    }
    cCard_GameObject* card =
        player->mDeck
            ? player->mDeck->getCard_WhichHasState(cCard_GameObject::STATE_HASBEENSELECTEDFROMDECK_ABOUTOTPLACE)
            : nullptr;
    if (!card) {
        cUtil::log("333 - Can't place card - No card with correct state resolved");
        return false;
    }
    // A null slot is refused together with a full one and gets the same log line, so the caller
    // may pass on whatever slot it was given.
    if (!slotIn || slotIn->isFull()) {
        cUtil::log("444 - Can't place card - Slot is full");
        return false;
    }
    cardOut = card;
    return true;
}

bool cCardGameManager::game_RequestChooseCardSlot(cCardSlot_GameObject* cardSlotIn, cPlayer* sourcePlayer,
                                                  cCharacterData* sourceCharacter) {
    if (mIsClosing) return false;
    cCardGamePlayer* side = getCardGamePlayerFromPlayerOrCharacter(sourcePlayer, sourceCharacter);
    // A seat that plays neither side is turned into no side at all, and the rule then refuses it
    // as out of turn. Without this a watching seat would place cards for player 2.
    if (playsNeitherSide(sourcePlayer, side)) side = nullptr;
    cCard_GameObject* card = nullptr;
    // Unlike picking, a refusal by this rule sounds the error whoever asked. Once it passes, the
    // side, the slot and the card are all known to be real, and the lines below use them
    // unchecked.
    if (!rule_CanPlaceCurrentCardOnCardSlot(cardSlotIn, side, card)) {
        sfxError();
        return false;
    }
    card->state_SetOnCardSlot(cardSlotIn);
    cAudioSFX::play(cAudioSFXBH::sCard_Move, 1.0f);
    cardSlotIn->card_AddCard(card);
    side->turnState_SetDone();
    // The battle and flip steps take no arguments and start from this card, so it has to be set
    // before the substate below lets them run.
    mCurrentGame_CardThatHasJustBeenPlaced = card;
    if (cWindow_CardGame* w = getWindow()) w->cantPlaceHolders_SetAllHidden(false);
    // Only the substate and the pause are written, not the main state, so the match stays in play.
    // The 0.3 pause holds the processing back for a moment after the card is put down.
    mState_Sub = SUBSTATE_PLAYGAME_PROCESS_CARDJUSTBEENPLACED;
    mState_PauseUpdateForTime = SUBSTATE_PLAYGAME_PROCESS_CARDJUSTBEENPLACED___DELAYBEFOREDOING;
    cAudioSFX::play(cAudioSFXBH::sCard_ChooseSlot, 1.0f);
    return true;
}

// ---- Comparisons ----------------------------------------------------------------------------------------

void cCardGameManager::elementBonus(const cElementData* e1, const cElementData* e2, int& bonus1Out, int& bonus2Out) {
    bonus1Out = 0;
    bonus2Out = 0;
    // At most one of the two bonuses ends up above zero. Having an element against a card without
    // one is worth 2, whichever element it is; two cards without elements get nothing.
    if (!e1 && !e2) return;
    if (e1 && !e2) {
        bonus1Out = 2;
        return;
    }
    if (!e1 && e2) {
        bonus2Out = 2;
        return;
    }
    // Fire against Earth gives 3 and 0, Dark against Fire 1 and 0, Light against Dark 3 and 0.
    // Pairs named by no branch, such as Light against Fire or two equal elements, keep 0 and 0.
    if (beats(e1, e2))
        bonus1Out = 3;
    else if (beats(e2, e1))
        bonus2Out = 3;
    else if (e1 == DBElementBH::rDark && isTriad(e2))
        bonus1Out = 1;
    else if (isTriad(e1) && e2 == DBElementBH::rDark)
        bonus2Out = 1;
    else if (e1 == DBElementBH::rLight && e2 == DBElementBH::rDark)
        bonus1Out = 3;
    else if (e1 == DBElementBH::rDark && e2 == DBElementBH::rLight)
        bonus2Out = 3;
}

// The bonuses are assigned, not added up. A placed card that fights both neighbours gets a fresh
// bonus for each, and comparing the same pair again for the flip gives the same totals as for the
// markers. A card without data counts as having no element.
void cCardGameManager::game_CompareCards_AddElementalBuffs(cCard_GameObject* c1, cCard_GameObject* c2) {
    int b1 = 0, b2 = 0;
    elementBonus(c1->mCardData ? c1->mCardData->mElement : nullptr, c2->mCardData ? c2->mCardData->mElement : nullptr,
                 b1, b2);
    c1->mStat_CurrentlyUsingForComparison_Extra = b1;
    c2->mStat_CurrentlyUsingForComparison_Extra = b2;
}

// Picks the statistics that touch, from where the cards lie: a card placed on slot 2 beside one on
// slot 3 uses its right against the other's left, and on slot 4 its left against the other's
// right. The choice is stored in the cards themselves, so the totals must be read before either
// card enters another comparison.
void cCardGameManager::game_CompareCards_ResolveStats(cCard_GameObject* placed, cCard_GameObject* other) {
    const cCardSlot_GameObject* ps = placed->mCardSlot_CurrentlyOn;
    const cCardSlot_GameObject* os = other->mCardSlot_CurrentlyOn;
    // Sharing a slot means one card lies on the other, and then both sides of the battle use the
    // middle statistic.
    if (ps == os) {
        placed->setStat_AboutToUseForComparison_FromStatType(CARDSTAT_MIDDLE);
        other->setStat_AboutToUseForComparison_FromStatType(CARDSTAT_MIDDLE);
    } else if (ps && os && ps->mIndexInArray < os->mIndexInArray) {
        placed->setStat_AboutToUseForComparison_FromStatType(CARDSTAT_RIGHT);
        other->setStat_AboutToUseForComparison_FromStatType(CARDSTAT_LEFT);
    } else {
        placed->setStat_AboutToUseForComparison_FromStatType(CARDSTAT_LEFT);
        other->setStat_AboutToUseForComparison_FromStatType(CARDSTAT_RIGHT);
    }
    game_CompareCards_AddElementalBuffs(placed, other);
}

// A battle needs two cards of different owners. A null neighbour simply means no battle, so
// callers can pass the result of a lookup unchecked. The test for a win, placed at least equal to
// other, must stay in step with the one that decides the flips, or a marker would announce a
// result that the flip then contradicts.
bool cCardGameManager::game_CompareCards_IsBattleNeeded(cCard_GameObject* placed, cCard_GameObject* other, bool,
                                                        bool& didPlacedCardWin) {
    didPlacedCardWin = false;
    if (!placed || !other || other->mBelongsToPlayer == placed->mBelongsToPlayer) return false;
    game_CompareCards_ResolveStats(placed, other);
    didPlacedCardWin = placed->getStat_CurrentlyUsing_Total() >= other->getStat_CurrentlyUsing_Total();
    return true;
}

// Both cards must exist, and their owners are not compared first: for two cards of one side the
// answer is that side whatever the totals. With 4 plus a bonus of 3 against a plain 7, the placed
// card's owner wins.
cCardGamePlayer* cCardGameManager::game_CompareCards_Final_AndGetWinner(cCard_GameObject* placed,
                                                                        cCard_GameObject* other) {
    game_CompareCards_ResolveStats(placed, other);
    // Ties go to the card just placed.
    return other->getStat_CurrentlyUsing_Total() > placed->getStat_CurrentlyUsing_Total() ? other->mBelongsToPlayer
                                                                                          : placed->mBelongsToPlayer;
}

// A trial comparison for cards that need not lie on any slot, so the caller names the placed
// card's statistic instead of having it worked out from positions. It writes the same comparison
// fields as a real battle; real battles set them anew before reading. The winner is a card here,
// not a side.
void cCardGameManager::game_CompareCards_ResolveStats_FromAIChoosing(cCard_GameObject* placed, cCard_GameObject* other,
                                                                     int statToUseIndex, cCard_GameObject*& winner) {
    placed->setStat_AboutToUseForComparison_FromStatType(statToUseIndex);
    // Facing statistics mirror each other: left 0 meets right 2, right 2 meets left 0, and middle
    // 1 meets middle 1. The index must therefore stay within 0 to 2.
    other->setStat_AboutToUseForComparison_FromStatType(2 - statToUseIndex);
    game_CompareCards_AddElementalBuffs(placed, other);
    winner = other->getStat_CurrentlyUsing_Total() > placed->getStat_CurrentlyUsing_Total() ? other : placed;
}

// ---- Consequences of a placed card -----------------------------------------------------------------------

namespace {
// The two markers of one battle, each naming the other; a table without markers shows none.
// Each marker rises to the table's normal height, or to the higher one.
void showBattleMarkers(cCard_GameObject* placed, int placedStat, bool placedHigher, cCard_GameObject* other,
                       int otherStat, bool otherHigher, bool placedWon, bool vertical) {
    cWindow_CardGame* w = cCardGameManager::getWindow();
    if (!w) return;
    const float placedY = w->battleMarkerTargetY(placedHigher), otherY = w->battleMarkerTargetY(otherHigher);
    cCardBattleMarker_GameObject* a = w->battleMarker_FindFree(nullptr);
    // The first marker has only been found and not yet shown, so it is handed to the second search
    // to keep one marker from being used for both cards.
    cCardBattleMarker_GameObject* b = w->battleMarker_FindFree(a);
    if (!a || !b) {
        // A battle's two markers or none: one alone would point at nothing.
        cUtil::log("Card table: the battle markers cannot give two markers, this battle shows none");
        return;
    }
    a->request_Show(placed, b, placedStat, placedY, placedWon, vertical);
    b->request_Show(other, a, otherStat, otherY, !placedWon, vertical);
}
} // namespace

// Shows the battles without changing any owner; the flip step compares the cards again for itself.
// Both neighbours are visited, so one placed card can start two battles and ask for four markers.
bool cCardGameManager::game_ProcessCardJustBeenPlacedConsequences_CheckForBattleMarkers_Side() {
    cCard_GameObject* placed = mCurrentGame_CardThatHasJustBeenPlaced;
    if (!placed || !placed->mCardSlot_CurrentlyOn) return false;
    bool any = false;
    for (int side : {-1, 1}) {
        bool won = false;
        cCard_GameObject* n = getCardToSide(placed->mCardSlot_CurrentlyOn, side);
        if (!game_CompareCards_IsBattleNeeded(placed, n, false, won)) continue;
        // Set by the battle and not by its markers: the answer is true even when the table had no
        // markers left to show it.
        any = true;
        // The placed card shows the statistic that faces the neighbour, the neighbour the one facing back.
        const int facing = side < 0 ? CARDSTAT_LEFT : CARDSTAT_RIGHT;
        showBattleMarkers(placed, facing, false, n, 2 - facing, false, won, false);
    }
    return any;
}

// Settles the battle with each neighbour's top card, and the result turns that neighbour's whole
// stack. The placed card keeps its owner throughout, so the left battle cannot change the right
// one, and a turned stack does not go on to fight its own neighbours.
bool cCardGameManager::game_ProcessCardJustBeenPlacedConsequences_CheckForFlips_Side() {
    cCard_GameObject* placed = mCurrentGame_CardThatHasJustBeenPlaced;
    if (!placed || !placed->mCardSlot_CurrentlyOn) return false;
    bool any = false;
    for (int side : {-1, 1}) {
        cCard_GameObject* n = getCardToSide(placed->mCardSlot_CurrentlyOn, side);
        if (!n) continue;
        cCardGamePlayer* winner = game_CompareCards_Final_AndGetWinner(placed, n);
        // A side battle recolours only the neighbour's stack, never the placed card's.
        const bool flipped = n->mCardSlot_CurrentlyOn->card_FlipAllCardsAndSetBelongToPlayer(winner);
        any |= flipped;
        // No flip alone does not mean a defeat, since a neighbour may have been on the placed
        // card's side all along. Only when the owners still differ did the placed card lose, and
        // then it shakes.
        if (!flipped && n->mBelongsToPlayer != placed->mBelongsToPlayer)
            placed->animation_ShakeFromLostCardBattleFromSide(true);
    }
    // Recounted even when nothing turned, because the newly placed card is itself worth a point.
    game_Score_RecalcAndResyncAll();
    return any;
}

bool cCardGameManager::game_ProcessCardJustBeenPlacedConsequences_CheckForBattleMarkers_Middle() {
    cCard_GameObject* placed = mCurrentGame_CardThatHasJustBeenPlaced;
    if (!placed || !placed->mCardSlot_CurrentlyOn) return false;
    cCardSlot_GameObject* s = placed->mCardSlot_CurrentlyOn;
    // The placed card is on top, so the one beneath it is at the total minus 2: index 0 for a
    // stack of two. The first card on a slot gives index -1, the lookup finds no card, and the
    // battle test below answers no.
    cCard_GameObject* beneath = s->getCardSafe(s->mCardsOnSlot_Total - 2);
    bool won = false;
    if (!game_CompareCards_IsBattleNeeded(placed, beneath, true, won)) return false;
    // One above the other: the lower card's marker rises higher, so the two meet between them. The markers leave
    // from the card's place on the stack before it drops for the comparison.
    showBattleMarkers(placed, CARDSTAT_MIDDLE, false, beneath, CARDSTAT_MIDDLE, true, won, true);
    if (placed->mLinkedCardDeck)
        placed->mLinkedCardDeck->animation_PutCardOnSlot_MoveDownwards_AboutToBeCompared(placed, s);
    return true;
}

// Here the placed card is part of the stack that turns. If the card beneath has the higher total,
// the placed card goes over to the opponent too, which cannot happen in a side battle.
bool cCardGameManager::game_ProcessCardJustBeenPlacedConsequences_CheckForFlips_Middle() {
    cCard_GameObject* placed = mCurrentGame_CardThatHasJustBeenPlaced;
    if (!placed || !placed->mCardSlot_CurrentlyOn) return false;
    cCardSlot_GameObject* s = placed->mCardSlot_CurrentlyOn;
    bool flipped = false;
    if (cCard_GameObject* beneath = s->getCardSafe(s->mCardsOnSlot_Total - 2)) {
        flipped = s->card_FlipAllCardsAndSetBelongToPlayer(game_CompareCards_Final_AndGetWinner(placed, beneath));
    }
    game_Score_RecalcAndResyncAll();
    return flipped;
}

// ---- Score and the board ---------------------------------------------------------------------------------

void cCardGameManager::game_Score_RecalcAndResyncAll() {
    // Scores are counted from the board each time, one point per card to its present owner, so no
    // flip has to adjust them. Both are cleared first, and without a table they stay at 0.
    mPlayer1.mScore = 0;
    mPlayer2.mScore = 0;
    cWindow_CardGame* w = getWindow();
    if (!w) return;
    for (const cCardSlot_GameObject& s : w->mCardSlots)
        for (int i = 0; i < s.mCardsOnSlot_Total; i++) {
            cCardGamePlayer* p = s.mCardsOnSlot[static_cast<size_t>(i)]->mBelongsToPlayer;
            if (p) p->mScore++;
        }
    w->syncScores(false);
}

void cCardGameManager::game_Score_ResetAndResync() {
    mPlayer1.mScore = 0;
    mPlayer2.mScore = 0;
    if (cWindow_CardGame* w = getWindow()) w->syncScores(true);
}

bool cCardGameManager::isEndOfGame() {
    cWindow_CardGame* w = getWindow();
    // Without a table the match counts as over. Otherwise only full slots end it; the turn and the
    // cards left in the decks play no part.
    if (!w) return true;
    for (const cCardSlot_GameObject& s : w->mCardSlots)
        if (!s.isFull()) return false;
    return true;
}

// An offset of -1 looks left and 1 looks right. Only the neighbour's top card is returned, as it
// alone fights for its stack.
cCard_GameObject* cCardGameManager::getCardToSide(const cCardSlot_GameObject* slotIn, int indexOffsetIn) {
    const cCardSlot_GameObject* s = slotIn ? slotAt(slotIn->mIndexInArray + indexOffsetIn) : nullptr;
    return s ? s->getTopCard() : nullptr;
}

// True means that no card can still arrive on that side: the neighbour already holds three cards,
// or there is no neighbour. A missing slot or table also answers true.
bool cCardGameManager::isSlotToSideFull_Or_SlotIsAtEdge(const cCardSlot_GameObject* slotIn, int indexOffsetIn) {
    const cCardSlot_GameObject* s = slotIn ? slotAt(slotIn->mIndexInArray + indexOffsetIn) : nullptr;
    return !s || s->mCardsOnSlot_Total > 2;
}

bool cCardGameManager::getAllCardSlotsThatArentFull(std::vector<cCardSlot_GameObject*>& out) {
    out.clear();
    // The pointers lead into the window's own slots, so the list must not be kept after the window
    // has gone or its slots have changed. The caller's old entries are dropped first, even when
    // there is no table.
    if (cWindow_CardGame* w = getWindow())
        for (cCardSlot_GameObject& s : w->mCardSlots)
            if (s.hasSpaceForMoreCards()) out.push_back(&s);
    return !out.empty();
}

bool cCardGameManager::getAllCardSlotsThatArentFull_AndAreOnEdges(bool includeThoseThatAre2In,
                                                                  std::vector<cCardSlot_GameObject*>& out) {
    out.clear();
    cWindow_CardGame* w = getWindow();
    if (!w) return false;
    const int n = cWindow_CardGame::MAX_CARDSLOTS;
    for (cCardSlot_GameObject& s : w->mCardSlots) {
        const int i = s.mIndexInArray;
        const bool edge = i == 0 || i == n - 1 || i == n - 2 || (includeThoseThatAre2In && i == 1);
        if (edge && s.hasSpaceForMoreCards()) out.push_back(&s);
    }
    return !out.empty();
}

bool cCardGameManager::getAllCardSlotsThatAre1AwayFromFull(std::vector<cCardSlot_GameObject*>& out) {
    out.clear();
    if (cWindow_CardGame* w = getWindow())
        for (cCardSlot_GameObject& s : w->mCardSlots)
            if (s.is1AwayFromBeingFull()) out.push_back(&s);
    return !out.empty();
}

// Slots are tried in array order, so the earliest one with room is returned. Null means a full
// board or no table, and the caller has to expect both.
cCardSlot_GameObject* cCardGameManager::getFirstCardSlotWithSpace() {
    if (cWindow_CardGame* w = getWindow())
        for (cCardSlot_GameObject& s : w->mCardSlots)
            if (s.hasSpaceForMoreCards()) return &s;
    return nullptr;
}

// ---- Taking a card ----------------------------------------------------------------------------------------

bool cCardGameManager::rule_CanSelectCard_ForTakeACard(cCard_GameObject* cardIn, cPlayer* sourcePlayer,
                                                       std::string& displayErrorString) {
    // The text is filled in only for the two mistakes the winner is told about, their own deck and
    // a card that was not turned. After any other refusal it is empty, and the caller stays
    // silent.
    displayErrorString.clear();
    cCardGamePlayer* side = getCardGamePlayerFromPlayerOrCharacter(sourcePlayer, nullptr);
    if (playsNeitherSide(sourcePlayer, side)) {
        cUtil::log("111 - Can't pick card ~ You aren't playing");
        return false;
    }
    // The side's own flag is asked because the stored winner can still be that of an earlier match
    // after a draw.
    if (!side->mIsWinner) {
        cUtil::log("222 - Can't pick card ~ You weren't the winner!");
        return false;
    }
    // Tested before the colour, since the winner's own cards may well carry the winner's colour
    // and would otherwise pass the next test.
    if (cardIn->mLinkedCardDeck == side->mDeck) {
        displayErrorString = cLanguage::CARDGAME_TAKEACARD_CANNOT_YOUROWNDECK;
        cUtil::log("333 - Can't pick card ~ You're picking from your own deck!");
        return false;
    }
    // The linked deck tells where a card came from, the owner which side holds it now. An
    // opponent's card can be claimed only if it ended the match turned to the winner.
    if (cardIn->mBelongsToPlayer != mCurrentGame_Winner) {
        displayErrorString = cLanguage::CARDGAME_TAKEACARD_CANNOT_DIDNTFLIP;
        cUtil::log("444 - Can't pick card ~ Card wasn't flipped to your colour during game");
        return false;
    }
    if (cardIn->mState_Current != cCard_GameObject::STATE_INDECK) {
        cUtil::log("555 - Can't pick card ~ Card is not in deck! cCard_GameObjectt state = " +
                   std::to_string(cardIn->mState_Current));
        return false;
    }
    return true;
}

bool cCardGameManager::game_RequestPickCard_ForTakeCard(cCard_GameObject* cardIn, cPlayer* sourcePlayer, bool) {
    if (mIsClosing || !cardIn) return false;
    std::string error;
    if (!rule_CanSelectCard_ForTakeACard(cardIn, sourcePlayer, error)) {
        if (!error.empty()) {
            if (cWindow_CardGame* w = getWindow()) w->gameMessage_Request(error);
            sfxError();
            cardIn->animation_ShakeFromLostCardBattleFromSide(false);
        }
        return false;
    }
    // An earlier choice goes back into its deck before the new one is stored, so at most one card
    // is held for taking and none is left behind in the chosen state.
    if (mCurrentGame_TakeACard_Chosen) mCurrentGame_TakeACard_Chosen->state_SetInDeck();
    mCurrentGame_TakeACard_Chosen = cardIn;
    cardIn->state_SetAboutToTake();
    cAudioSFX::play(cAudioSFXBH::sCard_Move, 1.0f);
    if (mCurrentGame_Winner) mCurrentGame_Winner->turnState_SetPickACard_ToTakeFromOpponent_Confirm();
    if (cardIn->mCardData)
        cUtil::log("PICKED CARD! name=" + cardIn->mCardData->mName +
                   ", tier=" + std::to_string(cardIn->mCardData->mBaseRarity) +
                   ", artname=" + cardIn->mCardData->mSprite_ArtworkName_ToLoad);
    cAudioSFX::play(cAudioSFXBH::sCard_ChooseSlot, 1.0f);
    state_Set(STATE_TAKE_CARD_FROM_OPPONENT_CONFIRM, 0, 0.0f);
    return true;
}

void cCardGameManager::game_RequestPickCard_ForTakeCard_PutCurrentCardBack(cPlayer* sourcePlayer) {
    cCardGamePlayer* side = getCardGamePlayerFromPlayerOrCharacter(sourcePlayer, nullptr);
    if (!side || side != mCurrentGame_Winner) return;
    if (mCurrentGame_TakeACard_Chosen) {
        mCurrentGame_TakeACard_Chosen->state_SetInDeck();
        mCurrentGame_TakeACard_Chosen = nullptr;
        cAudioSFX::play(cAudioSFXBH::sCard_Move, 1.0f);
    }
    // Choosing starts again even if no card was held, so the winner can always get back from the
    // confirmation.
    state_Set(STATE_TAKE_CARD_FROM_OPPONENT, 1, 0.0f);
}

void cCardGameManager::game_RequestPickCard_ForTakeCard_ConfirmCurrentCard(cPlayer* sourcePlayer) {
    // The state is the guard against a second confirmation: the last line leaves it, so a repeated
    // request cannot hand over the card twice.
    if (mState_Current != STATE_TAKE_CARD_FROM_OPPONENT_CONFIRM) return;
    cCardGamePlayer* winner = getCardGamePlayerFromPlayerOrCharacter(sourcePlayer, nullptr);
    cCard_GameObject* card = mCurrentGame_TakeACard_Chosen;
    if (!winner || winner != mCurrentGame_Winner || !card || !card->mCardData) return;
    cCardGamePlayer* loser = getOtherCardGamePlayer(winner);
    // A character's cards may be bottomless (a generic group refuses every removal), so the winner gets the
    // card whatever the character's removal answered; a human loser's card moves only when it really left.
    const bool removed = cGameChanger::cardGame_RemoveCard(loser->mLinkedCardInventory, card->mCardData);
    if (removed || loser->isAI())
        cGameChanger::cardGame_GiveCard(winner->mLinkedCardInventory, card->mCardData);
    else
        cUtil::log("Card game: " + card->mCardData->mName +
                   " could not leave the loser's collection; nothing changed hands");
    // The animation and the change of state below run whether or not the collections changed, so a
    // card that could not be moved does not leave the match stuck at the confirmation.
    if (winner->mDeck) winner->mDeck->animation_TakeOpponentsCardAndPutItInMyDeck(card);
    // The sound is chosen from the human's point of view: a computer winner means that a card was
    // lost.
    cAudioSFX::play(winner->isAI() ? cAudioSFXBH::sCard_LoseCard : cAudioSFXBH::sCard_TakeCard, 1.0f);
    // The win counts for the achievements once its card is in hand.
    if (!winner->isAI()) cGameChanger::cardGame_NotifyGameWon(winner);
    state_Set(STATE_TAKE_CARD_FROM_OPPONENT_COMPLETE, 0, 0.0f);
}
