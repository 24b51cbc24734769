#pragma once

#include <cstdint>

#include "core/cPercChanger.h"
#include "minigames/fishing/cFishingGameLure.h"
#include "platform/Math.h"

class cFishingAreaData;
class cItemData;
class cPlayerData;
namespace pf {
class Object;
}

// One player's fishing state, kept for as long as the player data lives.
class cFishingGameData {
public:
    cPlayerData* mLinkedPlayerData = nullptr;
    // One of the manager's states; 0 is not fishing.
    int32_t mCurrentState = 0;
    pf::Vec2 mCurrentDirection{0.0f, 1.0f};
    bool mInput_HasRecievedFreshClickThisState = false;
    cPercChanger mMinigame_PercChanger_CastingPower{0.0f, 1.0f, 0.0f};
    float mMinigame_DoingCast_TimeLeft = 1.0f;
    float mMinigame_DoingCast_TimeLeft_OutOf = 1.0f;
    cFishingGameLure mMinigame_LureObject;
    bool mMinigame_IsReeling = false;
    float mMinigame_WaitingForBite_TimeSinceLastReel = 1.0f;
    float mMinigame_LureBit_TimeLeftSinceBit = 1.0f;
    int32_t mMinigame_Catching_FishState = 0;
    cItemData* mMinigame_Catching_FishItemData = nullptr;
    float mMinigame_Catching_FishSizeMult_0To1 = 1.0f;
    float mMinigame_Catching_FishSize_FinalSizeInCM = 1.0f;
    float mMinigame_Catching_CurrentDifficulty_0To1 = 1.0f;
    float mMinigame_Catching_FishRarity_EXPRewardMult = 1.0f;
    float mMinigame_Catching_FishStamina = 1.0f;
    float mMinigame_Catching_FishSpeed = 1.0f;
    float mMinigame_Catching_ReelSpeed = 1.0f;
    float mMinigame_Catching_LineHP = 1.0f;
    float mMinigame_Catching_MaxDistanceFromPlayer = 100.0f;
    float mMinigame_Catching_DistanceFromPlayer = 1.0f;
    float mMinigame_FishingSkill_Mult_0to1 = 1.0f;
    cFishingAreaData* mMinigame_Catching_CurrentFishingArea = nullptr;
    bool mCompleted_TimeLeftTillEnd_DoneSFX = false;
    float mCompleted_TimeLeftTillEnd = 1.0f;
    cPercChanger mMinigame_Catching_PercChanger_FishVelocityRandom{1.0f, 1.0f, 0.0f};
    cPercChanger mMinigame_Catching_PercChanger_FishHeight_Random{1.0f, 1.0f, 0.0f};
    cPercChanger mMinigame_Catching_PercChanger_FishHorizontal_Random{1.0f, 1.0f, 0.0f};
    cPercChanger mMinigame_Catching_PercChanger_FishRotation_Random{1.0f, 1.0f, 0.0f};
    cPercChanger mMinigame_Catching_PercChanger_FishDirectionScaleX{1.0f, 1.0f, 0.0f};

    // Counts the catches begun, so a give-up answer acts only on the catch it was asked about.
    int32_t mCatchSerial = 0;
    int32_t mGiveUp_CatchSerial = -1;
    bool mGiveUp_QuestionOpen = false;

    cFishingGameData() { mMinigame_LureObject.mLinkedFishingGameData = this; }
    explicit cFishingGameData(cPlayerData* ownerIn) : cFishingGameData() { mLinkedPlayerData = ownerIn; }
    cFishingGameData(const cFishingGameData&) = delete;
    cFishingGameData& operator=(const cFishingGameData&) = delete;

    bool isActive() const { return mCurrentState != 0; }
    cFishingGameLure* getLureGameObject() { return &mMinigame_LureObject; }
    // The lure's scene object for the camera to follow while it is out; none while the lure is drawn by
    // the minigame's own record only.
    bool hasActiveLureGameObject(pf::Object*& lureOut) const;
    // Area none, state 0, not reeling.
    void resetForNewGame();
};
