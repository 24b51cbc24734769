/*
 * Keeps one player's lure as a plain record and mirrors it onto a scene object when there is one.
 * The syncToCasting methods write only the record, first the aim and reach, then the flight;
 * syncGameObject copies it across and has to follow any change that should be seen.
 * registerTemplate must have run before ensureGameObject can make the object. Record and object
 * may go in either order: SceneLink clears the record's pointers, and the record's destructor
 * clears the link.
 */
#include "minigames/fishing/cFishingGameLure.h"

#include <cmath>
#include <fmt/format.h>
#include <string>

#include "core/cGameSettings.h"
#include "core/cSpawnManager.h"
#include "core/cUtil.h"
#include "entities/cSpineHelper.h"
#include "platform/Atlas.h"
#include "platform/CircleCollider.h"
#include "platform/Component.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Rigidbody.h"
#include "platform/SkeletonAnimation.h"
#include "platform/SkeletonData.h"
#include "platform/SortingGroup.h"
#include "platform/SpriteRenderer.h"
#include "platform/Templates.h"
#include "world/cMapPosition.h"

namespace {
std::string templatePath() {
    return fmt::format("{}{}", cSpawnManager::RESOURCEPATH_MAPMISC, cFishingGameLure::TEMPLATE_NAME);
}

// Tells the record when its scene object goes, so it never keeps a dead one.
class SceneLink : public pf::Component {
public:
    // Null once the record is gone; onDestroy then does nothing.
    cFishingGameLure* mOwner = nullptr;
    void onDestroy() override {
        if (mOwner) mOwner->forgetGameObject();
    }
};

// Gives null when the atlas is not set or lacks the name, so the renderer is made without a
// picture.
pf::Sprite* sprite(const char* name) {
    pf::Atlas* a = cGameSettings::mSpriteAtlas_GameEntity;
    return a && a->has(name) ? a->get(name) : nullptr;
}
} // namespace

cFishingGameLure::cFishingGameLure() = default;

cFishingGameLure::~cFishingGameLure() {
    // The object belongs to the scene: it is let go, and told to forget this record.
    if (mGameObject)
        if (SceneLink* l = mGameObject->getComponent<SceneLink>()) l->mOwner = nullptr;
}

void cFishingGameLure::registerTemplate() {
    // The sprites and skeleton are looked up when the maker runs, not at registration.
    pf::Templates::registerTemplate(templatePath(), [] {
        pf::Object* o = pf::Object::create(std::string(TEMPLATE_NAME));
        o->setLayer(cGameSettings::LAYER_PROJECTILE);
        // Kinematic, because the record places the lure and no force should; the trigger reports
        // overlaps without pushing.
        o->addComponent<pf::Rigidbody>(pf::BodyType::Kinematic);
        auto* c = o->addComponent<pf::CircleCollider>(0.08f);
        c->setIsTrigger(true);
        // Drawn among the entities, by its row like them.
        o->addComponent<pf::SortingGroup>()->setSortingLayer(cGameSettings::SORTINGORDER_ID_ENTITY);
        pf::Object* target = pf::Object::create(CHILD_TARGET, o);
        // Within the sorting group the shadow is 0, the float 1 and the marker 2, so the float
        // covers its shadow.
        target->addComponent<pf::SpriteRenderer>(sprite("fishing_aimMarker"))->setSortingOrder(2);
        pf::Object* shadow = pf::Object::create(CHILD_SHADOW, o);
        shadow->addComponent<pf::SpriteRenderer>(sprite("fishing_lureShadow"))->setSortingOrder(0);
        pf::Object* actual = pf::Object::create(CHILD_ACTUAL, o);
        auto* anim = actual->addComponent<pf::SkeletonAnimation>(pf::SkeletonData::load("Skeletons/fishingLure"));
        anim->setSortingBase(1);
        return o;
    });
}

// Calling it again is harmless once the object exists. After a failure the pointers stay null, and
// the next call tries and warns again.
bool cFishingGameLure::ensureGameObject() {
    if (mGameObject) return true;
    const std::string path = templatePath();
    pf::Object* o = pf::Templates::exists(path) ? pf::instantiate(path) : nullptr;
    if (!o) {
        pf::logWarning("Fishing: the lure template {} makes no lure", path);
        return false;
    }
    // The lure lives as long as its record, across scene changes; only a full teardown takes it, and then the
    // record makes a new one when next used.
    o->setKeepAcrossScenes(true);
    o->addComponent<SceneLink>()->mOwner = this;
    mGameObject = o;
    mTransform_LureTarget = o->findChild(CHILD_TARGET);
    mTransform_LureActual = o->findChild(CHILD_ACTUAL);
    if (pf::Object* s = o->findChild(CHILD_SHADOW)) mSpriteRenderer_LureShadow = s->getComponent<pf::SpriteRenderer>();
    mCollider = o->getComponent<pf::CircleCollider>();
    mRigidbody = o->getComponent<pf::Rigidbody>();
    pf::SkeletonAnimation* anim =
        mTransform_LureActual ? mTransform_LureActual->getComponent<pf::SkeletonAnimation>() : nullptr;
    // The callback holds this record's address, which stays good because the record cannot be
    // copied and owns the helper.
    if (anim)
        mSpineHelper_LureActual = std::make_unique<cSpineHelper>(
            anim, [this](pf::TrackEntry* e, const std::string& name) { anim_HandleEvent(e, name); });
    // Cleared so that the next sync starts the current clip on the new skeleton.
    mShownAnimation = nullptr;
    o->setActive(mIsActive);
    return true;
}

