#pragma once

#include <memory>
#include <string>

#include "core/cColor.h"

class cSpineHelper_ManualSkin_EfficientSlot;

// One entry of a manual skin: a slot, the attachment to show on it and its tint (none: white).
class cSpineHelper_ManualSkin_Data {
public:
    cSpineHelper_ManualSkin_EfficientSlot* mEfficientSlot = nullptr;
    std::string mAttachmentName;
    std::shared_ptr<cColor> mColor;

    cSpineHelper_ManualSkin_Data() = default;
    cSpineHelper_ManualSkin_Data(cSpineHelper_ManualSkin_EfficientSlot* slotIn, std::string nameIn, const cColor* colIn)
        : mEfficientSlot(slotIn), mAttachmentName(std::move(nameIn)),
          mColor(colIn ? std::make_shared<cColor>(*colIn) : nullptr) {}
};
