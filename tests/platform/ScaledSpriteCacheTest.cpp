#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "RenderTestUtil.h"
#include "platform/PixelBlend.h"
#include "platform/RawImage.h"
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

// The row blends must be SDL's own blends of a copy, to the bit: a fade drawn either way is the same picture.
// Every alpha of the fade, a few tints and the untinted copy (SDL blends that one differently), over every kind
// of source pixel (clear, translucent, opaque) and destination, against SDL's software blitter itself.
TEST(ScaledSpriteCache, TheRowBlendsAreSdlsBlendsExactly) {
    constexpr int N = 64;
    SoftwareTarget target(N, N, true);
    // In the format the copies are made in, so SDL picks the blitter it picks for them.
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, N, N, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(src, nullptr);
    std::vector<uint32_t> srcPx(N * N), dstPx(N * N);
    uint32_t seed = 12345;
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    for (int i = 0; i < N * N; ++i) {
        srcPx[i] = next();
        dstPx[i] = next();
    }
    for (int i = 0; i < N * N; i += 5)
        srcPx[i] |= 0xff000000u;
    for (int i = 0; i < N * N; i += 9)
        srcPx[i] &= 0x00ffffffu;
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            const uint32_t p = srcPx[y * N + x];
            uint8_t* to = static_cast<uint8_t*>(src->pixels) + y * src->pitch + x * 4;
            to[0] = uint8_t(p >> 16);
            to[1] = uint8_t(p >> 8);
            to[2] = uint8_t(p);
            to[3] = uint8_t(p >> 24);
        }
    SDL_Texture* tex = SDL_CreateTextureFromSurface(target.sdl, src);
    ASSERT_NE(tex, nullptr);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    std::vector<Color32> mods;
    for (int a = 1; a < 255; ++a)
        mods.push_back({255, 255, 255, uint8_t(a)});
    for (Color32 m :
         {Color32{0, 0, 0, 150}, Color32{200, 120, 255, 150}, Color32{30, 250, 7, 255}, Color32{255, 255, 255, 255}})
        mods.push_back(m);
    for (Color32 m : mods) {
        SCOPED_TRACE(testing::Message() << "tint " << int(m.r) << " " << int(m.g) << " " << int(m.b) << " alpha "
                                        << int(m.a));
        auto* out = static_cast<uint32_t*>(target.surface->pixels);
        std::memcpy(out, dstPx.data(), N * N * 4);
        SDL_SetTextureColorMod(tex, m.r, m.g, m.b);
        SDL_SetTextureAlphaMod(tex, m.a);
        SDL_RenderCopy(target.sdl, tex, nullptr, nullptr);
        SDL_RenderFlush(target.sdl);
        const bool plain = m == Color32{255, 255, 255, 255};
        auto blend = [&](uint32_t* d, const uint32_t* from, int n) {
            if (plain)
                blendPlainRow(d, from, n);
            else
                blendTintedRow(d, from, n, m);
        };
        std::vector<uint32_t> mine = dstPx;
        for (int y = 0; y < N; ++y)
            blend(mine.data() + y * N, srcPx.data() + y * N, N);
        int wrong = 0;
        for (int i = 0; i < N * N; ++i)
            wrong += out[i] != mine[i];
        EXPECT_EQ(wrong, 0);
        std::vector<uint32_t> tail(dstPx.begin(), dstPx.begin() + 7);
        blend(tail.data(), srcPx.data(), 7);
        EXPECT_TRUE(std::equal(tail.begin(), tail.end(), out)) << "a row shorter than a group";
    }
    SDL_DestroyTexture(tex);
    SDL_FreeSurface(src);
}

struct StraightCase {
    const char* name;
    bool opaque;
    Rectf dst;
    Color32 tint;
    bool clipped;
    int spriteW = 120, spriteH = 90;
};

