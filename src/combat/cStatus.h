#pragma once

#include <cstdint>
#include <vector>

#include "combat/cBuff.h"

class cEntityExtension_Status;
class cStatusData;
class cStatusGameObject;

// One slot of an entity's status list: a status of one row with its ticks left, its strength, its own
// copies of the row's buffs and the particle object that shows it.
class cStatus {
public:
    cEntityExtension_Status* mBelongToEntityStatusExtension = nullptr;
    bool mIsActive = false;
    cStatusData* mStatusData = nullptr;
    int32_t mNumberOfTicksLeft = 0;
    float mTickDurationLeft = 1.0f;
    float mStrengthMult = 1.0f;
    std::vector<cBuff> mBuff_Copy;
    cStatusGameObject* mStatusGameObject = nullptr;
    bool mJustBeenInit_PlayFirstTickNow = false;
    // The creature charm's gathered bait potency; emission kind 2 scales its bursts by it.
    float mExtraValue_ForMiscPurposes = 0.0f;

    explicit cStatus(cEntityExtension_Status* entityStatusIn) : mBelongToEntityStatusExtension(entityStatusIn) {}
    cStatus(const cStatus&) = delete;
    cStatus& operator=(const cStatus&) = delete;
    ~cStatus();

    // Deactivating drops the buff copies; a looping effect fades out unless immediately.
    void setActive(bool valIn, bool immediately);
    // False when the status just ran out (the entity needs a recalculation).
    bool updateManual_ReturnFalseForResyncNeeded(float deltaIn);
    void respawnGameObjectOnly_FromEntityInScope();
    void removeGameObjectOnly_Immediately_FromEntityOutOfScope();
    // The row's tick action on the list's entity at this status's strength.
    void runTickAction();
};
