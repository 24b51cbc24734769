/*
 * Draws one card of the card game and runs its motion: gliding, tilting, pulsing, flipping,
 * shaking and fading. fullyInit binds the object made by buildViewTemplate, and the sync methods
 * then put a face, a tint or the card's back on it. Most requests only set a target;
 * movement_Update and animations_Update move towards it frame by frame. Neither of them redraws
 * the face, so an owner's colour changes on screen only when a sync method runs again. Views may
 * lack parts, which is why pointers are tested before use.
 */
#include "minigames/cards/cCard_GameObject.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <string>

#include "ambience/cAudioSFX.h"
#include "ambience/cAudioSFXBH.h"
#include "combat/cElementData.h"
#include "core/cColor.h"
#include "core/cTextCol.h"
#include "core/cUtil.h"
#include "minigames/cards/cCardData.h"
#include "minigames/cards/cCardDeck_GameObject.h"
#include "minigames/cards/cCardGameManager.h"
#include "minigames/cards/cWindow_CardGame.h"
#include "minigames/cards/cWindow_CardSelection.h"
#include "platform/Animator.h"
#include "platform/CanvasGroup.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "ui/cGUIButton.h"
#include "ui/cGUIModule_CanvasGroupFader.h"
#include "ui/cGUITemplates.h"
#include "ui/cWindow.h"
#include "ui/input/cJoypadExtension_Button.h"

namespace {
pf::Color32 to32(const cColor& c) {
    const auto v = [](float f) { return static_cast<uint8_t>(f <= 0 ? 0 : f >= 1 ? 255 : f * 255.0f + 0.5f); };
    return {v(c.r()), v(c.g()), v(c.b()), v(c.a())};
}

// The back's colour where the pack lacks its picture; a missing background picture leaves the owner's colour.
constexpr pf::Color32 BACK_OF_CARD{70, 52, 96, 255};
constexpr pf::Color32 WHITE{255, 255, 255, 255};

// The card table holds the face pictures for every view; without it (a bare test table) there are none.
const cWindow_CardGame* faces() {
    return cWindow_CardGame::mSpecificClassInstance;
}

// An image that shows its picture only when there is one.
void showSprite(pf::Image* imageIn, pf::Sprite* spriteIn) {
    // The colour is set to white so that no earlier tint stays on the picture.
    if (!imageIn) return;
    imageIn->setSprite(spriteIn);
    imageIn->setColor(WHITE);
    if (imageIn->object()) imageIn->object()->setActive(spriteIn != nullptr);
}

// Null at any step, be it the object, the child or the component, gives null, so callers need a
// single test.
template <typename T> T* childOf(pf::Object* o, const char* pathIn) {
    pf::Object* c = o ? o->findChild(pathIn) : nullptr;
    return c ? c->getComponent<T>() : nullptr;
}
} // namespace

