#pragma once

#include <cstddef>
#include <cstdint>

namespace pf {

// The engine's random generator: xorshift128 with a four-word state that can be read and restored.
//
// This algorithm, its seeding and the way range() and value() turn words into numbers never change once content
// depends on it: default chest contents and other seeded content are rebuilt from it at every start, and saves
// store its state. A change here silently changes the world; the pinned values in the tests catch it.
//
// seed(s): s0 = s, then each next word = previous * 1812433253 + 1 (32-bit arithmetic).
// next():  t = s0 ^ (s0 << 11); s0 = s1; s1 = s2; s2 = s3; s3 = s3 ^ (s3 >> 19) ^ t ^ (t >> 8); return s3.
class Random {
public:
    struct State {
        uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
        constexpr bool operator==(const State&) const = default;
    };

    Random() { seed(0); }
    explicit Random(int32_t s) { seed(s); }

    void seed(int32_t s);
    State state() const { return mState; }
    void setState(const State& state);

    uint32_t next();
    // [minInclusive, maxExclusive); minInclusive when maxExclusive <= minInclusive.
    int range(int minInclusive, int maxExclusive);
    // [min, maxInclusive]; either order of the bounds works.
    float range(float min, float maxInclusive);
    // [0, 1], both ends included.
    float value();
    // count draws of range(min, maxInclusive) into out, in order: the same numbers as that many calls, made with
    // the state held in registers (a million cells' draws at start-up).
    void fillRange(float min, float maxInclusive, float* out, size_t count);

    // "The engine's random generator": what game code draws from unless it keeps its own.
    static Random& global();

private:
    State mState;
};

} // namespace pf
