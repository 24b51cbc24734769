#pragma once

#include <vector>

#include "combat/cBuff.h"

class cStatusData;

// One running status on an entity.
class cStatus {
public:
    bool mIsActive = false;
    cStatusData* mStatusData = nullptr;
    std::vector<cBuff> mBuff_Copy;
    float mStrengthMult = 1.0f;
    float mTimeLeft = 0.0f;
};