// The child names are a contract with fullyInit, which finds the parts by the CHILD_ constants.
// Artwork, element and numbers hang under the front, so turning the front off hides them together;
// background, frame and cross are its siblings and have to be switched one by one.
pf::Object* cCard_GameObject::buildViewTemplate(pf::Object* parentIn, const std::string& nameIn, pf::Vec2 sizeIn,
                                                pf::Vec2 atIn) {
    pf::Object* card = cGUITemplates::rectChild(parentIn, nameIn, sizeIn, atIn);
    card->addComponent<pf::Image>()->setColor({36, 30, 44, 255});
    card->addComponent<pf::CanvasGroup>();
    card->addComponent<cGUIModule_CanvasGroupFader>();
    // The shake state serves as a clock: shakeOffset reads its normalized time and works out the
    // swing from that.
    card->addComponent<pf::Animator>()->addState(pf::AnimationClip{ANIM_SHAKE, {}, 12, SHAKE_SECONDS, false, {}});
    const float w = sizeIn.x, h = sizeIn.y;
    // The rarity frame's picture is open in the middle: it lies over the background and under the face.
    cGUITemplates::rectChild(card, CHILD_COLORBACKGROUND, {w - 10, h - 10})->addComponent<pf::Image>();
    cGUITemplates::rectChild(card, CHILD_FRAME, {w - 2, h - 2})->addComponent<pf::Image>();
    pf::Object* front = cGUITemplates::rectChild(card, CHILD_FRONT, sizeIn);
    cGUITemplates::rectChild(front, "imgArtwork", {w * 0.62f, h * 0.46f}, {0, h * 0.1f})->addComponent<pf::Image>();
    cGUITemplates::rectChild(front, "imgElement", {w * 0.27f, w * 0.27f}, {w * 0.3f, h * 0.36f})
        ->addComponent<pf::Image>();
    // Sizes follow the card's own size. On a card 100 by 150 the numbers sit 45 below the middle
    // at x -30, 0 and 30, each 30 wide, so they touch without overlapping, in font size 30.
    const float statY = -h * 0.3f;
    const float fontSize = h * 0.2f;
    const char* names[3] = {"textStatLeft", "textStatMiddle", "textStatRight"};
    const float xs[3] = {-w * 0.3f, 0.0f, w * 0.3f};
    for (int i = 0; i < 3; i++) {
        auto* l = cGUITemplates::rectChild(front, names[i], {w * 0.3f, h * 0.22f}, {xs[i], statY})
                      ->addComponent<pf::Label>("");
        l->setFontSize(fontSize);
        l->setColor({250, 246, 236, 255});
        l->align = pf::TextAlign::Center;
        l->verticalAlign = pf::TextVAlign::Middle;
    }
    pf::Sprite* cross = cUtil::sprite_LoadFromResources(
        fmt::format("{}/{}", cWindow_CardGame::FACE_ATLAS, cWindow_CardGame::FACE_CROSS));
    // The cross is added last, after the front. Where its picture cannot be loaded, a half-clear
    // red plate marks the card instead.
    cGUITemplates::rectChild(card, CHILD_CANTTAKE, {w * 0.7f, w * 0.7f})
        ->addComponent<pf::Image>(cross)
        ->setColor(cross ? WHITE : pf::Color32{210, 40, 40, 200});
    return card;
}

// Index and deck are set even without an object; the view parts then keep their former values and
// nothing is looked up.
void cCard_GameObject::fullyInit(int indexIn, cCardDeck_GameObject* deckIn, cWindow* windowIn, pf::Object* objectIn) {
    mIndexInDeckContainer = indexIn;
    mLinkedCardDeck = deckIn;
    mGameObject = objectIn;
    if (!objectIn) return;
    mImage_Background = objectIn->getComponent<pf::Image>();
    mCanvasFader = objectIn->getComponent<cGUIModule_CanvasGroupFader>();
    mAnimator = objectIn->getComponent<pf::Animator>();
    mImage_ColorBackground = childOf<pf::Image>(objectIn, CHILD_COLORBACKGROUND);
    mGameObject_FrontOfCard = objectIn->findChild(CHILD_FRONT);
    mImage_Artwork = childOf<pf::Image>(objectIn, CHILD_ARTWORK);
    mImage_Frame = childOf<pf::Image>(objectIn, CHILD_FRAME);
    mImage_Element = childOf<pf::Image>(objectIn, CHILD_ELEMENT);
    mImage_CantTake = childOf<pf::Image>(objectIn, CHILD_CANTTAKE);
    for (int i = 0; i < 3; i++)
        mText_StatArray_Attack[i] = childOf<pf::Label>(objectIn, CHILD_STAT[i]);
    // A view lacking these parts is reported but still used, since the drawing code skips parts it
    // does not have.
    if (!mImage_ColorBackground || !mGameObject_FrontOfCard || !mImage_Artwork)
        cUtil::log(cTextCol::red("ERROR - card view " + objectIn->name() + " lacks its background, face or artwork"));
    // A card gets a button only when a window is given; otherwise mButton is left alone and
    // setGUINavActive merely keeps its flag.
    if (windowIn) mButton = windowIn->button_CreateFromUIImageTransform(objectIn, nullptr, -1, cWindow::AUDIOTYPE_NONE);
    if (mImage_CantTake && mImage_CantTake->object()) mImage_CantTake->object()->setActive(false);
}

