#pragma once

#include <cstdint>
#include <string>

#include "core/cPercChanger.h"
#include "core/cPercChanger_Rotation.h"
#include "platform/Math.h"

class cCardData;
class cCardDeck_GameObject;
class cCardGamePlayer;
class cCardSlot_GameObject;
class cGUIButton;
class cGUIModule_CanvasGroupFader;
class cWindow;
namespace pf {
class Animator;
class Image;
class Label;
class Object;
} // namespace pf

// The view of one card: one of a deck's nine cards on the table, or a card of the selection window. It stays
// in its deck's row wherever it is shown; the rules read and write its place and its colour here.
class cCard_GameObject {
public:
    static constexpr int STATE_NOTPARTOFGAME = 0;
    static constexpr int STATE_INDECK = 1;
    static constexpr int STATE_HASBEENSELECTEDFROMDECK_ABOUTOTPLACE = 2;
    static constexpr int STATE_ONCARDSLOT = 3;
    static constexpr int STATE_ABOUTTOTAKE = 4;
    static constexpr const char* ANIM_SHAKE = "cardShaker";
    static constexpr float SCALE_TARGETWHENONCARDSLOT = 1.05f;
    // Seconds of the shake and its sideways swing in table units.
    static constexpr float SHAKE_SECONDS = 0.4f;
    static constexpr float SHAKE_AMPLITUDE = 9.0f;

    // Children of a card view's object (buildViewTemplate); the object itself holds the base image.
    static constexpr const char* CHILD_COLORBACKGROUND = "imgColorBackground";
    static constexpr const char* CHILD_FRONT = "front";
    static constexpr const char* CHILD_ARTWORK = "front/imgArtwork";
    static constexpr const char* CHILD_FRAME = "imgFrame";
    static constexpr const char* CHILD_ELEMENT = "front/imgElement";
    static constexpr const char* CHILD_STAT[3] = {"front/textStatLeft", "front/textStatMiddle", "front/textStatRight"};
    static constexpr const char* CHILD_CANTTAKE = "imgCantTake";

    // The drawn parts, once bound (fullyInit); a view without an object is the rules' record only.
    pf::Object* mGameObject = nullptr;
    pf::Image* mImage_Background = nullptr;
    pf::Image* mImage_ColorBackground = nullptr;
    pf::Image* mImage_Frame = nullptr;
    pf::Image* mImage_Artwork = nullptr;
    pf::Image* mImage_Element = nullptr;
    pf::Image* mImage_CantTake = nullptr;
    pf::Object* mGameObject_FrontOfCard = nullptr;
    pf::Label* mText_StatArray_Attack[3] = {nullptr, nullptr, nullptr};
    cGUIModule_CanvasGroupFader* mCanvasFader = nullptr;
    cGUIButton* mButton = nullptr;
    // Plays the shake; absent on views without one (the selection window's).
    pf::Animator* mAnimator = nullptr;
    // Its place in its deck or grid (the preset index for a preset row's cards).
    int mIndexInDeckContainer = 0;
    // The table's background picture of this view, drawn afresh each time a card is dealt into it.
    int mBackgroundIndex = 0;

