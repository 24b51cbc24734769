#pragma once

#include "core/cPercChanger.h"

namespace pf {
class Object;
}

// How far an entity has sunk into shallow water (0 dry, 1 fully submerged): sinking takes 0.2 s, rising 0.1 s, and
// the entity's skeleton and collider sink with it (cEntity::submerge_SyncSpinePosition). Only entities whose
// template has a submerge anchor get one. While wet the skeleton is drawn only inside the water mask, a rectangle
// whose lower edge is the water line at the feet, so the sunken part of the body is hidden.
class cEntityExtension_Submerge {
public:
    static constexpr float PERCCHANGERSPEED_GOING_ACTIVE = 5.0f;
    static constexpr float PERCCHANGERSPEED_GOING_INACTIVE = 10.0f;
    // Sinking this deep cancels a sprint.
    static constexpr float SPRINT_CANCEL_SUBMERSION = 0.3f;

    bool mIsActive = false;
    cPercChanger mValue{0, 5, 0};
    // The mask object under the entity's submerge anchor, spawned on the first wet tile and kept for the entity's
    // life (on only while wet); null until then or when its template is missing.
    pf::Object* mMaskObject = nullptr;
    // One spawn is tried per entity: a missing template is logged once, not at every wet step.
    bool mMaskObject_SpawnTried = false;

    // Gradual unless atOnce; the entity's per-frame update finishes a gradual change.
    void setActive(bool valIn, bool atOnce) {
        if (valIn == mIsActive && mValue.mTarget == (valIn ? 1.0f : 0.0f)) return;
        if (atOnce) {
            mIsActive = valIn;
            mValue.setCurrentAndTarget_AsSame(valIn ? 1.0f : 0.0f);
            return;
        }
        if (valIn) mIsActive = true;
        mValue.mSpeed = valIn ? PERCCHANGERSPEED_GOING_ACTIVE : PERCCHANGERSPEED_GOING_INACTIVE;
        mValue.setTarget(valIn ? 1.0f : 0.0f);
    }
    void update(float dt) {
        mValue.updateLinear(dt);
        if (mValue.mCurrent == mValue.mTarget && mValue.mTarget == 0.0f) mIsActive = false;
    }
    float getCurrentValue() const { return mIsActive ? mValue.mCurrent : 0.0f; }
};
