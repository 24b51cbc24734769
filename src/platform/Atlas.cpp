#include "platform/Atlas.h"

#include <cstring>

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/ResourceCache.h"
#include "platform/Resources.h"
#include "platform/SkeletonData.h"

namespace pf {

namespace {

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

Atlas* Atlas::load(const std::string& path) {
    if (!sCache) sCache = new ResourceCache<std::unique_ptr<Atlas>>();
    std::string base = basePath(path);
    if (auto* cached = sCache->find(base)) return cached->get();

    auto atlas = std::unique_ptr<Atlas>(new Atlas());
    atlas->mPath = base;
    std::vector<uint8_t> jsonBytes;
    if (!loadResourceBytes(base + ".json", jsonBytes)) {
        logWarning("atlas \"" + base + "\": index \"" + base + ".json\" not found; its sprites are placeholders");
    } else {
        std::string json(jsonBytes.begin(), jsonBytes.end());
        nlohmann::json index = nlohmann::json::parse(json, nullptr, false);
        std::string imagePath = imagePathFor(base, index);
        std::vector<uint8_t> png;
        bool havePng = loadResourceBytes(imagePath, png);
        atlas->build(json, havePng ? &png : nullptr, imagePath);
    }
    return sCache->put(base, std::move(atlas)).get();
}

std::unique_ptr<Atlas> Atlas::fromMemory(const std::string& path, const std::string& json,
                                         const std::vector<uint8_t>& png) {
    auto atlas = std::unique_ptr<Atlas>(new Atlas());
    atlas->mPath = basePath(path);
    atlas->build(json, &png, imagePathFor(atlas->mPath, nlohmann::json::parse(json, nullptr, false)));
    return atlas;
}

void Atlas::clearCache() {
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

void Atlas::build(const std::string& json, const std::vector<uint8_t>* png, const std::string& imagePath) {
    nlohmann::json index = nlohmann::json::parse(json, nullptr, false);
    if (index.is_discarded() || !index.is_object() || !index.contains("regions") || !index["regions"].is_object()) {
        logWarning("atlas \"" + mPath +
                   "\": index is not valid JSON with a \"regions\" object; its sprites are "
                   "placeholders");
        return;
    }
    if (!png) {
        logWarning("atlas \"" + mPath + "\": image \"" + imagePath + "\" not found; its sprites are placeholders");
        return;
    }
    std::string error;
    mTexture = Texture32::fromPng(*png, &error);
    if (!mTexture) {
        logWarning("atlas \"" + mPath + "\": image \"" + imagePath + "\" could not be read (" + error +
                   "); its sprites are placeholders");
        return;
    }
    auto number = [](const nlohmann::json& o, const char* key, double fallback) {
        auto it = o.find(key);
        return it != o.end() && it->is_number() ? it->get<double>() : fallback;
    };
    mPixelsPerUnit = float(number(index, "pixelsPerUnit", 16));
    if (!(mPixelsPerUnit > 0)) mPixelsPerUnit = 16;
    int bad = 0;
    std::string firstBad;
    for (auto& [name, r] : index["regions"].items()) {
        bool ok = r.is_object();
        int x = 0, y = 0, w = 0, h = 0;
        if (ok) {
            x = int(number(r, "x", -1));
            y = int(number(r, "y", -1));
            w = int(number(r, "w", 0));
            h = int(number(r, "h", 0));
            ok = x >= 0 && y >= 0 && w > 0 && h > 0 && x + w <= mTexture->width() && y + h <= mTexture->height();
        }
        if (!ok) {
            if (bad++ == 0) firstBad = name;
            continue;
        }
        float ppu = float(number(r, "ppu", mPixelsPerUnit));
        Sprite* s = mTexture->createSprite({float(x), float(mTexture->height() - y - h), float(w), float(h)},
                                           {float(number(r, "px", 0.5)), float(number(r, "py", 0.5))},
                                           ppu > 0 ? ppu : mPixelsPerUnit, name);
        mRegions[name] = s;
    }
    if (bad > 0)
        logWarning("atlas \"" + mPath + "\": " + std::to_string(bad) +
                   " region(s) outside the image or malformed (first: \"" + firstBad + "\"); they are placeholders");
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

std::vector<std::string> Atlas::names() const {
    std::vector<std::string> out;
    for (auto& [name, s] : mRegions)
        out.push_back(name);
    return out;
}

} // namespace pf
