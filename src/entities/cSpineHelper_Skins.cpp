// The manual skins, the human body's nine-slot skin and its per-character override, the slot cache and the
// track chains: everything that dresses or starts a skeleton through the wrapper.
#include "core/cUtil.h"
#include "entities/cSpineHelper.h"
#include "entities/cSpineHelper_HumanNPCSkin.h"
#include "entities/cSpineHelper_HumanNPCSkinOverride.h"
#include "entities/cSpineHelper_ManualSkin.h"
#include "entities/cSpineHelper_ManualSkin_EfficientSlot.h"
#include "entities/cSpineHelper_TrackAnimContainer.h"
#include "platform/Skeleton.h"
#include "platform/SkeletonAnimation.h"
#include "platform/SkeletonGraphic.h"

// ---- Slot cache -------------------------------------------------------------------------------------

int cSpineHelper_ManualSkin_EfficientSlot::resolveSlotIndex(const pf::Skeleton* skeletonIn) {
    // A cached index is returned before skeletonIn is looked at, even when it is null or of
    // another kind. This is why skeletons sharing the object must agree on the index.
    if (resolvedSlotIndex > 0) return resolvedSlotIndex;
    if (!skeletonIn) return -1;
    const int i = skeletonIn->findSlotIndex(mSlotName);
    // A miss stays out of the cache, so a later skeleton that has the slot can still fill it.
    if (i >= 0) resolvedSlotIndex = i;
    return i;
}

// Same steps as for the world, with a cache of its own: one slot object may hold 3 for the world
// and 5 for the UI.
int cSpineHelper_ManualSkin_EfficientSlot::resolveSlotIndex_UI(const pf::SkeletonGraphic* skeletonIn) {
    if (resolvedSlotIndex_UI > 0) return resolvedSlotIndex_UI;
    if (!skeletonIn || !skeletonIn->skeleton()) return -1;
    const int i = skeletonIn->skeleton()->findSlotIndex(mSlotName);
    if (i >= 0) resolvedSlotIndex_UI = i;
    return i;
}

// ---- Manual skins -----------------------------------------------------------------------------------

namespace {
// Callers test h for null first. It runs once after all slots are changed rather than per slot,
// and does nothing for a window skeleton.
void refreshDrawn(cSpineHelper* h) {
    if (h->mSkeleton_Animation) h->mSkeleton_Animation->refresh();
}
} // namespace

// Entries go on in list order, so where two name the same slot the later one is applied last. An
// entry without a tint passes null as its colour.
void cSpineHelper_ManualSkin::applyManualSkin(cSpineHelper* h) const {
    if (!h) return;
    for (const auto& d : mData)
        if (d) cUtil::spine_ChangeAttachment(h->mSkeleton, d->mEfficientSlot, d->mAttachmentName, d->mColor.get());
    refreshDrawn(h);
}

// colIn stands in for the tint of each entry, even when it is null; the entries' own colours are
// not used as a fallback here.
void cSpineHelper_ManualSkin::applyManualSkin(cSpineHelper* h, const cColor* colIn) const {
    if (!h) return;
    for (const auto& d : mData)
        if (d) cUtil::spine_ChangeAttachment(h->mSkeleton, d->mEfficientSlot, d->mAttachmentName, colIn);
    refreshDrawn(h);
}

// Unlike the world version with a colour, a null colIn falls back to each entry's own tint: a red
// entry stays red with null and turns blue with a blue colIn. There is no refreshDrawn, as that
// touches world skeletons only.
void cSpineHelper_ManualSkin::applyManualSkin_UI(cSpineHelper* h, const cColor* colIn) const {
    if (!h) return;
    for (const auto& d : mData)
        if (d)
            cUtil::spine_ChangeAttachment_UI(h->mSkeleton_Graphic, d->mEfficientSlot, d->mAttachmentName,
                                             colIn ? colIn : d->mColor.get());
}

