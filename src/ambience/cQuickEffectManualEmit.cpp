#include "ambience/cQuickEffectManualEmit.h"

#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/ParticleSystem.h"

void cQuickEffectManualEmit::onCreate() {
    mEmissionParams = EmitParams{};
    if (object()) mParticleSystem = object()->getComponent<pf::ParticleSystem>();
}

void cQuickEffectManualEmit::clearAll() {
    if (mParticleSystem) mParticleSystem->clear();
}

void cQuickEffectManualEmit::requestEmit_Instance(float x, float y, float z) {
    pf::logInfo("spark at ({:.1f}, {:.1f}, {:.1f})", x, y, z);
    mEmissionParams.position = {x, y};
    mEmissionParams.z = z;
    mEmissionParams.applyShapeToPosition = true;
    if (!mParticleSystem || !object()) return;
    // The system emits around its own object, so the object stands on the point for the one emission; particles
    // live in world space, so the ones already out stay where they are.
    const pf::Vec2 home = object()->position();
    object()->setPosition(mEmissionParams.position);
    mParticleSystem->emit(1);
    object()->setPosition(home);
}
