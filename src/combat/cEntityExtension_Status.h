#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "combat/cStatus.h"

class cEntity;
class cStatusData;

// An entity's status list, made on first need. Slots below mTotal may hold inactive statuses, which are
// reused before new slots are taken; at most one active status per row.
class cEntityExtension_Status {
public:
    static constexpr int SLOTS_INITIAL = 4;
    static constexpr int SLOTS_GROWTH = 5;

    cEntity* mLinkedEntity = nullptr;
    int32_t mTotal = 0;
    // Entries past mTotal may be empty.
    std::vector<std::unique_ptr<cStatus>> mStatusArray;
    bool mIsEntityRecalcNeeded = false;
    // Indexed by a status row's mIndexInDatabase.
    std::vector<bool> mHasStatus;

    explicit cEntityExtension_Status(cEntity* entityIn);
    cEntityExtension_Status(const cEntityExtension_Status&) = delete;
    cEntityExtension_Status& operator=(const cEntityExtension_Status&) = delete;
    ~cEntityExtension_Status();

    // True when added or refreshed, false when a stronger one was kept; statusRef gets the status either way.
    bool addStatus(cStatusData* statusDataIn, float timeAndStrengthMultIn, bool processFirstTickNow, bool syncGUINow,
                   cStatus*& statusRef);
    cStatus* getStatus(const cStatusData* statusDataIn) const;
    cStatus* findFree();
    bool removeStatus(const cStatusData* statusDataIn, bool syncGUINow);
    bool removeStatus(cStatus* statusIn, bool syncGUINow);
    bool removeAllHarmful(bool syncGUINow);
    void clearAll(bool syncGUINow);
    void updateManual(float deltaTime);
    void syncGUI();
    void respawnAndParentAllGameObjects_FromEntityInScope();
    void removeAndUnparentAllGameObjects_FromEntityOutOfScope();

    bool hasStatus(int statusIndexIn) const;
    // The ticks and strength a status of that row gets at a strength multiplier, after the cap and halving.
    static float resolveStrength(const cStatusData* statusDataIn, float timeAndStrengthMultIn);
    static int32_t ticksForStrength(const cStatusData* statusDataIn, float strengthIn);
};
