#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace pf {
class ParticleSystem;
} // namespace pf

// Emits single particles by hand from the particle system on its own object, one at each requested point, each
// placed by the system's emitter shape around that point. No part of the game asks for one yet.
class cQuickEffectManualEmit : public pf::Component {
public:
    // Where the next hand-made particle goes and whether the emitter shape spreads it around that point.
    struct EmitParams {
        pf::Vec2 position{};
        float z = 0.0f;
        bool applyShapeToPosition = false;
    };

    pf::ParticleSystem* mParticleSystem = nullptr;
    EmitParams mEmissionParams;
    bool mIsActive = false;
    bool mIsActive_HasBeenSet = false;

    void onCreate() override;

    // Removes every live particle.
    void clearAll();
    // One particle at the point (world units), spread by the emitter shape; says where in the log.
    void requestEmit_Instance(float x, float y, float z);
};