    // The deck the view belongs to; none in the selection window.
    cCardDeck_GameObject* mLinkedCardDeck = nullptr;
    // The card shown, or none.
    cCardData* mCardData = nullptr;
    int mState_Current = STATE_NOTPARTOFGAME;
    cCardSlot_GameObject* mCardSlot_CurrentlyOn = nullptr;
    // The side whose colour the card shows: the deck's side until a flip or a forfeit changes it.
    cCardGamePlayer* mBelongsToPlayer = nullptr;
    // The facing stat and the element bonus of the comparison in progress.
    int32_t mStat_CurrentlyUsingForComparison = 0;
    int32_t mStat_CurrentlyUsingForComparison_Extra = 0;
    // Where it lies in its slot's stack (0 at the bottom).
    int mIndexOnSlot = 0;
    // The joypad may stop on its button.
    bool mGUINavActive = false;
    // Gathered back for the winner's choice in a colour the winner cannot take.
    bool mIsNotTakeable = false;
    // A flip to another side is under way: the card narrows, takes the new colour and widens again, while the
    // face still shows the side it had until it is edge-on.
    bool mIsDoingFlipAnimation = false;
    const cCardGamePlayer* mFlip_ShownOwner = nullptr;
    // Laid on a card of the other side: it sits lower on its stack while the two are compared, until the stack
    // turns (which sends it home) or it leaves the slot.
    bool mMovedDown_AboutToBeCompared = false;
    // The glide to where the card is sent: both channels start from where it stands with their factor at 0, which
    // grows by 2 a second, so every move ends within half a second.
    bool mAutomove_IsActive = false;
    cPercChanger mPercChanger_AutomoveX{0.0f, 2.0f, 0.0f};
    cPercChanger mPercChanger_AutomoveY{0.0f, 2.0f, 0.0f};
    cPercChanger_Rotation mPercChanger_Rotation{0.0f, 50.0f, 0.0f};
    cPercChanger mPercChanger_Scale{1.0f, 1.0f, 0.0f};
    cPercChanger mPercChanger_Scale_ForFlip{1.0f, 6.0f, 0.0f};
    // The state the table last drew, so it starts a tilt when the card lands somewhere new.
    int mState_LastDrawn = STATE_NOTPARTOFGAME;
    // A card out of play still on the table glides to this deck's spot off screen before it is hidden: its own
    // deck's when the table is cleared, the winner's when it was taken.
    const cCardDeck_GameObject* mLeaving_ToDeck = nullptr;
    // A cleared table's cards fade on the way; a taken card goes in full view.
    bool mLeaving_Fades = false;
    // The shake's offset last drawn, so the frame after the shake puts the card back on its place.
    float mShake_Offset = 0.0f;

