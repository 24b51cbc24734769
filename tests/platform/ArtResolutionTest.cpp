// Pixel-perfect cameras drawn at art resolution into an off-screen target and copied once: the same picture as
// every sprite scaled on its own, at whole zooms, with only art-pixel snapping apart; one target per viewport;
// the extra zoom; full-screen tints and the text drawn over the copy; a save's cover made from the target.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/App.h"
#include "platform/Camera.h"
#include "platform/CoverCapture.h"
#include "platform/Object.h"
#include "platform/PixelPerfectCamera.h"
#include "platform/RenderTestUtil.h"
#include "platform/Renderer.h"
#include "platform/RichText.h"
#include "platform/ScreenTint.h"
#include "platform/SortingLayers.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextRenderer.h"
#include "platform/Texture32.h"

using namespace pf;

namespace {

class ArtResolutionTest : public ::testing::Test {
protected:
    void SetUp() override {
        App::initHeadlessForTest();
        SortingLayers::set({"Ground", "Objects", "Top"});
    }
    void TearDown() override {
        App::shutdownForTest();
        SortingLayers::reset();
        Renderer::resize(1280, 720);
    }
    // A texture of w x h art pixels in a pattern, so a shifted or stretched pixel shows.
    Sprite* patterned(int w, int h, Color32 a, Color32 b, Vec2 pivot = {0.5f, 0.5f}) {
        auto t = Texture32::create(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                t->setPixel(x, y, (x + 2 * y) % 3 == 0 ? a : b);
        textures.push_back(t);
        return t->createSprite(pivot, 16);
    }
    SpriteRenderer* sprite(Sprite* s, Vec2 at, const char* layer = "Objects", int order = 0) {
        Object* o = Object::create("s");
        o->setPosition(at);
        auto* r = o->addComponent<SpriteRenderer>(s);
        r->setSortingLayer(layer);
        r->setSortingOrder(order);
        return r;
    }
    PixelPerfectCamera* pixelPerfectCamera(Vec2 at, Rectf viewport = {0, 0, 1, 1}) {
        Object* o = Object::create("Camera");
        o->setPosition(at);
        auto* c = o->addComponent<Camera>();
        c->setViewport(viewport);
        c->setBackgroundColor({12, 24, 36, 255});
        auto* ppc = o->addComponent<PixelPerfectCamera>();
        ppc->pixelsPerUnit = 16;
        ppc->referenceResolution = {80, 44};
        ppc->refresh();
        return ppc;
    }
    std::vector<Color32> grab(const SoftwareTarget& t) {
        std::vector<Color32> out;
        for (int y = 0; y < t.h; ++y)
            for (int x = 0; x < t.w; ++x)
                out.push_back(t.at(x, y));
        return out;
    }
    std::vector<std::shared_ptr<Texture32>> textures;
};

struct Zoom {
    int w, h, zoom;
    bool ownOutput;
};

class ArtResolutionZooms : public ArtResolutionTest, public ::testing::WithParamInterface<Zoom> {};

// One scene on both paths. Everything on whole art pixels (1/16 unit) draws the same pixels; the one sprite placed
// a third of an art pixel off the grid may differ only within one art pixel of its edges.
TEST_P(ArtResolutionZooms, SamePictureAsEverySpriteScaledOnItsOwn) {
    const Zoom z = GetParam();
    SoftwareTarget target(z.w, z.h, z.ownOutput);
    PixelPerfectCamera* ppc = pixelPerfectCamera({3.0f / 16, -5.0f / 16});
    ASSERT_EQ(ppc->pixelRatio(), z.zoom);
    for (int y = -2; y <= 2; ++y)
        for (int x = -3; x <= 3; ++x)
            sprite(patterned(16, 16, {90, 140, 60, 255}, {70, 120, 50, 255}), {float(x), float(y)}, "Ground");
    sprite(patterned(12, 20, {200, 40, 40, 255}, {0, 0, 0, 0}, {0.5f, 0}), {7.0f / 16, -1.0f / 16});
    SpriteRenderer* tinted = sprite(patterned(10, 6, {255, 255, 255, 255}, {255, 255, 0, 160}), {-1.5f, 0.75f});
    tinted->setColor({120, 200, 255, 180});
    tinted->setFlipX(true);
    SpriteRenderer* additive = sprite(patterned(8, 8, {60, 60, 200, 255}, {30, 30, 30, 255}), {1.25f, 1.0f}, "Top");
    additive->setAdditive(true);
    const Vec2 offGrid{-2.0f + 1.0f / 48, -1.0f};
    sprite(patterned(9, 7, {250, 250, 250, 255}, {10, 10, 10, 255}), offGrid, "Top", 1);
    auto* tint = Object::create("tint")->addComponent<ScreenTint>(Color32{0, 0, 40, 90});
    tint->setSortingLayer("Top");
    tint->setSortingOrder(100);

    Renderer::renderFrame();
    EXPECT_EQ(Renderer::targetCount(), 1);
    const std::vector<Color32> art = grab(target);
    if (std::getenv("ART_DEBUG")) Renderer::saveScreenshot("/tmp/rw/t_art.png");
    ppc->drawAtArtResolution = false;
    Renderer::renderFrame();
    EXPECT_EQ(Renderer::targetCount(), 0) << "a camera drawn straight gives its target back";
    const std::vector<Color32> direct = grab(target);
    if (std::getenv("ART_DEBUG")) Renderer::saveScreenshot("/tmp/rw/t_direct.png");

    // The off-grid sprite's rectangle in window pixels, widened by one art pixel each way.
    Camera* cam = Camera::main();
    Vec2 c = cam->worldToScreenPoint(offGrid);
    const float ppu = cam->pixelsPerUnit(), halfW = 4.5f / 16 * ppu, halfH = 3.5f / 16 * ppu, slack = float(z.zoom);
    const float x0 = c.x - halfW - slack, x1 = c.x + halfW + slack;
    const float y0 = float(z.h) - c.y - halfH - slack, y1 = float(z.h) - c.y + halfH + slack;
    int differing = 0, outside = 0, maxDiff = 0;
    for (int y = 0; y < z.h; ++y)
        for (int x = 0; x < z.w; ++x) {
            const Color32 a = art[size_t(y * z.w + x)], d = direct[size_t(y * z.w + x)];
            const int diff = std::max({std::abs(a.r - d.r), std::abs(a.g - d.g), std::abs(a.b - d.b)});
            if (diff == 0) continue;
            ++differing;
            maxDiff = std::max(maxDiff, diff);
            if (!(float(x) >= x0 && float(x) <= x1 && float(y) >= y0 && float(y) <= y1)) ++outside;
        }
    EXPECT_EQ(outside, 0) << differing << " pixels differ, " << outside
                          << " of them away from the off-grid sprite, by up to " << maxDiff;
}

INSTANTIATE_TEST_SUITE_P(WholeZooms, ArtResolutionZooms,
                         ::testing::Values(Zoom{160, 88, 2, false}, Zoom{240, 132, 3, false}, Zoom{400, 220, 5, false},
                                           Zoom{240, 132, 3, true}, Zoom{400, 220, 5, true}));

// A viewport that is no whole number of art pixels: the target is rounded up and every window pixel is covered,
// by whole art pixels except the cut ones at the edges, on both copies.
TEST_F(ArtResolutionTest, RoundedUpTargetCoversAViewportOfNoWholeArtPixels) {
    for (bool ownOutput : {false, true}) {
        SCOPED_TRACE(ownOutput ? "copied into our surface" : "copied by SDL");
        SoftwareTarget target(250, 140, ownOutput);
        PixelPerfectCamera* ppc = pixelPerfectCamera({0, 0});
        ASSERT_EQ(ppc->pixelRatio(), 3);
        EXPECT_EQ(ppc->targetSize(), (Vec2i{84, 47}));
        // A floor wider than the view, in columns of alternating colour one art pixel wide.
        auto t = Texture32::create(200, 4);
        for (int x = 0; x < 200; ++x)
            for (int y = 0; y < 4; ++y)
                t->setPixel(x, y, x % 2 ? Color32{255, 0, 0, 255} : Color32{0, 0, 255, 255});
        textures.push_back(t);
        Object* o = Object::create("floor");
        o->setLocalScale({1, 30});
        o->addComponent<SpriteRenderer>(t->createSprite({0.5f, 0.5f}, 16));
        Renderer::renderFrame();
        // Every pixel is floor, and colour runs are whole art pixels (3 wide) apart from the two cut edges.
        std::vector<int> runs;
        Color32 last = target.at(0, 70);
        int run = 0;
        for (int x = 0; x < 250; ++x) {
            Color32 px = target.at(x, 70);
            ASSERT_TRUE(near(px, {255, 0, 0, 255}) || near(px, {0, 0, 255, 255})) << "x " << x;
            if (px == last) {
                ++run;
            } else {
                runs.push_back(run);
                run = 1;
                last = px;
            }
            for (int y : {0, 139})
                ASSERT_TRUE(near(target.at(x, y), px)) << "column " << x << " row " << y;
        }
        runs.push_back(run);
        ASSERT_GE(runs.size(), 3u);
        for (size_t i = 1; i + 1 < runs.size(); ++i)
            EXPECT_EQ(runs[i], 3) << "run " << i;
        EXPECT_LE(runs.front(), 3);
        EXPECT_LE(runs.back(), 3);
        App::shutdownForTest();
        textures.clear();
    }
}

// Split screen: each viewport has its own target and shows its own part of the world.
TEST_F(ArtResolutionTest, EachViewportHasItsOwnTarget) {
    SoftwareTarget target(320, 88, true);
    pixelPerfectCamera({0, 0}, {0, 0, 0.5f, 1});
    pixelPerfectCamera({20, 0}, {0.5f, 0, 0.5f, 1});
    sprite(patterned(16, 16, {255, 255, 255, 255}, {255, 255, 255, 255}), {0, 0});
    sprite(patterned(16, 16, {0, 255, 0, 255}, {0, 255, 0, 255}), {20, 0});
    Renderer::renderFrame();
    EXPECT_EQ(Renderer::targetCount(), 2);
    EXPECT_TRUE(near(target.at(80, 44), {255, 255, 255, 255}));
    EXPECT_TRUE(near(target.at(240, 44), {0, 255, 0, 255}));
    EXPECT_TRUE(near(target.at(162, 44), {12, 24, 36, 255}));
    EXPECT_TRUE(near(target.at(158, 44), {12, 24, 36, 255}));
}

// The extra zoom narrows what the target sees; the target and its copy keep their size.
TEST_F(ArtResolutionTest, ExtraZoomChangesTheTargetsViewNotTheCopy) {
    SoftwareTarget target(160, 88, true);
    PixelPerfectCamera* ppc = pixelPerfectCamera({0, 0});
    const Vec2i size = ppc->targetSize();
    const float ortho = Camera::main()->orthographicSize();
    sprite(patterned(16, 16, {255, 255, 255, 255}, {255, 255, 255, 255}), {0, 0});
    Renderer::renderFrame();
    EXPECT_TRUE(near(target.at(80 + 15, 44), {255, 255, 255, 255}));
    EXPECT_TRUE(near(target.at(80 + 17, 44), {12, 24, 36, 255}));

    ppc->setExtraZoom(2);
    EXPECT_FLOAT_EQ(ppc->extraZoom(), 2);
    EXPECT_EQ(ppc->targetSize(), size);
    EXPECT_EQ(ppc->pixelRatio(), 2);
    EXPECT_FLOAT_EQ(Camera::main()->orthographicSize(), ortho / 2);
    EXPECT_FLOAT_EQ(ppc->viewSize().y, 88.0f / (16 * 2 * 2));
    Renderer::renderFrame();
    // The unit sprite now spans twice the window pixels.
    EXPECT_TRUE(near(target.at(80 + 31, 44), {255, 255, 255, 255}));
    EXPECT_TRUE(near(target.at(80 + 33, 44), {12, 24, 36, 255}));

    for (float bad : {0.0f, -3.0f, std::numeric_limits<float>::quiet_NaN()}) {
        ppc->setExtraZoom(bad);
        EXPECT_FLOAT_EQ(ppc->extraZoom(), 1) << bad;
    }
    EXPECT_FLOAT_EQ(Camera::main()->orthographicSize(), ortho);
}

// A save's cover taken after the cameras is the output as they left it, to the pixel, whether it is made from the
// target's art and the text over it (one camera over the whole output) or from the output's rows (split screen);
// whatever is drawn after the capture in the same frame is not on it, and captures of later frames show those
// frames, so the buffers handed back and forth never mix two frames up.
TEST_F(ArtResolutionTest, ASavesCoverIsTheWorldAsTheCamerasLeftTheOutput) {
    const char* font = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    if (!std::filesystem::exists(font)) GTEST_SKIP() << "font package missing";
    struct Case {
        const char* what;
        bool splitScreen;
        bool fromArt;
    };
    for (const Case& c : {Case{"one camera over the output", false, true}, Case{"split screen", true, false}}) {
        SCOPED_TRACE(c.what);
        RichText::reset();
        RichText::setFont(font);
        // Each camera's view at three output pixels an art pixel.
        const int w = c.splitScreen ? 480 : 240;
        SoftwareTarget target(w, 132, true);
        Renderer::resize(w, 132);
        if (c.splitScreen) {
            pixelPerfectCamera({0, 0}, {0, 0, 0.5f, 1});
            pixelPerfectCamera({0, 0}, {0.5f, 0, 0.5f, 1});
        } else {
            pixelPerfectCamera({0, 0});
        }
        for (int x = -3; x <= 3; ++x)
            sprite(patterned(16, 16, {90, 140, 60, 255}, {70, 120, 50, 255}), {float(x), 0}, "Ground");
        auto* tint = Object::create("tint")->addComponent<ScreenTint>(Color32{0, 0, 40, 90});
        tint->setSortingLayer("Top");
        // Name plates over the world at window resolution: two overlapping, one under the tint, one cut by the
        // output's edge, one scaled off its drawn size.
        struct Plate {
            const char* text;
            Vec2 at;
            float size;
            const char* layer;
        };
        for (const Plate& p : {Plate{"Bram", {-1, 0.5f}, 0.5f, "Top"}, Plate{"Ghenril", {-0.6f, 0.6f}, 0.5f, "Top"},
                               Plate{"under", {1, -0.5f}, 0.4f, "Objects"}, Plate{"edge", {-3.4f, 1.2f}, 0.6f, "Top"},
                               Plate{"odd", {2, 1}, 0.37f, "Top"}}) {
            Object* o = Object::create(p.text);
            o->setPosition(p.at);
            auto* t = o->addComponent<TextRenderer>(p.text);
            t->setFontSize(p.size);
            t->setColor({255, 230, 120, 255});
            t->setSortingLayer(p.layer);
            t->setSortingOrder(200);
        }
        CoverCapture cover;
        std::vector<Color32> screen;
        Renderer::setAfterCamerasHook([&] {
            screen.clear();
            for (int y = 0; y < target.h; ++y)
                for (int x = 0; x < target.w; ++x) {
                    Color32 px = target.at(x, y);
                    px.a = 255;
                    screen.push_back(px);
                }
            ASSERT_TRUE(cover.capture());
            // The windows drawn over the world in the same frame are not on the cover.
            SDL_SetRenderDrawColor(target.sdl, 255, 0, 255, 255);
            SDL_RenderFillRect(target.sdl, nullptr);
        });
        for (int frame = 0; frame < 3; ++frame) {
            SCOPED_TRACE(frame);
            Camera::main()->object()->setPosition({float(frame) * 5 / 16, 0});
            Renderer::renderFrame();
            EXPECT_EQ(cover.lastFromWorldShot(), c.fromArt);
            EXPECT_GT(std::count_if(screen.begin(), screen.end(),
                                    [](Color32 px) {
                                        return near(px, {255, 230, 120, 255});
                                    }),
                      20)
                << "the plates are drawn";
            std::string error;
            auto back = Texture32::fromPng(cover.takePng(), &error);
            ASSERT_TRUE(back) << error;
            ASSERT_EQ(back->width(), target.w);
            ASSERT_EQ(back->height(), target.h);
            std::vector<Color32> shown(screen.size());
            back->readRegion(0, 0, target.w, target.h, shown.data());
            ASSERT_EQ(shown.size(), screen.size());
            size_t differ = 0;
            for (size_t i = 0; i < shown.size(); ++i)
                differ += !(shown[i] == screen[i]);
            EXPECT_EQ(differ, 0u) << "pixels unlike the output after the cameras";
        }
        Renderer::setAfterCamerasHook(nullptr);
        App::shutdownForTest();
        textures.clear();
    }
    RichText::reset();
}

// Layered tints fold into one keep-and-add, as if each had been drawn over what was there.
TEST(ColorOverlayTest, LayersComposeLikeDrawingOverEachOther) {
    struct Case {
        std::vector<Color32> layers;
        Color32 under, want;
    };
    for (const Case& c :
         std::vector<Case>{{{}, {200, 100, 50, 255}, {200, 100, 50, 255}},
                           {{{0, 0, 0, 255}}, {200, 100, 50, 255}, {0, 0, 0, 255}},
                           {{{0, 0, 0, 128}}, {200, 100, 50, 255}, {100, 50, 25, 255}},
                           {{{255, 255, 255, 51}}, {0, 0, 0, 255}, {51, 51, 51, 255}},
                           {{{0, 0, 0, 128}, {255, 0, 0, 128}}, {200, 200, 200, 255}, {178, 50, 50, 255}}}) {
        ColorOverlay o;
        for (Color32 l : c.layers)
            o.layer(l);
        EXPECT_TRUE(near(o.apply(c.under), c.want, 2)) << c.layers.size() << " layers";
        EXPECT_EQ(o.apply(c.under).a, c.under.a);
    }
}

} // namespace
