/*
 * Adds soft white shapes to an atlas spec, with only the alpha shaping them. The two builders
 * return a region whose draw lambda holds its parameters by value, so no pixel is computed until
 * that lambda runs on a canvas. The same arguments give the same picture on every run.
 */
#include "tools/respack/PackAmbienceArt.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace respack {

namespace {
// White with an alpha falling smoothly from the centre to nothing at the rim: the light's shape, its colour
// comes from the light itself.
RegionSpec radial(const std::string& nameIn, int sizeIn, float coreIn) {
    return {nameIn, sizeIn, sizeIn, {0.5f, 0.5f}, [sizeIn, coreIn](PixelCanvas& p) {
                const float c = float(sizeIn) * 0.5f;
                for (int y = 0; y < sizeIn; ++y)
                    for (int x = 0; x < sizeIn; ++x) {
                        const float d = std::hypot(float(x) + 0.5f - c, float(y) + 0.5f - c) / c;
                        // coreIn is the share of the radius that stays fully opaque and must be
                        // below 1, or this divides by zero. With a core of 0.25, d = 0.625 gives t
                        // = 0.5 and an alpha of 127.
                        const float t = std::clamp((1.0f - d) / (1.0f - coreIn), 0.0f, 1.0f);
                        const float a = t * t * (3.0f - 2.0f * t);
                        p.set(x, y, {255, 255, 255, static_cast<uint8_t>(a * 255.0f)});
                    }
            }};
}

// A soft lumpy blob: a few overlapping soft discs, seeded per variant so each looks its own.
RegionSpec blob(const std::string& nameIn, int wIn, int hIn, int seedIn, uint8_t alphaIn) {
    return {nameIn, wIn, hIn, {0.5f, 0.5f}, [wIn, hIn, seedIn, alphaIn](PixelCanvas& p) {
                // The xorshift steps below would stay at zero forever from a zero state; the seeds
                // passed in this file all start it nonzero.
                unsigned s = 2166136261u ^ unsigned(seedIn) * 16777619u;
                auto next = [&s] {
                    s ^= s << 13;
                    s ^= s >> 17;
                    s ^= s << 5;
                    return float(s % 1000) / 1000.0f;
                };
                struct Lump {
                    float x, y, r;
                };
                Lump lumps[5];
                for (Lump& l : lumps)
                    l = {float(wIn) * (0.3f + 0.4f * next()), float(hIn) * (0.35f + 0.3f * next()),
                         float(std::min(wIn, hIn)) * (0.22f + 0.14f * next())};
                for (int y = 0; y < hIn; ++y)
                    for (int x = 0; x < wIn; ++x) {
                        float a = 0;
                        for (const Lump& l : lumps) {
                            const float d = std::hypot(float(x) - l.x, float(y) - l.y) / l.r;
                            // Taking the maximum instead of a sum keeps overlapping lumps from
                            // saturating into a hard-edged patch.
                            a = std::max(a, std::clamp(1.0f - d, 0.0f, 1.0f));
                        }
                        a = a * a * (3.0f - 2.0f * a);
                        p.set(x, y, {255, 255, 255, static_cast<uint8_t>(a * float(alphaIn))});
                    }
            }};
}
} // namespace

void addAmbienceRegions(AtlasSpec& a) {
    // Clouds use seeds 1 to 4 and fog 11 to 13, so no two blobs share a sequence.
    for (int i = 0; i < 4; ++i)
        a.regions.push_back(blob(fmt::format("ambience_Cloud_{:03d}", i), 72, 40, i + 1, 255));
    for (int i = 0; i < 3; ++i)
        a.regions.push_back(blob(fmt::format("ambience_Fog_{:03d}", i), 56, 36, i + 11, 200));
    a.regions.push_back(radial("light_Torch", 72, 0.25f));
    a.regions.push_back(radial("light_Candle", 40, 0.2f));
    for (int i = 0; i < 8; ++i)
        a.regions.push_back(radial(fmt::format("light_Col_{}", i), 56, 0.15f + 0.03f * float(i)));
}

} // namespace respack
