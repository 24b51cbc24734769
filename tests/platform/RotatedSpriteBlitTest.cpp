// Turned and mirrored sprites drawn without SDL's per-draw surfaces: the same picture as SDL's own turned copy, on
// the art target and on the window, clipped, cut by the target's edge, tinted and in every blend the sprites use;
// mirrored parts pixel for pixel, turned parts but for single pixels along their edges.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/App.h"
#include "platform/RenderTestUtil.h"
#include "platform/Renderer.h"
#include "platform/RotatedSpriteBlit.h"
#include "platform/SpriteRenderer.h"
#include "platform/Texture32.h"

using namespace pf;

namespace {

// One draw, described once and handed to both renderers by drawn(). The angle is in degrees,
// center is measured from dst's top left corner, and blend is SDL's own value, so the SDL path
// needs no conversion. clip asks for a clip rectangle that drawn() derives from dst.
struct Case {
    const char* what;
    Rectf dst;
    float angle;
    Vec2 center;
    bool flipX, flipY;
    Color32 tint;
    SDL_BlendMode blend;
    bool clip;
};

// Each parameter gets its own start and shutdown of the app, so no state of it is carried from one
// case to the next.
class RotatedSpriteBlitTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override { App::initHeadlessForTest(); }
    void TearDown() override { App::shutdownForTest(); }
};

// A part of an atlas (so the draw must crop), patterned so that a pixel from the wrong place shows, with clear
// and half-clear pixels so the blends matter.
std::shared_ptr<Texture32> atlas() {
    // Opaque magenta fills everything outside the patterned patch, so a crop that is off by one
    // pixel brings in a colour that shows.
    auto t = Texture32::create(40, 30, {250, 0, 250, 255});
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 9; ++x) {
            // The clear test comes first and wins: x=5, y=5 gives 10 % 5 == 0 and is clear, though
            // 25 % 4 == 1 would make it half clear. x=3, y=3 is half clear (9 % 4 == 1), and x=1,
            // y=2 is opaque.
            const uint8_t a = (x + y) % 5 == 0 ? 0 : (x * y) % 4 == 1 ? 128 : 255;
            // Red tells the column (10 to 170) and green the row (20 to 200). Neither wraps, so no
            // two positions share a colour.
            t->setPixel(7 + x, 5 + y,
                        {uint8_t(20 * x + 10), uint8_t(15 * y + 20), uint8_t((x * 31 + y * 17) % 256), a});
        }
    return t;
}

