#include "world/cMapPictures.h"

#include <fmt/format.h>

#include <chrono>
#include <future>
#include <vector>

#include "platform/App.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Texture32.h"

namespace {

// The worker reads, decodes and packs: the texture is made from the packed pixels on the frame thread in get, as
// textures register themselves with the renderer's list. A picture waiting for get holds only its runs, not a
// whole map of plain pixels.
struct Pixels {
    pf::Texture32::Packed packed;
    std::string error;
};

std::map<int, std::shared_ptr<pf::Texture32>> sPictures;
std::map<int, pf::Sprite*> sSprites;
std::map<int, std::future<Pixels>> sDecoding;
std::set<int> sMissingLogged;

Pixels decode(const std::string& path) {
    Pixels p;
    std::vector<uint8_t> bytes;
    if (!pf::Resources::loadBytes(path, bytes)) {
        p.error = "no such file";
        return p;
    }
    int w = 0, h = 0;
    std::vector<pf::Color32> topRowFirst;
    if (pf::Texture32::decodePng(bytes, w, h, topRowFirst, &p.error))
        p.packed = pf::Texture32::packPixels(w, h, std::move(topRowFirst));
    // The decoded pixels went once packed; a worker's allocator would keep them.
    pf::App::returnFreedMemorySoon();
    return p;
}

} // namespace

std::string cMapPictures::path(int mapIndexIn) {
    return fmt::format("Map_Graphics/{:02d}_terrain", mapIndexIn);
}

bool cMapPictures::hasTried(int mapIndexIn) {
    return sSprites.count(mapIndexIn) > 0 || sDecoding.count(mapIndexIn) > 0;
}

bool cMapPictures::isReady(int mapIndexIn) {
    auto it = sDecoding.find(mapIndexIn);
    return it == sDecoding.end() || it->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void cMapPictures::prefetch(int mapIndexIn) {
    if (mapIndexIn < 0 || hasTried(mapIndexIn)) return;
    sDecoding[mapIndexIn] = std::async(std::launch::async, decode, path(mapIndexIn));
}

pf::Sprite* cMapPictures::get(int mapIndexIn) {
    if (auto it = sSprites.find(mapIndexIn); it != sSprites.end()) return it->second;
    Pixels p;
    if (auto it = sDecoding.find(mapIndexIn); it != sDecoding.end()) {
        p = it->second.get();
        sDecoding.erase(it);
    } else {
        p = decode(path(mapIndexIn));
    }
    if (p.packed.width <= 0 || p.packed.height <= 0) {
        if (sMissingLogged.insert(mapIndexIn).second)
            pf::logWarning("Minimap: no map picture {} ({})", path(mapIndexIn),
                           p.error.empty() ? "no such file" : p.error);
        sSprites[mapIndexIn] = nullptr;
        return nullptr;
    }
    auto tex = pf::Texture32::fromPacked(std::move(p.packed));
    sPictures[mapIndexIn] = tex;
    return sSprites[mapIndexIn] = tex->createSprite({0.5f, 0.5f}, 1.0f);
}

void cMapPictures::dropRendererCopies() {
    for (auto& [index, texture] : sPictures)
        if (texture) texture->releaseGpu();
}

void cMapPictures::resetAllForTest() {
    for (auto& [index, f] : sDecoding)
        if (f.valid()) f.wait();
    sDecoding.clear();
    sSprites.clear();
    sPictures.clear();
    sMissingLogged.clear();
}
