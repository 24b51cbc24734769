#pragma once

#include <array>

#include "ambience/cWeatherItem.h"
#include "platform/Component.h"

class cWeatherParticleSystemModule;

// The weather: clear and rain take turns on their own, each for 60 to 360 seconds; a region may pin rain, snow or
// clear weather while the player is inside it. The state is static; the scene object of the game scene carries the
// rain, splash and snow particle modules and eases the two weather items each frame.
class cWeatherManager : public pf::Component {
public:
    static constexpr int STATE_NORMAL = 0;
    static constexpr int STATE_RAINING = 1;
    static constexpr int STATE_SNOWING = 2;
    static constexpr int STATE_MAXSTATES = 3;

    inline static cWeatherManager* mInstance = nullptr;
    inline static int mCurrentState_Static = STATE_NORMAL;
    inline static float mCurrentState_TargetSeverity = 0.0f;
    inline static float mCurrentState_TimeLeft_Seconds = 1.0f;
    inline static bool mCurrentState_WasSetByRegion = false;
    inline static bool mWeatherCurrentlyVisibleOnMapOrLevel = false;

    cWeatherParticleSystemModule* mWeatherParticleModule_Rain = nullptr;
    cWeatherParticleSystemModule* mWeatherParticleModule_RainSplats = nullptr;
    cWeatherParticleSystemModule* mWeatherParticleModule_Snow = nullptr;
    std::array<cWeatherParticleSystemModule*, 3> mWeatherParticleModule_AsArrayList{};
    float mLastSyncedSimulationSpeed = 1.0f;
    cWeatherItem mWeather_Rain{"Rain", true};
    cWeatherItem mWeather_Snow{"Snow", false};

    static void state_SetWeather(int stateIn, float severityIn_0to1, bool changeGraphicsNow, bool transitionImmediately,
                                 bool wasSetByRegion, bool randomiseTimeLeftNow);
    static void state_RandomiseNow_NormalOrRainOnly(bool immediately, bool forceDifferentState,
                                                    bool isFromRegionClosing, bool forceDoThis);
    static void state_SyncFromMapOrLevelLoad(bool weatherVisibleOnThisMapOrLevel);
    static void state_Sync_Sub(bool transitionImmediately);
    // Rain darkness, 0 to 0.48; snow darkens nothing.
    static float getCurrentWeatherDarkness_0IsNone();
    static void sizeSync_Apply();
    static void resetToNewGame();
    static void setWeatherEnabled_Gracefully_Confg(bool valIn);
    // The rain's current severity (0 without the scene object).
    static float rainSeverity();

    // Makes the weather object with its three particle systems under a parent (the game scene's camera).
    static cWeatherManager* createInScene(pf::Object* parentIn);
    // Links the modules given in the scene to the items; call once they are set.
    void linkModules();

    void onCreate() override;
    void onDestroy() override;
    void update() override;
    void updateWithDelta(float dtIn);

    static void resetAllForTest();
};
