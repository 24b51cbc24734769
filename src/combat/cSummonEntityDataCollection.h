#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class cEntityData;

// A pick list of creature kinds for summoning spells; grows by 20 entries when full.
class cSummonEntityDataCollection {
public:
    static constexpr int GROWTH = 20;
    int32_t mTotal = 0;
    std::vector<cEntityData*> mArray;

    explicit cSummonEntityDataCollection(int32_t arraySizeIn)
        : mArray(static_cast<size_t>(arraySizeIn > 0 ? arraySizeIn : 0)) {}
    void add(cEntityData* e);
    // A uniform pick among the entries; a list of one answers without drawing; none when empty.
    cEntityData* getRandom() const;
};
