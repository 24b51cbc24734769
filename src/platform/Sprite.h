#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace pf {

class Texture32;

// A region of a texture drawn as one picture. The rectangle is in texture pixels with the origin at the top left
// (as the PNG is stored); the pivot is a fraction of the rectangle from its bottom-left corner, so (0.5, 0.5) is
// the centre and (0.5, 0) the middle of the bottom edge. Size in the world is pixels / pixelsPerUnit.
struct Sprite {
    std::string name;
    Texture32* texture = nullptr;
    int x = 0, y = 0, w = 0, h = 0;
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 16;
    bool placeholder = false; // the magenta stand-in for something missing

    // Whether every pixel of the rectangle is opaque (drawn without blending, much faster in software);
    // cached against the texture's version.
    bool isOpaque() const;
    mutable uint64_t opaqueVersion = ~uint64_t(0);
    mutable bool opaque = false;

    // The rectangle's own pixels (w * h, rows from the top), read once per texture version, for draws that sample
    // the picture themselves without unpacking a packed texture for good.
    const std::vector<Color32>& regionPixels() const;
    mutable std::vector<Color32> regionCache{};
    mutable uint64_t regionVersion = ~uint64_t(0);

    Vec2 worldSize() const { return {float(w) / pixelsPerUnit, float(h) / pixelsPerUnit}; }
    // Offset of the rectangle's bottom-left corner from the pivot, in world units.
    Vec2 pivotOffset() const { return {-pivot.x * worldSize().x, -pivot.y * worldSize().y}; }

    // The shared magenta placeholder, one unit square; lives for the whole run.
    static Sprite* magentaPlaceholder();
};

} // namespace pf