void cCard_GameObject::animation_Show(bool immediately) {
    if (mCanvasFader) mCanvasFader->requestVisible(immediately, 1.0f, 0.0f);
}

// Only marks the card as leaving and starts the fade. The card is put away by animation_LeaveEnd,
// which needs mLeaving_ToDeck still set.
void cCard_GameObject::animation_Leave(const cCardDeck_GameObject* toDeckIn, bool fadeIn) {
    mLeaving_ToDeck = toDeckIn;
    mLeaving_Fades = fadeIn;
    if (fadeIn && mCanvasFader) mCanvasFader->requestHidden(false, 1.0f);
}

// A card that leaves without fading, or has no fader, counts as faded at once, so waiting on this
// cannot hang.
bool cCard_GameObject::leaving_HasFaded() const {
    return !mLeaving_Fades || !mCanvasFader || mCanvasFader->getAlpha() <= 0.0f;
}

// The leaving marks and the drawn state are cleared before the object is tested, so a card without
// a view is reset too.
void cCard_GameObject::animation_LeaveEnd() {
    const cCardDeck_GameObject* to = mLeaving_ToDeck;
    mLeaving_ToDeck = nullptr;
    mLeaving_Fades = false;
    mState_LastDrawn = STATE_NOTPARTOFGAME;
    if (!mGameObject) return;
    if (to && to->mGameObject) {
        // The parent changes before the position is set, because an anchored position is relative
        // to the parent.
        if (mGameObject->parent() != to->mGameObject) mGameObject->setParent(to->mGameObject, false);
        if (pf::RectTransform* rt = mGameObject->getComponent<pf::RectTransform>())
            rt->setAnchoredPosition(to->offScreenCardLocation());
    }
    // Out of sight either way; faded out, the next deal fades it in.
    if (mCanvasFader && mCanvasFader->getAlpha() > 0.0f) mCanvasFader->requestHidden(true, 1.0f);
    if (mGameObject->activeSelf()) mGameObject->setActive(false);
}

void cCard_GameObject::setShown(bool valIn) {
    if (mGameObject) mGameObject->setActive(valIn);
}

bool cCard_GameObject::isShown() const {
    return mGameObject && mGameObject->activeSelf();
}

// A card that is inactive, itself or through a parent, is not flashed.
void cCard_GameObject::flash() {
    if (mCanvasFader && mGameObject && mGameObject->activeInHierarchy()) mCanvasFader->requestFade();
}

// The position in the picker also chooses the background, so a card at the same place keeps the
// same picture. With no selection window the owner is null, which syncFace draws in player 1's
// colour.
void cCard_GameObject::syncToCard_FromCardPicker(int cardObjectIndexInContainerArrayIn, bool useHighContrastFrames,
                                                 bool showCrossCantSelect) {
    const cWindow_CardSelection* w = cWindow_CardSelection::mSpecificClassInstance;
    syncFace(cardObjectIndexInContainerArrayIn, useHighContrastFrames, showCrossCantSelect,
             w ? w->mLinkedCardPlayer : nullptr);
}

// Without a table or pictures the former index stays; syncFace wraps it into range when it draws.
void cCard_GameObject::background_PickAtRandom() {
    const cWindow_CardGame* table = faces();
    const int n = table ? static_cast<int>(table->mBackgroundImages.size()) : 0;
    if (n > 0) mBackgroundIndex = cUtil::randomInt(n);
}

// The tint comes from shownOwner() and not from mBelongsToPlayer, which already names the winner
// while the card is still turning.
void cCard_GameObject::syncToCard_OnTable() {
    syncFace(mBackgroundIndex, false, mIsNotTakeable, shownOwner());
}

