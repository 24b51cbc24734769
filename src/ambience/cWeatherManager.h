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

    // The severity of the current weather, 0..1.
    inline static float mSeverity = 0.5f;
    // The weather was pinned by a region, which releases it when left.
    inline static bool mSetByRegion = false;

    // Pins a state and severity. A region's weather is marked so; the timer that rolls the next weather is
    // re-rolled only when asked.
    static void state_SetWeather(int stateIn, float severityIn, bool changeGraphicsNow, bool immediately,
                                 bool isFromRegion, bool reRollTimer);
    static void resetToNewGame() { mType = TYPE_NORMAL; }
    static void sizeSync_Apply() {}
    static void state_SyncFromMapOrLevelLoad(bool weatherVisibleOnThisMap);
    static void state_RandomiseNow_NormalOrRainOnly(bool immediately, bool forceDifferentState,
                                                    bool isFromRegionClosing, bool forceDoThis);
};