// Resets the target, draws the case once by the chosen path and returns the pixels row by row
// without padding. Both paths start from the same background and clip state, so any difference in
// the results comes from the draw itself.
std::vector<uint32_t> drawn(SoftwareTarget& target, SDL_Texture* tex, const Case& c, bool ours, const Sprite& s) {
    SDL_SetRenderTarget(target.sdl, nullptr);
    // A clip stays set on the renderer between calls, so the one from an earlier call has to be
    // lifted here.
    SDL_RenderSetClipRect(target.sdl, nullptr);
    SDL_SetRenderDrawBlendMode(target.sdl, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(target.sdl, 40, 70, 90, 255);
    SDL_RenderClear(target.sdl);
    if (c.clip) {
        // Lies inside the unturned part, so all four sides cut something: for {20, 10, 9, 13} it
        // is {23, 12, 5, 8}, columns 23 to 27 of 20 to 28 and rows 12 to 19 of 10 to 22.
        const SDL_Rect r{int(c.dst.x) + 3, int(c.dst.y) + 2, int(c.dst.w) / 2 + 1, int(c.dst.h) / 2 + 2};
        SDL_RenderSetClipRect(target.sdl, &r);
    }
    // SDL reads tint and blend from the texture's state; the direct path is handed the same values
    // as arguments.
    SDL_SetTextureColorMod(tex, c.tint.r, c.tint.g, c.tint.b);
    SDL_SetTextureAlphaMod(tex, c.tint.a);
    SDL_SetTextureBlendMode(tex, c.blend);
    if (ours) {
        // EXPECT, since gtest's ASSERT macros cannot be used in a function that returns a value.
        // After a refusal the pixels are still read and compared.
        EXPECT_TRUE(
            RotatedSpriteBlit::draw(target.sdl, s, c.dst, c.angle, c.center, c.flipX, c.flipY, c.tint, int(c.blend)));
    } else {
        const SDL_Rect src{s.x, s.y, s.w, s.h};
        const SDL_FRect d{c.dst.x, c.dst.y, c.dst.w, c.dst.h};
        const SDL_FPoint ctr{c.center.x, c.center.y};
        const int flip = (c.flipX ? SDL_FLIP_HORIZONTAL : 0) | (c.flipY ? SDL_FLIP_VERTICAL : 0);
        SDL_RenderCopyExF(target.sdl, tex, &src, &d, double(c.angle), &ctr, SDL_RendererFlip(flip));
    }
    // SDL may queue draws, so without the flush the surface could still lack this one when it is
    // read.
    SDL_RenderFlush(target.sdl);
    std::vector<uint32_t> out(size_t(target.w) * size_t(target.h));
    // Rows are found by pitch, which counts bytes and may exceed four times the width.
    const auto* base = static_cast<const uint8_t*>(target.surface->pixels);
    for (int y = 0; y < target.h; ++y)
        for (int x = 0; x < target.w; ++x)
            out[size_t(y * target.w + x)] = reinterpret_cast<const uint32_t*>(base + y * target.surface->pitch)[x];
    return out;
}

TEST_P(RotatedSpriteBlitTest, SamePictureAsSdlsTurnedCopy) {
    const Case c = GetParam();
    SoftwareTarget target(64, 48, true);
    auto tex = atlas();
    // The same rectangle as the patterned patch in atlas(); the two must change together.
    Sprite* s = tex->createSprite({7, 5, 9, 13}, {0.5f, 0.5f}, 16);
    SDL_Texture* sdlTex = tex->sdlTexture(target.sdl);
    ASSERT_NE(sdlTex, nullptr);
    const std::vector<uint32_t> sdl = drawn(target, sdlTex, c, false, *s);
    // Read after SDL's draw and just before ours, so the check below proves that our call alone
    // added exactly one.
    const uint64_t before = RotatedSpriteBlit::drawCount();
    const std::vector<uint32_t> ours = drawn(target, sdlTex, c, true, *s);
    EXPECT_EQ(RotatedSpriteBlit::drawCount(), before + 1);

    int differing = 0, changed = 0;
    for (size_t i = 0; i < ours.size(); ++i) {
        // Whole pixels are compared, so one step in a single channel already counts as a
        // difference.
        differing += ours[i] != sdl[i];
        changed += sdl[i] != SDL_MapRGBA(target.surface->format, 40, 70, 90, 255);
    }
    // Without this, two untouched backgrounds would agree and the case would pass while testing
    // nothing.
    EXPECT_GT(changed, 0) << c.what << ": SDL drew nothing, the case shows nothing";
    // Along a turned part's edges a pixel centre may fall either side of the border: at most half an edge's worth.
    const int allowed = c.angle == 0 ? 0 : int(c.dst.w + c.dst.h) / 2;
    // Setting the variable to any value prints a map of the target, but only for a case about to
    // fail.
    if (std::getenv("BLIT_DEBUG") && differing > allowed) {
        const uint32_t bg = SDL_MapRGBA(target.surface->format, 40, 70, 90, 255);
        for (int y = 0; y < target.h; ++y) {
            std::string line;
            for (int x = 0; x < target.w; ++x) {
                const size_t i = size_t(y * target.w + x);
                // Drawn here means changed from the background, so clear sprite pixels count as
                // not drawn. In the map '#' is the same in both, 'x' differs, 's' is SDL only, 'o'
                // is ours only and '.' is neither.
                const bool a = sdl[i] != bg, b = ours[i] != bg;
                line += a && b ? (sdl[i] == ours[i] ? '#' : 'x') : a ? 's' : b ? 'o' : '.';
            }
            std::printf("%s\n", line.c_str());
        }
    }
    // Unturned cases must match exactly. A turned 9 by 13 part may differ in 22 / 2 = 11 pixels,
    // an 18 by 26 one in 22.
    EXPECT_LE(differing, allowed) << c.what << ": " << differing << " pixels differ of " << changed << " drawn";
}

constexpr Color32 White{255, 255, 255, 255};

// Tests are named by index because gtest names allow no spaces or commas; the readable text
// appears in the failure messages. Inserting a case renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Parts, RotatedSpriteBlitTest,
    ::testing::Values(
        Case{"mirrored", {20, 10, 9, 13}, 0, {4.5f, 6.5f}, true, false, White, SDL_BLENDMODE_BLEND, false},
        Case{"upside down", {20, 10, 9, 13}, 0, {4.5f, 6.5f}, false, true, White, SDL_BLENDMODE_BLEND, false},
        Case{"both ways, tinted",
             {21, 11, 9, 13},
             0,
             {2, 3},
             true,
             true,
             {200, 120, 60, 170},
             SDL_BLENDMODE_BLEND,
             false},
        Case{"mirrored, scaled by three",
             {5, 3, 27, 39},
             0,
             {13.5f, 19.5f},
             true,
             false,
             White,
             SDL_BLENDMODE_BLEND,
             false},
        Case{"mirrored, additive",
             {20, 10, 9, 13},
             0,
             {4.5f, 6.5f},
             true,
             false,
             {180, 180, 255, 200},
             SDL_BLENDMODE_ADD,
             false},
        Case{"mirrored, unblended", {20, 10, 9, 13}, 0, {4.5f, 6.5f}, true, false, White, SDL_BLENDMODE_NONE, false},
        Case{"mirrored, off the fractional rectangle",
             {20.6f, 10.3f, 9.4f, 13.7f},
             0,
             {4.1f, 6.2f},
             true,
             false,
             White,
             SDL_BLENDMODE_BLEND,
             false},
        Case{"mirrored, clipped", {20, 10, 9, 13}, 0, {4.5f, 6.5f}, true, false, White, SDL_BLENDMODE_BLEND, true},
        Case{"mirrored, cut by the target's edge",
             {-4, -5, 9, 13},
             0,
             {4.5f, 6.5f},
             true,
             false,
             White,
             SDL_BLENDMODE_BLEND,
             false},
        Case{"turned 30", {20, 10, 9, 13}, 30, {4.5f, 6.5f}, false, false, White, SDL_BLENDMODE_BLEND, false},
        Case{"turned -75 about the foot, mirrored",
             {20, 14, 9, 13},
             -75,
             {4.5f, 13},
             true,
             false,
             White,
             SDL_BLENDMODE_BLEND,
             false},
        Case{"turned 90", {20, 10, 9, 13}, 90, {4.5f, 6.5f}, false, false, White, SDL_BLENDMODE_BLEND, false},
        Case{"turned 200, tinted, scaled",
             {14, 8, 18, 26},
             200,
             {9, 13},
             false,
             true,
             {90, 255, 160, 220},
             SDL_BLENDMODE_BLEND,
             false},
        Case{"turned 12, clipped", {20, 10, 9, 13}, 12, {4.5f, 6.5f}, false, false, White, SDL_BLENDMODE_BLEND, true},
        Case{"turned 45, cut by the target's edge",
             {58, 40, 9, 13},
             45,
             {4.5f, 6.5f},
             false,
             false,
             White,
             SDL_BLENDMODE_BLEND,
             false}),
    [](const ::testing::TestParamInfo<Case>& i) { return "case" + std::to_string(i.index); });

