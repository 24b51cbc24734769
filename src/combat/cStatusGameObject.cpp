/*
 * Carries a pooled particle object from the pool to a status and back. setActive lends or returns
 * it, requestSetInactiveWhenParticleStopped puts the return off until the particle system reports
 * its stop, and playParticle answers a tick. Status and object point at each other, so both ways
 * out clear the status's pointer, but only while it still names this object.
 */
#include "combat/cStatusGameObject.h"

#include <algorithm>

#include "combat/DBStatus.h"
#include "combat/cStatus.h"
#include "combat/cStatusData.h"
#include "platform/Object.h"
#include "platform/ParticleSystem.h"
#include "world/cMapPresenter.h"

void cStatusGameObject::onCreate() {
    if (!mParticleSystem && object()) mParticleSystem = object()->getComponent<pf::ParticleSystem>();
    if (mParticleSystem) mParticleSystem->onStopped = [this] { onParticleStopped(); };
}

void cStatusGameObject::onDestroy() {
    if (mBelongToStatus && mBelongToStatus->mStatusGameObject == this) mBelongToStatus->mStatusGameObject = nullptr;
    mBelongToStatus = nullptr;
    // The callback captured this object, so it must not outlive it.
    if (mParticleSystem) mParticleSystem->onStopped = nullptr;
    if (mPoolOwner) mPoolOwner->notify_GameObjectDestroyed(this);
    mPoolOwner = nullptr;
}

void cStatusGameObject::setActive(bool valIn, cStatus* statusIn, pf::Object* parentIn) {
    if (mParticleSystem) mParticleSystem->stop(true);
    pf::Object* o = object();
    if (valIn) {
        if (o) {
            if (parentIn) o->setParent(parentIn, false);
            o->setLocalPosition({0, 0});
            o->setActive(true);
        }
        mIsActive = true;
        mBelongToStatus = statusIn;
        mSetInactiveWhenParticleStopped = false;
        // Only the looping kind starts here; the other two wait for playParticle.
        if (mParticleSystem && statusIn && statusIn->mStatusData &&
            statusIn->mStatusData->mEmissionType == DBStatus::EMISSIONTYPE_LOOPEDNORMAL)
            mParticleSystem->play();
        return;
    }
    if (o) {
        o->setParent(cMapPresenter::mParentNode_Status, false);
        o->setActive(false);
    }
    mIsActive = false;
    if (mBelongToStatus && mBelongToStatus->mStatusGameObject == this) mBelongToStatus->mStatusGameObject = nullptr;
    mBelongToStatus = nullptr;
    mSetInactiveWhenParticleStopped = false;
}

void cStatusGameObject::requestSetInactiveWhenParticleStopped() {
    mSetInactiveWhenParticleStopped = true;
    if (mParticleSystem && mParticleSystem->isAlive()) {
        mParticleSystem->stop(false);
        return;
    }
    // Nothing left to fade.
    setActive(false, nullptr, nullptr);
}

void cStatusGameObject::onParticleStopped() {
    // Without the flag, the normal end of a tick's puff would also send the object back while its
    // status still runs.
    if (mSetInactiveWhenParticleStopped) setActive(false, nullptr, nullptr);
}

void cStatusGameObject::playParticle() {
    if (!mParticleSystem || !mBelongToStatus || !mBelongToStatus->mStatusData) return;
    const cStatusData* d = mBelongToStatus->mStatusData;
    if (d->mEmissionType == DBStatus::EMISSIONTYPE_PLAYEVERYTICK) {
        mParticleSystem->play();
    } else if (d->mEmissionType == DBStatus::EMISSIONTYPE_EMITEVERYTICK_DEPENDINGONMISCVALUE) {
        mParticleSystem->emit(burstSize(d, mBelongToStatus->mExtraValue_ForMiscPurposes));
    }
}

int cStatusGameObject::burstSize(const cStatusData* d, float miscValueIn) {
    // A maximum of zero or less would break the division below, so 1 takes its place.
    const float maxMisc = d->mMiscValueMax > 0 ? d->mMiscValueMax : 1.0f;
    // With a maximum of 10 and 8 particles, a value of 5 gives 4, 25 gives 20 cut to 8, and 0 is
    // raised to 1.
    const float n = miscValueIn / maxMisc * static_cast<float>(d->mMaxParticles);
    return static_cast<int>(std::clamp(n, 1.0f, static_cast<float>(std::max(1, d->mMaxParticles))));
}
