#pragma once

#include "app/api/cAppState.h"
#include "platform/Time.h"

namespace pf {
class Object;
}
class cGUIModule_CanvasGroupFader;
class cGUIProgressBar;

// The splash scene's state: fades the logo in, runs the ten loading stages one per frame behind the
// loading bar, waits out the rest of the minimum display time, fades out and opens the main menu.
class cAppState_Splash : public cAppState {
public:
    static constexpr int STATE_WAINTINGFORCAMERA = 0;
    static constexpr int STATE_FADEFROMBLACK = 1;
    static constexpr int STATE_LOADINGRESOURCES = 2;
    static constexpr int STATE_FINISHEDLOADINGRESOURCES_WAITFORDISPLAYDELAY = 3;
    static constexpr int STATE_FADETOBLACK = 4;
    static constexpr int STATE_READYTOLOADMAINMENU = 5;
    static constexpr int STATE_LOADINGMAINMENU = 6;

    inline static cAppState_Splash* mSpecificClassInstance = nullptr;

    bool mHasInitSinceSplash = false;
    int mCurrentState = STATE_WAINTINGFORCAMERA;
    float mWaitingTimeout = 1;
    bool mSkipRequested = false;
    pf::Object* mSplashLogo = nullptr;
    pf::Stopwatch mStopwatchTimerForLoadingResource;
    bool mStopwatchStarted = false;
    // The loading bar group, set by the scene that builds it; each may be absent.
    cGUIModule_CanvasGroupFader* mLoadingResources_CanvasFader = nullptr;
    pf::Object* mLoadingResources_Message = nullptr;
    cGUIProgressBar* mLoadingResources_ProgressBar = nullptr;

    void onCreate() override;
    void onDestroy() override;
    void update() override;

    void init_StartAndLoadNowEverythingIsReady() override;
    void updateManual() override;
    void updateManualWithDelta(float dt);

    void state_Set(int n);
    void notify_RequestLoadResources() { state_Set(STATE_LOADINGRESOURCES); }
    void notify_FinishedLoadingResources() { state_Set(STATE_FINISHEDLOADINGRESOURCES_WAITFORDISPLAYDELAY); }
    void notify_Completed() { mCurrentState = STATE_READYTOLOADMAINMENU; }
    void notify_LoadingResources_Staggered() { loadingBar_Sync(); }
    void loadingBar_Sync();
    void sceneChange_EnterMainMenu();
    void init_AfterSplash();

    // Static state back to the start of the program (tests).
    static void resetAllForTest();

private:
    bool mTakenOver = false;
};
