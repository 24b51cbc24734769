#pragma once

#include <string>
#include <vector>

#include "core/cPercChanger.h"

class cAudioClipGroup;
class cWeatherParticleSystemModule;

// One kind of precipitation: a severity eased linearly (0.1 per second of world time) towards its target, the
// particle modules whose emission follows it, and an occasional sound from a severity up.
class cWeatherItem {
public:
    std::string mDebugName;
    // Rain re-syncs the world light while its severity moves.
    bool mSyncLightingIfUpdated = false;
    cPercChanger mCurrentSeverity{0, 0.1f, 0};
    std::vector<cWeatherParticleSystemModule*> mLinkedWeatherParticleSystemModules;
    cAudioClipGroup* mAudio_AmbienceToPlayEveryNowAndthen = nullptr;
    float mAudio_AmbienceToPlayEveryNowAndthen_OnlyIfSeverityAbove = 0.5f;

    cWeatherItem(std::string nameIn, bool syncLightingIn)
        : mDebugName(std::move(nameIn)), mSyncLightingIfUpdated(syncLightingIn) {}

    void setSeverity(float valIn, bool transitionImmediately);
    void syncToLinkedParticleSystemModules(bool transitionImmediately);
    void setAudioAmbienceToPlayEveryNowAndThen(cAudioClipGroup* audioIn, float onlyIfSeverityAbove);
    void updateManual(bool isCurrentlyVisibleOnMapOrLevel);
    void updateManualWithDelta(bool isCurrentlyVisibleOnMapOrLevel, float dtIn);
    // Whether the occasional sound may be rolled now (the roll itself is the caller's); public for tests.
    bool mayPlayOccasionalSound(bool isCurrentlyVisibleOnMapOrLevel) const;
};
