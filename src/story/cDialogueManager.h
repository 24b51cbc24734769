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
    // The dialogue's camera target (made by the camera, speed multiplier 0.34).
    inline static cCamera_FollowTargetExtra* mDialogue_CameraFollowTarget = nullptr;

    static bool isActive() { return mState != STATE_INACTIVE && mState != STATE_ENDED; }
    static void choice_Clear(bool setWindowChoiceInactiveToo);
    // Starting and ending a dialogue raise and clear the dialogue pause condition.
    static void dia_Request();
    static void dia_HandleComplete();
    static void resetAllFromGameExit();
    static void updateManual() {}
};
