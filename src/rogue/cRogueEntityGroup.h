#pragma once

#include <vector>

class cEntityData;

// The bodies a floor may place: the first without a draw while there are fewer than two, else one drawn uniformly
// below the total.
class cRogueEntityGroup {
public:
    int mTotal = 0;
    std::vector<cEntityData*> mEntityData = std::vector<cEntityData*>(10, nullptr);

    void add(cEntityData* d) {
        if (mTotal >= static_cast<int>(mEntityData.size())) mEntityData.resize(mEntityData.size() + 10, nullptr);
        mEntityData[static_cast<size_t>(mTotal++)] = d;
    }
    void reset() { mTotal = 0; }
    cEntityData* resolve() const;
};
