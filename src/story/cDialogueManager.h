#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "story/cDialogueChoice.h"

class cCamera_FollowTargetExtra;
class cCharacterData;
class cDia;
class cDiaNode;
class cEntity;
class cPlayer;
class cWindow_Dialogue;

// The runner of non-player dialogues, one at a time for the whole game. A request pauses the world; the next
// frame the script builds its tree, whose nodes then play in the dialogue box; a shop or bank node or the end
// of a branch ends it: the pause is cleared, the queued node actions run in play order and the box closes.
// It also replaces the special tags of every text the box shows.
class cDialogueManager {
public:
    static constexpr int STATE_NULL = -1;
    static constexpr int STATE_INACTIVE = 0;
    static constexpr int STATE_REQUESTING_NEW_DIA = 1;
    static constexpr int STATE_PROCESSING_CURRENT = 2;
    static constexpr int STATE_WAITING = 3;
    static constexpr int STATE_SETINACTIVE_ONCE_DIALOGUE_WINDOW_CLOSED = 4;
    static constexpr int STATE_WAITING_FOR_DIALOGUE_WINDOW_TO_FULLY_OPEN = 5;
    static constexpr int STATE_WAITING_FOR_DIALOGUE_WINDOW_TO_FULLY_CLOSE = 6;
    static constexpr int MAX_CHOICES = 6;
    // Each tag kind is replaced at most this often in one text; further ones stay as written.
    static constexpr int TAG_REPEATS = 10;

    cDialogueManager() = delete;

    inline static int32_t mCurrentState = STATE_NULL;
    inline static int32_t mSubState = 0;
    inline static bool mState_IsFirstFrameSinceSet = true;
    inline static bool mState_HasJustChanged = true;
    inline static bool mIsActive = false;
    inline static cDia* mDia_Current = nullptr;
    inline static cDia* mDia_Requested = nullptr;
    // The sources stay set after a dialogue ends, until the next request.
    inline static cEntity* mSource_PlayerEntity = nullptr;
    inline static cPlayer* mSource_Player = nullptr;
    inline static cCharacterData* mSource_TalkingToCharacter = nullptr;
    inline static bool mIsWaiting = false;
    inline static float mWaiting_TimeLeft = 0.0f;
    inline static std::array<std::unique_ptr<cDialogueChoice>, MAX_CHOICES> mChoice;
    inline static std::array<std::unique_ptr<cDialogueChoice>, MAX_CHOICES> mChoice_PreSorted;
    inline static int32_t mChoice_CurrentTotal = 0;
    inline static std::string mChoice_Text;
    inline static bool mChoice_IsActive = false;
    // The speaker the camera follows during a dialogue, more slowly than the players (speed multiplier 0.34).
    static cCamera_FollowTargetExtra* mDialogue_CameraFollowTarget;

    static void dia_Request(cDia* diaIn, cPlayer* playerIn, cCharacterData* characterIn);
    static void dia_Flow_RequestContinue();
    static void choice_Process(int slotIn);
    static void specialTags_ReplaceTags(std::string& textInOut);
    static bool isActive() { return mCurrentState != STATE_INACTIVE && mCurrentState != STATE_NULL; }
    static cWindow_Dialogue* getWindow();
    static void updateManual();
    static void resetAllFromGameExit();
    static void choice_Clear(bool setWindowChoiceInactiveToo);
    static void state_Set(int stateIn, int subStateIn);
    static void waiting_Set(float secondsIn);
    // Makes the slot records of both arrays where they are missing (the box binds them to its buttons).
    static void choice_EnsureRecords();
    static void resetAllForTest();

    // Internal steps, public for the frame-scripted tests.
    static bool dia_SetCurrent(cDia* diaIn);
    static void dia_ProcessCurrent();
    static void dia_Flow_processChoice(cDiaNode* answerIn);
    static void dia_HandleComplete(bool processAllQueuedActions);
    static void choice_Setup(const std::string& questionIn);
    static void choice_Add(cDiaNode* answerIn);
    static void choice_End();
    static void speaker_Set(cDiaNode* nodeIn);
    static bool skin_EnsureCorrect(cDiaNode* nodeIn);

private:
    static void markPlayed(cDiaNode* nodeIn);
};
