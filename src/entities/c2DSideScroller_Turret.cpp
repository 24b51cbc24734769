/*
 * Shows, hides and aims a turret that sits on an ellipse around its pivot. onCreate has to run
 * first: it takes the first child as the moving part, measures the ellipse from that child's
 * height and starts hidden. After that updateManual eases the rotation towards its target, works
 * out from the new angle how far out the child belongs, and eases that distance too. Where there
 * is no skeleton, showing and hiding switch the object on and off.
 */
#include "world/c2DSideScroller_Turret.h"

#include <cmath>
#include <numbers>

#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cSpineHelper.h"
#include "input/cInputManager.h"
#include "platform/Object.h"
#include "platform/SkeletonAnimation.h"

c2DSideScroller_Turret::c2DSideScroller_Turret(pf::Object* spineObjectIn, float ellipseWidthMultIn)
    : mUseElipse_WidthMult(ellipseWidthMultIn), mTransform_SpineObject(spineObjectIn) {}
c2DSideScroller_Turret::~c2DSideScroller_Turret() = default;

void c2DSideScroller_Turret::onCreate() {
    pf::Object* o = object();
    if (!o || o->children().empty()) return;
    mTransform_Turret_Actual = o->children().front();
    if (pf::SkeletonAnimation* skeleton =
            mTransform_SpineObject ? mTransform_SpineObject->getComponent<pf::SkeletonAnimation>() : nullptr) {
        mSpineHelperOwned = std::make_unique<cSpineHelper>(
            skeleton, [this](pf::TrackEntry* entry, const std::string& name) { anim_HandleEvent(entry, name); });
        // The helper is owned by mSpineHelperOwned; the other methods test and use this plain
        // pointer.
        mSpineHelper_Turret = mSpineHelperOwned.get();
    }
    // The child's starting height is the ellipse's half height. A height of 2 with a width
    // multiplier of 1.5 gives a half width of 3.
    const float r = mTransform_Turret_Actual->localPosition().y;
    mUseElipse_W = r * mUseElipse_WidthMult;
    mUseElipse_H = r;
    mPercChanger_TurretRadius.setCurrentAndTarget_AsSame(r);
    anim_PlayHide(true);
}

void c2DSideScroller_Turret::setActive(bool valIn, bool immediately) {
    // A repeated request is dropped, so calling this each step does not restart the animation.
    if (valIn == mIsActive) return;
    mIsActive = valIn;
    if (valIn)
        anim_PlayShow(immediately);
    else
        anim_PlayHide(immediately);
}

void c2DSideScroller_Turret::anim_PlayShow(bool skipToEnd) {
    if (!mSpineHelper_Turret) {
        if (object()) object()->setActive(true);
        return;
    }
    mSpineHelper_Turret->play("show", false, 0, true, skipToEnd, true, 1, false, 1, false);
}

void c2DSideScroller_Turret::anim_PlayHide(bool skipToEnd) {
    // Without a skeleton hiding is switching the turret's object off.
    if (!mSpineHelper_Turret) {
        if (object()) object()->setActive(false);
        return;
    }
    mSpineHelper_Turret->play("hide", false, 0, true, skipToEnd, true, 1, false, 1, false);
}

void c2DSideScroller_Turret::anim_PlayIdle() {
    if (mSpineHelper_Turret) mSpineHelper_Turret->play("idle", true, 0, true, false, true, 1, false, 1, false);
}

void c2DSideScroller_Turret::anim_PlayShoot() {
    if (!mSpineHelper_Turret) return;
    mSpineHelper_Turret->play("shoot", false, 0, false, false, true, 10, false, 1, false);
    mSpineHelper_Turret->queue("idle", true, 0);
}

// Distance from the centre to the ellipse's edge, with angle 0 pointing along the height. For W 3
// and H 2, angle 0 gives 6 / 3 = 2 and angle 90 gives 6 / 2 = 3. An ellipse with no size gives 0
// instead of a division by zero.
float c2DSideScroller_Turret::ellipseRadius(float angleDegrees) const {
    const float a = angleDegrees * std::numbers::pi_v<float> / 180.0f;
    const float W = mUseElipse_W, H = mUseElipse_H;
    const float d = std::sqrt(std::pow(H * std::sin(a), 2.0f) + std::pow(W * std::cos(a), 2.0f));
    return d > 0 ? W * H / d : 0;
}

void c2DSideScroller_Turret::updateManual_AsPlayerControlled(cEntity*, cPlayer* p) {
    if (!p || !p->mInputManager_Mem) return;
    const pf::Vec2 v = p->mInputManager_Mem->mCombatVector_Preview;
    // atan2 measures from the x axis while the turret rests pointing up, hence the 90: a vector of
    // (0, 1) gives 0 and (1, 0) gives -90.
    mPercChanger_Rotation.setTarget(std::atan2(v.y, v.x) * 180.0f / std::numbers::pi_v<float> - 90.0f);
}

void c2DSideScroller_Turret::updateManual(cEntity* e, float dt) {
    if (!mIsActive || !e) return;
    if (e->mControlledByPlayer) updateManual_AsPlayerControlled(e, e->mControlledByPlayer);
    if (mPercChanger_Rotation.updateLinear(dt)) {
        if (object()) object()->setLocalRotation(mPercChanger_Rotation.mCurrent);
        if (mTransform_Turret_Face) mTransform_Turret_Face->setRotation(0);
        // A multiplier of 0 turns the ellipse off, and the radius stays at the height measured in
        // onCreate.
        if (mUseElipse_WidthMult != 0)
            mPercChanger_TurretRadius.setTarget(ellipseRadius(mPercChanger_Rotation.mCurrent));
    }
    if (mPercChanger_TurretRadius.updateLinear(dt) && mTransform_Turret_Actual)
        mTransform_Turret_Actual->setLocalPosition({0, mPercChanger_TurretRadius.mCurrent});
}
