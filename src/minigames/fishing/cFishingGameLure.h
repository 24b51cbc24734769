#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/Math.h"

class cFishingGameData;
class cSpineHelper;
namespace pf {
class Collider;
class Object;
class Rigidbody;
class TrackEntry;
class SpriteRenderer;
} // namespace pf

// The lure of one fishing player: the aim marker while aiming, then the thrown lure on its arc and afloat.
// It keeps its own world point, and the minigame reads the tile under it each frame, so a cast works the same
// on screen and headless; its scene object (made from its template on first use and kept for the program run)
// shows the record: marker, float with its clips, shadow, and the trigger and body that go with it.
class cFishingGameLure {
public:
    static constexpr std::string_view TEMPLATE_NAME = "_AB_fishingLure";
    static constexpr const char* CHILD_TARGET = "target";
    static constexpr const char* CHILD_ACTUAL = "actual";
    static constexpr const char* CHILD_SHADOW = "shadow";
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
    // The shadow goes once the lure floats; its trigger stays on with it until it is put away.
    bool mShadow_IsShown = false;
    bool mCollider_IsOn = false;
    pf::Vec2 mPosition_CastingTargetFinal;
    const char* mCurrentAnimation = "hidden";

    // The scene side; none until first use, or when the template is missing.
    pf::Object* mGameObject = nullptr;
    pf::Object* mTransform_LureTarget = nullptr;
    pf::Object* mTransform_LureActual = nullptr;
    pf::SpriteRenderer* mSpriteRenderer_LureShadow = nullptr;
    pf::Collider* mCollider = nullptr;
    pf::Rigidbody* mRigidbody = nullptr;
    std::unique_ptr<cSpineHelper> mSpineHelper_LureActual;
    const char* mShownAnimation = nullptr;

    cFishingGameLure();
    ~cFishingGameLure();
    cFishingGameLure(const cFishingGameLure&) = delete;
    cFishingGameLure& operator=(const cFishingGameLure&) = delete;

    static void registerTemplate();
    // Makes the scene object on first use; false, with one line, when its template cannot make it.
    bool ensureGameObject();
    // Shows the record: the object's place and turn, marker and float, shadow and trigger, the float's clip.
    void syncGameObject();
    // Forgets the scene object (its scene is going away with it).
    void forgetGameObject();
    void setActive(bool activeIn);
    // The aim marker's world point: along the aim from the lure object's point.
    pf::Vec2 getTargetWorldPosition() const;
    void syncToCasting_AboutTo(bool setupIn, pf::Vec2 aimDirectionIn, float powerIn);
    void syncToCasting_DoingCast(bool setupIn, pf::Vec2 fromIn, float timeLeftIn, float timeTotalIn);
    // The height of the arc at flight progress p (0 to 1), before the height factor.
    static float arcHeight(float progressIn);
    // The float's clips carry no events the minigame acts on.
    void anim_HandleEvent(pf::TrackEntry*, const std::string&) {}
};