// Passes no attachment name, only the slot and the entry's tint, for recolouring a skeleton that
// is already dressed.
void cSpineHelper_ManualSkin::applyManualSkin_ColorOnly(cSpineHelper* h) const {
    if (!h) return;
    for (const auto& d : mData)
        if (d) cUtil::spine_ChangeAttachment_ColorOnly(h->mSkeleton, d->mEfficientSlot, d->mColor.get());
    refreshDrawn(h);
}

void cSpineHelper_ManualSkin::applyManualSkin_ColorOnly_UI(cSpineHelper* h) const {
    if (!h) return;
    for (const auto& d : mData)
        if (d) cUtil::spine_ChangeAttachment_ColorOnly_UI(h->mSkeleton_Graphic, d->mEfficientSlot, d->mColor.get());
}

// ---- Human body skin --------------------------------------------------------------------------------

cSpineHelper_ManualSkin_EfficientSlot* cSpineHelper_HumanNPCSkin::mSlotBody = nullptr;
// These pointers are null until ensureSlots has run; slotAt runs it first, so reading through
// slotAt works at any time.
cSpineHelper_ManualSkin_EfficientSlot* cSpineHelper_HumanNPCSkin::mSlotHair = nullptr;
cSpineHelper_ManualSkin_EfficientSlot* cSpineHelper_HumanNPCSkin::mSlotWeapB = nullptr;
cSpineHelper_ManualSkin_EfficientSlot* cSpineHelper_HumanNPCSkin::mSlotWeapF = nullptr;
cSpineHelper_ManualSkin_EfficientSlot* cSpineHelper_HumanNPCSkin::mSlotHips = nullptr;
cSpineHelper_ManualSkin_EfficientSlot* cSpineHelper_HumanNPCSkin::mSlotLegBU = nullptr;
cSpineHelper_ManualSkin_EfficientSlot* cSpineHelper_HumanNPCSkin::mSlotLegBL = nullptr;
cSpineHelper_ManualSkin_EfficientSlot* cSpineHelper_HumanNPCSkin::mSlotLegFU = nullptr;
cSpineHelper_ManualSkin_EfficientSlot* cSpineHelper_HumanNPCSkin::mSlotLegFL = nullptr;

namespace {
struct HumanSlot {
    const char* slot;
    // Used when an Entry comes with a null name.
    const char* defaultAttachment;
};
// The row order must match the SLOT_ constants, since both the slot objects and the defaults are
// picked by that number: row 5 is SLOT_LEGBU and names de_Human_legbu.
constexpr HumanSlot HUMAN_SLOTS[cSpineHelper_HumanNPCSkin::TOTALSLOTS] = {
    {"de_Human_body", "de_Human_shirt1"},        {"hair", cSpineHelper_HumanNPCSkin::BLANK},
    {"weapb", cSpineHelper_HumanNPCSkin::BLANK}, {"weapf", cSpineHelper_HumanNPCSkin::BLANK},
    {"de_Human_hips", "de_Human_clothes_hips"},  {"de_Human_legbu", "de_Human_trou_legbu"},
    {"de_Human_legbl", "de_Human_trou_legbl"},   {"de_Human_legfu", "de_Human_trou_legfu"},
    {"de_Human_legfl", "de_Human_trou_legfl"},
};
} // namespace

void cSpineHelper_HumanNPCSkin::ensureSlots() {
    // The body slot stands for all nine, because they are made together in the loop below.
    if (mSlotBody) return;
    // Same order as HUMAN_SLOTS; swapping two fields here would give a field the slot name of
    // another part.
    cSpineHelper_ManualSkin_EfficientSlot** fields[TOTALSLOTS] = {&mSlotBody,  &mSlotHair,  &mSlotWeapB,
                                                                  &mSlotWeapF, &mSlotHips,  &mSlotLegBU,
                                                                  &mSlotLegBL, &mSlotLegFU, &mSlotLegFL};
    for (int i = 0; i < TOTALSLOTS; ++i)
        *fields[i] = new cSpineHelper_ManualSkin_EfficientSlot(HUMAN_SLOTS[i].slot);
}

