#include "tools/respack/PackWallArt.h"

#include <cmath>
#include <fmt/format.h>

#include "entities/cEntityTemplates.h"
#include "world/cWorldTemplates.h"

namespace respack {

namespace {

using pf::Color32;

// The face's foot is where a walker's feet stop against the wall, and the wall shadow lies south of it.
static_assert(WALL_BELOW_PIXELS == int(cEntityTemplates::COLLIDER_REACH_ABOVE_FEET * TILE_PIXELS + 0.5f));
static_assert(WALL_BELOW_PIXELS == int(cWorldTemplates::WALLFACE_BELOW_TILE * TILE_PIXELS + 0.5f));

enum class Pattern { Brick, LargeBlocks, CaveRock, Planks, Mountain };

bool has(const std::string& n, const char* w) {
    return n.find(w) != std::string::npos;
}

Pattern patternOf(const std::string& n) {
    if (has(n, "mountain")) return Pattern::Mountain;
    if (has(n, "cave")) return Pattern::CaveRock;
    if (has(n, "wood")) return Pattern::Planks;
    if (has(n, "large") || has(n, "desert")) return Pattern::LargeBlocks;
    return Pattern::Brick;
}

// The face's joints, mortar or cracks, in a darker shade of the face; y counts from the face's first row.
void facePattern(PixelCanvas& p, Pattern k, int top, int h, int v, Color32 joint) {
    const int w = p.width();
    switch (k) {
    case Pattern::Brick:
        // Courses of small bricks, shifted every other course; the lowest course stands on the face's foot.
        for (int y = 4; y < h; y += 4)
            p.fill(0, top + y, w, 1, joint);
        for (int c = 0; c * 4 < h; ++c)
            for (int x = (c % 2) * 3; x < w; x += 6)
                p.fill(x, top + c * 4 + 1, 1, 3, joint);
        break;
    case Pattern::LargeBlocks:
        // Big dressed blocks, two courses high.
        for (int y = 5; y < h; y += 6)
            p.fill(0, top + y, w, 1, joint);
        for (int c = 0; c * 6 < h; ++c)
            p.fill((c % 2) ? 2 : 8, top + c * 6, 1, 5, joint);
        break;
    case Pattern::CaveRock:
        // Uneven rock: crooked cracks whose places differ by variation.
        for (int k2 = 0; k2 < 3; ++k2) {
            const int y = (k2 * 4 + v * 2 + 2) % h;
            const int x0 = (k2 * 5 + v * 3) % w;
            for (int s = 0; s < 5; ++s)
                p.set((x0 + s) % w, top + std::min(h - 1, y + (s % 3 == 2 ? 1 : 0)), joint);
        }
        break;
    case Pattern::Planks:
        // Upright planks with a cross batten.
        for (int x = 3; x < w; x += 4)
            p.fill(x, top, 1, h, joint);
        p.fill(0, top + h / 2, w, 1, joint);
        break;
    case Pattern::Mountain:
        // Rock strata sloping across the face.
        for (int k2 = 0; k2 < 3; ++k2)
            for (int s = 0; s < w; ++s)
                p.set(s, top + (k2 * 4 + (s + v * 2) / 4) % h, joint);
        break;
    }
}

// Marks of the row's kind over the face: holes, moss, blood, snow on the top, magic glints, sand.
void kindMarks(PixelCanvas& p, const std::string& n, int top, int h, int v, Color32 face) {
    const int w = p.width();
    const auto flecks = [&](Color32 c, int count) {
        for (int k = 0; k < count; ++k)
            p.set((k * 5 + v * 3 + 1) % w, top + (k * 3 + v * 2 + 1) % h, c);
    };
    if (has(n, "broken")) {
        // A knocked-out patch showing the dark behind.
        const int x = 2 + (v * 4) % (w - 5);
        p.fill(x, top + h / 3, 3, 2, shade(face, 0.3f));
        p.set(x + 1, top + h / 3 + 2, shade(face, 0.3f));
    }
    if (has(n, "mossy") || has(n, "cave2") || has(n, "cave4")) flecks({70, 130, 55, 255}, 7);
    if (has(n, "blood")) flecks({150, 20, 20, 255}, 5);
    if (has(n, "magic")) flecks({200, 150, 255, 255}, 4);
    if (has(n, "desert")) flecks({200, 175, 110, 255}, 5);
    if (has(n, "snow") || has(n, "cave5")) {
        // Snow lies on the top and drips over the face's first rows.
        p.fill(0, 0, w, WALL_TOP_PIXELS, {245, 248, 252, 255});
        for (int x = v % 3; x < w; x += 3)
            p.set(x, top, {235, 240, 248, 255});
    }
}

} // namespace

Color32 wallFaceColour(Color32 baseIn) {
    return baseIn;
}

Color32 wallTopColour(Color32 baseIn) {
    return shade(baseIn, 1.5f);
}

RegionSpec wallTileRegion(const std::string& spriteNameIn, int variationIn, Color32 baseIn) {
    // The pivot is the cell's centre: the cell is the picture's first TILE_PIXELS rows.
    const float pivotY = (float(WALL_TILE_HEIGHT) - float(TILE_PIXELS) * 0.5f) / float(WALL_TILE_HEIGHT);
    return {fmt::format("{}_{:03}", spriteNameIn, variationIn),
            TILE_PIXELS,
            WALL_TILE_HEIGHT,
            {0.5f, pivotY},
            [name = spriteNameIn, v = variationIn, baseIn](PixelCanvas& p) {
                const Color32 face = wallFaceColour(baseIn);
                const int top = WALL_TOP_PIXELS + 1, h = p.height() - top;
                p.fill(0, 0, p.width(), WALL_TOP_PIXELS, wallTopColour(baseIn));
                // The top's edge, where it turns down into the face.
                p.fill(0, WALL_TOP_PIXELS, p.width(), 1, shade(baseIn, 0.5f));
                p.fill(0, top, p.width(), h, face);
                facePattern(p, patternOf(name), top, h - 1, v, shade(face, 0.6f));
                kindMarks(p, name, top, h - 1, v, face);
                // The foot of the face, where it meets the floor.
                p.fill(0, p.height() - 1, p.width(), 1, shade(face, 0.45f));
            }};
}

} // namespace respack
