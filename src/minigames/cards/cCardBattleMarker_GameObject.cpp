/*
 * Runs one battle badge from its start on a card's statistic to its fade. request_Show links card
 * and competitor, writes the number and colour, and sets off the first move; from then on
 * state_Update, called every frame, takes the badge through rising, resting at the height, gliding
 * to the meeting point and hiding. Movement and fade run beside the states, so a badge can glide
 * while its state waits out a delay. The two badges of a battle read each other's position for the
 * meeting point, so they belong to one start and share the direction of comparison.
 */
#include "minigames/cards/cCardBattleMarker_GameObject.h"

#include <cstdio>

#include "core/cColor.h"
#include "minigames/cards/cCardData.h"
#include "minigames/cards/cCardGameManager.h"
#include "minigames/cards/cCard_GameObject.h"
#include "minigames/cards/cWindow_CardGame.h"
#include "platform/CanvasGroup.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "ui/cGUIModule_CanvasGroupFader.h"
#include "ui/cGUITemplates.h"

namespace {
constexpr pf::Vec2 MARKER_SIZE{64, 44};

// Clamps each channel before the cast, because converting an out-of-range float to a byte is
// undefined. The added half rounds to nearest: 0.5 gives 127.5 + 0.5 = 128.
pf::Color32 to32(const cColor& c) {
    const auto v = [](float f) { return static_cast<uint8_t>(f <= 0 ? 0 : f >= 1 ? 255 : f * 255.0f + 0.5f); };
    return {v(c.r()), v(c.g()), v(c.b()), v(c.a())};
}

// Gives null when the object, the child or the component is absent, so a layout lacking a part
// leaves that field null and its users test for it.
template <typename T> T* childOf(pf::Object* o, const char* pathIn) {
    pf::Object* c = o ? o->findChild(pathIn) : nullptr;
    return c ? c->getComponent<T>() : nullptr;
}
} // namespace

pf::Object* cCardBattleMarker_GameObject::buildViewTemplate(pf::Object* parentIn, const std::string& nameIn) {
    pf::Object* m = cGUITemplates::rectChild(parentIn, nameIn, MARKER_SIZE);
    // Starts transparent, so a freshly built badge stays unseen until its fader is asked to show
    // it.
    m->addComponent<pf::CanvasGroup>()->alpha = 0.0f;
    m->addComponent<cGUIModule_CanvasGroupFader>();
    cGUITemplates::rectChild(m, CHILD_BACKGROUND, MARKER_SIZE)->addComponent<pf::Image>();
    auto* l =
        cGUITemplates::rectChild(m, CHILD_TEXT, {MARKER_SIZE.x - 4, MARKER_SIZE.y - 4})->addComponent<pf::Label>("");
    l->setFontSize(28);
    l->setColor({255, 250, 240, 255});
    l->align = pf::TextAlign::Center;
    l->verticalAlign = pf::TextVAlign::Middle;
    // The icon sits on the badge's top right corner, twice the pack's pixels, clear of the number.
    cGUITemplates::rectChild(m, CHILD_ELEMENT, {24, 24}, {MARKER_SIZE.x / 2 - 2, MARKER_SIZE.y / 2 - 2})
        ->addComponent<pf::Image>();
    return m;
}

// The immediate hide at the end also puts the state to inactive, which makes the badge free for
// request_Show. A null object returns before that and leaves the other fields as they were.
void cCardBattleMarker_GameObject::fullyInit(pf::Object* objectIn) {
    mGameObject = objectIn;
    if (!objectIn) return;
    mCanvasFader = objectIn->getComponent<cGUIModule_CanvasGroupFader>();
    mImage_ColorBackground = childOf<pf::Image>(objectIn, CHILD_BACKGROUND);
    mText_Stat = childOf<pf::Label>(objectIn, CHILD_TEXT);
    mImage_Element = childOf<pf::Image>(objectIn, CHILD_ELEMENT);
    animation_Hide(true, 1.0f);
}

