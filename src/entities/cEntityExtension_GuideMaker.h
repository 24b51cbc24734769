#pragma once

#include <cstdint>

// The guide maker's count of a body type across every map.
class cEntityExtension_GuideMaker {
public:
    int32_t mTotalInGame = 0;
    void reset() { mTotalInGame = 0; }
};
