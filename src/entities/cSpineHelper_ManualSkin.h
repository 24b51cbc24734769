#pragma once

#include <memory>
#include <vector>

#include "entities/cSpineHelper_ManualSkin_Data.h"

class cSpineHelper;
class cColor;

// A list of (slot, attachment, colour) entries put onto a skeleton: equipment on the player, hair, skin tone,
// portraits. Null entries are skipped.
class cSpineHelper_ManualSkin {
public:
    std::vector<std::shared_ptr<cSpineHelper_ManualSkin_Data>> mData;
    bool mSPECIAL_REMOVE_HAIR_FROM_PLAYER = false;
    bool mSPECIAL_SHOW_HAIR_FROM_PLAYER = false;

    explicit cSpineHelper_ManualSkin(int lengthIn) : mData(static_cast<size_t>(lengthIn < 0 ? 0 : lengthIn)) {}
    explicit cSpineHelper_ManualSkin(std::vector<std::shared_ptr<cSpineHelper_ManualSkin_Data>> dataIn)
        : mData(std::move(dataIn)) {}

    void applyManualSkin(cSpineHelper* helperIn) const;
    void applyManualSkin(cSpineHelper* helperIn, const cColor* colIn) const;
    void applyManualSkin_UI(cSpineHelper* helperIn, const cColor* colIn) const;
    void applyManualSkin_ColorOnly(cSpineHelper* helperIn) const;
    void applyManualSkin_ColorOnly_UI(cSpineHelper* helperIn) const;
};
