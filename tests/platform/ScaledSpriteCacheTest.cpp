#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "RenderTestUtil.h"
#include "platform/ScaledSpriteCache.h"
#include "platform/SpriteRenderer.h"
#include "platform/Texture32.h"

using namespace pf;

namespace {

// A picture whose every pixel differs, some translucent, so a shifted sample or a wrong blend shows.
std::shared_ptr<Texture32> pattern(int w, int h, bool opaque) {
    auto t = Texture32::create(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t->setPixel(x, y,
                        {uint8_t(x * 7 + y), uint8_t(y * 5 + 3 * x), uint8_t((x ^ y) * 3),
                         uint8_t(opaque ? 255 : (x * 11 + y * 13) % 256)});
    t->apply();
    return t;
}

struct Drawn {
    std::vector<uint32_t> pixels;
};

// What a software target shows after a striped background and the sprite drawn at dst.
template <typename Draw> Drawn drawOn(SoftwareTarget& t, Draw draw) {
    for (int y = 0; y < t.h; y += 8) {
        SDL_Rect band{0, y, t.w, 8};
        SDL_SetRenderDrawColor(t.sdl, uint8_t(y * 3), 90, uint8_t(200 - y), 255);
        SDL_RenderFillRect(t.sdl, &band);
    }
    draw();
    SDL_RenderFlush(t.sdl);
    Drawn d;
    const auto* p = static_cast<const uint32_t*>(t.surface->pixels);
    d.pixels.assign(p, p + t.w * t.h);
    return d;
}

int worstChannelDifference(const Drawn& a, const Drawn& b) {
    int worst = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i)
        for (int s = 0; s < 32; s += 8)
            worst = std::max(worst, std::abs(int((a.pixels[i] >> s) & 0xff) - int((b.pixels[i] >> s) & 0xff)));
    return worst;
}

} // namespace

struct CopyCase {
    const char* name;
    bool opaque;
    Rectf dst;
    Color32 tint;
};

// The copy at the drawn size must show what the scaled draw showed: same samples, same blend (to the rounding
// of the software blitters), wherever the rectangle falls, tinted or faded.
TEST(ScaledSpriteCache, ACopyShowsWhatTheScaledDrawShowed) {
    const CopyCase cases[] = {
        {"opaque, enlarged", true, {10.6f, 5.3f, 250.4f, 170.9f}, {255, 255, 255, 255}},
        {"translucent, enlarged", false, {3, 2, 240, 180}, {255, 255, 255, 255}},
        {"translucent, shrunk", false, {20, 20, 101, 97}, {255, 255, 255, 255}},
        {"tinted and faded", false, {0.5f, 0.5f, 200, 150}, {200, 120, 255, 150}},
        {"opaque, faded", true, {7, 9, 230, 140}, {255, 255, 255, 128}},
        {"past the edges", false, {-40.2f, -13.7f, 330, 200}, {255, 255, 255, 255}},
    };
    for (const CopyCase& c : cases) {
        SCOPED_TRACE(c.name);
        SoftwareTarget target(280, 190);
        auto tex = pattern(120, 90, c.opaque);
        Sprite* s = tex->createSprite({0, 0, 120, 90}, {0.5f, 0.5f}, 16);
        const Drawn scaled = drawOn(target, [&] { drawSpriteRect(target.sdl, s, c.dst, c.tint, BlendMode::Normal); });
        bool drewCopy = false;
        const Drawn copied = drawOn(target, [&] { drewCopy = ScaledSpriteCache::draw(target.sdl, *s, c.dst, c.tint); });
        ASSERT_TRUE(drewCopy);
        // The plain blit blends with a shift where the scaled one divides: two steps at most. Neighbouring
        // samples of the pattern differ by three or more, so a shifted sample fails.
        EXPECT_LE(worstChannelDifference(scaled, copied), 2);
        EXPECT_EQ(ScaledSpriteCache::count(), 1u);
    }
}

TEST(ScaledSpriteCache, ServesOnlyWhereACopyPays) {
    SoftwareTarget target(200, 200);
    auto tex = pattern(64, 64, false);
    Sprite* s = tex->createSprite({0, 0, 64, 64}, {0.5f, 0.5f}, 16);
    EXPECT_EQ(ScaledSpriteCache::find(target.sdl, *s, 64, 64), nullptr) << "drawn at its own size";
    EXPECT_EQ(ScaledSpriteCache::find(target.sdl, *s, 40, 40), nullptr) << "too small to be worth a copy";
    EXPECT_NE(ScaledSpriteCache::find(target.sdl, *s, 150, 150), nullptr);
    tex->setFilterMode(FilterMode::Bilinear);
    EXPECT_EQ(ScaledSpriteCache::find(target.sdl, *s, 160, 160), nullptr) << "smoothed pictures are left to SDL";
}

// A picture drawn into at run time must never show an old copy; nor may a new texture at a dead one's address.
TEST(ScaledSpriteCache, ChangedOrGoneTexturesLoseTheirCopies) {
    SoftwareTarget target(200, 200);
    auto tex = pattern(64, 64, true);
    Sprite* s = tex->createSprite({0, 0, 64, 64}, {0.5f, 0.5f}, 16);
    ASSERT_NE(ScaledSpriteCache::find(target.sdl, *s, 150, 150), nullptr);
    tex->setPixel(0, 0, {1, 2, 3, 255});
    EXPECT_EQ(ScaledSpriteCache::find(target.sdl, *s, 150, 150), nullptr);
    EXPECT_EQ(ScaledSpriteCache::bytes(), 0u);
    auto other = pattern(64, 64, true);
    Sprite* o = other->createSprite({0, 0, 64, 64}, {0.5f, 0.5f}, 16);
    ASSERT_NE(ScaledSpriteCache::find(target.sdl, *o, 150, 150), nullptr);
    other.reset();
    EXPECT_EQ(ScaledSpriteCache::count(), 0u);
    EXPECT_EQ(ScaledSpriteCache::bytes(), 0u);
}

TEST(ScaledSpriteCache, CopiesNotDrawnForAWhileAreDropped) {
    SoftwareTarget target(200, 200);
    auto tex = pattern(64, 64, true);
    Sprite* s = tex->createSprite({0, 0, 64, 64}, {0.5f, 0.5f}, 16);
    ASSERT_NE(ScaledSpriteCache::find(target.sdl, *s, 150, 150), nullptr);
    for (uint64_t f = 0; f < ScaledSpriteCache::FRAMES_UNUSED_BEFORE_DROP + 120; ++f)
        ScaledSpriteCache::endFrame();
    EXPECT_EQ(ScaledSpriteCache::count(), 0u);
    EXPECT_NE(ScaledSpriteCache::find(target.sdl, *s, 150, 150), nullptr) << "made again when drawn again";
}
