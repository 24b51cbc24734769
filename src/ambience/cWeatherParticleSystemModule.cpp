/*
 * Turns a severity into the emission of one particle system, fits the emitting shape to the screen
 * and carries stray particles back around the camera. onCreate records the unscaled sizes that
 * sizeSync_Apply later works from. particle_SetEmission decides whether the module counts as
 * emitting, and the wrapping in lateUpdate does nothing while it does not.
 */
#include "ambience/cWeatherParticleSystemModule.h"

#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "platform/Object.h"
#include "world/cCamera.h"

void cWeatherParticleSystemModule::onCreate() {
    pf::Object* o = object();
    mParticlesystem = o->getComponent<pf::ParticleSystem>();
    // The originals are taken once, before any fitting. sizeSync_Apply computes from them each
    // time, so repeated calls do not add up.
    mOriginalScale_GameObject = o->localScale();
    mOriginalLocalPosition = o->localPosition();
    if (mParticlesystem) {
        mOriginalScale_ParticleShape = mParticlesystem->shapeScale;
        if (cUtil::isMobile()) mEmmissionRateMax *= cGameSettings::PERFORMANCE_MOBILE_WEATHERPARTICLERATEMULT;
    }
    // Starts hidden; the weather manager shows it when a map with weather loads.
    setVisible(false);
}

void cWeatherParticleSystemModule::setVisible(bool visibleIn) {
    if (!mParticlesystem) return;
    pf::Object* o = mParticlesystem->object();
    if (o->activeSelf() != visibleIn) o->setActive(visibleIn);
}

void cWeatherParticleSystemModule::particle_SetEmission(float percentIn, bool transitionImmediately) {
    if (!mParticlesystem) return;
    // With a maximum of 200, a severity of 0.25 gives 50 particles per second.
    mParticlesystem->emissionRate = mEmmissionRateMax * percentIn;
    // A sudden drop to light rain should not leave a downpour hanging in the air.
    if (percentIn <= 0.3f && transitionImmediately) mParticlesystem->clear();
    mIsCurrentlyEmitting = percentIn > 0.0f;
    // At severity 0 the system is not stopped: it only emits nothing more, so particles in the air
    // can live out their time.
    if (mIsCurrentlyEmitting && !mParticlesystem->isPlaying()) mParticlesystem->play();
}

void cWeatherParticleSystemModule::particle_SetOverallSimulationSpeed(float speedIn) {
    if (mParticlesystem) mParticlesystem->simulationSpeed = speedIn;
}

void cWeatherParticleSystemModule::sizeSync_Apply() {
    if (!mParticlesystem) return;
    const float w = cUtil::mOrmetW, h = cUtil::mOrmetH;
    if (mParticleScaleToFitScreen) {
        if (mOriginalScale_GameObject.x == 0 || mOriginalScale_GameObject.y == 0) return;
        // Dividing by the object's scale cancels it out: on a screen 20 wide with an object scale
        // of 2, the shape gets 10 and covers 10 * 2 = 20.
        mParticlesystem->shapeScale = {w / mOriginalScale_GameObject.x, h / mOriginalScale_GameObject.y};
        return;
    }
    const float d = mOriginalScale_ParticleShape.x * mOriginalScale_GameObject.x;
    if (d == 0) return;
    // One factor, taken from the width, scales shape and position together and keeps their
    // proportions. A shape of 4 on an object scale of 2 covers 8, so a screen 16 wide gives a
    // factor of 2.
    const float f = w / d;
    mParticlesystem->shapeScale = mOriginalScale_ParticleShape * f;
    object()->setLocalPosition(mOriginalLocalPosition * f);
}

bool cWeatherParticleSystemModule::wrapAroundCamera() {
    // The flag flips on each call, whether or not there is a camera, and the work is done on the
    // calls that find it off.
    const bool wasOff = !mEveryOtherFrame;
    mEveryOtherFrame = !mEveryOtherFrame;
    if (!wasOff || !cCamera::mInstance) return false;
    return wrapAroundCamera(cCamera::mCurrentTransformPosition_AsVector2, cUtil::mOrmetWHalf, cUtil::mOrmetHHalf);
}

bool cWeatherParticleSystemModule::wrapAroundCamera(pf::Vec2 cameraIn, float halfWIn, float halfHIn) {
    if (!mPerformCameraWrapping || !mIsCurrentlyEmitting || !mParticlesystem) return false;
    const int n = mParticlesystem->getParticles(mCurrentParticles_ForManualUpdate);
    if (n == 0) return false;
    const float w = halfWIn * 2.0f, h = halfHIn * 2.0f;
    bool moved = false;
    for (int i = 0; i < n; ++i) {
        pf::Vec2& p = mCurrentParticles_ForManualUpdate[static_cast<size_t>(i)].position;
        // The jump is shorter than the distance between the two limits, so a particle that has
        // just crossed one does not land beyond the other and bounce. With a half width of 10 and
        // the camera at 0, one at 13.5 passes the limit of 13 and moves by 25 to -11.5, inside
        // -13. Each axis is handled on its own.
        if (p.x > cameraIn.x + 1.3f * halfWIn) {
            p.x -= 1.25f * w;
            moved = true;
        } else if (p.x < cameraIn.x - 1.3f * halfWIn) {
            p.x += 1.25f * w;
            moved = true;
        }
        if (p.y > cameraIn.y + 1.3f * halfHIn) {
            p.y -= 1.25f * h;
            moved = true;
        } else if (p.y < cameraIn.y - 1.3f * halfHIn) {
            p.y += 1.25f * h;
            moved = true;
        }
    }
    // The loop changed only the member's buffer, so the system has to be given the positions back.
    // The count n goes with it because the buffer may be larger than the live particles.
    if (moved) mParticlesystem->setParticles(mCurrentParticles_ForManualUpdate, n);
    return moved;
}
