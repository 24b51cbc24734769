#include "combat/cEntityExtension_Status.h"

#include <algorithm>

void cEntityExtension_Status::clearAll(bool) {
    for (cStatus& s : mStatusArray)
        s.mIsActive = false;
    mStatusArray.clear();
    mTotal = 0;
    std::fill(mHasStatus.begin(), mHasStatus.end(), false);
}

bool cEntityExtension_Status::hasStatus(int statusIndexIn) const {
    return statusIndexIn >= 0 && statusIndexIn < static_cast<int>(mHasStatus.size()) && mHasStatus[statusIndexIn];
}

void cEntityExtension_Status::updateManual(float) {}
