/*
 * Turns a PNG and its JSON index into a texture with named sprites, in two halves. read and
 * prepare do the file access, parsing, decoding and region checks and yield a plain Prepared;
 * build makes the texture, the sprites and the warnings from it. load runs both halves in a row,
 * or picks up a Prepared that loadAhead started on a worker, and caches the result. Failures
 * travel as a step inside Prepared, so the caller still gets an Atlas, whose get hands out
 * placeholders.
 */
#include "platform/Atlas.h"

#include <chrono>
#include <cstring>

#include <nlohmann/json.hpp>

#include "platform/App.h"
#include "platform/Log.h"
#include "platform/ResourceCache.h"
#include "platform/Resources.h"
#include "platform/SkeletonData.h"

namespace pf {

namespace {

// Strips one known extension, so "a/b.json", "a/b.png" and "a/b" share one cache entry. A path
// that is nothing but the extension stays as it is.
std::string basePath(std::string path) {
    for (const char* ext : {".json", ".png"})
        if (path.size() > std::strlen(ext) && path.compare(path.size() - std::strlen(ext), std::string::npos, ext) == 0)
            return path.substr(0, path.size() - std::strlen(ext));
    return path;
}

std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string fileOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The image named by the index, resolved beside it; nothing that climbs out of the resource folder.
std::string imagePathFor(const std::string& base, const nlohmann::json& index) {
    std::string image = fileOf(base) + ".png";
    if (index.is_object() && index.contains("image") && index["image"].is_string()) image = index["image"];
    if (image.empty() || image.front() == '/' || image.find("..") != std::string::npos) image = fileOf(base) + ".png";
    return folderOf(base) + image;
}

} // namespace

bool loadResourceBytes(const std::string& path, std::vector<uint8_t>& out) {
    return Resources::loadBytes(path, out);
}

// The step says how far the work got; build maps each failure to its warning and goes on only when
// Ready. The default NoIndex is what read returns when the index file cannot be loaded.
struct Atlas::Prepared {
    enum class Step { NoIndex, BadIndex, NoImage, BadImage, Ready };
    Step step = Step::NoIndex;
    std::string imagePath, imageError;
    Texture32::Packed pixels;
    float pixelsPerUnit = 16;
    struct Region {
        std::string name;
        Rectf rect;
        Vec2 pivot;
        float pixelsPerUnit;
    };
    std::vector<Region> regions; // in the index's order
    int bad = 0;
    std::string firstBad;
};

// Never destroyed, because the destructor of a std::async future waits for its worker, which would
// otherwise happen during static destruction. The map has no lock: the worker does not touch it,
// and loadAhead, isReady, load and clearCache must run on one thread.
std::map<std::string, std::future<Atlas::Prepared>>& Atlas::ahead() {
    static auto* pending = new std::map<std::string, std::future<Prepared>>();
    return *pending;
}

namespace {
// The ahead list is kept apart for each resource root, as the cache is.
std::string aheadKey(const std::string& base) {
    return Resources::root() + "\n" + base;
}
} // namespace

Atlas::Prepared Atlas::read(const std::string& base) {
    std::vector<uint8_t> jsonBytes;
    if (!loadResourceBytes(base + ".json", jsonBytes)) return {};
    return prepare(std::string(jsonBytes.begin(), jsonBytes.end()), nullptr, base);
}

// Sets step to the failure a stage would mean before trying that stage, so each early return
// already carries the right reason. The image path is worked out even for a bad index, since
// imagePathFor checks for an object itself and falls back to the atlas's own name.
Atlas::Prepared Atlas::prepare(const std::string& json, const std::vector<uint8_t>* png, const std::string& base) {
    Prepared p;
    nlohmann::json index = nlohmann::json::parse(json, nullptr, false);
    p.imagePath = imagePathFor(base, index);
    p.step = Prepared::Step::BadIndex;
    if (index.is_discarded() || !index.is_object() || !index.contains("regions") || !index["regions"].is_object())
        return p;
    p.step = Prepared::Step::NoImage;
    std::vector<uint8_t> imageBytes;
    if (!png && loadResourceBytes(p.imagePath, imageBytes)) png = &imageBytes;
    if (!png) return p;
    p.step = Prepared::Step::BadImage;
    int width = 0, height = 0;
    std::vector<Color32> topRowFirst;
    if (!Texture32::decodePng(*png, width, height, topRowFirst, &p.imageError)) return p;
    p.pixels = Texture32::packPixels(width, height, std::move(topRowFirst));
    p.step = Prepared::Step::Ready;
    auto number = [](const nlohmann::json& o, const char* key, double fallback) {
        auto it = o.find(key);
        return it != o.end() && it->is_number() ? it->get<double>() : fallback;
    };
    p.pixelsPerUnit = float(number(index, "pixelsPerUnit", 16));
    if (!(p.pixelsPerUnit > 0)) p.pixelsPerUnit = 16;
    for (auto& [name, r] : index["regions"].items()) {
        bool ok = r.is_object();
        int x = 0, y = 0, w = 0, h = 0;
        if (ok) {
            // A missing or non-numeric x or y becomes -1 and a missing w or h becomes 0, so the
            // range check below rejects them without separate tests.
            x = int(number(r, "x", -1));
            y = int(number(r, "y", -1));
            w = int(number(r, "w", 0));
            h = int(number(r, "h", 0));
            ok = x >= 0 && y >= 0 && w > 0 && h > 0 && x + w <= width && y + h <= height;
        }
        if (!ok) {
            if (p.bad++ == 0) p.firstBad = name;
            continue;
        }
        float ppu = float(number(r, "ppu", p.pixelsPerUnit));
        // The index measures y down from the top, the rect up from the bottom: in an image 64
        // high, a region with y 0 and h 16 gets a rect y of 64 - 0 - 16 = 48. A ppu of zero or
        // less falls back to the atlas's value.
        p.regions.push_back({name,
                             {float(x), float(height - y - h), float(w), float(h)},
                             {float(number(r, "px", 0.5)), float(number(r, "py", 0.5))},
                             ppu > 0 ? ppu : p.pixelsPerUnit});
    }
    return p;
}

void Atlas::loadAhead(const std::string& path) {
    std::string base = basePath(path);
    if ((sCache && sCache->find(base)) || ahead().count(aheadKey(base))) return;
    // An unsafe path is refused (and logged) by load itself, on the frame thread.
    if (!Resources::isSafePath(base + ".json")) return;
    // base is captured by value because the worker can outlive this call. launch::async forces a
    // real thread; a deferred future would never count as ready in isReady.
    ahead()[aheadKey(base)] = std::async(std::launch::async, [base] {
        Prepared p = read(base);
        // The plain pixels went once packed; a worker's allocator would keep them.
        App::returnFreedMemorySoon();
        return p;
    });
}

bool Atlas::isReady(const std::string& path) {
    auto it = ahead().find(aheadKey(basePath(path)));
    return it == ahead().end() || it->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// A failed atlas is cached as well, so later calls under the same resource root return the same
// invalid object without reading or warning again. The cache owns the result, and the pointer
// lasts until clearCache.
Atlas* Atlas::load(const std::string& path) {
    if (!sCache) sCache = new ResourceCache<std::unique_ptr<Atlas>>();
    std::string base = basePath(path);
    if (auto* cached = sCache->find(base)) return cached->get();

    auto atlas = std::unique_ptr<Atlas>(new Atlas());
    atlas->mPath = base;
    if (auto it = ahead().find(aheadKey(base)); it != ahead().end()) {
        // get waits for the worker if needed and may be called only once per future, so the entry
        // is erased right after.
        Prepared p = it->second.get();
        ahead().erase(it);
        atlas->build(std::move(p));
    } else {
        atlas->build(read(base));
    }
    return sCache->put(base, std::move(atlas)).get();
}

// The result skips the cache and belongs to the caller. The image is decoded from the given bytes,
// so the image name in the index matters only for the text of a warning.
std::unique_ptr<Atlas> Atlas::fromMemory(const std::string& path, const std::string& json,
                                         const std::vector<uint8_t>& png) {
    auto atlas = std::unique_ptr<Atlas>(new Atlas());
    atlas->mPath = basePath(path);
    atlas->build(prepare(json, &png, atlas->mPath));
    return atlas;
}

void Atlas::clearCache() {
    // A worker cannot be cancelled, so each one runs to its end and its result is dropped unused.
    for (auto& [key, pending] : ahead())
        if (pending.valid()) pending.wait();
    ahead().clear();
    // Loaded skeletons hold their atlas's sprites: a skeleton kept past its atlas would draw freed pictures.
    SkeletonData::clearCache();
    if (sCache) sCache->clear();
}

int Atlas::prepareAllForDrawing() {
    int prepared = 0;
    if (!sCache) return 0;
    sCache->forEach([&](const std::unique_ptr<Atlas>& atlas) {
        if (atlas->valid() && atlas->mTexture && atlas->mTexture->prepareForDrawing()) ++prepared;
    });
    return prepared;
}

// Every early return leaves mValid false and the region map empty, which is what makes get answer
// with placeholders and log nothing more.
void Atlas::build(Prepared&& p) {
    switch (p.step) {
    case Prepared::Step::NoIndex:
        logWarning("atlas \"" + mPath + "\": index \"" + mPath + ".json\" not found; its sprites are placeholders");
        return;
    case Prepared::Step::BadIndex:
        logWarning("atlas \"" + mPath +
                   "\": index is not valid JSON with a \"regions\" object; its sprites are "
                   "placeholders");
        return;
    case Prepared::Step::NoImage:
        logWarning("atlas \"" + mPath + "\": image \"" + p.imagePath + "\" not found; its sprites are placeholders");
        return;
    case Prepared::Step::BadImage:
        logWarning("atlas \"" + mPath + "\": image \"" + p.imagePath + "\" could not be read (" + p.imageError +
                   "); its sprites are placeholders");
        return;
    case Prepared::Step::Ready:
        break;
    }
    mTexture = Texture32::fromPacked(std::move(p.pixels));
    mPixelsPerUnit = p.pixelsPerUnit;
    for (Prepared::Region& r : p.regions) {
        Sprite* s = mTexture->createSprite(r.rect, r.pivot, r.pixelsPerUnit, r.name);
        mRegions[std::move(r.name)] = s;
    }
    if (p.bad > 0)
        logWarning("atlas \"" + mPath + "\": " + std::to_string(p.bad) +
                   " region(s) outside the image or malformed (first: \"" + p.firstBad + "\"); they are placeholders");
    mValid = true;
}

Sprite* Atlas::find(std::string_view name) const {
    auto it = mRegions.find(name);
    return it == mRegions.end() ? nullptr : it->second;
}

Sprite* Atlas::get(std::string_view name) {
    if (Sprite* s = find(name)) return s;
    // One warning per atlas (when it failed to load) or per missing name, not one per frame.
    if (mValid && mWarned.insert(std::string(name)).second)
        logWarning("atlas \"" + mPath + "\": no region \"" + std::string(name) + "\"; drawing a placeholder");
    return Sprite::magentaPlaceholder();
}

// Sorted by name, as the map is; empty for an atlas that failed to load.
std::vector<std::string> Atlas::names() const {
    std::vector<std::string> out;
    for (auto& [name, s] : mRegions)
        out.push_back(name);
    return out;
}

} // namespace pf
