#pragma once

#include "core/cStepTrace.h"

#include <functional>
#include <string_view>

#include "app/api/cAppStatus.h"
#include "platform/Component.h"

class cAppState;

// The entry object: the one scene component that receives the engine's per-frame and per-physics-step
// calls for the whole program. It is created with the first scene, survives every scene change, runs the
// start-up, and then drives the current application state and every manager by explicit calls in a
// fixed order. The app status it keeps is its base, which the folders below read.
class cCore : public pf::Component, public cAppStatus {
public:
    inline static cCore* mInstance = nullptr;
    inline static bool mHasLoadedAppResources = false;
    inline static bool mCloseApplicationRequest = false;
    inline static int mLoadingResourcesStages_Current = 0;
    inline static int mScreenHeightPrevious = -1;
    static constexpr int mLoadingResourcesStages_Max = 10;

    // Before every other component of the frame.
    int executionOrder() const override { return -1000; }
    void onCreate() override;
    void update() override;
    void fixedUpdate() override;
    void onDestroy() override;

    static void frameUpdate();
    static void physicsStepUpdate();

    static void setIsInSplash();
    static void setIsInMainMenu();
    static void setIsInGame();
    static void appState_SetCurrent(cAppState* s) { mAppState_Current = s; }
    static void closeApplication_Request() { mCloseApplicationRequest = true; }
    static void closeApplication_Final();

    // The ten loading stages, one per call.
    static void loadAllAppResources_Next(bool& hasCompleted);
    static void loadAllAppResources_Stage0(bool loadAllTheOTherStagesNowToo);
    static void loadAllAppResources_Stage1();
    static void loadAllAppResources_Stage2();
    static void loadAllAppResources_Stage3();
    static void loadAllAppResources_Stage4();
    static void loadAllAppResources_Stage5();
    static void loadAllAppResources_Stage6();
    static void loadAllAppResources_Stage7();
    static void loadAllAppResources_Stage8();
    static void loadAllAppResources_Stage9();
    // The stages' biggest files (the atlases, the item icons, the player's skeleton, the overworld's picture) are
    // read and decoded on workers from the splash's first visible frame, so the stages only build from them.
    static void loadAllAppResources_Ahead();
    // Whether every stage would find what was asked ahead without waiting.
    static bool loadAllAppResources_AheadIsReady();
    // Gives the workers up to LOADING_AHEAD_WAIT_MS of a frame that has nothing else to do while they decode.
    static void loadAllAppResources_GiveFrameToAhead();
    static constexpr int LOADING_AHEAD_WAIT_MS = 6;

    // The start-up that runs once, when the first entry object is made.
    static void startUp();
    // Static state back to the start of the program (tests).
    static void resetAllForTest();

    // ---- Calls into the input subsystem (the frame's input-flow and joypad-assigner steps, the seats made
    // in the first loading stage and the joypad assigner set up in the last) ----
    static void input_UpdatePlayerInputFlows();
    static void input_UpdateJoypadAssigner();
    static void input_CreatePlayerSeats();
    static void input_InitJoypadAssigner();

private:
    static void step(std::string_view name) { cStepTrace::step(name); }
};
