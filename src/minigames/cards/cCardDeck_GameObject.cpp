/*
 * Manages one side's row of card views: binds them to the layout, deals records into them, closes
 * gaps, gathers them after a match and pulses the row's glow. Both ways of picking end in
 * cardPicking_PlaceInDeck, which fills the view at the picked count and raises that count. Views
 * keep their index for good; only the record, owner and state they hold change. fullyInit has to
 * run before cards are dealt, as it gives the views their objects and parks them out of play.
 */
#include "minigames/cards/cCardDeck_GameObject.h"

#include <algorithm>

#include <string>

#include "ambience/cAudioSFX.h"
#include "ambience/cAudioSFXBH.h"
#include "core/cTextCol.h"
#include "core/cUtil.h"
#include "minigames/cards/DBCard.h"
#include "minigames/cards/cCardGameManager.h"
#include "minigames/cards/cCardGamePlayer.h"
#include "minigames/cards/cCardInventory.h"
#include "minigames/cards/cCardPlacement.h"
#include "platform/Image.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "ui/cGUIButton.h"
#include "ui/cGUIModule_CanvasGroupFader.h"
#include "ui/input/cJoypadExtension_Button.h"

void cCardDeck_GameObject::fullyInit(pf::Object* rowIn, cWindow* windowIn) {
    mGameObject = rowIn;
    // Cleared before the early return, so binding to no row leaves no pointer to an earlier
    // layout's spot.
    mTransform_OffScreenCardLocation = nullptr;
    if (!rowIn) {
        cUtil::log(cTextCol::red("ERROR - card table has no deck row"));
        return;
    }
    // Gathers the names of absent views, as in "card3, card7", so they are logged together after
    // the loop.
    std::string missing;
    for (int k = 0; k < MAX_CARDS; k++) {
        const std::string name = CHILD_CARD + std::to_string(k);
        pf::Object* o = rowIn->findChild(name);
        if (!o) missing += (missing.empty() ? "" : ", ") + name;
        // Called for an absent view too, with a null object, so index k always belongs to the
        // child of that number.
        mCards[static_cast<size_t>(k)].fullyInit(k, this, windowIn, o);
    }
    if (!missing.empty())
        cUtil::log(cTextCol::red("ERROR - card deck " + rowIn->name() + " lacks " + missing + ", those cards undrawn"));
    mTransform_OffScreenCardLocation = rowIn->findChild(CHILD_OFFSCREEN);
    if (!mTransform_OffScreenCardLocation || !mTransform_OffScreenCardLocation->getComponent<pf::RectTransform>())
        cUtil::log(cTextCol::red("ERROR - card deck " + rowIn->name() + " has no " + CHILD_OFFSCREEN +
                                 ", its leaving cards go past the right edge"));
    mTransform_CardDistanceBetweenCards = rowIn->findChild(CHILD_SPACING);
    mTransform_CardPositionWhenSelected_Y = rowIn->findChild(CHILD_LIFTED);
    for (const auto& [o, name] : {std::pair{mTransform_CardDistanceBetweenCards, CHILD_SPACING},
                                  std::pair{mTransform_CardPositionWhenSelected_Y, CHILD_LIFTED}})
        if (!o || !o->getComponent<pf::RectTransform>())
            cUtil::log(cTextCol::red("ERROR - card deck " + rowIn->name() + " has no " + name +
                                     ", its cards stand as a default row"));
    // Every card waits out of play at the spot, faded out, so the first deal comes in as every later one does.
    for (cCard_GameObject& c : mCards) {
        // No leave was started here, so its destination is set by hand before the leave is ended.
        c.mLeaving_ToDeck = this;
        c.animation_LeaveEnd();
    }
}

pf::Vec2 cCardDeck_GameObject::offScreenCardLocation() const {
    return cardPlacement(mTransform_OffScreenCardLocation, OFFSCREEN_CARD_LOCATION_FALLBACK);
}

float cCardDeck_GameObject::cardSpacing() const {
    return cardPlacement(mTransform_CardDistanceBetweenCards, {CARD_SPACING_FALLBACK, 0}).x;
}

float cCardDeck_GameObject::liftedHeight() const {
    return cardPlacement(mTransform_CardPositionWhenSelected_Y, {0, LIFTED_HEIGHT_FALLBACK}).y;
}

