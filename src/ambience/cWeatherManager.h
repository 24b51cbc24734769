#pragma once

// The weather cycle (normal, rain, snow) and its particle effects.
class cWeatherManager {
public:
    static constexpr int TYPE_NORMAL = 0;
    static constexpr int TYPE_RAIN = 1;
    static constexpr int TYPE_SNOW = 2;

    cWeatherManager() = delete;
    inline static int mType = TYPE_NORMAL;
    inline static bool mIsVisible = false;

    static void resetToNewGame() { mType = TYPE_NORMAL; }
    static void sizeSync_Apply() {}
    static void state_SyncFromMapOrLevelLoad(bool weatherVisibleOnThisMap);
    static void state_RandomiseNow_NormalOrRainOnly(bool immediately, bool forceDifferentState,
                                                    bool isFromRegionClosing, bool forceDoThis);
};
