#pragma once

#include <array>
#include <memory>

// Seven element values and seven multipliers, indexed by element id (Physical, Magical, Fire, Ice,
// Earth, Dark, Light). Built from given arrays it shares them with the caller, so a body row and
// its owner see one set of numbers; copies and set copy the values.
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

    using Array = std::array<float, TOTAL>;

    // One array of seven floats, possibly shared with whoever handed it in.
    class cValues {
    public:
        cValues() : mArray(std::make_shared<Array>()) {}
        explicit cValues(std::shared_ptr<Array> arrayIn)
            : mArray(arrayIn ? std::move(arrayIn) : std::make_shared<Array>()) {}
        float& operator[](int i) { return (*mArray)[static_cast<size_t>(i)]; }
        float operator[](int i) const { return (*mArray)[static_cast<size_t>(i)]; }
        int size() const { return TOTAL; }
        const std::shared_ptr<Array>& shared() const { return mArray; }

    private:
        std::shared_ptr<Array> mArray;
    };

    cValues mStat;
    cValues mStat_MULT;

    cElementStats() = default;
    // A given array is adopted, not copied; a missing one becomes seven zeros.
    cElementStats(std::shared_ptr<Array> statsIn, std::shared_ptr<Array> statsMultIn)
        : mStat(std::move(statsIn)), mStat_MULT(std::move(statsMultIn)) {}
    cElementStats(const cElementStats& copyIn) { set(copyIn); }
    cElementStats& operator=(const cElementStats& copyIn) {
        set(copyIn);
        return *this;
    }

    void set(const cElementStats& copyIn) {
        for (int i = 0; i < mStat.size(); ++i) {
            mStat[i] = copyIn.mStat[i];
            mStat_MULT[i] = copyIn.mStat_MULT[i];
        }
    }
    void add(const cElementStats& addIn) {
        for (int i = 0; i < mStat.size(); ++i) {
            mStat[i] += addIn.mStat[i];
            mStat_MULT[i] += addIn.mStat_MULT[i];
        }
    }
    void reset() {
        for (int i = 0; i < mStat.size(); ++i) {
            mStat[i] = 0;
            mStat_MULT[i] = 0;
        }
    }
};
