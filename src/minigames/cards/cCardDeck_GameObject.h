#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/cPercChanger.h"
#include "minigames/cards/cCard_GameObject.h"
#include "platform/Math.h"

class cCardGamePlayer;
class cCardSlot_GameObject;
class cGUIModule_CanvasGroupFader;
class cWindow;
namespace pf {
class Image;
class Object;
} // namespace pf

// One side's deck on the table: its nine card views, of which the first mPickingCards_TotalPicked hold the
// cards picked so far, in picking order.
class cCardDeck_GameObject {
public:
    static constexpr int MAX_CARDS = 9;
    // The row's children: its card views "card0" to "card8", the spot cards out of play go to, and the two
    // placements whose local x is the row's spacing and whose local y is the height of a lifted card.
    static constexpr const char* CHILD_CARD = "card";
    static constexpr const char* CHILD_OFFSCREEN = "offScreenCardLocation";
    static constexpr const char* CHILD_SPACING = "cardDistanceBetweenCards";
    static constexpr const char* CHILD_LIFTED = "cardPositionWhenSelected_Y";
    // Where cards leave to when the layout lacks its spot, in the row's space: past the right edge of any screen
    // the table fits.
    static constexpr pf::Vec2 OFFSCREEN_CARD_LOCATION_FALLBACK{1400.0f, 0.0f};
    // A row without its placements still lays its cards out apart and lifts them clear of the row.
    static constexpr float CARD_SPACING_FALLBACK = 104.0f;
    static constexpr float LIFTED_HEIGHT_FALLBACK = 44.0f;

    // The row the card views stand in; none on a table without a layout.
    pf::Object* mGameObject = nullptr;
    // Its local position, in the row's space, is where cards out of play go.
    pf::Object* mTransform_OffScreenCardLocation = nullptr;
    pf::Object* mTransform_CardDistanceBetweenCards = nullptr;
    pf::Object* mTransform_CardPositionWhenSelected_Y = nullptr;
    std::array<cCard_GameObject, MAX_CARDS> mCards;
    int32_t mPickingCards_TotalPicked = 0;
    cCardGamePlayer* mLinkedPlayer = nullptr;
    // The computer's deck, or a human's that asked for random picks, fills itself.
    bool mPickingCards_RandomiseAutoPick = false;
    // The selection window sets it when the human accepts the deck.
    bool mPickingCards_FinishedPickingCards = false;
    static constexpr float TURNBLUR_PERCHCANGERMIN = 0.5f;
    // The glow behind the row while this side should act; its opacity pulses between the minimum and 1.
    pf::Image* mImage_MyTurnGraphic = nullptr;
    // The row's fader, flashed when a deck preset fills it; may be absent.
    cGUIModule_CanvasGroupFader* mCanvasFader = nullptr;
    cPercChanger mPercChangerTurnBlur{0.0f, 1.0f, 0.0f};