void cCardBattleMarker_GameObject::request_Show(cCard_GameObject* belongToCardIn,
                                                cCardBattleMarker_GameObject* competitorMarkerIn, int sourceStatIndexIn,
                                                float targetYIn, bool isWinnerIn, bool isVerticalComparisonIn) {
    mLinkedCard = belongToCardIn;
    mBattleMarker_Competitor = competitorMarkerIn;
    mIsWinner = isWinnerIn;
    mIsVerticalComparison = isVerticalComparisonIn;
    sync();
    // The delay sets a minimum time for the rise, even when the start is already at the target
    // height.
    state_Set(STATE_GOING_UP, 0.14f);
    const cWindow_CardGame* w = cWindow_CardGame::mSpecificClassInstance;
    // Without a table or a card the badge starts from wherever it stands now.
    const pf::Vec2 from = w && belongToCardIn ? w->cardStatPosition(*belongToCardIn, sourceStatIndexIn) : position();
    // The jump has to come first, because the gliding call below takes the current position as its
    // start. Only y differs between the two, so the badge moves straight up or down.
    movement_GoTo(from, true);
    movement_GoTo({from.x, targetYIn}, false);
    animation_Show(false);
    // Where the two meet, the winner's number lies on top.
    if (isWinnerIn && mGameObject) mGameObject->setAsLastSibling();
}

void cCardBattleMarker_GameObject::sync() {
    const cCard_GameObject* c = mLinkedCard;
    if (!c) return;
    const int v = c->mStat_CurrentlyUsingForComparison;
    const int e = c->mStat_CurrentlyUsingForComparison_Extra;
    if (mText_Stat && (v != mShown_Stat || e != mShown_Extra)) {
        char buf[32];
        // A statistic of 7 with no bonus reads "7", with a bonus of 2 it reads "7+2".
        if (e < 1)
            std::snprintf(buf, sizeof buf, "%d", v);
        else
            std::snprintf(buf, sizeof buf, "%d+%d", v, e);
        mText_Stat->setText(buf);
        mShown_Stat = v;
        mShown_Extra = e;
    }
    if (mImage_ColorBackground)
        mImage_ColorBackground->setColor(to32(c->mBelongsToPlayer == &cCardGameManager::mPlayer1
                                                  ? cColor::mColor_CardGame_BelongToPlayer1
                                                  : cColor::mColor_CardGame_BelongToPlayer2));
    if (mImage_Element) {
        // The icon says where the bonus comes from: none without a bonus, and none when the pack lacks it.
        cWindow_CardGame* table = cWindow_CardGame::mSpecificClassInstance;
        pf::Sprite* icon = e >= 1 && table && c->mCardData ? table->elementIcon(c->mCardData->mElement) : nullptr;
        mImage_Element->setSprite(icon);
        mImage_Element->setColor({255, 255, 255, 255});
        // The icon's object is switched only when its state differs, so repeated calls cause no
        // needless activation changes.
        const bool shown = icon != nullptr;
        if (mImage_Element->object() && mImage_Element->object()->activeSelf() != shown)
            mImage_Element->object()->setActive(shown);
    }
}

// A faded badge keeps the hiding state; it counts as free once the fader's opacity has reached its
// target. Without a fader, hiding is over at once.
bool cCardBattleMarker_GameObject::isActive() const {
    if (mState_Current == STATE_INACTIVE) return false;
    if (mState_Current != STATE_HIDING) return true;
    return mCanvasFader &&
           mCanvasFader->mPercChanger_PageOpacity.mCurrent != mCanvasFader->mPercChanger_PageOpacity.mTarget;
}

void cCardBattleMarker_GameObject::animation_Show(bool immediately) {
    if (mCanvasFader) mCanvasFader->requestVisible(immediately, 1.0f, 0.0f);
}

