/*
 * Turns local bone values into transforms in skeleton space, and attachment names into pointers to
 * attachments of the current or default skin. Bones and slots point into the SkeletonData, so it
 * must outlive the skeleton and its lists must not be resized. A skin change notes the names
 * shown, swaps the skin, then looks those names up again. After a bone's local values change, its
 * world transform is stale until updateWorldTransform runs.
 */
#include "platform/Skeleton.h"

namespace pf {

// No skin is set yet, so the setup attachments come from the default skin. Transforms come last
// because they read the setup values.
Skeleton::Skeleton(const SkeletonData* data) : mData(data) {
    mBones.resize(data->bones.size());
    for (size_t i = 0; i < mBones.size(); ++i)
        mBones[i].data = &data->bones[i];
    mSlots.resize(data->slots.size());
    mSlotNames.resize(data->slots.size());
    for (size_t i = 0; i < mSlots.size(); ++i)
        mSlots[i].data = &data->slots[i];
    setBonesToSetupPose();
    setSlotsToSetupPose();
    updateWorldTransform();
}

const RegionAttachment* Skeleton::getAttachment(int slotIndex, std::string_view name) const {
    if (name.empty()) return nullptr;
    if (mSkin)
        if (const RegionAttachment* a = mSkin->find(slotIndex, name)) return a;
    if (const Skin* d = mData->defaultSkin()) return d->find(slotIndex, name);
    return nullptr;
}

bool Skeleton::setAttachment(int slotIndex, std::string_view name) {
    Slot* s = slotAt(slotIndex);
    if (!s) return false;
    s->attachment = getAttachment(slotIndex, name);
    return s->attachment != nullptr;
}

// Without an old skin, slots take their setup attachment, and a slot whose setup name is empty
// keeps what it has. Otherwise the remembered name decides; with oldSkinGone false, a name not
// found leaves the attachment as it was.
void Skeleton::attachFromSkin(const Skin* oldSkin, bool oldSkinGone) {
    for (size_t i = 0; i < mSlots.size(); ++i) {
        Slot& s = mSlots[i];
        if (!oldSkin) {
            if (!s.data->attachment.empty()) s.attachment = getAttachment(int(i), s.data->attachment);
            continue;
        }
        if (mSlotNames[i].empty()) continue;
        if (const RegionAttachment* a = getAttachment(int(i), mSlotNames[i]))
            s.attachment = a;
        else if (oldSkinGone && s.attachment && oldSkin->find(int(i), mSlotNames[i]))
            s.attachment = nullptr; // it lived in the combined skin just replaced
    }
}

void Skeleton::rememberSlotNames() {
    for (size_t i = 0; i < mSlots.size(); ++i)
        mSlotNames[i] = mSlots[i].attachment ? mSlots[i].attachment->name : std::string();
}

bool Skeleton::setSkin(std::string_view name) {
    const Skin* next = mData->findSkin(name);
    if (!next) return false;
    const Skin* old = mSkin;
    rememberSlotNames();
    mSkin = next;
    attachFromSkin(old, false);
    return true;
}

bool Skeleton::setSkins(const std::vector<std::string>& names) {
    Skin combined;
    bool any = false;
    for (const std::string& n : names)
        if (const Skin* s = mData->findSkin(n)) {
            combined.addSkin(*s);
            any = true;
        }
    if (!any) return false;
    // Names are saved while the old attachments still exist, since the pointers may be cleared
    // below.
    rememberSlotNames();
    const bool hadSkin = mSkin != nullptr;
    const bool replacingCombined = mSkin == &mCombinedSkin;
    // Moved to a local so that the old entries outlive the assignment to mCombinedSkin; the
    // comparison by address below still needs them.
    Skin old = replacingCombined ? std::move(mCombinedSkin) : Skin{};
    const Skin* oldSkin = replacingCombined ? &old : mSkin;
    combined.name = "combined";
    mCombinedSkin = std::move(combined);
    mSkin = &mCombinedSkin;
    // Attachments of the replaced combined skin must not be kept: they die with it.
    if (replacingCombined)
        for (size_t i = 0; i < mSlots.size(); ++i)
            if (mSlots[i].attachment && old.find(int(i), mSlotNames[i]) == mSlots[i].attachment)
                mSlots[i].attachment = nullptr;
    attachFromSkin(hadSkin ? oldSkin : nullptr, false);
    return true;
}

void Skeleton::setBonesToSetupPose() {
    for (Bone& b : mBones) {
        b.x = b.data->x;
        b.y = b.data->y;
        b.rotation = b.data->rotation;
        b.scaleX = b.data->scaleX;
        b.scaleY = b.data->scaleY;
    }
}

void Skeleton::setSlotsToSetupPose() {
    for (size_t i = 0; i < mSlots.size(); ++i) {
        Slot& s = mSlots[i];
        s.color = s.data->color;
        s.attachment = getAttachment(int(i), s.data->attachment);
    }
}

void Skeleton::updateWorldTransform() {
    // One pass is enough: readBones puts a parent at a lower index than its children, so its world
    // is already fresh when a child multiplies by it.
    for (Bone& b : mBones) {
        Affine2 local = Affine2::trs({b.x, b.y}, b.rotation, {b.scaleX, b.scaleY});
        b.world = b.data->parent >= 0 ? mBones[size_t(b.data->parent)].world * local : local;
    }
}

} // namespace pf
