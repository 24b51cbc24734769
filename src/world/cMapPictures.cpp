#include "world/cMapPictures.h"

#include <fmt/format.h>

#include <future>
#include <vector>

#include "platform/App.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Texture32.h"

namespace {

// The worker reads and decodes only: the texture is made from the pixels on the frame thread in get, as textures
// register themselves with the renderer's list.
struct Pixels {
    int w = 0, h = 0;
    std::vector<pf::Color32> topRowFirst;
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
    if (!pf::Texture32::decodePng(bytes, p.w, p.h, p.topRowFirst, &p.error)) p.w = p.h = 0;
    return p;
}

} // namespace

std::string cMapPictures::path(int mapIndexIn) {
    return fmt::format("Map_Graphics/{:02d}_terrain", mapIndexIn);
}

bool cMapPictures::hasTried(int mapIndexIn) {
    return sSprites.count(mapIndexIn) > 0 || sDecoding.count(mapIndexIn) > 0;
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
    if (p.w <= 0 || p.h <= 0) {
        if (sMissingLogged.insert(mapIndexIn).second)
            pf::logWarning("Minimap: no map picture {} ({})", path(mapIndexIn),
                           p.error.empty() ? "no such file" : p.error);
        sSprites[mapIndexIn] = nullptr;
        return nullptr;
    }
    auto tex = pf::Texture32::fromDecoded(p.w, p.h, std::move(p.topRowFirst));
    // The decoded pixels went once packed; a worker's allocator would keep them.
    pf::App::returnFreedMemorySoon();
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
