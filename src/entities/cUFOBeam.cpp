/*
 * Runs a beam that hangs from its top down to the ground, with a collider and three particle
 * systems. onCreate finds the parts and starts with everything off; setShouldBeOn switches the
 * collider and particles and, when turning off, sets the length targets to zero. updateManual
 * measures the ground distance while the beam is on, then moves scale and bottom particles through
 * the two dampened values.
 */
#include "world/cUFOBeam.h"

#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "entities/cPlayer.h"
#include "platform/BoxCollider.h"
#include "platform/Object.h"
#include "platform/ParticleSystem.h"
#include "platform/Physics.h"
#include "platform/Sprite.h"
#include "platform/SpriteRenderer.h"

void cUFOBeam::onCreate() {
    pf::Object* o = object();
    mParticle_Top = o->getComponent<pf::ParticleSystem>();
    if (pf::Object* l = o->findChild("particleBottomL")) mParticle_BottomL = l->getComponent<pf::ParticleSystem>();
    if (pf::Object* r = o->findChild("particleBottomR")) mParticle_BottomR = r->getComponent<pf::ParticleSystem>();
    mBeam_Transform = o->findChild("beam");
    if (mBeam_Transform) mBeam_Collider = mBeam_Transform->getComponent<pf::BoxCollider>();
    // Comes after the lookups, since it acts on the parts they found.
    forceOff();
    // The beam is drawn hanging from its top; its scale y is how many sprite heights it reaches down.
    if (const pf::SpriteRenderer* r = mBeam_Transform ? mBeam_Transform->getComponent<pf::SpriteRenderer>() : nullptr)
        if (r->sprite() && r->sprite()->h > 0) mOriginalBeamHeight = r->sprite()->worldSize().y;
}

// Cuts the beam off at once by setting current and target values together, where
// setShouldBeOn(false) lets it shrink over later updates.
void cUFOBeam::forceOff() {
    mShouldBeOn = false;
    if (mBeam_Collider) mBeam_Collider->setEnabled(false);
    mPercChanger_ScaleY.setCurrentAndTarget_AsSame(0);
    mPercChanger_ParticleBottomPositionY.setCurrentAndTarget_AsSame(0);
    for (pf::ParticleSystem* p : {mParticle_Top, mParticle_BottomL, mParticle_BottomR})
        if (p) p->stop();
    if (mBeam_Transform) mBeam_Transform->setLocalScale({mBeam_Transform->localScale().x, 0});
}

void cUFOBeam::setShouldBeOn(bool valIn) {
    // The extra flag lets the first call through even if the value equals the initial one.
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
    if (isMountActiveIn && cPlayer::mMainPlayer)
        cUtil::log("cUFOBeam - active mount");
    else
        setShouldBeOn(false);
    if (mShouldBeOn && mBeam_Transform) {
        const pf::Vec2 top = mBeam_Transform->position();
        pf::RaycastHit hit;
        // When the ray finds no ground, the previous targets stay in force.
        if (pf::Physics::raycast(top, cPlayer::mPhysics_RaycastDirection_D, RAY_LENGTH,
                                 static_cast<uint32_t>(cGameSettings::LAYERMASK_ENTITYCOLLISION_GROUND), hit, false)) {
            const float reach = top.y - hit.point.y;
            // With a sprite 2 units high and the ground 6 below the top, the scale target is 3 and
            // the particle offset 6.
            mPercChanger_ScaleY.setTarget(reach / mOriginalBeamHeight);
            mPercChanger_ParticleBottomPositionY.setTarget(reach);
        }
    }
    // Runs with the beam off too, because turning off only sets the targets and the shrinking
    // happens here.
    mPercChanger_ScaleY.updateDampening();
    mPercChanger_ParticleBottomPositionY.updateDampening();
    if (mBeam_Transform)
        mBeam_Transform->setLocalScale({mBeam_Transform->localScale().x, mPercChanger_ScaleY.mCurrent});
    // The bottom particles sit where the beam meets the ground, below its top (scene y grows upwards).
    const float bottomY =
        (mBeam_Transform ? mBeam_Transform->localPosition().y : 0.0f) - mPercChanger_ParticleBottomPositionY.mCurrent;
    for (pf::ParticleSystem* p : {mParticle_BottomL, mParticle_BottomR})
        if (p && p->object()) p->object()->setLocalPosition({p->object()->localPosition().x, bottomY});
}
