#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace pf {

struct Sprite;
template <class T> class ResourceCache;

// The shared, read-only description of one kind of skeleton: bones, slots in draw order, skins of region
// attachments, event names and animations. Loaded from our own JSON format (see SkeletonData::load) and kept for
// the whole run; every Skeleton instance points at one.
//
// Units are world units (one tile); angles are degrees, counter-clockwise; y grows upwards.
struct BoneData {
    std::string name;
    int parent = -1; // index into bones, always lower than this bone's own index
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct SlotData {
    std::string name;
    int bone = 0;
    std::string attachment; // the setup attachment's name ("" = empty)
    Color32 color{255, 255, 255, 255};
};

// A picture placed on its slot's bone.
struct RegionAttachment {
    std::string name;
    Sprite* sprite = nullptr;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

// Attachments by (slot, name). Skins combine: a combined skin holds the entries of each part, later parts winning.
struct Skin {
    std::string name;
    std::map<std::pair<int, std::string>, RegionAttachment, std::less<>> attachments;

    const RegionAttachment* find(int slot, std::string_view attachmentName) const;
    void addSkin(const Skin& other);
};

// Keyed values of one timeline; keys are in time order. Values between keys are interpolated linearly, except
// attachment keys, which step.
struct RotateKey {
    float time, angle;
};
struct VectorKey {
    float time, x, y;
};
struct AttachmentKey {
    float time;
    std::string name; // "" empties the slot
};
struct ColorKey {
    float time;
    Color32 color;
};
struct EventKey {
    float time;
    int event; // index into SkeletonData::events
};

struct BoneTimelines {
    int bone = 0;
    std::vector<RotateKey> rotate;    // added to the setup rotation
    std::vector<VectorKey> translate; // added to the setup position
    std::vector<VectorKey> scale;     // multiplies the setup scale
};

struct SlotTimelines {
    int slot = 0;
    std::vector<AttachmentKey> attachment;
    std::vector<ColorKey> color;
};

struct Animation {
    std::string name;
    float duration = 0;
    std::vector<BoneTimelines> bones;
    std::vector<SlotTimelines> slots;
    std::vector<EventKey> events;
};

class SkeletonData {
public:
    std::string path;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<std::unique_ptr<Skin>> skins; // skins[0] is "default"
    std::vector<std::string> events;
    std::vector<std::unique_ptr<Animation>> animations;
    // True for the stand-in made when a file could not be read: one slot showing the magenta placeholder.
    bool placeholder = false;
    // Animation names asked for that this skeleton lacks, each logged once for the skeleton (not once per
    // character wearing it).
    mutable std::vector<std::string> warnedAnimationNames;

    // Loads "<path>.json" through pf::Resources once for each resource root and keeps it. A missing, truncated or
    // inconsistent file (a bone, slot or event that is not declared) logs one line naming the file and the fault and
    // gives the placeholder skeleton; never nullptr.
    static SkeletonData* load(const std::string& path);
    // Starts reading and parsing the file on a worker, unless it is loaded or on its way; load then waits for it and
    // reports its faults as it would have. The worker logs nothing and touches no atlas.
    static void loadAhead(const std::string& path);
    // Whether load(path) would wait for nothing: once the file asked ahead is parsed, its atlas is asked ahead
    // too, and both must be in.
    static bool isReady(const std::string& path);
    // Parses skeleton text. On failure returns nullptr and fills errorOut; nothing is half built.
    static std::unique_ptr<SkeletonData> fromJson(const std::string& pathForAtlas, const std::string& text,
                                                  std::string& errorOut);
    // The stand-in used for unreadable files (one root bone, one slot "placeholder").
    static std::unique_ptr<SkeletonData> makePlaceholder(const std::string& pathIn);
    // One stand-in shared by every skeleton component made without data.
    static SkeletonData* sharedPlaceholder();
    // Forgets loaded skeletons, after waiting for the workers (tests); skeletons made from them before become invalid.
    static void clearCache();

    int findBone(std::string_view name) const;
    int findSlot(std::string_view name) const;
    int findEvent(std::string_view name) const;
    const Skin* findSkin(std::string_view name) const;
    const Animation* findAnimation(std::string_view name) const;
    const Skin* defaultSkin() const { return skins.empty() ? nullptr : skins[0].get(); }

private:
    inline static ResourceCache<std::unique_ptr<SkeletonData>>* sCache = nullptr;
};

} // namespace pf
