/*
 * Fades, animates and glides the pointer of the card table. buildViewTemplate makes the object
 * whose fader and "spine" child fullyInit later looks up, so the two must agree on that name. A
 * glide is only started by movement_GoTo_LocalPosition; update has to run every frame to carry it
 * out, and it stops by itself once both axes are done.
 */
#include "minigames/cards/cCardTurnCursor.h"

#include "core/cTextCol.h"
#include "core/cUtil.h"
#include "entities/cSpineHelper.h"
#include "platform/CanvasGroup.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/SkeletonData.h"
#include "platform/SkeletonGraphic.h"
#include "ui/cGUIModule_CanvasGroupFader.h"
#include "ui/cGUITemplates.h"

// Both are defined here because the header only declares cSpineHelper, and the unique_ptr needs
// the full type to delete it.
cCardTurnCursor::cCardTurnCursor() = default;
cCardTurnCursor::~cCardTurnCursor() = default;

pf::Object* cCardTurnCursor::buildViewTemplate(pf::Object* parentIn, const std::string& nameIn, pf::Vec2 atIn) {
    pf::Object* o = cGUITemplates::rectChild(parentIn, nameIn, {80, 80}, atIn);
    // The cursor starts out invisible; animation_Show brings it in.
    o->addComponent<pf::CanvasGroup>()->alpha = 0.0f;
    o->addComponent<cGUIModule_CanvasGroupFader>();
    // The skeleton's origin is its rectangle's bottom middle: the pointer stands on the cursor's place.
    pf::Object* spine = cGUITemplates::rectChild(o, "spine", {80, 80}, {0, 0});
    auto* g = spine->addComponent<pf::SkeletonGraphic>(pf::SkeletonData::load(SKELETON));
    g->unitsToCanvas = 40;
    return o;
}

void cCardTurnCursor::fullyInit(pf::Object* objectIn) {
    mGameObject = objectIn;
    if (!objectIn) return;
    mCanvasFader = objectIn->getComponent<cGUIModule_CanvasGroupFader>();
    pf::Object* spine = objectIn->findChild("spine");
    mSkeletonGraphic = spine ? spine->getComponent<pf::SkeletonGraphic>() : nullptr;
    // Without a skeleton mSpineHelper stays empty and play does nothing, while fading and gliding
    // still work.
    if (mSkeletonGraphic && mSkeletonGraphic->skeletonData()) {
        mSkeletonGraphic->initialize(false);
        mSpineHelper = std::make_unique<cSpineHelper>(mSkeletonGraphic, [](pf::TrackEntry*, const std::string&) {});
    } else {
        cUtil::log(cTextCol::red("ERROR - the card table's turn cursor has no skeleton"));
    }
    // The glide values start at the object's own place, not at the 0 they were built with.
    const pf::Vec2 at = localPosition();
    mPercChanger_AutomoveX.setCurrentAndTarget_AsSame(at.x);
    mPercChanger_AutomoveY.setCurrentAndTarget_AsSame(at.y);
}

void cCardTurnCursor::animation_Show(bool immediately) {
    if (mCanvasFader) mCanvasFader->requestVisible(immediately, 0.6f, 0.0f);
}

void cCardTurnCursor::animation_Hide(bool immediately) {
    if (mCanvasFader) mCanvasFader->requestHidden(immediately, 0.3f);
}

void cCardTurnCursor::play(const char* idleIn, bool moveToo) {
    if (!mSpineHelper) return;
    mSpineHelper->play(idleIn, true, 0, true, false, true, 1.0f, false, 1.0f, false);
    if (moveToo) mSpineHelper->play(ANIM_MOVE, false, 1, true, false, true, 1.0f, false, 1.0f, false);
}

pf::Vec2 cCardTurnCursor::localPosition() const {
    const pf::RectTransform* rt = mGameObject ? mGameObject->getComponent<pf::RectTransform>() : nullptr;
    return rt ? rt->anchoredPosition() : pf::Vec2{};
}

// An immediate move also ends a running glide; otherwise the next update would pull the cursor off
// its new place.
void cCardTurnCursor::movement_GoTo_LocalPosition(pf::Vec2 positionIn, bool immediately) {
    pf::RectTransform* rt = mGameObject ? mGameObject->getComponent<pf::RectTransform>() : nullptr;
    if (immediately) {
        mAutomove_IsActive = false;
        mPercChanger_AutomoveX.setCurrentAndTarget_AsSame(positionIn.x);
        mPercChanger_AutomoveY.setCurrentAndTarget_AsSame(positionIn.y);
        if (rt) rt->setAnchoredPosition(positionIn);
        return;
    }
    // The start is where the cursor stands now, so a new goal given in mid-glide goes on from
    // there without a jump.
    const pf::Vec2 at = localPosition();
    mPercChanger_AutomoveX.setTarget_AndResetDampeningTime(at.x, positionIn.x);
    mPercChanger_AutomoveY.setTarget_AndResetDampeningTime(at.y, positionIn.y);
    mAutomove_IsActive = true;
}

void cCardTurnCursor::update(float dtIn) {
    if (!mAutomove_IsActive) return;
    // Both results are taken before they are tested, so the y axis advances even while x is still
    // moving.
    const bool x = mPercChanger_AutomoveX.updateLerp(dtIn);
    const bool y = mPercChanger_AutomoveY.updateLerp(dtIn);
    if (pf::RectTransform* rt = mGameObject ? mGameObject->getComponent<pf::RectTransform>() : nullptr)
        rt->setAnchoredPosition({mPercChanger_AutomoveX.mCurrent, mPercChanger_AutomoveY.mCurrent});
    // The position is written before this test, so the last step of the glide is drawn too.
    if (!x && !y) mAutomove_IsActive = false;
}
