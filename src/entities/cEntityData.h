#pragma once
#include <cstdint>
#include <string>

// A body type: one row of the body table, shared by every instance of a kind. Map files, saves and
// the creature party name bodies by the row index. The fields beyond what map loading and the
// journal need arrive with the entities themselves.
class cEntityData {
public:
    std::string mUniquePrefabName;
    int32_t mIndexInContainer = 0;
    std::string mName;
    std::string mSpriteNameGUIOnly;
    int32_t mBaseType = 0;
    uint8_t mCollisionType_Byte = 0;
    int32_t mLevel = 0;
    int32_t mAIType = 0;
    int32_t mAISubRoutineDefault = 0;
    float mSpeedMult = 1.0f;
    int32_t mStatTHP = 10;
    float mAttackProjectile = 10.0f;
    float mAttackMelee = 10.0f;
    int32_t mDefence = 10;
    float mAttackCooldownMult = 1.0f;
    float mLeapingChanceMult = 1.0f;
    float mProjectileChanceMult = 1.0f;
    std::string mSpineSkinName_Base;
    int32_t mRogueLevel = -1;
    int32_t mSpriteVarations = 1;
    bool mIsBoss = false;
    bool mHuntingJournal_IncludedInHuntingJournal = false;
    int32_t mHuntingJournal_NumberKilled = 0;
    bool mHuntingJournal_HasBeenCaptured = false;

    void resetToEmpty_ForNewGame() {
        mHuntingJournal_NumberKilled = 0;
        mHuntingJournal_HasBeenCaptured = false;
    }
};
