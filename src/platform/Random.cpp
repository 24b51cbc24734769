/*
 * Steps a four-word xorshift state that value() and both range() forms draw from through next(),
 * so the order of calls decides the results; an empty integer range returns without a draw.
 */
#include "platform/Random.h"

#include <algorithm>

namespace pf {

void Random::seed(int32_t s) {
    mState.s0 = uint32_t(s);
    // The + 1 keeps the state from being all zero: seed 0 gives s1 = 1.
    mState.s1 = mState.s0 * 1812433253u + 1u;
    mState.s2 = mState.s1 * 1812433253u + 1u;
    mState.s3 = mState.s2 * 1812433253u + 1u;
}

void Random::setState(const State& state) {
    mState = state;
    // An all-zero state would return zeros forever.
    if (mState.s0 == 0 && mState.s1 == 0 && mState.s2 == 0 && mState.s3 == 0) seed(0);
}

uint32_t Random::next() {
    uint32_t t = mState.s0 ^ (mState.s0 << 11);
    mState.s0 = mState.s1;
    mState.s1 = mState.s2;
    mState.s2 = mState.s3;
    mState.s3 = mState.s3 ^ (mState.s3 >> 19) ^ t ^ (t >> 8);
    return mState.s3;
}

int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened to 64 bits because the distance between two ints can overflow int.
    uint32_t span = uint32_t(int64_t(maxExclusive) - int64_t(minInclusive));
    return int(int64_t(minInclusive) + int64_t(next() % span));
}

float Random::range(float min, float maxInclusive) {
    float t = value();
    // min may exceed maxInclusive, and clamp needs its bounds in order.
    float lo = std::min(min, maxInclusive), hi = std::max(min, maxInclusive);
    // Rounding of the interpolation must not step outside the bounds, and t == 1 must reach the maximum.
    if (t >= 1.0f) return maxInclusive;
    return std::clamp(min + (maxInclusive - min) * t, lo, hi);
}

float Random::value() {
    // The low 23 bits over their largest value, so exactly 1 can come out.
    return float(next() & 0x7FFFFFu) / 8388607.0f;
}

void Random::fillRange(float min, float maxInclusive, float* out, size_t count) {
    // Values and final state match count single calls.
    Random local = *this;
    for (size_t i = 0; i < count; ++i)
        out[i] = local.range(min, maxInclusive);
    mState = local.mState;
}

Random& Random::global() {
    static Random instance;
    return instance;
}

} // namespace pf