// ensureSlots has to come before the array, which copies the pointers and would otherwise hold
// nulls on first use. A number outside 0 to 8 gives null.
cSpineHelper_ManualSkin_EfficientSlot* cSpineHelper_HumanNPCSkin::slotAt(int slotIn) {
    ensureSlots();
    cSpineHelper_ManualSkin_EfficientSlot* fields[TOTALSLOTS] = {
        mSlotBody, mSlotHair, mSlotWeapB, mSlotWeapF, mSlotHips, mSlotLegBU, mSlotLegBL, mSlotLegFU, mSlotLegFL};
    return slotIn >= 0 && slotIn < TOTALSLOTS ? fields[slotIn] : nullptr;
}

// Slot 0 gives the shirt and slot 1 gives BLANK; so does a number out of range.
const char* cSpineHelper_HumanNPCSkin::defaultAttachment(int slotIn) {
    return slotIn >= 0 && slotIn < TOTALSLOTS ? HUMAN_SLOTS[slotIn].defaultAttachment : BLANK;
}

// Makes the slots but leaves mData empty, which is the starting state an override needs.
cSpineHelper_HumanNPCSkin::cSpineHelper_HumanNPCSkin() {
    ensureSlots();
}

cSpineHelper_HumanNPCSkin::cSpineHelper_HumanNPCSkin(const std::array<Entry, TOTALSLOTS>& entriesIn) {
    ensureSlots();
    for (int i = 0; i < TOTALSLOTS; ++i) {
        const Entry& e = entriesIn[static_cast<size_t>(i)];
        // Every slot gets an entry, so a skin built this way sets all nine parts. The entry copies
        // the colour, so the caller's cColor need not outlive this call.
        mData[static_cast<size_t>(i)] =
            std::make_shared<cSpineHelper_ManualSkin_Data>(slotAt(i), e.name ? e.name : defaultAttachment(i), e.color);
    }
}

// Empty entries are skipped and no base skin is consulted. On an override this would leave the
// unset slots as the skeleton had them, hence the name.
void cSpineHelper_HumanNPCSkin::applyManualSkin_DontCallFromOverride(cSpineHelper* h) const {
    if (!h) return;
    for (const auto& d : mData)
        if (d) cUtil::spine_ChangeAttachment(h->mSkeleton, d->mEfficientSlot, d->mAttachmentName, d->mColor.get());
    refreshDrawn(h);
}

// Gives all entries the one colour colIn; null is passed on as it is.
void cSpineHelper_HumanNPCSkin::applyManualSkin_DontCallFromOverride(cSpineHelper* h, const cColor* colIn) const {
    if (!h) return;
    for (const auto& d : mData)
        if (d) cUtil::spine_ChangeAttachment(h->mSkeleton, d->mEfficientSlot, d->mAttachmentName, colIn);
    refreshDrawn(h);
}

// ---- Per-character override -------------------------------------------------------------------------

cSpineHelper_HumanNPCSkinOverride::cSpineHelper_HumanNPCSkinOverride() = default;

cSpineHelper_HumanNPCSkinOverride* cSpineHelper_HumanNPCSkinOverride::put(int slotIn, const std::string& nameIn,
                                                                          const cColor* colIn) {
    // Replaces the whole entry, so a second call for the same slot wins, and a null colour drops
    // an earlier tint.
    mData[static_cast<size_t>(slotIn)] = std::make_shared<cSpineHelper_ManualSkin_Data>(slotAt(slotIn), nameIn, colIn);
    return this;
}

