/*
 * Switches a beam's collider and its three particle systems together. onCreate finds the parts,
 * tolerating absent ones, and forces them off; setShouldBeOn acts on changes, and updateManual
 * returns the beam to off while no mount is active.
 */
#include "world/cUFOBeam.h"

#include "core/cUtil.h"
#include "platform/BoxCollider.h"
#include "platform/Object.h"
#include "platform/ParticleSystem.h"

void cUFOBeam::onCreate() {
    pf::Object* o = object();
    mParticle_Top = o->getComponent<pf::ParticleSystem>();
    if (pf::Object* l = o->findChild("particleBottomL")) mParticle_BottomL = l->getComponent<pf::ParticleSystem>();
    if (pf::Object* r = o->findChild("particleBottomR")) mParticle_BottomR = r->getComponent<pf::ParticleSystem>();
    mBeam_Transform = o->findChild("beam");
    if (mBeam_Transform) mBeam_Collider = mBeam_Transform->getComponent<pf::BoxCollider>();
    forceOff();
}

void cUFOBeam::forceOff() {
    mShouldBeOn = false;
    if (mBeam_Collider) mBeam_Collider->setEnabled(false);
    // Setting current and target together snaps the value to zero, with no closing motion.
    mPercChanger_ScaleY.setCurrentAndTarget_AsSame(0);
    mPercChanger_ParticleBottomPositionY.setCurrentAndTarget_AsSame(0);
    for (pf::ParticleSystem* p : {mParticle_Top, mParticle_BottomL, mParticle_BottomR})
        if (p) p->stop();
    // Flattens the height only, so the beam keeps its width.
    if (mBeam_Transform) mBeam_Transform->setLocalScale({mBeam_Transform->localScale().x, 0});
}

void cUFOBeam::setShouldBeOn(bool valIn) {
    // The first call goes through even if it matches the initial state; later repeats return
    // early, so running particles are not started again.
    if (mShouldBeOn_HasBeenSetYet && valIn == mShouldBeOn) return;
    mShouldBeOn_HasBeenSetYet = true;
    mShouldBeOn = valIn;
    if (mBeam_Collider) mBeam_Collider->setEnabled(valIn);
    for (pf::ParticleSystem* p : {mParticle_Top, mParticle_BottomL, mParticle_BottomR})
        if (p) valIn ? p->play() : p->stop();
    if (!valIn) {
        mPercChanger_ScaleY.setTarget(0);
        mPercChanger_ParticleBottomPositionY.setTarget(0);
    }
}

void cUFOBeam::updateManual(bool isMountActiveIn) {
    if (isMountActiveIn) {
        // The ground ray and the beam's reach come with a game that flies such a mount. LATER(world)
        cUtil::log("cUFOBeam - active mount");
        return;
    }
    // forceOff clears both conditions, so further idle calls do nothing until the beam is switched
    // on again.
    if (mShouldBeOn || mPercChanger_ScaleY.mCurrent != 0) forceOff();
}
