/*
 * Derives the four timer multipliers from two inputs: the set of pause conditions and the
 * slow-motion factors with their remaining time. The setters, the frame step and the resets change
 * those inputs and then call syncTimers, which alone writes the multipliers. Code that changes
 * mIsPausedOverall or a factor directly must call it too, or timers keep running at the old rate.
 */
#include "core/cGameTimer.h"

#include "platform/Time.h"

// A missing sound group plays nothing.
void cGameTimer::setPauseCondition(int pauseConditionIn, bool valIn) {
    if (pauseConditionIn < 0 || pauseConditionIn >= MAX_PAUSE_CONDITIONS) return;
    mPauseConditions[pauseConditionIn] = valIn;
    bool paused = false;
    for (bool c : mPauseConditions) {
        if (c) {
            paused = true;
            break;
        }
    }
    // Multipliers change only when the overall answer flips: a second condition set during a
    // pause, or one of two cleared, leaves them alone.
    if (paused != mIsPausedOverall) {
        mIsPausedOverall = paused;
        syncTimers();
    }
}

bool cGameTimer::isPaused_Except(int pauseConditionIn) {
    if (!mIsPausedOverall) return false;
    for (int i = 0; i < MAX_PAUSE_CONDITIONS; i++) {
        // With only condition 7 set, asking with 7 gives false and asking with 2 gives true; -1
        // matches no index, so nothing is excepted.
        if (i != pauseConditionIn && mPauseConditions[i]) return true;
    }
    return false;
}

void cGameTimer::syncTimers() {
    if (mIsPausedOverall) {
        mTimerMult_Generic = 0;
        mTimerMult_Player = 0;
    } else {
        mTimerMult_Generic = mSlowMo_MultGeneric;
        mTimerMult_Player = mSlowMo_MultPlayer;
    }
    // Crosswise on purpose: the players' skeletons animate at the world's factor and the others at the
    // players' factor; skeletons keep animating during a pause.
    mTimerMult_Player_SpineAnim = mSlowMo_MultGeneric;
    mTimerMult_Generic_SpineAnim = mSlowMo_MultPlayer;
}

bool cGameTimer::setSlowMo(float slowMo_Generic, float slowMo_Player, float durationIn, bool playSFX) {
    // A running slow motion is never replaced or extended.
    if (mSlowMo_TimeLeft > 0) return false;
    // Without time to run down the factors would never return to 1.
    if (!(durationIn > 0)) return false;
    mSlowMo_MultPlayer = slowMo_Player;
    mSlowMo_MultGeneric = slowMo_Generic;
    mSlowMo_TimeLeft = durationIn;
    if (playSFX) sfx_PlaySlowMo(true);
    // During a pause this leaves the gameplay multipliers at 0; the new factors reach them when
    // the pause ends.
    syncTimers();
    return true;
}

void cGameTimer::updateManualWithDelta(float unscaledDt) {
    // Slow motion does not run down while paused, so its remainder survives the pause.
    if (mIsPausedOverall || mSlowMo_TimeLeft <= 0) return;
    mSlowMo_TimeLeft -= unscaledDt;
    if (mSlowMo_TimeLeft <= 0) {
        mSlowMo_MultPlayer = 1;
        mSlowMo_MultGeneric = 1;
        mSlowMo_TimeLeft = 0;
        sfx_PlaySlowMo(false);
    }
    syncTimers();
}

void cGameTimer::updateManual() {
    updateManualWithDelta(pf::Time::unscaledDeltaTime());
}

void cGameTimer::resetForNewGame() {
    // Read before the array is wiped; afterwards it is the one condition that can still be set, so
    // it also decides mIsPausedOverall.
    const bool unfocused = mPauseConditions[static_cast<size_t>(PAUSECONDITION_PLATFORM_APPFOCUS)];
    mPauseConditions = {};
    mPauseConditions[static_cast<size_t>(PAUSECONDITION_PLATFORM_APPFOCUS)] = unfocused;
    mIsPausedOverall = unfocused;
    mSlowMo_MultPlayer = 1;
    mSlowMo_MultGeneric = 1;
    mSlowMo_TimeLeft = 0;
    syncTimers();
}

void cGameTimer::resetAllForTest() {
    mPauseConditions = {};
    mIsPausedOverall = false;
    mSlowMo_MultPlayer = 1;
    mSlowMo_MultGeneric = 1;
    mSlowMo_TimeLeft = 0;
    syncTimers();
}
