/*
 * Makes a light flicker by scaling the alpha and size it had at creation with two wandering
 * factors. Without a light on the object it does nothing.
 */
#include "ambience/cLight_Behaviour_Fire.h"

#include "ambience/cAmbienceRandom.h"
#include "core/cUtil.h"
#include "platform/Lights.h"
#include "platform/Object.h"
#include "platform/Time.h"

void cLight_Behaviour_Fire::onCreate() {
    mLightComponent = object()->getComponent<pf::Light2D>();
    if (!mLightComponent) return;
    mScaleOrig = mLightComponent->offsetScale;
    mAlphaOrig = mLightComponent->color.a;
    mA.setCurrentAndTarget_AsSame(mLightComponent->color.a);
}

void cLight_Behaviour_Fire::update() {
    updateWithDelta(pf::Time::deltaTime());
}

void cLight_Behaviour_Fire::updateWithDelta(float dtIn) {
    if (!mLightComponent) return;
    // Once the factor has arrived, that frame only draws a new target and leaves the alpha alone.
    if (mA.updateLinear(dtIn))
        mLightComponent->color.a = mAlphaOrig * mA.mCurrent;
    else
        mA.setTarget(cAmbienceRandom::randomFloat(0.9f, 1.0f));
    if (mScale.updateLinear(dtIn)) {
        mLightComponent->offsetScale = mScaleOrig * mScale.mCurrent;
    } else {
        mScale.setTarget(cAmbienceRandom::randomFloat(0.96f, 1.03f));
        // The speed is rolled anew for each target, from 0.8 * 0.3 = 0.24 to 1.3 * 0.3 = 0.39 per
        // second.
        mScale.mSpeed = cAmbienceRandom::randomFloat(0.8f, 1.3f) * SPEED_SCALE;
    }
}
