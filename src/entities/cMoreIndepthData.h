/*
 * Groups per-character numbers with in-class defaults and no logic of its own, so code that
 * changes one field, such as a manually added attribute, must also bring the totals and other
 * dependent fields up to date.
 */
#pragma once

#include <array>
#include <cstdint>

#include "combat/cElementStats.h"
#include "world/cMapPosition.h"

class cEntity;

// The statistics base shared by the player characters' records and the captured creatures': mana, stamina,
// level, experience, the five attributes and the element statistics.
class cMoreIndepthData {
public:
    static constexpr int ATTRIBUTE_STR = 0;
    static constexpr int ATTRIBUTE_DEX = 1;
    static constexpr int ATTRIBUTE_END = 2;
    static constexpr int ATTRIBUTE_ITL = 3;
    static constexpr int ATTRIBUTE_WIS = 4;
    // The size of the attribute arrays below, not an attribute: valid indices run from 0 to 4.
    static constexpr int ATTRIBUTE_MAX = 5;

    // A plain pointer that the defaulted destructor does not free.
    cEntity* mLinkedEntity = nullptr;
    float mStatMP = 100, mStatTMP = 100;
    float mStatSP = 100, mStatTSP = 100;
    cMapPosition mSpawnPosition;
    cMapPosition mLastKnownSafePosition;
    bool mSpecialPower_IsActive = false;
    int32_t mLevel = 0;
    float mEXP = 0;
    float mEXPTNL = 1;
    int32_t mAttribute_PointsToSpend = 0;
    std::array<int32_t, ATTRIBUTE_MAX> mAttribute_ManuallyAdded{};
    std::array<int32_t, ATTRIBUTE_MAX> mAttribute_FoundByMap{};
    std::array<int32_t, ATTRIBUTE_MAX> mAttribute_CurrentlyEditing_PendingConfirm{};
    std::array<int32_t, ATTRIBUTE_MAX> mAttribute_Total{};
    cElementStats mElementStats_Attack;
    cElementStats mElementStats_Defence;
    float mImmortalAfterRespawn = 0;
    int32_t mAI_CompanionAIType = 800;
    float mAIExtra_IDLING_TimeBeforeTryingPathfindingToTarget = 2;
    float mBuff_StealthValue = 0;
    // Gain factors start at 1, the value that leaves a product unchanged.
    float mBuff_EXPGainMult = 1;
    float mBuff_SkillEXPGainMult = 1;

    cMoreIndepthData() = default;
    // Virtual, so a derived record can be deleted through a pointer to this base.
    virtual ~cMoreIndepthData() = default;
};
