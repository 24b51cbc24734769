/*
 * Drives a light's colour, alpha and size with independent changers that draw a new random target
 * on arrival. onCreate picks a first colour and its first target; after that the update calls
 * drawTarget each time all three colour channels have arrived.
 */
#include "ambience/cLight_Behaviour_FlickerMagical.h"

#include "ambience/cAmbienceRandom.h"
#include "platform/Lights.h"
#include "platform/Object.h"
#include "platform/Time.h"

const std::array<cColor, 4> cLight_Behaviour_FlickerMagical::colList = {
    cColor(0.541f, 0.388f, 0.0314f, 1), cColor(0.055f, 0.53f, 0, 1), cColor(0.2941f, 0.6784f, 0, 1),
    cColor(0.53f, 0, 0.1686f, 1)};

void cLight_Behaviour_FlickerMagical::onCreate() {
    mLightComponent = object()->getComponent<pf::Light2D>();
    if (!mLightComponent) return;
    mScaleOrig = mLightComponent->offsetScale;
    const cColor& c = colList[static_cast<size_t>(cAmbienceRandom::randomInt(0, static_cast<int>(colList.size())))];
    mLightComponent->color = {c.r(), c.g(), c.b(), 1.0f};
    // The changers start from the colour just given to the light, so the first update moves on
    // from there without a jump.
    mR.setCurrentAndTarget_AsSame(c.r());
    mG.setCurrentAndTarget_AsSame(c.g());
    mB.setCurrentAndTarget_AsSame(c.b());
    mA.setCurrentAndTarget_AsSame(1.0f);
    drawTarget();
}

// Picks the next colour and gives each channel its own speed, from 0.6 * 0.1 = 0.06 to 1.9 * 0.1 =
// 0.19 per second. The loop ends because the listed colours all differ, so at most one can equal
// the current one.
void cLight_Behaviour_FlickerMagical::drawTarget() {
    const pf::ColorF cur = mLightComponent->color;
    const cColor* pick = nullptr;
    // A different colour in any channel; alpha counts, so a dimmed light may draw its own colour again.
    do {
        pick = &colList[static_cast<size_t>(cAmbienceRandom::randomInt(0, static_cast<int>(colList.size())))];
    } while (pick->r() == cur.r && pick->g() == cur.g && pick->b() == cur.b && pick->a() == cur.a);
    mR.setTarget(pick->r());
    mG.setTarget(pick->g());
    mB.setTarget(pick->b());
    mR.mSpeed = cAmbienceRandom::randomFloat(0.6f, 1.9f) * SPEED_COL;
    mG.mSpeed = cAmbienceRandom::randomFloat(0.6f, 1.9f) * SPEED_COL;
    mB.mSpeed = cAmbienceRandom::randomFloat(0.6f, 1.9f) * SPEED_COL;
}

void cLight_Behaviour_FlickerMagical::update() {
    updateWithDelta(pf::Time::deltaTime());
}

void cLight_Behaviour_FlickerMagical::updateWithDelta(float dtIn) {
    if (!mLightComponent) return;
    // Red first, then green, then blue.
    bool moved = mR.updateLinear(dtIn);
    // Green moves only in a frame where red had nothing left to do, and blue only after both.
    // Between two listed colours the light therefore passes through mixtures that are not in the
    // list.
    if (!moved) moved = mG.updateLinear(dtIn);
    if (!moved) moved = mB.updateLinear(dtIn);
    if (moved) {
        mLightComponent->color.r = mR.mCurrent;
        mLightComponent->color.g = mG.mCurrent;
        mLightComponent->color.b = mB.mCurrent;
    } else {
        drawTarget();
    }
    // Alpha and size run beside the colour and do not wait for it.
    if (mA.updateLinear(dtIn))
        mLightComponent->color.a = mA.mCurrent;
    else
        mA.setTarget(cAmbienceRandom::randomFloat(0.4f, 1.0f));
    if (mScale.updateLinear(dtIn)) {
        // Multiplies the size stored at creation, so repeated pulses between 0.5 and 1.5 cannot
        // add up.
        mLightComponent->offsetScale = mScaleOrig * mScale.mCurrent;
    } else {
        mScale.setTarget(cAmbienceRandom::randomFloat(0.5f, 1.5f));
        mScale.mSpeed = cAmbienceRandom::randomFloat(0.6f, 1.2f) * SPEED_SCALE;
    }
}
