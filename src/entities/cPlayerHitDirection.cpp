/*
 * Shows a direction arrow for the player steering an entity, fading and turning it with the combat
 * input. The per-step update moves the arrow to the entity, sets the fade's target and advances
 * it, then writes colour and alpha to both sprites when the fade reports a change.
 */
#include "entities/cPlayerHitDirection.h"

#include <cmath>
#include <numbers>

#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "input/cInputManager.h"
#include "platform/Object.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"

void cPlayerHitDirection::onCreate() {
    setVisible(false, true);
    object()->setKeepAcrossScenes(true);
}

void cPlayerHitDirection::setColor(const cColor& c, bool syncNow) {
    mColor.copy(c);
    if (syncNow) syncAlpha(true);
}

void cPlayerHitDirection::setVisible(bool valIn, bool immediately) {
    // Without the immediate hide only the target changes, and the later per-step updates do the
    // fading.
    mPercChanger_Alpha.setTarget(valIn ? 1.0f : 0.0f);
    if (!valIn && immediately) {
        mPercChanger_Alpha.setCurrent(0);
        syncAlpha(true);
    }
}

void cPlayerHitDirection::syncAlpha(bool updateMainToo) {
    const float a = mPercChanger_Alpha.mCurrent;
    if (mSpriteRenderer_Main && updateMainToo)
        mSpriteRenderer_Main->setColor(cEngineColor{mColor.r(), mColor.g(), mColor.b(), a}.toColor32());
    // The sub sprite rides the fast flicker every time, so it keeps pulsing while the main one stands still.
    if (mSpriteRenderer_Sub) {
        // Maps a flicker alpha of 0 to 1 onto 0.5 to 1: a fade of 0.8 with flicker 0.5 gives 0.8 *
        // 0.75 = 0.6.
        const float flicker = 0.5f + 0.5f * cColor::mFlickerColor_Fast.a();
        mSpriteRenderer_Sub->setColor(cEngineColor{mColor.r(), mColor.g(), mColor.b(), a * flicker}.toColor32());
    }
}

void cPlayerHitDirection::updateManual(cEntity* e) {
    cPlayer* seat = e ? e->mControlledByPlayer : nullptr;
    cInputManager* im = seat ? seat->mInputManager_Mem.get() : nullptr;
    // An entity without a seat or input has no aim to show, so the arrow vanishes at once instead
    // of fading.
    if (!im) {
        setVisible(false, true);
        return;
    }
    object()->setPosition(e->object() ? e->object()->position() : e->getPosition());
    if (im->mCombatPressed) {
        mPercChanger_Alpha.setTarget(1);
        const pf::Vec2 aim = im->mCombatVector;
        // The angle is in degrees, less 90 so that an upward aim means no rotation: aim (0, 1)
        // gives 0 and (1, 0) gives -90.
        object()->setRotation(std::atan2(aim.y, aim.x) * 180.0f / std::numbers::pi_v<float> - 90.0f);
    } else {
        mPercChanger_Alpha.setTarget(0);
    }
    if (mPercChanger_Alpha.updateLinear(pf::Time::fixedDeltaTime())) syncAlpha(true);
}