// Clears all nine views, picked or not, and sets the picked count to zero. The wish for random
// picks is kept; reset_ForAboutToPlayAGame clears that.
void cCardDeck_GameObject::animation_HideAll(bool immediately) {
    for (cCard_GameObject& c : mCards) {
        c.state_SetNotPartOfGame();
        c.mCardData = nullptr;
        c.mBelongsToPlayer = mLinkedPlayer;
        c.mIsNotTakeable = false;
        // Puts the flip scale back to full, so a card hidden in the middle of a flip is not dealt
        // squeezed next time.
        c.mPercChanger_Scale_ForFlip.setCurrentAndTarget_AsSame(1.0f);
        c.animation_Leave(this, true);
        if (immediately) c.animation_LeaveEnd();
    }
    mPickingCards_TotalPicked = 0;
    mPickingCards_FinishedPickingCards = false;
}

cCard_GameObject* cCardDeck_GameObject::cardPicking_RandomlyPickNextCard() {
    if (cardPicking_hasPickedAllCards()) return nullptr;
    cCardInventory* inventory = mLinkedPlayer ? mLinkedPlayer->mLinkedCardInventory : nullptr;
    // The table's size is tested before a number is drawn from it. A draw from the whole table
    // ignores what is already picked, so the same row can come up again.
    cCardData* d = inventory ? inventory->randomCard_GetNext(this)
                             : (DBCard::mTotal > 0 ? DBCard::getSafe(cUtil::randomInt(DBCard::mTotal)) : nullptr);
    // A view without a card would count as picked and play as an empty card.
    if (!d) return nullptr;
    return &cardPicking_PlaceInDeck(d);
}

cCard_GameObject* cCardDeck_GameObject::cardPicking_ProcessPickedCard(cCardData* cardIn) {
    if (!cardIn || cardPicking_hasPickedAllCards()) return nullptr;
    return &cardPicking_PlaceInDeck(cardIn);
}

// Needs fewer than nine picked, which both picking methods check first: with nine, the index would
// lie past the array. With three picked, the card goes into view 3 and the count becomes 4.
cCard_GameObject& cCardDeck_GameObject::cardPicking_PlaceInDeck(cCardData* cardIn) {
    cCard_GameObject& c = mCards[static_cast<size_t>(mPickingCards_TotalPicked++)];
    c.mCardData = cardIn;
    c.mBelongsToPlayer = mLinkedPlayer;
    c.mIsNotTakeable = false;
    c.background_PickAtRandom();
    c.state_SetInDeck();
    // Every card dealt into the row is heard sliding in, by hand or drawn for the side.
    cAudioSFX::play(cAudioSFXBH::sCard_Move, 1.0f);
    return c;
}

// The records of the picked views must be in place already, as only owner, background and state
// are set here. With six picked, views 0 to 5 return to the row while 6 to 8 are emptied and
// leave.
void cCardDeck_GameObject::animation_PutAllBackInDeckFromDeckPresetUsed() {
    for (int i = 0; i < MAX_CARDS; i++) {
        cCard_GameObject& c = mCards[static_cast<size_t>(i)];
        if (i >= mPickingCards_TotalPicked) {
            c.mCardData = nullptr;
            c.state_SetNotPartOfGame();
            c.animation_Leave(this, true);
            continue;
        }
        c.mBelongsToPlayer = mLinkedPlayer;
        c.mIsNotTakeable = false;
        c.background_PickAtRandom();
        c.state_SetInDeck();
    }
    if (mCanvasFader) mCanvasFader->requestFade();
}

// Looks only among the picked views, so null, an unpicked view or another deck's card gives false
// and changes nothing. With five picked and view 1 taken out, views 1 to 3 receive the records of
// 2 to 4, view 4 is emptied and four remain.
bool cCardDeck_GameObject::cardPicking_PutCardBack(cCard_GameObject* cardIn) {
    int at = -1;
    for (int i = 0; i < mPickingCards_TotalPicked; i++)
        if (&mCards[static_cast<size_t>(i)] == cardIn) at = i;
    if (at < 0) return false;
    // The views keep their places; what they show moves down to close the gap, each card from where the next view
    // stood on screen, and the row then closes up around them.
    for (int i = at; i + 1 < mPickingCards_TotalPicked; i++) {
        cCard_GameObject& to = mCards[static_cast<size_t>(i)];
        const cCard_GameObject& from = mCards[static_cast<size_t>(i + 1)];
        // Going upwards matters: each view's record and position are read before the next pass
        // overwrites them.
        to.mCardData = from.mCardData;
        pf::RectTransform* toAt = to.mGameObject ? to.mGameObject->getComponent<pf::RectTransform>() : nullptr;
        const pf::RectTransform* fromAt =
            from.mGameObject ? from.mGameObject->getComponent<pf::RectTransform>() : nullptr;
        // Anchored positions are relative to the parent, so they are copied only between views
        // that share one.
        if (toAt && fromAt && to.mGameObject->parent() == from.mGameObject->parent())
            toAt->setAnchoredPosition(fromAt->anchoredPosition());
    }
    // The count drops first and is then the index of the last picked view, which now holds a
    // duplicate or the removed card itself. The count is at least 1 here, since a card was found.
    cCard_GameObject& last = mCards[static_cast<size_t>(--mPickingCards_TotalPicked)];
    last.mCardData = nullptr;
    last.state_SetNotPartOfGame();
    return true;
}

