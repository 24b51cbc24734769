/*
 * Builds SkeletonData from JSON text, either at once in load or in two stages, with loadAhead
 * reading and parsing on a worker and load finishing the job. The readers run in dependency order,
 * since slots look up bones, skins look up slots, and animations look up bones, slots and events.
 * They report bad input by throwing; fromParsed turns that into an error text, and load answers
 * with a placeholder skeleton. Finished skeletons live in a cache until clearCache, while the
 * table of pending reads is separate and has no lock.
 */
#include "platform/SkeletonData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <future>
#include <map>
#include <optional>
#include <stdexcept>

#include "platform/Atlas.h"
#include "platform/Log.h"
#include "platform/ResourceCache.h"
#include "platform/Resources.h"

namespace pf {

// The skeleton file, "<path>.json":
//   {
//     "version": 1,
//     "atlas": "SpriteAtlas/skeletons",              // where the regions come from (optional: no pictures)
//     "bones": [{"name": "root"}, {"name": "hip", "parent": "root", "x": 0, "y": 0.3,
//                "rotation": 0, "scaleX": 1, "scaleY": 1}],
//     "slots": [{"name": "legB", "bone": "hip", "attachment": "legB", "color": "ffffffff"}],   // draw order
//     "skins": {"default": {"<slot>": {"<attachment>": {"region": "<atlas region>", "x": 0, "y": 0,
//                                                        "rotation": 0, "scaleX": 1, "scaleY": 1}}}},
//     "events": ["fs", "hit"],
//     "animations": {"walk": {"duration": 0.6,
//         "bones": {"<bone>": {"rotate": [[t, deg]], "translate": [[t, x, y]], "scale": [[t, x, y]]}},
//         "slots": {"<slot>": {"attachment": [[t, "name or empty"]], "color": [[t, "rrggbbaa"]]}},
//         "events": [[t, "<event>"]]}}
//   }
// Bones name their parent before themselves. Every bone, slot and event an entry names must be declared.

namespace {

using nlohmann::json;

// The exception does not leave this code: fromParsed catches it and hands its text to the caller
// as errorOut.
[[noreturn]] void fail(const std::string& what) {
    throw std::invalid_argument(what);
}

float num(const json& j, const char* key, float fallback) {
    // The check has to come first, because reading a missing key of a const json is undefined. On
    // a value that is not an object, contains answers false, so the fallback applies there too.
    if (!j.contains(key)) return fallback;
    if (!j[key].is_number()) fail(std::string("field '") + key + "' is not a number");
    return j[key].get<float>();
}

std::string str(const json& j, const char* key) {
    // A missing field and an empty text look the same to the callers, which treat both as not
    // given.
    if (!j.contains(key)) return {};
    if (!j[key].is_string()) fail(std::string("field '") + key + "' is not text");
    return j[key].get<std::string>();
}

Color32 parseColor(const std::string& hex) {
    // Checking length and digits first means stoul below cannot fail. Alpha is required:
    // "ff8000ff" gives 255, 128, 0, 255, while "ff8000" is refused.
    if (hex.size() != 8 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        fail("colour '" + hex + "' is not rrggbbaa");
    auto byte = [&](size_t i) { return uint8_t(std::stoul(hex.substr(i, 2), nullptr, 16)); };
    return {byte(0), byte(2), byte(4), byte(6)};
}

float keyTime(const json& k) {
    // The array test guards k[0]; an empty list or a bare number ends here with a clear message.
    if (!k.is_array() || k.empty() || !k[0].is_number()) fail("a key is not [time, ...]");
    float t = k[0].get<float>();
    if (t < 0) fail("a key has a negative time");
    return t;
}

float keyNum(const json& k, size_t i) {
    if (k.size() <= i || !k[i].is_number()) fail("a key lacks a number");
    return k[i].get<float>();
}

template <typename K> void checkOrdered(const std::vector<K>& keys) {
    // Equal times are allowed, so 0, 0.5, 0.5 passes and 0.5, 0.2 fails. Lists with no key or one
    // key pass.
    for (size_t i = 1; i < keys.size(); ++i)
        if (keys[i].time < keys[i - 1].time) fail("keys are not in time order");
}

void readBones(const json& j, SkeletonData& d) {
    if (!j.contains("bones") || !j["bones"].is_array() || j["bones"].empty()) fail("no bones");
    for (const json& b : j["bones"]) {
        BoneData bd;
        bd.name = str(b, "name");
        if (bd.name.empty()) fail("a bone has no name");
        if (d.findBone(bd.name) >= 0) fail("bone '" + bd.name + "' is declared twice");
        // The bone is not in the list yet, so a parent can only be an earlier bone, never itself
        // or a later one. This rules out cycles and gives parents the lower index that
        // Skeleton::updateWorldTransform counts on.
        if (std::string parent = str(b, "parent"); !parent.empty()) {
            bd.parent = d.findBone(parent);
            if (bd.parent < 0) fail("bone '" + bd.name + "' names unknown parent bone '" + parent + "'");
        } else if (!d.bones.empty()) {
            // Only the first bone may lack a parent, which leaves exactly one root, at index 0.
            fail("bone '" + bd.name + "' has no parent");
        }
        bd.x = num(b, "x", 0);
        bd.y = num(b, "y", 0);
        bd.rotation = num(b, "rotation", 0);
        bd.scaleX = num(b, "scaleX", 1);
        bd.scaleY = num(b, "scaleY", 1);
        d.bones.push_back(std::move(bd));
    }
}

void readSlots(const json& j, SkeletonData& d) {
    if (j.contains("slots")) {
        if (!j["slots"].is_array()) fail("slots is not a list");
        for (const json& s : j["slots"]) {
            SlotData sd;
            sd.name = str(s, "name");
            if (sd.name.empty()) fail("a slot has no name");
            if (d.findSlot(sd.name) >= 0) fail("slot '" + sd.name + "' is declared twice");
            std::string bone = str(s, "bone");
            // Stored as an index, so the bones must be complete before this runs, and syncSlots
            // can use it without a range check.
            sd.bone = d.findBone(bone);
            if (sd.bone < 0) fail("slot '" + sd.name + "' names unknown bone '" + bone + "'");
            sd.attachment = str(s, "attachment");
            // Without the field the default colour of SlotData stands. A field that is present but
            // empty is an error, as parseColor wants eight digits.
            if (s.contains("color")) sd.color = parseColor(str(s, "color"));
            d.slots.push_back(std::move(sd));
        }
    }
}

void readEvents(const json& j, SkeletonData& d) {
    if (j.contains("events")) {
        if (!j["events"].is_array()) fail("events is not a list");
        for (const json& e : j["events"]) {
            if (!e.is_string()) fail("an event name is not text");
            // Repeated names are accepted; findEvent answers with the first one, so animation keys
            // refer to that index.
            d.events.push_back(e.get<std::string>());
        }
    }
}

// The default skin always exists, first; a skin's attachments find their regions in the skeleton's atlas.
void readSkins(const json& j, SkeletonData& d, Atlas* atlas) {
    auto defaultSkin = std::make_unique<Skin>();
    defaultSkin->name = "default";
    d.skins.push_back(std::move(defaultSkin));
    if (j.contains("skins")) {
        if (!j["skins"].is_object()) fail("skins is not an object");
        for (const auto& [skinName, skinJ] : j["skins"].items()) {
            // An entry named "default" fills the skin made above, wherever it comes in the file.
            // Skins are held by pointer, so this address stays good when the list grows.
            Skin* skin = d.skins[0].get();
            if (skinName != "default") {
                d.skins.push_back(std::make_unique<Skin>());
                skin = d.skins.back().get();
                skin->name = skinName;
            }
            if (!skinJ.is_object()) fail("skin '" + skinName + "' is not an object");
            for (const auto& [slotName, slotJ] : skinJ.items()) {
                int slot = d.findSlot(slotName);
                if (slot < 0) fail("skin '" + skinName + "' names unknown slot '" + slotName + "'");
                if (!slotJ.is_object()) fail("skin '" + skinName + "' slot '" + slotName + "' is not an object");
                for (const auto& [attName, attJ] : slotJ.items()) {
                    RegionAttachment a;
                    a.name = attName;
                    std::string region = str(attJ, "region");
                    // The region may be left out when it has the attachment's own name: "legB": {}
                    // shows the atlas region legB.
                    if (region.empty()) region = attName;
                    // A file without an atlas still loads; its attachments have no sprite, and
                    // SkeletonAnimation::syncSlots disables the renderers of such slots.
                    a.sprite = atlas ? atlas->get(region) : nullptr;
                    a.x = num(attJ, "x", 0);
                    a.y = num(attJ, "y", 0);
                    a.rotation = num(attJ, "rotation", 0);
                    a.scaleX = num(attJ, "scaleX", 1);
                    a.scaleY = num(attJ, "scaleY", 1);
                    skin->attachments[{slot, attName}] = std::move(a);
                }
            }
        }
    }
}

// One animation's timelines, each checked in time order; its duration defaults to its last key.
std::unique_ptr<Animation> readAnimation(const std::string& animName, const json& aj, const SkeletonData& d) {
    auto anim = std::make_unique<Animation>();
    anim->name = animName;
    float end = 0;
    // Gathers the latest key time across all the timelines. With rotate keys at 0 and 0.6 and an
    // event at 0.4, end becomes 0.6.
    auto seen = [&end](float t) { end = std::max(end, t); };
    if (aj.contains("bones")) {
        for (const auto& [boneName, bj] : aj["bones"].items()) {
            BoneTimelines bt;
            bt.bone = d.findBone(boneName);
            if (bt.bone < 0) fail("animation '" + animName + "' names unknown bone '" + boneName + "'");
            if (bj.contains("rotate"))
                for (const json& k : bj["rotate"]) {
                    // Values in braces are evaluated left to right, so keyTime has confirmed that
                    // the key is a list before keyNum looks at its second entry.
                    bt.rotate.push_back({keyTime(k), keyNum(k, 1)});
                    seen(bt.rotate.back().time);
                }
            if (bj.contains("translate"))
                for (const json& k : bj["translate"]) {
                    bt.translate.push_back({keyTime(k), keyNum(k, 1), keyNum(k, 2)});
                    seen(bt.translate.back().time);
                }
            if (bj.contains("scale"))
                for (const json& k : bj["scale"]) {
                    bt.scale.push_back({keyTime(k), keyNum(k, 1), keyNum(k, 2)});
                    seen(bt.scale.back().time);
                }
            // Order is checked per timeline, so a rotate key may be earlier than a translate key
            // read before it.
            checkOrdered(bt.rotate);
            checkOrdered(bt.translate);
            checkOrdered(bt.scale);
            anim->bones.push_back(std::move(bt));
        }
    }
    if (aj.contains("slots")) {
        for (const auto& [slotName, sj] : aj["slots"].items()) {
            SlotTimelines st;
            st.slot = d.findSlot(slotName);
            if (st.slot < 0) fail("animation '" + animName + "' names unknown slot '" + slotName + "'");
            if (sj.contains("attachment"))
                for (const json& k : sj["attachment"]) {
                    if (k.size() < 2 || !k[1].is_string()) fail("an attachment key lacks a name");
                    // The attachment name is not checked against the skins. It is stored as text
                    // and may be empty, which the file format uses for an empty slot.
                    st.attachment.push_back({keyTime(k), k[1].get<std::string>()});
                    seen(st.attachment.back().time);
                }
            if (sj.contains("color"))
                for (const json& k : sj["color"]) {
                    if (k.size() < 2 || !k[1].is_string()) fail("a colour key lacks a colour");
                    st.color.push_back({keyTime(k), parseColor(k[1].get<std::string>())});
                    seen(st.color.back().time);
                }
            checkOrdered(st.attachment);
            checkOrdered(st.color);
            anim->slots.push_back(std::move(st));
        }
    }
    if (aj.contains("events")) {
        for (const json& k : aj["events"]) {
            if (k.size() < 2 || !k[1].is_string()) fail("an event key lacks a name");
            std::string ev = k[1].get<std::string>();
            // Keys hold the index of the event, not its name, so the order of the events list must
            // not change after loading.
            int index = d.findEvent(ev);
            if (index < 0) fail("animation '" + animName + "' names unknown event '" + ev + "'");
            anim->events.push_back({keyTime(k), index});
            seen(anim->events.back().time);
        }
        checkOrdered(anim->events);
    }
    // A given duration wins even when it is shorter than the last key. With neither keys nor a
    // duration the result is 0.
    anim->duration = num(aj, "duration", end);
    if (anim->duration < 0) fail("animation '" + animName + "' has a negative duration");
    return anim;
}

} // namespace

const RegionAttachment* Skin::find(int slot, std::string_view attachmentName) const {
    // The map's key holds a std::string, so the name is copied for each lookup. The pointer
    // returned refers to the entry itself and is good only as long as that entry exists.
    auto it = attachments.find(std::pair<int, std::string>(slot, std::string(attachmentName)));
    return it == attachments.end() ? nullptr : &it->second;
}

void Skin::addSkin(const Skin& other) {
    // Entries are copied, so the combined skin does not depend on the other one afterwards. An
    // entry with the same slot and name is overwritten, which is why the skin added last wins.
    for (const auto& [key, att] : other.attachments)
        attachments[key] = att;
}

namespace {

// A parsed file's skeleton: everything but the parsing, which a worker may have done ahead.
std::unique_ptr<SkeletonData> fromParsed(const std::string& pathIn, const json& j, std::string& errorOut) {
    auto d = std::make_unique<SkeletonData>();
    d->path = pathIn;
    try {
        if (!j.is_object()) fail("not a JSON object");
        // The version must be written as a whole number: 1 passes, while 1.0 is parsed as a
        // floating value and refused.
        if (!j.contains("version") || !j["version"].is_number_integer() || j["version"].get<int>() != 1)
            fail("unknown version");
        Atlas* atlas = nullptr;
        if (std::string a = str(j, "atlas"); !a.empty()) atlas = Atlas::load(a);
        // Keep this order: the readers turn names into indices by searching the lists filled
        // before them.
        readBones(j, *d);
        readSlots(j, *d);
        readEvents(j, *d);
        readSkins(j, *d, atlas);
        if (j.contains("animations")) {
            if (!j["animations"].is_object()) fail("animations is not an object");
            for (const auto& [animName, aj] : j["animations"].items())
                d->animations.push_back(readAnimation(animName, aj, *d));
        }
    } catch (const std::exception& e) {
        // Catches the errors of the JSON library as well as those from fail. The half-built
        // skeleton is dropped, so callers get a complete one or null.
        errorOut = e.what();
        return nullptr;
    }
    return d;
}

// A skeleton's file read and parsed on a worker, waiting for load.
struct ReadAhead {
    // When false, the file could not be read and the other two fields mean nothing. When true, a
    // non-empty parseError says that parsed holds no document.
    bool found = false;
    json parsed;
    std::string parseError;
};
struct Ahead {
    std::future<ReadAhead> pending;
    std::optional<ReadAhead> done;
    ReadAhead& result() {
        // A future can be read only once, so its value moves into done and later calls answer from
        // there. The first call blocks if the worker is still busy.
        if (!done) done = pending.get();
        return *done;
    }
};

// By resource root and path, as the cache keeps them.
std::map<std::string, Ahead>& skeletonsAhead() {
    // Never deleted, so nothing is destroyed at program exit, where the destructor of an
    // unfinished async future would wait for its worker. The worker does not touch this map;
    // loadAhead, isReady, load and clearCache do, without a lock, so they belong on one thread.
    static auto* pending = new std::map<std::string, Ahead>();
    return *pending;
}

std::string aheadKey(const std::string& path) {
    // The line break keeps root and path apart: "ab" with "c" and "a" with "bc" would otherwise
    // share a key. The same path under another root counts as a separate read.
    return Resources::root() + "\n" + path;
}

} // namespace

// Parses and builds in the calling thread and leaves the cache alone; the caller owns the result.
// On failure it returns null with the reason in errorOut.
std::unique_ptr<SkeletonData> SkeletonData::fromJson(const std::string& pathIn, const std::string& text,
                                                     std::string& errorOut) {
    json j;
    try {
        j = json::parse(text);
    } catch (const std::exception& e) {
        errorOut = e.what();
        return nullptr;
    }
    return fromParsed(pathIn, j, errorOut);
}

void SkeletonData::loadAhead(const std::string& path) {
    // A second request for a path that is cached or already under way does nothing, so no file is
    // read twice.
    if ((sCache && sCache->find(path)) || skeletonsAhead().count(aheadKey(path))) return;
    // An unsafe path is refused (and logged) by load itself, on the frame thread.
    if (!Resources::isSafePath(path + ".json")) return;
    // The path is captured by copy because the worker can outlive this call. The async policy
    // matters too: a deferred task would never report ready to the zero wait in isReady, which
    // would then answer false for good.
    skeletonsAhead()[aheadKey(path)].pending = std::async(std::launch::async, [path] {
        ReadAhead r;
        std::string text;
        if (!Resources::loadText(path + ".json", text)) return r;
        r.found = true;
        try {
            r.parsed = json::parse(text);
        } catch (const std::exception& e) {
            // Kept as text so that load can report it; left uncaught, it would be thrown again
            // from pending.get() in isReady or load.
            r.parseError = e.what();
        }
        return r;
    });
}

bool SkeletonData::isReady(const std::string& path) {
    auto it = skeletonsAhead().find(aheadKey(path));
    // True here means there is nothing to wait for, not that the skeleton is loaded: it may be
    // cached, already taken by load, or never requested.
    if (it == skeletonsAhead().end()) return true;
    Ahead& a = it->second;
    // A wait of zero seconds only polls. The test of done must come first, because a future whose
    // value was taken may not be waited on.
    if (!a.done && a.pending.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    // Its atlas is known once the file is parsed: asked ahead from here, so load waits for neither.
    const json& j = a.result().parsed;
    // A missing or malformed file leaves parsed null, so it counts as ready and load gets to
    // report the error.
    if (j.is_object() && j.contains("atlas") && j["atlas"].is_string()) {
        const std::string atlas = j["atlas"].get<std::string>();
        Atlas::loadAhead(atlas);
        return Atlas::isReady(atlas);
    }
    return true;
}

std::unique_ptr<SkeletonData> SkeletonData::makePlaceholder(const std::string& pathIn) {
    auto d = std::make_unique<SkeletonData>();
    d->path = pathIn;
    d->placeholder = true;
    d->bones.push_back({"root", -1, 0, 0, 0, 1, 1});
    // The slot's attachment name matches the skin entry for slot 0 below, so a new Skeleton shows
    // the picture from its setup pose. There are no animations, so findAnimation answers null for
    // whatever name is asked.
    d->slots.push_back({"placeholder", 0, "placeholder", {255, 255, 255, 255}});
    auto skin = std::make_unique<Skin>();
    skin->name = "default";
    RegionAttachment a;
    a.name = "placeholder";
    a.sprite = Sprite::magentaPlaceholder();
    a.y = 0.5f;
    a.scaleX = a.scaleY = 0.6f;
    skin->attachments[{0, "placeholder"}] = a;
    d->skins.push_back(std::move(skin));
    return d;
}

// Does not return null: a failure is logged and answered with a placeholder. If a read ahead is
// unfinished, the call blocks until the worker is done; without one it reads the file itself.
SkeletonData* SkeletonData::load(const std::string& path) {
    if (!sCache) sCache = new ResourceCache<std::unique_ptr<SkeletonData>>();
    if (auto* cached = sCache->find(path)) return cached->get();
    std::unique_ptr<SkeletonData> d;
    std::string error;
    if (auto it = skeletonsAhead().find(aheadKey(path)); it != skeletonsAhead().end()) {
        // Moved out before the erase, which destroys the entry that holds it.
        ReadAhead r = std::move(it->second.result());
        skeletonsAhead().erase(it);
        if (!r.found)
            error = "file not found";
        else if (!r.parseError.empty())
            error = r.parseError;
        else
            d = fromParsed(path, r.parsed, error);
    } else if (std::string text; !Resources::loadText(path + ".json", text)) {
        error = "file not found";
    } else {
        d = fromJson(path, text, error);
    }
    if (!d) logError("Skeleton load failed: " + path + ": " + error);
    if (!d) d = makePlaceholder(path);
    // Placeholders are cached as well, so a broken file is logged once and not read again until
    // clearCache. The cache owns the data and callers hold a plain pointer.
    return sCache->put(path, std::move(d)).get();
}

void SkeletonData::clearCache() {
    // Workers still running are waited for before their entries go. An entry whose result was
    // already taken has no valid future, and waiting on that is not allowed.
    for (auto& [key, a] : skeletonsAhead())
        if (a.pending.valid()) a.pending.wait();
    skeletonsAhead().clear();
    // Pointers handed out by load die here, so skeletons built on them must not be used
    // afterwards. The shared placeholder is not in the cache and stays. The next load makes a new
    // cache.
    delete sCache;
    sCache = nullptr;
}

// A linear search for the exact name, case included. The index is what slots, timelines and child
// bones store; -1 means not found and, in BoneData::parent, marks the root.
int SkeletonData::findBone(std::string_view name) const {
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == name) return int(i);
    return -1;
}

int SkeletonData::findSlot(std::string_view name) const {
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].name == name) return int(i);
    return -1;
}

int SkeletonData::findEvent(std::string_view name) const {
    for (size_t i = 0; i < events.size(); ++i)
        if (events[i] == name) return int(i);
    return -1;
}

// The name "default" finds the first skin of a loaded skeleton, since readSkins creates it even
// when the file has none.
const Skin* SkeletonData::findSkin(std::string_view name) const {
    for (const auto& s : skins)
        if (s->name == name) return s.get();
    return nullptr;
}

const Animation* SkeletonData::findAnimation(std::string_view name) const {
    for (const auto& a : animations)
        if (a->name == name) return a.get();
    return nullptr;
}

SkeletonData* SkeletonData::sharedPlaceholder() {
    // Built on the first call and then shared by the components that were given no data, so a
    // change to it would show in all of them.
    static std::unique_ptr<SkeletonData> placeholder = makePlaceholder("<none>");
    return placeholder.get();
}

} // namespace pf
