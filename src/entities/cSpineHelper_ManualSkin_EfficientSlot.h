#pragma once

#include <string>

namespace pf {
class Skeleton;
class SkeletonGraphic;
} // namespace pf

// A slot name with its index cached once per kind of skeleton (world and UI apart). Every skeleton that shares
// one slot object must have that slot at the same index, as the shared human body does.
class cSpineHelper_ManualSkin_EfficientSlot {
public:
    std::string mSlotName;
    int resolvedSlotIndex = -1;
    int resolvedSlotIndex_UI = -1;

    cSpineHelper_ManualSkin_EfficientSlot() = default;
    explicit cSpineHelper_ManualSkin_EfficientSlot(std::string slotNameIn) : mSlotName(std::move(slotNameIn)) {}

    // -1 when the skeleton lacks the slot (not cached). Only an index above 0 is cached, so slot 0 is looked up
    // each time, with the same answer.
    int resolveSlotIndex(const pf::Skeleton* skeletonIn);
    int resolveSlotIndex_UI(const pf::SkeletonGraphic* skeletonIn);
};