// Ownership changes at once, the look only at the middle of the turn. A second call before that
// point keeps the first shown owner: a card of player 1 sent to player 2 and straight back still
// shows player 1 while it narrows. After the middle the flag is down again, and a call starts a
// new flip from the current owner.
void cCard_GameObject::animation_FlipColor____CallFromCardSlotOnly(cCardGamePlayer* newOwnerIn) {
    if (!mIsDoingFlipAnimation) mFlip_ShownOwner = mBelongsToPlayer;
    mIsDoingFlipAnimation = true;
    mMovedDown_AboutToBeCompared = false;
    mBelongsToPlayer = newOwnerIn;
    mPercChanger_Scale_ForFlip.setTarget(0.0f);
}

void cCard_GameObject::animation_ShakeFromLostCardBattleFromSide(bool playSFX) {
    if (mAnimator) mAnimator->play(ANIM_SHAKE, 0, 0);
    if (playSFX) cAudioSFX::play(cAudioSFXBH::sCard_LostBattleFromSideButDidntFlip, 1.0f);
}

// Returns a sideways offset and moves nothing itself; 0 unless the shake is playing. At t = 1/12
// the sine is 1 and the factor 11/12, so the first swing reaches about 0.92 of SHAKE_AMPLITUDE; at
// t = 1 the factor is 0 and the card ends where it began.
float cCard_GameObject::shakeOffset() const {
    if (!mAnimator || !mAnimator->isPlaying(0) || mAnimator->currentState(0) != ANIM_SHAKE) return 0.0f;
    const float t = std::clamp(mAnimator->normalizedTime(0), 0.0f, 1.0f);
    // Three swings that die away.
    return std::sin(t * 6.0f * 3.14159265f) * SHAKE_AMPLITUDE * (1.0f - t);
}

// A stat index outside 0 to 2, or a view without a card, compares as 0.
void cCard_GameObject::setStat_AboutToUseForComparison_FromStatType(int statTypeIn) {
    mStat_CurrentlyUsingForComparison =
        mCardData && statTypeIn >= 0 && statTypeIn < 3 ? mCardData->mStat[static_cast<size_t>(statTypeIn)] : 0;
}

void cCard_GameObject::movement_GoTo(pf::Vec2 positionIn, bool immediately) {
    pf::RectTransform* rt = mGameObject ? mGameObject->getComponent<pf::RectTransform>() : nullptr;
    if (!rt) return;
    // An immediate move cancels a running glide, or the next movement_Update would carry the card
    // away again.
    if (immediately) {
        mAutomove_IsActive = false;
        mPercChanger_AutomoveX.setCurrentAndTarget_AsSame(positionIn.x);
        mPercChanger_AutomoveY.setCurrentAndTarget_AsSame(positionIn.y);
        rt->setAnchoredPosition(positionIn);
        return;
    }
    const pf::Vec2 at = rt->anchoredPosition();
    mPercChanger_AutomoveX.setTarget_AndResetDampeningTime(at.x, positionIn.x);
    mPercChanger_AutomoveY.setTarget_AndResetDampeningTime(at.y, positionIn.y);
    mAutomove_IsActive = true;
}

// Fit to be called every frame: repeating movement_GoTo would reset the damping time each time and
// hold up the glide.
void cCard_GameObject::movement_GoTo_UnlessThere(pf::Vec2 positionIn) {
    const pf::RectTransform* rt = mGameObject ? mGameObject->getComponent<pf::RectTransform>() : nullptr;
    if (!rt) return;
    const bool sameTarget =
        mPercChanger_AutomoveX.mTarget == positionIn.x && mPercChanger_AutomoveY.mTarget == positionIn.y;
    const pf::Vec2 at = rt->anchoredPosition();
    // The same target is not enough to skip the call: a card at rest that was moved elsewhere
    // since has to set out again.
    if (sameTarget && (mAutomove_IsActive || (at.x == positionIn.x && at.y == positionIn.y))) return;
    movement_GoTo(positionIn, false);
}

