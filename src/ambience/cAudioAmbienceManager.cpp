#include "ambience/cAudioAmbienceManager.h"

#include "app/cCore.h"

cAudioAmbienceManager::~cAudioAmbienceManager() {
    if (mInstance == this) mInstance = nullptr;
}

// LATER(ambience): ambience volume by distance
// The distance to the camera needs the game camera's position; no source adds volume until the
// ambience player reads it.
void cAudioAmbienceManager::volumePoints_Add(int ambienceType, const cMapPosition&, float) {
    if (ambienceType < 0 || ambienceType >= TOTAL_CHANNELS || !cCore::mWindowHasFocus) return;
}

void cAudioAmbienceManager::resetAllFromGameExit() {
    mVolumePoints.fill(0.0f);
}
