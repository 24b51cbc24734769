#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "platform/Random.h"

using pf::Random;

// Content is built from this generator: these values must never change.
TEST(Random, SeedFortyTwoIsPinned) {
    Random r(42);
    EXPECT_EQ(r.state(), (Random::State{42u, 3107752595u, 1225807616u, 4076950273u}));
    uint32_t want[] = {4076870683u, 2922739962u, 1700172395u, 2620808347u, 1864723394u};
    for (uint32_t w : want)
        EXPECT_EQ(r.next(), w);

    Random a(42);
    EXPECT_EQ(a.range(0, 100), 83);
    EXPECT_EQ(a.range(0, 100), 62);
    EXPECT_EQ(a.range(0, 100), 95);
    Random b(42);
    EXPECT_EQ(b.value(), float(4076870683u & 0x7FFFFFu) / 8388607.0f);
    EXPECT_FLOAT_EQ(b.value(), 0.417754471f);
    Random c(42);
    EXPECT_FLOAT_EQ(c.range(10.0f, 20.0f), 10.0085771f);
}

TEST(Random, IntRangeNeverDrawsTheExclusiveMax) {
    struct Case {
        int min, max;
    } cases[] = {{0, 10}, {-5, 5}, {7, 8}, {-100, -90}};
    for (auto [min, max] : cases) {
        Random r(1234);
        std::set<int> seen;
        for (int i = 0; i < 20000; ++i) {
            int v = r.range(min, max);
            ASSERT_GE(v, min);
            ASSERT_LT(v, max);
            seen.insert(v);
        }
        EXPECT_EQ(int(seen.size()), max - min) << min << ".." << max; // every value, including max - 1
    }
}

TEST(Random, EmptyOrReversedIntRangeGivesMin) {
    Random r(5);
    Random::State before = r.state();
    EXPECT_EQ(r.range(3, 3), 3);
    EXPECT_EQ(r.range(9, 2), 9);
    EXPECT_EQ(r.state(), before); // and draws nothing
}

TEST(Random, FullIntRangeStaysInside) {
    Random r(99);
    for (int i = 0; i < 1000; ++i) {
        int v = r.range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
    }
}

TEST(Random, ValueAndFloatRangeIncludeBothEnds) {
    Random r(77);
    for (int i = 0; i < 20000; ++i) {
        float v = r.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        float f = r.range(0.1f, 0.3f);
        ASSERT_GE(f, 0.1f);
        ASSERT_LE(f, 0.3f);
        float g = r.range(2.0f, -2.0f);
        ASSERT_GE(g, -2.0f);
        ASSERT_LE(g, 2.0f);
    }
    // States whose next word has all 23 low bits set, or none: value() is exactly 1 or 0, and the float range
    // reaches exactly its maximum or minimum.
    Random top;
    top.setState({0, 0, 0, 0x7FFFF0u});
    Random::State topState = top.state();
    EXPECT_EQ(top.value(), 1.0f);
    top.setState(topState);
    EXPECT_EQ(top.range(0.1f, 0.3f), 0.3f);
    Random bottom;
    bottom.setState({0, 0, 0, 0x800010u});
    EXPECT_EQ(bottom.value(), 0.0f);
    bottom.setState({0, 0, 0, 0x800010u});
    EXPECT_EQ(bottom.range(0.1f, 0.3f), 0.1f);
    EXPECT_EQ(r.range(4.5f, 4.5f), 4.5f);
}

TEST(Random, RestoredStateRepeatsTheSequence) {
    Random r(2024);
    for (int i = 0; i < 17; ++i)
        r.next();
    Random::State saved = r.state();
    std::vector<uint32_t> first;
    for (int i = 0; i < 50; ++i)
        first.push_back(r.next());
    Random other(1);
    other.setState(saved);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(other.next(), first[size_t(i)]);
}

// The map grid's million variations are drawn in one fill: it must hand out exactly what the calls one by one
// would, and leave the generator where they would, or every later draw of the world changes.
TEST(Random, AFillDrawsWhatTheSameCallsOneByOneDraw) {
    struct Case {
        float min, max;
        size_t count;
    };
    for (Case c : {Case{0.0f, 1.0f, 1000}, Case{10.0f, 20.0f, 37}, Case{5.0f, -5.0f, 64}, Case{3.0f, 3.0f, 5},
                   Case{0.0f, 1.0f, 0}}) {
        Random oneByOne(99), filled(99);
        std::vector<float> want(c.count), got(c.count, -1.0f);
        for (float& w : want)
            w = oneByOne.range(c.min, c.max);
        filled.fillRange(c.min, c.max, got.data(), c.count);
        EXPECT_EQ(got, want) << c.min << ".." << c.max << " x" << c.count;
        EXPECT_EQ(filled.state(), oneByOne.state()) << c.min << ".." << c.max << " x" << c.count;
    }
}

TEST(Random, SameSeedSameSequenceDifferentSeedDifferent) {
    Random a(7), b(7), c(8);
    bool differs = false;
    for (int i = 0; i < 10; ++i) {
        uint32_t v = a.next();
        EXPECT_EQ(v, b.next());
        differs = differs || v != c.next();
    }
    EXPECT_TRUE(differs);
}

TEST(Random, GlobalIsOneInstance) {
    EXPECT_EQ(&Random::global(), &Random::global());
    Random::global().seed(42);
    EXPECT_EQ(Random::global().next(), 4076870683u);
}
