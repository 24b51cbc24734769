#pragma once

#include <array>

class cMapPosition;

// Looping ambience channels whose volume is built up each frame from nearby sources.
class cAudioAmbienceManager {
public:
    static constexpr int AMBIENCE_FIRELOOP = 0;
    static constexpr int AMBIENCE_NONLOOPED_ROTATINGSPINNERS = 3;
    static constexpr int TOTAL_CHANNELS = 8;

    inline static cAudioAmbienceManager* mInstance = nullptr;
    inline static std::array<float, TOTAL_CHANNELS> mVolumePoints{};

    virtual ~cAudioAmbienceManager();
    virtual void init() {}

    // Volume from a source: full at the camera, none from 1.6 scene units on, capped at 1 per frame.
    static void volumePoints_Add(int ambienceType, const cMapPosition& mapPositionIn, float multIn);
    static void resetAllFromGameExit();
};