// Replaces whatever state was running and clears its delay, but leaves a glide under way, which
// state_Update carries on while the fade lasts.
void cCardBattleMarker_GameObject::animation_Hide(bool immediately, float speedMultIn) {
    if (mCanvasFader) mCanvasFader->requestHidden(immediately, speedMultIn);
    state_Set(immediately ? STATE_INACTIVE : STATE_HIDING, 0.0f);
}

pf::Vec2 cCardBattleMarker_GameObject::position() const {
    const pf::RectTransform* rt = mGameObject ? mGameObject->getComponent<pf::RectTransform>() : nullptr;
    return rt ? rt->anchoredPosition() : pf::Vec2{};
}

void cCardBattleMarker_GameObject::movement_GoTo(pf::Vec2 positionIn, bool immediately) {
    if (immediately) {
        mAutomove_IsActive = false;
        mPercChanger_AutomoveX.setCurrentAndTarget_AsSame(positionIn.x);
        mPercChanger_AutomoveY.setCurrentAndTarget_AsSame(positionIn.y);
        if (pf::RectTransform* rt = mGameObject ? mGameObject->getComponent<pf::RectTransform>() : nullptr)
            rt->setAnchoredPosition(positionIn);
        return;
    }
    // Glides start from the position on screen, not from the last value in the changers, which may
    // be stale.
    const pf::Vec2 at = position();
    mPercChanger_AutomoveX.setTarget_AndResetDampeningTime(at.x, positionIn.x);
    mPercChanger_AutomoveY.setTarget_AndResetDampeningTime(at.y, positionIn.y);
    mAutomove_IsActive = true;
}

void cCardBattleMarker_GameObject::movement_Update(float dtIn) {
    if (!mAutomove_IsActive) return;
    // Both axes are stepped into their own variables first; joined in one condition, a moving x
    // would keep y from being updated.
    const bool x = mPercChanger_AutomoveX.updateLerp(dtIn);
    const bool y = mPercChanger_AutomoveY.updateLerp(dtIn);
    if (pf::RectTransform* rt = mGameObject ? mGameObject->getComponent<pf::RectTransform>() : nullptr)
        rt->setAnchoredPosition({mPercChanger_AutomoveX.mCurrent, mPercChanger_AutomoveY.mCurrent});
    if (!x && !y) mAutomove_IsActive = false;
}

void cCardBattleMarker_GameObject::state_Update(float dtIn) {
    if (!isActive()) return;
    if (mAutomove_IsActive) movement_Update(dtIn);
    // The frame that uses up the delay still returns, and the state acts on the next one. With
    // 0.14 and frames of 0.05 the rest goes 0.09, 0.04, -0.01, and the fourth call acts.
    if (mState_Delay > 0.0f) {
        mState_Delay -= dtIn;
        return;
    }
    switch (mState_Current) {
    // Reached by the winner alone, since the loser went from the height straight to hiding.
    case STATE_CENTERING:
        animation_Hide(false, 0.8f);
        return;
    case STATE_TOPREACHED: {
        state_Set(STATE_CENTERING, 0.4f);
        const pf::Vec2 me = position();
        // A glide begun this frame has not yet moved its badge, so two badges arriving in the same
        // frame both measure from their resting places: x of 100 and 300 both give 200. Without a
        // competitor the badge stays put.
        const pf::Vec2 other = mBattleMarker_Competitor ? mBattleMarker_Competitor->position() : me;
        movement_GoTo(mIsVerticalComparison ? pf::Vec2{me.x, (me.y + other.y) * 0.5f}
                                            : pf::Vec2{(me.x + other.x) * 0.5f, me.y},
                      false);
        // The loser fades while it glides, free for the next battle from here; the winner stays a moment longer.
        if (!mIsWinner) animation_Hide(false, 0.8f);
        return;
    }
    case STATE_GOING_UP:
        // Waits for the move to end, however long it takes, then rests briefly at the height.
        if (!mAutomove_IsActive) state_Set(STATE_TOPREACHED, 0.25f);
        return;
    default:
        return;
    }
}
