#pragma once

#include "platform/Math.h"

class cFishingGameData;

// The lure of one fishing player: the aim marker while aiming, then the thrown lure on its arc and afloat.
// It keeps its own world point, and the minigame reads the tile under it, so a cast works the same on screen
// and headless.
class cFishingGameLure {
public:
    static constexpr float LURE_TARGET_MIN_DSTANCE = 0.363f;
    static constexpr float LURE_TARGET_MAX_DISTANCE = 0.9f;
    static constexpr float LURE_ACTUAL_CHILD_MAXHEIGHTINAIR = 0.85f;

    cFishingGameData* mLinkedFishingGameData = nullptr;
    bool mIsActive = false;
    float mMaxHeightMult = 1.0f;
    // The lure object's world point and its turn about the view axis, in degrees.
    pf::Vec2 mPosition;
    float mRotationDegrees = 0.0f;
    // The aim marker's local point (y is its reach along the aim) and whether it shows.
    pf::Vec2 mTarget_LocalPosition;
    bool mTarget_IsShown = false;
    // The drawn lure's local point: x follows the marker, y is its height in the air.
    pf::Vec2 mActual_LocalPosition;
    bool mActual_IsShown = false;
    bool mShadowAndCollider_On = false;
    pf::Vec2 mPosition_CastingTargetFinal;
    const char* mCurrentAnimation = "hidden";

    void setActive(bool activeIn) { mIsActive = activeIn; }
    // The aim marker's world point: along the aim from the lure object's point.
    pf::Vec2 getTargetWorldPosition() const;
    void syncToCasting_AboutTo(bool setupIn, pf::Vec2 aimDirectionIn, float powerIn);
    void syncToCasting_DoingCast(bool setupIn, pf::Vec2 fromIn, float timeLeftIn, float timeTotalIn);
    // The height of the arc at flight progress p (0 to 1), before the height factor.
    static float arcHeight(float progressIn);
};