// Into the output we own the copy is blended straight into the surface; the picture must be the one SDL's blit
// of the same copy draws, wherever the rectangle falls (fractions and negative corners cut towards zero) and
// under a clip.
TEST(ScaledSpriteCache, StraightIntoOurOutputShowsWhatSdlsBlitOfTheCopyShows) {
    const StraightCase cases[] = {
        {"opaque backdrop fading", true, {-32, -18, 330, 210}, {255, 255, 255, 153}, false},
        {"opaque, full", true, {10.6f, 5.3f, 250.4f, 170.9f}, {255, 255, 255, 255}, false},
        {"black edge gradient", false, {-3.7f, -40.2f, 290, 120}, {0, 0, 0, 150}, false},
        {"translucent, untinted", false, {-32, 640 - 560, 300, 160}, {255, 255, 255, 255}, false},
        {"tinted and faded, clipped", false, {0.5f, 0.5f, 200, 150}, {200, 120, 255, 150}, true},
        {"tinted, full alpha", true, {7, 9, 230, 140}, {90, 255, 40, 255}, true},
        // A small picture stretched over the screen, as the main menu's backdrop and its edges are: its rows are
        // kept once each.
        {"small backdrop stretched", true, {-13.5f, -9.2f, 307.9f, 209.6f}, {255, 255, 255, 255}, false, 16, 9},
        {"thin edge stretched", false, {0, -4, 280, 70}, {0, 0, 0, 150}, false, 4, 32},
        {"thin edge stretched tall", false, {-8, 0, 60, 190}, {0, 0, 0, 150}, true, 32, 4},
    };
    for (const StraightCase& c : cases) {
        SCOPED_TRACE(c.name);
        SoftwareTarget target(280, 190, true);
        auto tex = pattern(c.spriteW, c.spriteH, c.opaque);
        Sprite* s = tex->createSprite({0, 0, float(c.spriteW), float(c.spriteH)}, {0.5f, 0.5f}, 16);
        const SDL_Rect clip{31, 17, 150, 111};
        auto withClip = [&](auto draw) {
            if (c.clipped) SDL_RenderSetClipRect(target.sdl, &clip);
            draw();
            SDL_RenderSetClipRect(target.sdl, nullptr);
        };
        const int w = int(c.dst.w), h = int(c.dst.h);
        const Drawn viaSdl = drawOn(target, [&] {
            withClip([&] {
                SDL_Texture* copy = ScaledSpriteCache::find(target.sdl, *s, w, h);
                ASSERT_NE(copy, nullptr);
                SDL_SetTextureColorMod(copy, c.tint.r, c.tint.g, c.tint.b);
                SDL_SetTextureAlphaMod(copy, c.tint.a);
                SDL_SetTextureBlendMode(copy, c.tint.a == 255 && c.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                const SDL_FRect d{c.dst.x, c.dst.y, float(w), float(h)};
                SDL_RenderCopyF(target.sdl, copy, nullptr, &d);
            });
        });
        const Drawn straight = drawOn(
            target, [&] { withClip([&] { EXPECT_TRUE(ScaledSpriteCache::draw(target.sdl, *s, c.dst, c.tint)); }); });
        EXPECT_EQ(worstChannelDifference(viaSdl, straight), 0);
        EXPECT_TRUE(viaSdl.pixels == straight.pixels);
        // SDL's texture is the whole copy; what is drawn straight keeps only the rows of a tall stretch.
        const size_t whole = size_t(w) * size_t(h) * 4;
        if (2 * c.spriteH <= h) {
            EXPECT_LT(ScaledSpriteCache::bytes(), whole + whole / 2);
        }
    }
}

struct WindowCase {
    const char* name;
    Rectf uv;
    Rectf dst;
    uint8_t alpha;
    bool ownOutput;
};

// A map view (a window of a picture stretched over its rectangle and faded over the world, drawn every frame)
// comes from a copy at the drawn size and shows what SDL's scaled blit of that window showed: scrolled, at the
// picture's edge (the part past it left empty), opaque or faded, into our own output or through SDL's copy.
TEST(ScaledSpriteCache, AMapWindowIsDrawnFromItsCopyAsSdlsScaledBlitDrewIt) {
    const WindowCase cases[] = {
        {"scrolled, faded", {0.25f, 0.3f, 0.4f, 0.45f}, {12.4f, 8.7f, 200, 160}, 217, true},
        {"opaque", {0.1f, 0.1f, 0.5f, 0.5f}, {3, 4, 230, 170}, 255, true},
        {"past the picture's corner", {0.8f, -0.1f, 0.4f, 0.4f}, {20, 10, 180, 150}, 190, true},
        {"through SDL's copy", {0.25f, 0.3f, 0.4f, 0.45f}, {12.4f, 8.7f, 200, 160}, 217, false},
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScaledSpriteCache::clear();
        SoftwareTarget target(260, 190, c.ownOutput);
        auto tex = pattern(120, 90, c.alpha == 255);
        RawImage raw;
        raw.texture = tex.get();
        raw.uvRect = c.uv;
        raw.setColor({255, 255, 255, c.alpha});
        UiDrawContext ctx;
        ctx.sdl = target.sdl;
        ctx.screenRect = c.dst;
        // SDL's scaled blit of the same window, the part inside the picture, as the view drew before.
        const float u0 = std::max(0.f, c.uv.x), u1 = std::min(1.f, c.uv.x + c.uv.w);
        const float v0 = std::max(0.f, c.uv.y), v1 = std::min(1.f, c.uv.y + c.uv.h);
        const SDL_FRect d{c.dst.x + (u0 - c.uv.x) / c.uv.w * c.dst.w,
                          c.dst.y + (c.uv.y + c.uv.h - v1) / c.uv.h * c.dst.h, (u1 - u0) / c.uv.w * c.dst.w,
                          (v1 - v0) / c.uv.h * c.dst.h};
        SDL_Rect src{int(std::floor(u0 * 120)), int(std::floor((1 - v1) * 90)), 0, 0};
        src.w = int(std::ceil(u1 * 120)) - src.x;
        src.h = int(std::ceil((1 - v0) * 90)) - src.y;
        const Drawn viaSdl = drawOn(target, [&] {
            SDL_Texture* whole = tex->sdlTexture(target.sdl);
            ASSERT_NE(whole, nullptr);
            SDL_SetTextureColorMod(whole, 255, 255, 255);
            SDL_SetTextureAlphaMod(whole, c.alpha);
            SDL_SetTextureBlendMode(whole, SDL_BLENDMODE_BLEND);
            SDL_RenderCopyF(target.sdl, whole, &src, &d);
        });
        const Drawn viaView = drawOn(target, [&] { raw.drawUi(ctx); });
        EXPECT_EQ(ScaledSpriteCache::count(), 1u) << "the window was not drawn from a copy";
        // The copy is blended with a plain blit's arithmetic where the scaled blit divides: two steps at most.
        EXPECT_LE(worstChannelDifference(viaSdl, viaView), 2);
        size_t changed = 0;
        const Drawn background = drawOn(target, [] {});
        for (size_t i = 0; i < background.pixels.size(); ++i)
            changed += background.pixels[i] != viaView.pixels[i];
        EXPECT_GT(changed, size_t(d.w * d.h * 0.8f)) << "the view drew too little";
        ScaledSpriteCache::clear();
    }
}
