#pragma once
#include <cstdint>
#include <string>

#include "core/cColor.h"

class cAudioClipGroup;
class cDifficultySettings;

// The record of one map: what kind of place it is and how the world behaves there.
class cMapData {
public:
    int32_t mIndexInDatabase = 0;
    int32_t mBaseType = 0;
    // Darkness colour of maps whose base type is not the overworld.
    cColor mLightingColor{1, 1, 1, 1};
    int32_t mCloud_2DRPG_BehaviourType = 0;
    // null: the default settings
    cDifficultySettings* mDifficultySettings = nullptr;
    bool mWeatherVisible = false;
    // Default music, by its name in the game's music table.
    cAudioClipGroup* mMapMusic = nullptr;
    int32_t mFullMap_CentreX = 0;
    int32_t mFullMap_CentreY = 0;
    float mFullMap_ZoomMult = 1.0f;

    void setFullMapZoom(int centreX, int centreY, float zoom) {
        mFullMap_CentreX = centreX;
        mFullMap_CentreY = centreY;
        mFullMap_ZoomMult = zoom;
    }
};
