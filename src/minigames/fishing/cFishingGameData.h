#pragma once

#include <cstdint>

class cFishingAreaData;
namespace pf {
class Object;
}

// A player entity's fishing state.
class cFishingGameData {
public:
    static constexpr int STATE_NOTFISHING = 0;
    static constexpr int STATE_ABOUTTOCAST = 1;

    cFishingAreaData* mFishingArea = nullptr;
    int32_t mCurrentState = STATE_NOTFISHING;
    bool mIsReeling = false;
    pf::Object* mLure = nullptr;

    // True with the lure's scene object while the lure is out.
    bool hasActiveLureGameObject(pf::Object*& lureOut) const;
    void resetForNewGame();
};