void cFishingGameLure::forgetGameObject() {
    // The helper goes first, as it was built on the object's animation. The record's own values
    // stay, ready for a new object.
    mSpineHelper_LureActual.reset();
    mGameObject = mTransform_LureTarget = mTransform_LureActual = nullptr;
    mSpriteRenderer_LureShadow = nullptr;
    mCollider = nullptr;
    mRigidbody = nullptr;
    mShownAnimation = nullptr;
}

void cFishingGameLure::setActive(bool activeIn) {
    // Set before the sync, which returns at once for an inactive lure. No object is made here;
    // that takes ensureGameObject.
    mIsActive = activeIn;
    if (mGameObject) mGameObject->setActive(activeIn);
    if (activeIn) syncGameObject();
}

void cFishingGameLure::syncGameObject() {
    pf::Object* o = mGameObject;
    if (!o || !mIsActive) return;
    o->setPosition(mPosition);
    if (mRigidbody) mRigidbody->setPosition(mPosition);
    if (auto* g = o->getComponent<pf::SortingGroup>()) {
        cMapPosition at;
        cMapPosition::convertOrmetPositionToMapPosition(mPosition, at);
        // Worked out anew at each sync, since a flying lure crosses rows and must pass in front of
        // or behind the entities there.
        g->setSortingOrder(cUtil::calcSortingOrderFromMapPosition(at.mY));
    }
    o->setLocalRotation(mRotationDegrees);
    if (mTransform_LureTarget) {
        mTransform_LureTarget->setActive(mTarget_IsShown);
        mTransform_LureTarget->setLocalPosition(mTarget_LocalPosition);
    }
    if (mTransform_LureActual) {
        mTransform_LureActual->setActive(mActual_IsShown);
        mTransform_LureActual->setLocalPosition(mActual_LocalPosition);
    }
    if (mSpriteRenderer_LureShadow) mSpriteRenderer_LureShadow->setEnabled(mShadow_IsShown);
    if (mCollider) mCollider->setEnabled(mCollider_IsOn);
    // Compares addresses, not text: the same name held at another address starts the clip again,
    // and the string must outlive its use here.
    if (mSpineHelper_LureActual && mCurrentAnimation != mShownAnimation) {
        mShownAnimation = mCurrentAnimation;
        // "hidden" jumps to its end; every other clip loops until the next state.
        const bool hidden = std::string_view(mCurrentAnimation) == "hidden";
        mSpineHelper_LureActual->play(mCurrentAnimation, !hidden, 0, false, hidden, true, 1, false, 0, false);
    }
}

pf::Vec2 cFishingGameLure::getTargetWorldPosition() const {
    // The marker hangs off the lure object, turned by the aim: local +y points along the aim.
    const float rad = mRotationDegrees * 3.14159265f / 180.0f;
    // With a turn of -90 degrees, cosine 0 and sine -1, a local point (0, 1) lands 1 to the right
    // of the lure's point.
    const float c = std::cos(rad), s = std::sin(rad);
    const pf::Vec2 l = mTarget_LocalPosition;
    return {mPosition.x + l.x * c - l.y * s, mPosition.y + l.x * s + l.y * c};
}

void cFishingGameLure::syncToCasting_AboutTo(bool setupIn, pf::Vec2 aimDirectionIn, float powerIn) {
    if (setupIn) {
        mTarget_IsShown = true;
        mActual_IsShown = false;
        mShadow_IsShown = mCollider_IsOn = false;
    }
    // The 90 degrees come off because local +y is the aim: aiming up (0, 1) gives 0, aiming right
    // (1, 0) gives -90.
    mRotationDegrees = std::atan2(aimDirectionIn.y, aimDirectionIn.x) * 180.0f / 3.14159265f - 90.0f;
    // The second constant is the span added at full power, not the limit: power 0 reaches 0.363,
    // 0.5 reaches 0.813 and 1 reaches 1.263.
    mTarget_LocalPosition.y = LURE_TARGET_MIN_DSTANCE + powerIn * LURE_TARGET_MAX_DISTANCE;
}

float cFishingGameLure::arcHeight(float p) {
    // Two straight slopes: 0.25 gives 0.5, 0.5 gives the peak of 1, 0.75 gives 0.5 again. Outside
    // 0 to 1 the result is negative.
    return p <= 0.5f ? 2.0f * p : 1.0f - (p - 0.5f) * 2.0f;
}

// The caller must have set mPosition_CastingTargetFinal, which is only read here. The turn and
// marker reach left by the aiming step stay as they were.
void cFishingGameLure::syncToCasting_DoingCast(bool setupIn, pf::Vec2 fromIn, float timeLeftIn, float timeTotalIn) {
    if (setupIn) {
        mTarget_IsShown = false;
        mActual_IsShown = true;
        mShadow_IsShown = mCollider_IsOn = true;
    }
    // A total of 0 counts as landed, which avoids the division. With 0.25 left of 1, p is 0.75 and
    // the height 0.5 * 0.85 = 0.425 at a height factor of 1.
    const float p = timeTotalIn > 0.0f ? 1.0f - timeLeftIn / timeTotalIn : 1.0f;
    mPosition = {fromIn.x + (mPosition_CastingTargetFinal.x - fromIn.x) * p,
                 fromIn.y + (mPosition_CastingTargetFinal.y - fromIn.y) * p};
    mActual_LocalPosition = {mTarget_LocalPosition.x, arcHeight(p) * mMaxHeightMult * LURE_ACTUAL_CHILD_MAXHEIGHTINAIR};
}
