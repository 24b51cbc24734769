#pragma once

#include <future>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Sprite.h"
#include "platform/Texture32.h"

namespace pf {

template <class T> class ResourceCache;

// A sprite atlas: one PNG and a JSON index of named regions, loaded by resource path (under the resource root of
// the time) and kept for the whole run.
//
// Atlas::load("SpriteAtlas/terrain") reads "SpriteAtlas/terrain.json":
//   {
//     "version": 1,
//     "image": "terrain.png",          // beside the index; default: the index's own name with ".png"
//     "pixelsPerUnit": 16,             // default 16
//     "regions": {
//       "grass_0": {"x": 0, "y": 0, "w": 16, "h": 16, "px": 0.5, "py": 0.5}
//     }
//   }
// x, y, w, h are PNG pixels with the origin at the image's top left; px, py is the pivot as a fraction of the
// region from its bottom-left corner (default 0.5, 0.5); a region may carry its own "ppu".
// A missing or corrupt index or image, or a region outside the image, logs one warning; get() of anything missing
// returns the magenta placeholder (with one warning per name), never nullptr.
class Atlas {
public:
    // Waits for the atlas's worker when it was asked ahead and is still decoding.
    static Atlas* load(const std::string& path);
    // Starts reading and decoding the atlas on a worker, unless it is loaded or already on its way, so that load
    // only makes its texture and sprites on the frame thread. The worker touches no renderer and logs nothing:
    // load reports what went wrong, word for word as a load without the ahead does.
    static void loadAhead(const std::string& path);
    // Whether load(path) would not wait for a worker: loaded, decoded ahead, or never asked ahead.
    static bool isReady(const std::string& path);
    // Builds an atlas from index text and PNG bytes already in memory (tests, tools). Never nullptr.
    static std::unique_ptr<Atlas> fromMemory(const std::string& path, const std::string& json,
                                             const std::vector<uint8_t>& png);
    // Forgets loaded atlases and the skeletons made from them, after waiting for the workers (tests); sprites handed
    // out before become invalid.
    static void clearCache();
    // Gives every loaded atlas its copy on the active renderer (see Texture32::prepareForDrawing); the number
    // of atlases that have one afterwards.
    static int prepareAllForDrawing();

    Sprite* get(std::string_view name);
    Sprite* find(std::string_view name) const; // nullptr when missing, no warning
    bool has(std::string_view name) const { return find(name) != nullptr; }
    std::vector<std::string> names() const;

    const std::string& path() const { return mPath; }
    bool valid() const { return mValid; } // index and image both loaded
    float pixelsPerUnit() const { return mPixelsPerUnit; }
    Texture32* texture() const { return mTexture.get(); }

private:
    // What a load reads and decodes before anything is made: plain data, so a worker can make it.
    struct Prepared;
    static Prepared read(const std::string& base);
    // Without png bytes, the image the index names is read through the resources.
    static Prepared prepare(const std::string& json, const std::vector<uint8_t>* png, const std::string& base);
    // The frame thread's part: the warnings, the texture and the sprites.
    void build(Prepared&& prepared);

    std::string mPath;
    bool mValid = false;
    float mPixelsPerUnit = 16;
    std::shared_ptr<Texture32> mTexture;
    std::map<std::string, Sprite*, std::less<>> mRegions;
    std::set<std::string, std::less<>> mWarned;

    // Made on first load and never destroyed: tables released in static destruction may still hold its sprites.
    inline static ResourceCache<std::unique_ptr<Atlas>>* sCache = nullptr;
    // Atlases asked ahead and not loaded yet, by resource root and path.
    static std::map<std::string, std::future<Prepared>>& ahead();
};

// Raw bytes of a resource by path (through pf::Resources); the rendering code reads atlases and fonts with it.
bool loadResourceBytes(const std::string& path, std::vector<uint8_t>& out);

} // namespace pf