    cCardDeck_GameObject() {
        for (cCard_GameObject& c : mCards)
            c.mLinkedCardDeck = this;
    }
    // Binds the row and its card views (each makes its button on the window); a missing row, card or spot writes
    // one log line and that part is left out (the spot falls back to past the right edge).
    void fullyInit(pf::Object* rowIn, cWindow* windowIn);
    bool cardPicking_hasPickedAllCards() const { return mPickingCards_TotalPicked >= MAX_CARDS; }
    // A new match picks its deck afresh.
    void reset_ForAboutToPlayAGame() {
        mPickingCards_TotalPicked = 0;
        mPickingCards_RandomiseAutoPick = false;
        mPickingCards_FinishedPickingCards = false;
    }
    pf::Vec2 offScreenCardLocation() const;
    // The spacing a of the row's layout (the local x of its placement).
    float cardSpacing() const;
    // Where a lifted card stands above (or, for a row turned towards the board from above, below) the row.
    float liftedHeight() const;
    // How many picked cards show exactly that card row.
    int getHowManySameTypeCardCurrentlyInDeck(const cCardData* cardIn) const {
        int n = 0;
        for (int32_t i = 0; i < mPickingCards_TotalPicked && i < static_cast<int32_t>(mCards.size()); i++)
            n += mCards[static_cast<size_t>(i)].mCardData == cardIn;
        return n;
    }
    // Every card leaves the table and the picks start again: each fades as it goes off to this row's spot, or is
    // there and hidden at once when immediately.
    void animation_HideAll(bool immediately);
    // The cards in the deck, with the selected one when asked; fills the caller's list (kept to spare allocation).
    void getCard_AllInDeck(bool includeSelectedIn, std::vector<cCard_GameObject*>& out) {
        out.clear();
        for (cCard_GameObject& c : mCards)
            if (c.mState_Current == cCard_GameObject::STATE_INDECK ||
                (includeSelectedIn && c.mState_Current == cCard_GameObject::STATE_HASBEENSELECTEDFROMDECK_ABOUTOTPLACE))
                out.push_back(&c);
    }
    // The card view at that index; none outside the deck.
    cCard_GameObject* getCardSafe(int indexIn) {
        return indexIn >= 0 && indexIn < MAX_CARDS ? &mCards[static_cast<size_t>(indexIn)] : nullptr;
    }
    // The first card view, in index order, in that state.
    cCard_GameObject* getCard_WhichHasState(int stateIn) {
        for (cCard_GameObject& c : mCards)
            if (c.mState_Current == stateIn) return &c;
        return nullptr;
    }
    // The card just laid on the slot drops lower on its stack for the comparison with the card under it.
    void animation_PutCardOnSlot_MoveDownwards_AboutToBeCompared(cCard_GameObject* cardIn,
                                                                 cCardSlot_GameObject* slotIn);
    // A lifted card goes back down to its place in the row.
    void animation_PutCardBackInDeck(cCard_GameObject* cardIn) {
        if (cardIn) cardIn->state_SetInDeck();
    }
    // Only cards in that state may take the joypad's focus, and none when switched off.
    void setAllCardButtonsGUINavActive(bool valIn, int stateMustBeIn);
    // Raises the card; any other selected card of this deck returns.
    void animation_ShowCardAsSelected(cCard_GameObject* cardIn) {
        for (cCard_GameObject& c : mCards)
            if (&c != cardIn && c.mState_Current == cCard_GameObject::STATE_HASBEENSELECTEDFROMDECK_ABOUTOTPLACE)
                c.state_SetInDeck();
    }
    // The highlight is wanted while this side picks or places on its turn in play, and on the loser's row while
    // the winner takes a card; it pulses while wanted and fades out fast otherwise.
    void animation_MyTurnGraphic_Update(float dtIn);
    void animation_MyTurnGraphic_ForceHiddenImmediately();
    // The next picked card comes from the side's inventory, or from the whole card table for a side without one;
    // none with all nine picked or when the inventory has none to give.
    cCard_GameObject* cardPicking_RandomlyPickNextCard();
    // A card chosen by hand in the selection window becomes the next picked card; none without a record or
    // with all nine picked.
    cCard_GameObject* cardPicking_ProcessPickedCard(cCardData* cardIn);
    // After a preset filled the first picked-total views: those show their cards in the deck again in this
    // side's colour, the rest leave the table.
    void animation_PutAllBackInDeckFromDeckPresetUsed();
    // Takes a picked card out of the row, closing the gap.
    bool cardPicking_PutCardBack(cCard_GameObject* cardIn);
    // The next free view takes the record, in this side's colour, and slides into the row.
    cCard_GameObject& cardPicking_PlaceInDeck(cCardData* cardIn);
    // The decks gathered back for the winner's choice: the winner's own cards show its colour again, the
    // loser's keep theirs and those not in the winner's colour cannot be taken.
    void animation_PutAllBackInDeckFromAboutToTakeCardFromOpponent(const cCardGamePlayer* winnerIn);
    // The winner's row takes the view of the card it won: it glides off in full view to the winner's spot.
    void animation_TakeOpponentsCardAndPutItInMyDeck(cCard_GameObject* cardIn) {
        if (!cardIn) return;
        cardIn->state_SetNotPartOfGame();
        cardIn->animation_Leave(this, false);
    }
};
