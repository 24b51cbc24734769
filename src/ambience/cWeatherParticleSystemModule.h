#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ParticleSystem.h"

// One full-screen weather particle system (rain, rain splashes, snow): its emission follows a weather item's
// severity, it fits itself to the screen, and it keeps its live particles around the camera.
class cWeatherParticleSystemModule : public pf::Component {
public:
    bool mParticleScaleToFitScreen = false;
    // Particles per second at severity 1; cut on phones when the module is made.
    float mEmmissionRateMax = 50.0f;
    bool mPerformCameraWrapping = true;
    bool mEveryOtherFrame = false;
    pf::ParticleSystem* mParticlesystem = nullptr;
    std::vector<pf::ParticleSystem::Particle> mCurrentParticles_ForManualUpdate;
    pf::Vec2 mOriginalScale_GameObject{1, 1};
    pf::Vec2 mOriginalScale_ParticleShape{1, 1};
    pf::Vec2 mOriginalLocalPosition{0, 0};
    bool mIsCurrentlyEmitting = false;

    void onCreate() override;
    void lateUpdate() override { wrapAroundCamera(); }

    void setVisible(bool visibleIn);
    void particle_SetEmission(float percentIn, bool transitionImmediately);
    void particle_SetOverallSimulationSpeed(float speedIn);
    void sizeSync_Apply();
    // Every second frame: particles beyond 1.3 half screens of the camera jump 1.25 screens back; true when any
    // moved (and was written back).
    bool wrapAroundCamera();
    bool wrapAroundCamera(pf::Vec2 cameraIn, float halfWIn, float halfHIn);
};
