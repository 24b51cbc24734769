#pragma once

#include "platform/Random.h"

// The draws of purely visual ambience (cloud looks, light flicker) come from a generator of their own, so how
// many torches are on screen or how often a cloud wraps never shifts the game's seeded stream.
class cAmbienceRandom {
public:
    cAmbienceRandom() = delete;
    static pf::Random& generator() {
        static pf::Random r(20240611);
        return r;
    }
    static float randomFloat(float min, float maxInclusive) { return generator().range(min, maxInclusive); }
    static int randomInt(int min, int maxExclusive) { return generator().range(min, maxExclusive); }
    static float randomFloat1orMinus1() { return generator().value() < 0.5f ? -1.0f : 1.0f; }
};
