// cUtil's skeleton attachment shortcuts take the skin's slot cache, which the entities own, so they are built here.
#include "core/cUtil.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/cColor.h"
#include "entities/cSpineHelper_ManualSkin_EfficientSlot.h"
#include "platform/Skeleton.h"
#include "platform/SkeletonGraphic.h"

// Skeleton attachments.

namespace {
// A null colour means opaque white, so callers can leave it out. Each channel is clamped before it
// is scaled, because a value outside 0 to 1 would not fit the byte. Rounding is to the nearest
// step: 0.5 gives 127.5 and becomes 128.
pf::Color32 toColor32(const cColor* c) {
    if (!c) return {255, 255, 255, 255};
    auto ch = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {ch(c->r()), ch(c->g()), ch(c->b()), ch(c->a())};
}

// A null name keeps the current attachment and changes the colour alone. The colour is written
// either way, so a null colIn resets an earlier tint to white. The result tells whether the slot
// holds an attachment afterwards, not whether anything changed.
bool changeSlot(pf::Skeleton* skeleton, int index, const std::string* name, const cColor* colIn) {
    if (!skeleton) return false;
    pf::Slot* slot = skeleton->slotAt(index);
    if (!slot) return false;
    // A null lookup result empties the slot. The colour is still written after that, and the
    // method then returns false.
    if (name) slot->attachment = skeleton->getAttachment(index, *name);
    slot->color = toColor32(colIn);
    return slot->attachment != nullptr;
}
} // namespace

bool cUtil::spine_ChangeAttachment(pf::Skeleton* skeleton, cSpineHelper_ManualSkin_EfficientSlot* slot,
                                   const std::string& newAttachmentNameIn, const cColor* colIn) {
    if (!skeleton || !slot) return false;
    return changeSlot(skeleton, slot->resolveSlotIndex(skeleton), &newAttachmentNameIn, colIn);
}

bool cUtil::spine_ChangeAttachment_UI(pf::SkeletonGraphic* g, cSpineHelper_ManualSkin_EfficientSlot* slot,
                                      const std::string& newAttachmentNameIn, const cColor* colIn) {
    if (!g || !slot) return false;
    // The graphic's skeleton may be null here, since changeSlot tests it before use.
    return changeSlot(g->skeleton(), slot->resolveSlotIndex_UI(g), &newAttachmentNameIn, colIn);
}

bool cUtil::spine_ChangeAttachment_ColorOnly(pf::Skeleton* skeleton, cSpineHelper_ManualSkin_EfficientSlot* slot,
                                             const cColor* colIn) {
    if (!skeleton || !slot) return false;
    // The null name is what keeps the attachment. An empty string would still be looked up.
    return changeSlot(skeleton, slot->resolveSlotIndex(skeleton), nullptr, colIn);
}

bool cUtil::spine_ChangeAttachment_ColorOnly_UI(pf::SkeletonGraphic* g, cSpineHelper_ManualSkin_EfficientSlot* slot,
                                                const cColor* colIn) {
    if (!g || !slot) return false;
    return changeSlot(g->skeleton(), slot->resolveSlotIndex_UI(g), nullptr, colIn);
}
