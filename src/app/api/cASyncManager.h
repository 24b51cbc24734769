#pragma once

// Runs long operations one state per frame, in its own tick before input and the current state: the
// staged loading behind the splash, reading the save headers, loading, creating and deleting a game,
// and leaving the game for the main menu. A requester sets a state and polls for completion.
class cASyncManager {
public:
    cASyncManager() = delete;

    static constexpr int STATE_INACTIVE = 0;
    static constexpr int STATE_SPLASH_LOADINGRESOURCES = 1;
    static constexpr int STATE_SPLASH_LOADINGCONFIG = 2;
    static constexpr int STATE_SPLASH_LOADINGCONFIG_COMPLETE = 3;
    static constexpr int STATE_MAINMENU_PRESSSTART_MAIN = 10;
    static constexpr int STATE_MAINMENU_PRESSSTART_LOADGAMESAVEHEADERS = 12;
    static constexpr int STATE_MAINMENU_PRESSSTART_COMPLETE = 13;
    static constexpr int STATE_MAINMENU_PRESSSTART_FAILURE = 14;
    static constexpr int STATE_MAINMENU_CHOSENGAME_LOADING = 20;
    static constexpr int STATE_MAINMENU_CHOSENGAME_LOADING_COMPLETE = 21;
    static constexpr int STATE_MAINMENU_CHOSENGAME_LOADING_ERROR = 22;
    static constexpr int STATE_MAINMENU_CHOSENGAME_CREATINGNEW = 30;
    static constexpr int STATE_MAINMENU_CHOSENGAME_CREATINGNEW_COMPLETE = 31;
    static constexpr int STATE_MAINMENU_CHOSENGAME_CREATINGNEW_ERROR = 32;
    static constexpr int STATE_MAINMENU_DELETEGAME = 40;
    static constexpr int STATE_MAINMENU_DELETEGAME_COMPLETE = 41;
    static constexpr int STATE_GAME_EXITTOMAINMENU = 100;

    static constexpr float MAX_TIMEINTHISSTATE = 50000;

    inline static int mCurrentState = STATE_INACTIVE;
    inline static int mSubState = 0;
    inline static bool mState_IsFirstFrameSinceSet = false;
    inline static bool mState_HasJustBeenSet = false;
    inline static float mTimeInThisState = 0;

    static void setState(int stateIn, int subStateIn);
    static bool checkState(int stateIn) { return mCurrentState == stateIn; }
    static void resetToInactive();
    static void update();
    static void updateWithDelta(float dt);
    // Start-of-program state (tests).
    static void resetAllForTest();
};
