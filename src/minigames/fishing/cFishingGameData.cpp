#include "minigames/fishing/cFishingGameData.h"

#include <cmath>

bool cFishingGameData::hasActiveLureGameObject(pf::Object*& lureOut) const {
    lureOut = nullptr;
    return false;
}

void cFishingGameData::resetForNewGame() {
    mMinigame_Catching_CurrentFishingArea = nullptr;
    mCurrentState = 0;
    mMinigame_IsReeling = false;
}

pf::Vec2 cFishingGameLure::getTargetWorldPosition() const {
    // The marker hangs off the lure object, turned by the aim: local +y points along the aim.
    const float rad = mRotationDegrees * 3.14159265f / 180.0f;
    const float c = std::cos(rad), s = std::sin(rad);
    const pf::Vec2 l = mTarget_LocalPosition;
    return {mPosition.x + l.x * c - l.y * s, mPosition.y + l.x * s + l.y * c};
}

void cFishingGameLure::syncToCasting_AboutTo(bool setupIn, pf::Vec2 aimDirectionIn, float powerIn) {
    if (setupIn) {
        mTarget_IsShown = true;
        mActual_IsShown = false;
        mShadowAndCollider_On = false;
    }
    mRotationDegrees = std::atan2(aimDirectionIn.y, aimDirectionIn.x) * 180.0f / 3.14159265f - 90.0f;
    mTarget_LocalPosition.y = LURE_TARGET_MIN_DSTANCE + powerIn * LURE_TARGET_MAX_DISTANCE;
}

float cFishingGameLure::arcHeight(float p) {
    return p <= 0.5f ? 2.0f * p : 1.0f - (p - 0.5f) * 2.0f;
}

void cFishingGameLure::syncToCasting_DoingCast(bool setupIn, pf::Vec2 fromIn, float timeLeftIn, float timeTotalIn) {
    if (setupIn) {
        mTarget_IsShown = false;
        mActual_IsShown = true;
        mShadowAndCollider_On = true;
    }
    const float p = timeTotalIn > 0.0f ? 1.0f - timeLeftIn / timeTotalIn : 1.0f;
    mPosition = {fromIn.x + (mPosition_CastingTargetFinal.x - fromIn.x) * p,
                 fromIn.y + (mPosition_CastingTargetFinal.y - fromIn.y) * p};
    mActual_LocalPosition = {mTarget_LocalPosition.x, arcHeight(p) * mMaxHeightMult * LURE_ACTUAL_CHILD_MAXHEIGHTINAIR};
}