// clang-format off
cSpineHelper_HumanNPCSkinOverride* cSpineHelper_HumanNPCSkinOverride::setBody(const std::string& n, const cColor* c) { return put(SLOT_BODY, n, c); }
// Passing BLANK is not the same as leaving the setter out: BLANK hides the part, while an unset
// entry shows the base's.
cSpineHelper_HumanNPCSkinOverride* cSpineHelper_HumanNPCSkinOverride::setHair(const std::string& n, const cColor* c) { return put(SLOT_HAIR, n, c); }
cSpineHelper_HumanNPCSkinOverride* cSpineHelper_HumanNPCSkinOverride::setWeapB(const std::string& n, const cColor* c) { return put(SLOT_WEAPB, n, c); }
cSpineHelper_HumanNPCSkinOverride* cSpineHelper_HumanNPCSkinOverride::setWeapF(const std::string& n, const cColor* c) { return put(SLOT_WEAPF, n, c); }
cSpineHelper_HumanNPCSkinOverride* cSpineHelper_HumanNPCSkinOverride::setHips(const std::string& n, const cColor* c) { return put(SLOT_HIPS, n, c); }
cSpineHelper_HumanNPCSkinOverride* cSpineHelper_HumanNPCSkinOverride::setLegBU(const std::string& n, const cColor* c) { return put(SLOT_LEGBU, n, c); }
cSpineHelper_HumanNPCSkinOverride* cSpineHelper_HumanNPCSkinOverride::setLegBL(const std::string& n, const cColor* c) { return put(SLOT_LEGBL, n, c); }
cSpineHelper_HumanNPCSkinOverride* cSpineHelper_HumanNPCSkinOverride::setLegFU(const std::string& n, const cColor* c) { return put(SLOT_LEGFU, n, c); }
cSpineHelper_HumanNPCSkinOverride* cSpineHelper_HumanNPCSkinOverride::setLegFL(const std::string& n, const cColor* c) { return put(SLOT_LEGFL, n, c); }
// clang-format on

void cSpineHelper_HumanNPCSkinOverride::applyManualSkin(const cSpineHelper_HumanNPCSkin* baseIn,
                                                        cSpineHelper* h) const {
    if (!h) return;
    for (size_t i = 0; i < mData.size(); ++i) {
        // Own entry first, then the base's: with only setHair called, slot 1 comes from here and
        // the other eight from baseIn. The conditional yields a temporary shared_ptr, which the
        // const reference keeps alive for the loop body.
        const auto& d = mData[i] ? mData[i] : (baseIn ? baseIn->mData[i] : nullptr);
        // Name and tint come from the same entry, so an own entry without a colour does not
        // inherit the base's tint.
        if (d) cUtil::spine_ChangeAttachment(h->mSkeleton, d->mEfficientSlot, d->mAttachmentName, d->mColor.get());
    }
    refreshDrawn(h);
}

void cSpineHelper_HumanNPCSkinOverride::applyManualSkin(const cSpineHelper_HumanNPCSkin* baseIn, cSpineHelper* h,
                                                        const cColor* colIn) const {
    if (!h) return;
    for (size_t i = 0; i < mData.size(); ++i) {
        const auto& d = mData[i] ? mData[i] : (baseIn ? baseIn->mData[i] : nullptr);
        // The attachment is still merged per slot, but colIn tints own and base entries alike.
        if (d) cUtil::spine_ChangeAttachment(h->mSkeleton, d->mEfficientSlot, d->mAttachmentName, colIn);
    }
    refreshDrawn(h);
}

// ---- Track chains -----------------------------------------------------------------------------------

void cSpineHelper_TrackAnimContainer::play(cSpineHelper* h) const {
    // The links are followed until a null one, so a chain must not lead back to itself.
    if (!h) return;
    for (const cSpineHelper_TrackAnimContainer* c = this; c; c = c->mLinkedSpineHelper.get())
        h->play(c->mAnimName, c->mLooped, c->mTrackIndex, true, false, true, 1, false, 1, false);
}

// Clears the tracks by number, whatever plays on them by now, and leaves their locks in place.
void cSpineHelper_TrackAnimContainer::stopTracks(cSpineHelper* h) const {
    if (!h) return;
    for (const cSpineHelper_TrackAnimContainer* c = this; c; c = c->mLinkedSpineHelper.get())
        h->clearTrack(c->mTrackIndex);
}