// True while the glide goes on; the frame on which both axes finish already returns false, with
// the final position written.
bool cCard_GameObject::movement_Update(float dtIn) {
    pf::RectTransform* rt = mGameObject ? mGameObject->getComponent<pf::RectTransform>() : nullptr;
    if (!mAutomove_IsActive || !rt) return false;
    // From where the card stands now: a change of parent or a put-back may have placed it since the last frame.
    const pf::Vec2 at = rt->anchoredPosition();
    mPercChanger_AutomoveX.setCurrent(at.x);
    mPercChanger_AutomoveY.setCurrent(at.y);
    const bool x = mPercChanger_AutomoveX.updateLerp(dtIn);
    const bool y = mPercChanger_AutomoveY.updateLerp(dtIn);
    rt->setAnchoredPosition({mPercChanger_AutomoveX.mCurrent, mPercChanger_AutomoveY.mCurrent});
    if (!x && !y) mAutomove_IsActive = false;
    return mAutomove_IsActive;
}

// The gradual form only sets the target; animations_Update does the turning.
void cCard_GameObject::rotation_Set(float degreesIn, bool immediately) {
    if (immediately) {
        mPercChanger_Rotation.setCurrentAndTarget_AsSame(degreesIn);
        if (mGameObject) mGameObject->setLocalRotation(mPercChanger_Rotation.mCurrent);
    } else {
        mPercChanger_Rotation.setTarget(degreesIn);
    }
}

void cCard_GameObject::animations_Update(float dtIn) {
    bool changed = false;
    if (mPercChanger_Rotation.updateLinear(dtIn) && mGameObject)
        mGameObject->setLocalRotation(mPercChanger_Rotation.mCurrent);
    // A card tilted by its placing straightens again once it got there.
    if (mPercChanger_Rotation.mCurrent == mPercChanger_Rotation.mTarget && mPercChanger_Rotation.mTarget != 0.0f)
        mPercChanger_Rotation.setTarget(0.0f);
    // One scale value serves all states, so each case sets both its speed and its target; a speed
    // left from another state would otherwise carry over.
    cPercChanger& sc = mPercChanger_Scale;
    switch (mState_Current) {
    case STATE_HASBEENSELECTEDFROMDECK_ABOUTOTPLACE:
        // The lifted card pulses between its size and a little more.
        sc.mSpeed = 0.25f;
        // The target changes only on arrival: 1.0 to 1.07, then back to 1.0. Coming from any other
        // size, the card first goes to 1.0.
        if (sc.mCurrent == sc.mTarget) sc.setTarget(sc.mTarget == 1.0f ? 1.07f : 1.0f);
        break;
    case STATE_ONCARDSLOT:
        sc.mSpeed = 0.1f;
        sc.setTarget(SCALE_TARGETWHENONCARDSLOT);
        break;
    default:
        sc.mSpeed = 0.25f;
        sc.setTarget(1.0f);
        break;
    }
    changed |= sc.updateLinear(dtIn);
    cPercChanger& flip = mPercChanger_Scale_ForFlip;
    // The right side of |= is evaluated even when changed is already true, so the flip advances
    // alongside the scale.
    changed |= flip.updateLinear(dtIn);
    // Both values must be 0: a current value of 0 with target 1 means that the card is already on
    // its way to widening.
    if (flip.mCurrent == 0.0f && flip.mTarget == 0.0f) {
        // Edge-on: the new colour from here, widening again.
        flip.setTarget(1.0f);
        mIsDoingFlipAnimation = false;
        mFlip_ShownOwner = nullptr;
    }
    // The flip narrows only the width: scale 1.07 and flip 0.5 give 0.535 wide and 1.07 high.
    if (changed && mGameObject) mGameObject->setLocalScale({sc.mCurrent * flip.mCurrent, sc.mCurrent});
}

