/*
 * Aims a carried turret and slides its barrel along an ellipse round the pivot. The carrier calls
 * updateManual with the frame time; player input sets a target angle and the rotation changer
 * turns towards it. A change of angle then gives the radius changer a new target, and that changer
 * places the barrel.
 */
#include "world/c2DSideScroller_Turret.h"

#include <cmath>
#include <numbers>

#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "input/cInputManager.h"
#include "platform/Object.h"

void c2DSideScroller_Turret::onCreate() {
    pf::Object* o = object();
    if (!o || o->children().empty()) return;
    mTransform_Turret_Actual = o->children().front();
    // The barrel's starting height above the pivot becomes both its first radius and the ellipse's
    // H.
    const float r = mTransform_Turret_Actual->localPosition().y;
    mUseElipse_W = r * mUseElipse_WidthMult;
    mUseElipse_H = r;
    mPercChanger_TurretRadius.setCurrentAndTarget_AsSame(r);
    // A turret starts hidden; without a skeleton hiding is switching its object off.
    o->setActive(false);
}

void c2DSideScroller_Turret::setActive(bool valIn, bool) {
    if (valIn == mIsActive) return;
    mIsActive = valIn;
    // Turrets with a skeleton play "show" and "hide"; none is carried in this game. LATER(world)
    if (object()) object()->setActive(valIn);
}

// With H = 2 and W = 3, 0 degrees gives 6 / 3 = 2 and 90 degrees gives 6 / 2 = 3.
float c2DSideScroller_Turret::ellipseRadius(float angleDegrees) const {
    const float a = angleDegrees * std::numbers::pi_v<float> / 180.0f;
    const float W = mUseElipse_W, H = mUseElipse_H;
    const float d = std::sqrt(std::pow(H * std::sin(a), 2.0f) + std::pow(W * std::cos(a), 2.0f));
    return d > 0 ? W * H / d : 0;
}

void c2DSideScroller_Turret::updateManual_AsPlayerControlled(cEntity*, cPlayer* p) {
    if (!p || !p->mInputManager_Mem) return;
    const pf::Vec2 v = p->mInputManager_Mem->mCombatVector_Preview;
    // atan2 measures from the x axis but the barrel points up at 0, so 90 comes off: aiming right
    // gives -90.
    mPercChanger_Rotation.setTarget(std::atan2(v.y, v.x) * 180.0f / std::numbers::pi_v<float> - 90.0f);
}

void c2DSideScroller_Turret::updateManual(cEntity* e, float dt) {
    if (!mIsActive || !e) return;
    if (e->mControlledByPlayer) updateManual_AsPlayerControlled(e, e->mControlledByPlayer);
    if (mPercChanger_Rotation.updateLinear(dt)) {
        if (object()) object()->setLocalRotation(mPercChanger_Rotation.mCurrent);
        if (mTransform_Turret_Face) mTransform_Turret_Face->setRotation(0);
        // With a multiplier of 0, W is 0 and the formula would pull the barrel into the pivot.
        if (mUseElipse_WidthMult != 0)
            mPercChanger_TurretRadius.setTarget(ellipseRadius(mPercChanger_Rotation.mCurrent));
    }
    if (mPercChanger_TurretRadius.updateLinear(dt) && mTransform_Turret_Actual)
        mTransform_Turret_Actual->setLocalPosition({0, mPercChanger_TurretRadius.mCurrent});
}
