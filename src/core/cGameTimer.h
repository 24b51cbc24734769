#pragma once

#include <array>

// Whether the world is paused (any numbered pause condition set) and how fast game time runs for the
// players and for everything else (slow motion). Every gameplay timer multiplies its frame time by one
// of these multipliers; while paused they are 0.
class cGameTimer {
public:
    cGameTimer() = delete;

    static constexpr int MAX_PAUSE_CONDITIONS = 30;
    inline static int PAUSECONDITION_GUI_OPTIONSOPEN = 0;
    inline static int PAUSECONDITION_GUI_FULLMAPOPEN = 1;
    inline static int PAUSECONDITION_GUI_DIALOGUEOPEN = 2;
    inline static int PAUSECONDITION_GUI_MESSAGEOPEN = 3;
    inline static int PAUSECONDITION_GUI_LITERATUREOPEN = 4;
    inline static int PAUSECONDITION_SUPER_MESAGE = 5;
    inline static int PAUSECONDITION_APPSTATE_GOBACKTOMAINMENU = 6;
    inline static int PAUSECONDITION_MAPLOADING = 7;
    inline static int PAUSECONDITION_PLATFORM_APPFOCUS = 8;
    inline static int PAUSECONDITION_GUI_APPEARANCEDITOPEN = 9;
    inline static int PAUSECONDITION_GUI_JOYPADASSIGN_OPEN = 10;
    inline static int PAUSECONDITION_PLAYINGCARDGAME = 11;
    inline static int PAUSECONDITION_REWARDS_WINDOW = 12;
    inline static int PAUSECONDITION_GUI_CONTROLLER_REMAPPING = 13;

    inline static float mTimerMult_Player = 1;
    inline static float mTimerMult_Generic = 1;
    inline static float mTimerMult_Player_SpineAnim = 1;
    inline static float mTimerMult_Generic_SpineAnim = 1;
    inline static bool mIsPausedOverall = false;
    inline static float mSlowMo_MultPlayer = 1;
    inline static float mSlowMo_MultGeneric = 1;
    inline static float mSlowMo_TimeLeft = 0;
    inline static std::array<bool, MAX_PAUSE_CONDITIONS> mPauseConditions{};

    static void setPauseCondition(int pauseConditionIn, bool valIn);
    // -1 asks whether the world is paused for any reason.
    static bool isPaused_Except(int pauseConditionIn);
    static bool setSlowMo(float slowMo_Generic, float slowMo_Player, float durationIn, bool playSFX);
    static bool isSlowMoActive() { return mSlowMo_MultGeneric < 1; }
    static void updateManual();
    // The frame step with an explicit unscaled frame time.
    static void updateManualWithDelta(float unscaledDt);
    // A new game starts with its world running: no pause of the last game and no slow motion carry in (the
    // window's focus is the platform's, not the game's, and stays).
    static void resetForNewGame();
    static void syncTimers();
    // Back to the start-of-program state (tests).
    static void resetAllForTest();
    // Plays the slow-motion start or end sound at volume 1.
    static void sfx_PlaySlowMo(bool start);
};
