#pragma once

#include <array>
#include <memory>
#include <string>

#include "entities/cSpineHelper_ManualSkin_Data.h"
#include "entities/cSpineHelper_ManualSkin_EfficientSlot.h"

class cSpineHelper;
class cColor;

// The nine-slot skin of the shared human body: body, hair, back and front weapon, hips and four leg parts, each
// with a default attachment. "AAA_BLANK" names no attachment, so the slot shows nothing.
class cSpineHelper_HumanNPCSkin {
public:
    static constexpr int SLOT_BODY = 0;
    static constexpr int SLOT_HAIR = 1;
    static constexpr int SLOT_WEAPB = 2;
    static constexpr int SLOT_WEAPF = 3;
    static constexpr int SLOT_HIPS = 4;
    static constexpr int SLOT_LEGBU = 5;
    static constexpr int SLOT_LEGBL = 6;
    static constexpr int SLOT_LEGFU = 7;
    static constexpr int SLOT_LEGFL = 8;
    static constexpr int TOTALSLOTS = 9;
    static constexpr const char* BLANK = "AAA_BLANK";

    // Made once, on first use, and kept for the whole run (their caches are per kind of skeleton).
    static cSpineHelper_ManualSkin_EfficientSlot* mSlotBody;
    static cSpineHelper_ManualSkin_EfficientSlot* mSlotHair;
    static cSpineHelper_ManualSkin_EfficientSlot* mSlotWeapB;
    static cSpineHelper_ManualSkin_EfficientSlot* mSlotWeapF;
    static cSpineHelper_ManualSkin_EfficientSlot* mSlotHips;
    static cSpineHelper_ManualSkin_EfficientSlot* mSlotLegBU;
    static cSpineHelper_ManualSkin_EfficientSlot* mSlotLegBL;
    static cSpineHelper_ManualSkin_EfficientSlot* mSlotLegFU;
    static cSpineHelper_ManualSkin_EfficientSlot* mSlotLegFL;
    static cSpineHelper_ManualSkin_EfficientSlot* slotAt(int slotIn);
    static const char* defaultAttachment(int slotIn);

    std::array<std::shared_ptr<cSpineHelper_ManualSkin_Data>, TOTALSLOTS> mData{};

    cSpineHelper_HumanNPCSkin();
    // Nine (attachment name, colour) pairs in slot order; a null name takes the slot's default.
    struct Entry {
        const char* name = nullptr;
        const cColor* color = nullptr;
    };
    explicit cSpineHelper_HumanNPCSkin(const std::array<Entry, TOTALSLOTS>& entriesIn);
    virtual ~cSpineHelper_HumanNPCSkin() = default;

    void applyManualSkin_DontCallFromOverride(cSpineHelper* helperIn) const;
    void applyManualSkin_DontCallFromOverride(cSpineHelper* helperIn, const cColor* colIn) const;

protected:
    static void ensureSlots();
};
