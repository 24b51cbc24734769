#pragma once

#include <vector>

#include "combat/cStatus.h"

class cEntity;

// An entity's running statuses, created on first use.
class cEntityExtension_Status {
public:
    cEntity* mLinkedEntity = nullptr;
    int mTotal = 0;
    std::vector<cStatus> mStatusArray;
    // Indexed by a status row's mIndexInDatabase.
    std::vector<bool> mHasStatus;

    explicit cEntityExtension_Status(cEntity* e) : mLinkedEntity(e) {}

    void clearAll(bool updateWindowsIn);
    bool hasStatus(int statusIndexIn) const;
    // LATER(combat): status effects
    // Ticks the statuses; the status effects come with the status rules.
    void updateManual(float dtIn);
    void respawnAndParentAllGameObjects_FromEntityInScope() {}
    void removeAndUnparentAllGameObjects_FromEntityOutOfScope() {}
};
