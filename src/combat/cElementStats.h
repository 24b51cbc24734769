#pragma once

#include <array>

// Seven element values and seven multipliers, indexed by element.
class cElementStats {
public:
    static constexpr int ELEMENT_PHYSICAL = 0;
    static constexpr int ELEMENT_MAGICAL = 1;
    static constexpr int ELEMENT_FIRE = 2;
    static constexpr int ELEMENT_ICE = 3;
    static constexpr int ELEMENT_EARTH = 4;
    static constexpr int ELEMENT_DARK = 5;
    static constexpr int ELEMENT_LIGHT = 6;
    static constexpr int TOTAL = 7;

    std::array<float, TOTAL> mStat{};
    std::array<float, TOTAL> mStat_MULT{};

    void reset() {
        mStat.fill(0.0f);
        mStat_MULT.fill(0.0f);
    }
};
