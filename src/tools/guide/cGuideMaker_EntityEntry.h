#pragma once

#include <cstdint>

class cEntityData;

// How many creatures of one body type the guide counted inside one place.
class cGuideMaker_EntityEntry {
public:
    cEntityData* mEntityData = nullptr;
    int32_t mTotalFound = 0;
    // Body types in the hunting journal, counted afresh by every collection pass.
    inline static int32_t mTotalEntityInHuntingJournal = 0;

    explicit cGuideMaker_EntityEntry(cEntityData* e) : mEntityData(e) {}
    void reset() { mTotalFound = 0; }
};