    // A card view's object: base, coloured background, front face (artwork, frame, element, three statistics)
    // and the cross, with a canvas group and fader to show, hide and flash it.
    static pf::Object* buildViewTemplate(pf::Object* parentIn, const std::string& nameIn, pf::Vec2 sizeIn,
                                         pf::Vec2 atIn);
    // Binds the view to its object and makes its button on the window (no label, no click sound); a missing
    // optional child (frame, element, cross) is left out.
    void fullyInit(int indexIn, cCardDeck_GameObject* deckIn, cWindow* windowIn, pf::Object* objectIn);
    // The selection window's face of mCardData: background by index, tinted in the selection's side colour,
    // simplified frames when asked, the cross when asked. No card hides the view.
    void syncToCard_FromCardPicker(int cardObjectIndexInContainerArrayIn, bool useHighContrastFrames,
                                   bool showCrossCantSelect);
    // A card dealt into the view gets one of the table's background pictures at random (the game's generator);
    // without a table there are none to choose from and nothing is drawn.
    void background_PickAtRandom();
    // The table's face of mCardData: tinted in its owner's colour, the cross on a card the winner cannot take.
    void syncToCard_OnTable();
    // The back of a card: front face hidden, background in the back's colour.
    void syncAsHidden();
    // Fades the card in (at once when immediately); a card dealt into its row comes in this way.
    void animation_Show(bool immediately);
    // Sends the card out of play towards the deck's spot off screen, fading on the way when asked; the table
    // moves it there and ends the leave (animation_LeaveEnd) once it has arrived and faded.
    void animation_Leave(const cCardDeck_GameObject* toDeckIn, bool fadeIn);
    // Whether the fade of a leave is done (at once for a leave that does not fade).
    bool leaving_HasFaded() const;
    // The card is at its deck's spot, faded and hidden, so the next deal brings it in from there.
    void animation_LeaveEnd();
    // The view's object shown or not; nothing without one.
    void setShown(bool valIn);
    bool isShown() const;
    void flash();
    // Starts a flip to the new side; the side changes at once, the colour at the narrowest point. Only the
    // slot's flip of a whole stack calls it.
    void animation_FlipColor____CallFromCardSlotOnly(cCardGamePlayer* newOwnerIn);
    // The shake of a card that lost a battle without turning, with the lost-battle sound when asked.
    void animation_ShakeFromLostCardBattleFromSide(bool playSFX);
    // Sends the card to a place in its parent's space: at once (any move stops), or as a move from where it stands.
    void movement_GoTo(pf::Vec2 positionIn, bool immediately);
    // One frame of the move; false once there is none.
    bool movement_Update(float dtIn);
    // Starts a move unless one is already going there, or the card is there.
    void movement_GoTo_UnlessThere(pf::Vec2 positionIn);
    // The tilt's target; at once sets the angle too.
    void rotation_Set(float degreesIn, bool immediately);
    // One frame of the tilt, the pulse and the flip; the object's scale and rotation follow.
    void animations_Update(float dtIn);
    // The sideways offset of a shake in progress (0 when none).
    float shakeOffset() const;
    // The side whose colour the face shows: during a flip the old one until it is edge-on.
    const cCardGamePlayer* shownOwner() const { return mIsDoingFlipAnimation ? mFlip_ShownOwner : mBelongsToPlayer; }

private:
    void syncFace(int backgroundIndexIn, bool useHighContrastFrames, bool showCross, const cCardGamePlayer* tintOf);

public:
    // The flag and the button's joypad reach move together, so a card off the row is skipped by the cursor.
    void setGUINavActive(bool valIn);
    // The record's statistic of that index (0 left, 1 middle, 2 right) for the comparison; the bonus is the rules'.
    void setStat_AboutToUseForComparison_FromStatType(int statTypeIn);
    int32_t getStat_CurrentlyUsing_Total() const {
        return mStat_CurrentlyUsingForComparison + mStat_CurrentlyUsingForComparison_Extra;
    }
    // Out of play: no slot, no flip, the joypad passes it by.
    void state_SetNotPartOfGame() {
        mMovedDown_AboutToBeCompared = false;
        mState_Current = STATE_NOTPARTOFGAME;
        mCardSlot_CurrentlyOn = nullptr;
        mIndexOnSlot = 0;
        mIsDoingFlipAnimation = false;
        mFlip_ShownOwner = nullptr;
        setGUINavActive(false);
    }
    int state_Get() const { return mState_Current; }
    bool state_isInDeck() const { return mState_Current == STATE_INDECK; }
    bool state_isSelected_AboutToPlace() const { return mState_Current == STATE_HASBEENSELECTEDFROMDECK_ABOUTOTPLACE; }
    bool state_isOnCardSlot() const { return mState_Current == STATE_ONCARDSLOT; }
    void state_SetInDeck() {
        mMovedDown_AboutToBeCompared = false;
        mState_Current = STATE_INDECK;
        mCardSlot_CurrentlyOn = nullptr;
        setGUINavActive(true);
    }
    void state_SetHasBeenSelectedFromDeck_AboutToPlace() {
        mMovedDown_AboutToBeCompared = false;
        mState_Current = STATE_HASBEENSELECTEDFROMDECK_ABOUTOTPLACE;
        mCardSlot_CurrentlyOn = nullptr;
        setGUINavActive(true);
    }
    void state_SetOnCardSlot(cCardSlot_GameObject* slotIn) {
        mMovedDown_AboutToBeCompared = false;
        mState_Current = STATE_ONCARDSLOT;
        mCardSlot_CurrentlyOn = slotIn;
        setGUINavActive(false);
    }
    void state_SetAboutToTake() {
        mMovedDown_AboutToBeCompared = false;
        mState_Current = STATE_ABOUTTOTAKE;
        setGUINavActive(false);
    }
};
