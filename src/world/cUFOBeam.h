#pragma once

#include "core/cPercChanger.h"
#include "platform/Component.h"

namespace pf {
class Object;
class ParticleSystem;
class BoxCollider;
} // namespace pf

// The light beam of a flying mount (a dormant feature: no mount of this game carries one and nothing switches it
// on). It reaches down to the ground below it and carries pickups up. Its source sits in src/entities beside the
// mount that ticks it and the seats whose presence and downward cast it reads.
class cUFOBeam : public pf::Component {
public:
    // How far below its top the beam looks for the ground.
    static constexpr float RAY_LENGTH = 20;

    bool mShouldBeOn = false;
    bool mShouldBeOn_HasBeenSetYet = false;
    float mOriginalBeamHeight = 1;
    cPercChanger mPercChanger_ScaleY{1, 1, 0.065f};
    cPercChanger mPercChanger_ParticleBottomPositionY{1, 1, 0.065f};
    pf::ParticleSystem* mParticle_Top = nullptr;
    pf::ParticleSystem* mParticle_BottomL = nullptr;
    pf::ParticleSystem* mParticle_BottomR = nullptr;
    pf::Object* mBeam_Transform = nullptr;
    pf::BoxCollider* mBeam_Collider = nullptr;

    void onCreate() override;
    // Nothing when the wish is unchanged after the first call.
    void setShouldBeOn(bool valIn);
    void forceOff();
    // Per frame from the mount.
    void updateManual(bool isMountActiveIn);
};