void cCardDeck_GameObject::animation_PutAllBackInDeckFromAboutToTakeCardFromOpponent(const cCardGamePlayer* winnerIn) {
    for (cCard_GameObject& c : mCards) {
        if (!c.mCardData) continue;
        // The winner's cards that ended in the other colour come home in its own, with a flash.
        if (mLinkedPlayer == winnerIn && c.mBelongsToPlayer != mLinkedPlayer) {
            c.mBelongsToPlayer = mLinkedPlayer;
            c.flash();
        }
        // Comes after the recolouring, so all the winner's own cards end up takeable. In the
        // loser's row, a card the winner captured can be taken and one still in the loser's colour
        // cannot.
        c.mIsNotTakeable = c.mBelongsToPlayer != winnerIn;
        c.state_SetInDeck();
    }
}

void cCardDeck_GameObject::animation_PutCardOnSlot_MoveDownwards_AboutToBeCompared(cCard_GameObject* cardIn,
                                                                                   cCardSlot_GameObject* slotIn) {
    // A card that is no longer on that slot is left alone, without a sound.
    if (!cardIn || !slotIn || cardIn->mCardSlot_CurrentlyOn != slotIn) return;
    cardIn->mMovedDown_AboutToBeCompared = true;
    cAudioSFX::play(cAudioSFXBH::sCard_Move, 1.0f);
}

void cCardDeck_GameObject::animation_MyTurnGraphic_Update(float dtIn) {
    using M = cCardGameManager;
    const cCardGamePlayer* p = mLinkedPlayer;
    const bool onTurn = p && p->isMyTurn(true) &&
                        (p->mTurnState == cCardGamePlayer::TURNSTATE_PICKACARD ||
                         p->mTurnState == cCardGamePlayer::TURNSTATE_PLACESELECTEDTHECARD);
    // While a card is being taken, the glow marks the row to choose from, whoever's turn it was.
    const bool losing = p && M::mState_Current == M::STATE_TAKE_CARD_FROM_OPPONENT && M::mCurrentGame_Winner != p;
    cPercChanger& b = mPercChangerTurnBlur;
    bool changed;
    if (onTurn || losing) {
        b.mSpeed = 1.0f;
        // The target turns round only when reached: from hidden it goes to 1, then 0.5, then 1
        // again. A glow still fading out first finishes its way to 0 before it rises. The exact
        // comparison relies on the changer landing on its target.
        if (b.mCurrent == b.mTarget) b.setTarget(b.mTarget <= TURNBLUR_PERCHCANGERMIN ? 1.0f : TURNBLUR_PERCHCANGERMIN);
        changed = b.updateLinear(dtIn);
    } else {
        b.mSpeed = 2.5f;
        b.setTarget(0.0f);
        changed = b.updateLinear(dtIn);
    }
    if (changed && mImage_MyTurnGraphic) {
        pf::Color32 c = mImage_MyTurnGraphic->color();
        // Only the opacity is replaced, keeping the image's tint; 0.5 becomes 128.
        c.a = static_cast<uint8_t>(std::clamp(b.mCurrent, 0.0f, 1.0f) * 255.0f + 0.5f);
        mImage_MyTurnGraphic->setColor(c);
    }
}

// The image is written directly, because with current and target both 0 the next update would see
// no change and leave the old opacity standing.
void cCardDeck_GameObject::animation_MyTurnGraphic_ForceHiddenImmediately() {
    mPercChangerTurnBlur.setCurrentAndTarget_AsSame(0.0f);
    if (mImage_MyTurnGraphic) {
        pf::Color32 c = mImage_MyTurnGraphic->color();
        c.a = 0;
        mImage_MyTurnGraphic->setColor(c);
    }
}

// The flags reflect the card states at the moment of the call, so call it again once cards have
// changed state. With valIn false the state given makes no difference.
void cCardDeck_GameObject::setAllCardButtonsGUINavActive(bool valIn, int stateMustBeIn) {
    for (cCard_GameObject& c : mCards)
        if (c.mButton && c.mButton->mExtension_Joypad)
            c.mButton->mExtension_Joypad->mGUINavEnabled = valIn && c.mState_Current == stateMustBeIn;
}
