#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/SkeletonData.h"

namespace pf {

// The live pose of a bone: local values (setup plus what the animations applied) and the resulting transform in
// skeleton space.
struct Bone {
    const BoneData* data = nullptr;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    Affine2 world;
};

struct Slot {
    const SlotData* data = nullptr;
    const RegionAttachment* attachment = nullptr;
    Color32 color{255, 255, 255, 255};
};

// One skeleton instance: its bones' pose, its slots' attachments and colours, its skin and its whole-skeleton
// colour. The pose is in skeleton space; whoever draws it places the skeleton in the world.
class Skeleton {
public:
    explicit Skeleton(const SkeletonData* data);

    const SkeletonData* data() const { return mData; }
    std::vector<Bone>& bones() { return mBones; }
    const std::vector<Bone>& bones() const { return mBones; }
    std::vector<Slot>& slots() { return mSlots; }
    const std::vector<Slot>& slots() const { return mSlots; }

    int findSlotIndex(std::string_view name) const { return mData->findSlot(name); }
    Slot* slotAt(int index) { return index >= 0 && index < int(mSlots.size()) ? &mSlots[size_t(index)] : nullptr; }

    // By name; false (and nothing changes) for an unknown skin. As skeleton runtimes do, slots showing an
    // attachment of the old skin take the new skin's attachment of the same name; a skeleton without a skin
    // first takes the setup attachments from the new skin.
    bool setSkin(std::string_view name);
    // Several skins combined into one, later names winning; unknown names are skipped. False when none is known.
    bool setSkins(const std::vector<std::string>& names);
    const Skin* skin() const { return mSkin; }

    // The attachment a slot would show under this name: the current skin first, then the default skin.
    const RegionAttachment* getAttachment(int slotIndex, std::string_view name) const;
    // "" empties the slot; a name neither skin has empties it too and answers false.
    bool setAttachment(int slotIndex, std::string_view name);

    Color32 color() const { return mColor; }
    void setColor(Color32 c) { mColor = c; }

    // Bones back to their setup values (animations apply over this every frame).
    void setBonesToSetupPose();
    // Slots back to their setup attachments and colours.
    void setSlotsToSetupPose();
    void updateWorldTransform();

private:
    void attachFromSkin(const Skin* oldSkin, bool oldSkinGone);
    void rememberSlotNames();

    const SkeletonData* mData;
    std::vector<Bone> mBones;
    std::vector<Slot> mSlots;
    const Skin* mSkin = nullptr;
    Skin mCombinedSkin;
    Color32 mColor{255, 255, 255, 255};
    std::vector<std::string> mSlotNames; // scratch of the skin change
};

} // namespace pf