// Through the sprite renderer's own draw: a mirrored and a turned part go this way; a plain one and a smoothed
// one do not.
TEST(RotatedSpriteBlitRouteTest, MirroredAndTurnedSpritesTakeIt) {
    // No fixture here, so the test starts and stops the app itself. The inner block destroys the
    // target and texture before the shutdown.
    App::initHeadlessForTest();
    {
        SoftwareTarget target(64, 48, true);
        auto tex = atlas();
        Sprite* s = tex->createSprite({7, 5, 9, 13}, {0.5f, 0.5f}, 16);
        // The counter is a running total, so the checks are relative to this value.
        const uint64_t start = RotatedSpriteBlit::drawCount();
        drawSpriteRect(target.sdl, s, {10, 10, 9, 13}, White, BlendMode::Normal);
        EXPECT_EQ(RotatedSpriteBlit::drawCount(), start);
        // One draw only mirrored, one only turned and additive: each must add one, hence start +
        // 2.
        drawSpriteRect(target.sdl, s, {10, 10, 9, 13}, White, BlendMode::Normal, true);
        drawSpriteRect(target.sdl, s, {10, 10, 9, 13}, White, BlendMode::Additive, false, false, 33, {4, 4});
        EXPECT_EQ(RotatedSpriteBlit::drawCount(), start + 2);
        // A smoothed texture keeps SDL's filtered turn.
        tex->setFilterMode(FilterMode::Bilinear);
        // The same turn as before, so the filter mode alone accounts for the count standing still.
        // The mode belongs to the texture and would affect earlier draws too, so this step comes
        // last.
        drawSpriteRect(target.sdl, s, {10, 10, 9, 13}, White, BlendMode::Normal, false, false, 33, {4, 4});
        EXPECT_EQ(RotatedSpriteBlit::drawCount(), start + 2);
    }
    App::shutdownForTest();
}

} // namespace