// The shared drawing of a face-up card. It also undoes syncAsHidden by turning the front back on
// and setting frame and background anew. A view without card data is switched off whole.
void cCard_GameObject::syncFace(int backgroundIndexIn, bool useHighContrastFrames, bool showCross,
                                const cCardGamePlayer* tintOf) {
    if (!mGameObject) return;
    if (!mCardData) {
        mGameObject->setActive(false);
        return;
    }
    mGameObject->setActive(true);
    for (int i = 0; i < 3; i++)
        if (mText_StatArray_Attack[i]) mText_StatArray_Attack[i]->setText(std::to_string(mCardData->mStat[i]));
    // Anyone but mPlayer1 gets the second colour; a null owner gets the first.
    const cColor& tint = tintOf && tintOf != &cCardGameManager::mPlayer1 ? cColor::mColor_CardGame_BelongToPlayer2
                                                                         : cColor::mColor_CardGame_BelongToPlayer1;
    const cWindow_CardGame* table = faces();
    if (mImage_ColorBackground) {
        const int n = table ? static_cast<int>(table->mBackgroundImages.size()) : 0;
        // The double remainder brings any index into range, negative ones too: with 5 pictures, 7
        // gives 2 and -1 gives 4. With none, the sprite is null and the tint alone fills the
        // plate.
        mImage_ColorBackground->setSprite(
            n > 0 ? cWindow_CardGame::faceSprite(table->mBackgroundImages, ((backgroundIndexIn % n) + n) % n)
                  : nullptr);
        mImage_ColorBackground->setColor(to32(tint));
    }
    if (mGameObject_FrontOfCard) mGameObject_FrontOfCard->setActive(true);
    if (mImage_Frame) {
        const int r = mCardData->mBaseRarity;
        // Without a table this is an array of three nulls, kept alive by the const reference, so
        // the frame below is simply hidden.
        const auto& frames = table ? (useHighContrastFrames ? table->mRarirtyFramesImages_SimplifiedHighContrast
                                                            : table->mRarirtyFramesImages)
                                   : std::array<pf::Sprite*, 3>{};
        showSprite(mImage_Frame, r >= 0 && r < 3 ? frames[static_cast<size_t>(r)] : nullptr);
    }
    if (mImage_Artwork) {
        pf::Sprite* art = mCardData->getSprite_Artwork();
        mImage_Artwork->setSprite(art);
        // Without its picture the card still reads by its numbers and name.
        mImage_Artwork->setColor(art ? pf::Color32{255, 255, 255, 255} : pf::Color32{90, 80, 100, 255});
    }
    if (mImage_Element) {
        cWindow_CardGame* icons = cWindow_CardGame::mSpecificClassInstance;
        showSprite(mImage_Element, icons ? icons->elementIcon(mCardData->mElement) : nullptr);
    }
    if (mImage_CantTake && mImage_CantTake->object()) mImage_CantTake->object()->setActive(showCross);
}

// Shows the back whether or not there is card data. The frame is not a child of the front, so it
// is turned off separately, and the background loses its owner's tint, which would tell whose card
// it is.
void cCard_GameObject::syncAsHidden() {
    if (!mGameObject) return;
    mGameObject->setActive(true);
    if (mGameObject_FrontOfCard) mGameObject_FrontOfCard->setActive(false);
    if (mImage_Frame && mImage_Frame->object()) mImage_Frame->object()->setActive(false);
    if (mImage_ColorBackground) {
        pf::Sprite* back = faces() ? faces()->mSprite_BackOfCard : nullptr;
        mImage_ColorBackground->setSprite(back);
        mImage_ColorBackground->setColor(back ? WHITE : BACK_OF_CARD);
    }
    if (mImage_CantTake && mImage_CantTake->object()) mImage_CantTake->object()->setActive(false);
}

// The flag is stored even when there is no button to pass it to.
void cCard_GameObject::setGUINavActive(bool valIn) {
    mGUINavActive = valIn;
    if (mButton && mButton->mExtension_Joypad) mButton->mExtension_Joypad->mGUINavEnabled = valIn;
}
