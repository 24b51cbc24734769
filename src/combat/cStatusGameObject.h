#pragma once

#include "platform/Component.h"

class cStatus;
class cStatusData;
namespace pf {
class Object;
class ParticleSystem;
} // namespace pf

// The particle effect that shows one status on an entity: one object of a status row's pool, lent to a
// status while it is active and returned when it ends (a looping effect first lets its particles fade).
class cStatusGameObject : public pf::Component {
public:
    pf::ParticleSystem* mParticleSystem = nullptr;
    cStatus* mBelongToStatus = nullptr;
    bool mIsActive = false;
    bool mSetInactiveWhenParticleStopped = false;
    // The row whose pool holds this object.
    cStatusData* mPoolOwner = nullptr;

    // With true: shown on parentIn for statusIn; with false: back to the pool under the status node.
    void setActive(bool valIn, cStatus* statusIn, pf::Object* parentIn);
    // Stops emitting and returns to the pool once the last particle has gone.
    void requestSetInactiveWhenParticleStopped();
    // The tick's effect by the row's emission kind.
    void playParticle();
    // Particles of one emission-kind-2 burst: the misc value's share of its maximum, 1 to mMaxParticles.
    static int burstSize(const cStatusData* d, float miscValueIn);

    void onCreate() override;
    void onDestroy() override;
    void onParticleStopped();
};
