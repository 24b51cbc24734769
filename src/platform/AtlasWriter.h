#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace pf {

// One named region of an atlas image, in the index's terms (see Atlas.h): PNG pixels from the top left, pivot
// from the region's bottom left.
struct AtlasRegion {
    std::string name;
    int x = 0, y = 0, w = 0, h = 0;
    float px = 0.5f, py = 0.5f;
};

// Writes atlases in the format Atlas::load reads: the resource pack draws pictures in code, adds them here and
// gets the PNG bytes and the JSON index back. Packing is deterministic (same additions, same bytes).
class AtlasWriter {
public:
    explicit AtlasWriter(float pixelsPerUnit = 16, int padding = 1)
        : mPixelsPerUnit(pixelsPerUnit), mPadding(padding) {}

    // pixels: w*h RGBA, top row first (as one draws a picture). Names must be unique; a repeat replaces.
    void add(const std::string& name, int w, int h, const std::vector<Color32>& pixels, Vec2 pivot = {0.5f, 0.5f});
    void addSolid(const std::string& name, int w, int h, Color32 color, Vec2 pivot = {0.5f, 0.5f});

    struct Output {
        int width = 0, height = 0;
        std::vector<Color32> pixels; // top row first
        std::vector<AtlasRegion> regions;
        std::vector<uint8_t> png;
        std::string json;
    };
    // Packs the pictures into rows of at most maxWidth pixels; imageFile is the name written into the index.
    Output build(const std::string& imageFile, int maxWidth = 1024) const;
    // Writes <folder>/<baseName>.png and <folder>/<baseName>.json (creating the folder). False on any failure.
    bool write(const std::string& folder, const std::string& baseName, int maxWidth = 1024) const;

    // The index text for an image and its regions.
    static std::string indexJson(const std::string& imageFile, float pixelsPerUnit,
                                 const std::vector<AtlasRegion>& regions);

private:
    struct Picture {
        std::string name;
        int w = 0, h = 0;
        std::vector<Color32> pixels;
        Vec2 pivot;
    };
    float mPixelsPerUnit;
    int mPadding;
    std::vector<Picture> mPictures;
};

} // namespace pf
