#include "tools/respack/PackBackgrounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

#include <fmt/format.h>

#include "content/DBBackgroundBH.h"
#include "core/cGameSettings.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Texture32.h"
#include "tools/respack/PixelCanvas.h"

namespace respack {

namespace {
using pf::Color32;
constexpr int W = 160, H = 90;

Color32 mix(Color32 a, Color32 b, float t) {
    auto ch = [t](uint8_t x, uint8_t y) { return uint8_t(float(x) + (float(y) - float(x)) * t); };
    return {ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), 255};
}

// Daylight over fields: a sky paling to the horizon, the sun, two rows of hills and a road into the distance.
void drawOutside(PixelCanvas& p) {
    for (int y = 0; y < 52; ++y)
        p.fill(0, y, W, 1, mix({86, 146, 214, 255}, {196, 224, 240, 255}, float(y) / 52.0f));
    p.disc(124, 18, 9, {255, 236, 160, 255});
    p.disc(124, 18, 7, {255, 248, 210, 255});
    for (int x = 0; x < W; ++x) {
        const int far = 44 + int(5 * std::sin(float(x) * 0.07f) + 3 * std::sin(float(x) * 0.19f));
        p.fill(x, far, 1, H - far, {92, 138, 96, 255});
        const int nearTop = 56 + int(4 * std::sin(float(x) * 0.045f + 1.3f));
        p.fill(x, nearTop, 1, H - nearTop, {70, 130, 58, 255});
    }
    // The road narrows towards the hills.
    for (int y = 58; y < H; ++y) {
        const int half = 2 + (y - 58) * 3 / 4;
        p.fill(80 - half, y, 2 * half, 1, {176, 150, 104, 255});
    }
    // Tufts on the near field, so it reads as grass rather than a flat band.
    for (int i = 0; i < 40; ++i)
        p.fill((i * 37) % W, 62 + (i * 13) % 26, 1, 2, {48, 102, 44, 255});
}

// A stone stairway climbing into the dark between two walls, lit by a torch on each side.
void drawStairway(PixelCanvas& p) {
    p.fill(0, 0, W, H, {30, 28, 36, 255});
    const Color32 wall{66, 62, 72, 255};
    for (int y = 0; y < H; y += 6)
        // Every other course starts half a brick early, so the bond runs off both edges.
        for (int x = -(y / 6) % 2 * 6; x < W; x += 12) {
            p.fill(x, y, 11, 5, wall);
            p.fill(x, y + 5, 12, 1, {40, 38, 46, 255});
        }
    // Steps: each higher one narrower and darker, up to a doorway of black.
    for (int s = 0; s < 9; ++s) {
        const int y = H - 8 - s * 8, half = 54 - s * 5;
        const float t = float(s) / 9.0f;
        p.fill(80 - half, y, 2 * half, 8, mix({150, 140, 126, 255}, {64, 60, 58, 255}, t));
        p.fill(80 - half, y, 2 * half, 1, mix({196, 186, 166, 255}, {84, 80, 76, 255}, t));
    }
    p.fill(66, 0, 28, 18, {8, 8, 12, 255});
    for (const int x : {24, 136}) {
        p.fill(x - 1, 30, 3, 10, {92, 64, 40, 255});
        p.disc(float(x), 27, 4, {250, 170, 60, 255});
        p.disc(float(x), 26, 2, {255, 236, 150, 255});
    }
}

void drawNamed(PixelCanvas& p, std::string_view name) {
    p.fill(0, 0, W, H, {40, 44, 60, 255});
    p.border(0, 0, W, H, {150, 126, 86, 255}, 2);
    std::string upper(name);
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    p.textCentered(upper, {230, 226, 210, 255});
}
} // namespace

bool writeBackgrounds(const std::string& outDir) {
    // The table of the game itself names the pictures; the pack builds it when nothing has yet.
    const bool built = DBBackground::mTotal == 0;
    std::optional<DBBackgroundBH> table;
    if (built) table.emplace().loadDatabase();
    bool ok = true;
    for (int i = 0; i < DBBackground::mTotal; ++i) {
        const cBackgroundData* row = DBBackground::getSafe(i);
        if (!row || row->mFileName.empty()) continue;
        PixelCanvas p(W, H);
        if (row->mFileName == "outside_000")
            drawOutside(p);
        else if (row->mFileName == "stairway_000")
            drawStairway(p);
        else
            drawNamed(p, row->mFileName);
        const std::string path =
            fmt::format("{}/{}{}.png", outDir, cGameSettings::PATH_RESOURCE_BACKGROUNDS, row->mFileName);
        if (!pf::Files::writeAllBytesAtomic(path, pf::encodePng(p.width(), p.height(), p.pixels().data()))) {
            pf::logError(fmt::format("respack: could not write the background {}", path));
            ok = false;
        }
    }
    if (built) DBBackground::resetAllForTest();
    return ok;
}

} // namespace respack
