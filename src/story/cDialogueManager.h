#pragma once

class cCamera_FollowTargetExtra;

// Runs the current dialogue: requested, running, closing.
class cDialogueManager {
public:
    static constexpr int STATE_INACTIVE = 0;
    static constexpr int STATE_REQUESTED = 1;
    static constexpr int STATE_RUNNING = 2;
    static constexpr int STATE_CLOSING = 3;
    static constexpr int STATE_ENDED = -1;

    cDialogueManager() = delete;

    inline static int mState = STATE_INACTIVE;
    inline static bool mChoice_IsActive = false;
    // The speaker the camera follows during a dialogue, more slowly than the players (speed multiplier 0.34).
    static cCamera_FollowTargetExtra* mDialogue_CameraFollowTarget;

    static bool isActive() { return mState != STATE_INACTIVE && mState != STATE_ENDED; }
    static void choice_Clear(bool setWindowChoiceInactiveToo);
    // Starting and ending a dialogue raise and clear the dialogue pause condition.
    static void dia_Request();
    static void dia_HandleComplete();
    static void resetAllFromGameExit();
    static void updateManual() {}
};
