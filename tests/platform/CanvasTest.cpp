#include "platform/Canvas.h"
#include "platform/App.h"
#include "platform/CanvasGroup.h"
#include "platform/ClipRect.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RawImage.h"
#include "platform/RectTransform.h"
#include "platform/Renderer.h"
#include "platform/RichText.h"
#include "platform/SmoothDamp.h"
#include "platform/Texture32.h"
#include "platform/UiCache.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>

#include "platform/RenderTestUtil.h"

using namespace pf;

namespace {

class CanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        App::initHeadlessForTest();
        Renderer::resize(800, 600);
        root = Object::create("Canvas");
        canvas = root->addComponent<Canvas>();
    }
    void TearDown() override {
        App::shutdownForTest();
        Renderer::resize(1280, 720);
    }
    RectTransform* rect(const char* name, Object* parent, Vec2 aMin, Vec2 aMax, Vec2 pivot, Vec2 pos, Vec2 sizeDelta) {
        Object* o = Object::create(name, parent);
        auto* rt = o->addComponent<RectTransform>();
        rt->setAnchors(aMin, aMax);
        rt->setPivot(pivot);
        rt->setAnchoredPosition(pos);
        rt->setSizeDelta(sizeDelta);
        return rt;
    }
    Object* root = nullptr;
    Canvas* canvas = nullptr;
};

void expectRect(const Rectf& got, const Rectf& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 0.01f) << what;
    EXPECT_NEAR(got.y, want.y, 0.01f) << what;
    EXPECT_NEAR(got.w, want.w, 0.01f) << what;
    EXPECT_NEAR(got.h, want.h, 0.01f) << what;
}

} // namespace

TEST_F(CanvasTest, WorldRectsFollowAnchorsPivotsAndParents) {
    ASSERT_NE(root->getComponent<RectTransform>(), nullptr);
    EXPECT_NEAR(canvas->size().x, 800, 0.01f);
    struct Case {
        const char* what;
        Vec2 aMin, aMax, pivot, pos, sizeDelta;
        Rectf want; // world, bottom-left origin
    };
    Case cases[] = {
        {"centre anchor, pivot bottom-left", {.5f, .5f}, {.5f, .5f}, {0, 0}, {10, 20}, {100, 50}, {410, 320, 100, 50}},
        {"centre anchor, centre pivot", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {350, 275, 100, 50}},
        {"bottom-left anchor", {0, 0}, {0, 0}, {.5f, .5f}, {50, 50}, {20, 20}, {40, 40, 20, 20}},
        {"top-right anchor, pivot top-right", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {30, 10}, {765, 585, 30, 10}},
        {"stretch with margins", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -40}, {10, 20, 780, 560}},
        {"stretch across the top", {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 40}, {0, 560, 800, 40}},
    };
    for (const Case& c : cases) {
        auto* rt = rect(c.what, root, c.aMin, c.aMax, c.pivot, c.pos, c.sizeDelta);
        expectRect(rt->worldRect(), c.want, c.what);
    }
}

TEST_F(CanvasTest, NestedScaleAndPositionRoundTrip) {
    auto* panel = rect("Panel", root, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {100, 0}, {200, 100});
    panel->object()->setLocalScale({2, 2});
    auto* button = rect("Button", panel->object(), {0, 0}, {0, 0}, {0, 0}, {10, 10}, {20, 10});
    // The panel is 400x200 on screen around (500, 300); the button sits 20 px in from its bottom-left corner.
    expectRect(panel->worldRect(), {300, 200, 400, 200}, "panel");
    expectRect(button->worldRect(), {320, 220, 40, 20}, "button");
    EXPECT_EQ(button->worldScale(), (Vec2{2, 2}));
    EXPECT_EQ(panel->find("Button"), button);
    EXPECT_EQ(root->getComponent<RectTransform>()->find("Panel/Button"), button);
    EXPECT_EQ(root->getComponent<RectTransform>()->find("Panel/Nope"), nullptr);
    EXPECT_EQ(button->parent(), panel);
    EXPECT_EQ(button->canvas(), canvas);

    button->setWorldPosition({400, 300});
    EXPECT_NEAR(button->worldPosition().x, 400, 0.01f);
    EXPECT_NEAR(button->worldPosition().y, 300, 0.01f);
    // The panel pivot is at (500, 300) and scales by 2: 100 px to the left is -50 of its units.
    EXPECT_NEAR(button->localPosition().x, -50, 0.01f);
    Vec2 lp = button->localPosition();
    button->setLocalPosition(lp + Vec2{5, 0});
    EXPECT_NEAR(button->worldPosition().x, 410, 0.01f);
    button->setSize({30, 30});
    EXPECT_EQ(button->size(), (Vec2{30, 30}));
    // A parent that grows keeps a stretched child stretched.
    auto* fill = rect("Fill", panel->object(), {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0});
    panel->setSizeDelta({300, 100});
    EXPECT_EQ(fill->size(), (Vec2{300, 100}));
}

TEST_F(CanvasTest, ReferenceResolutionScalesTheCanvas) {
    canvas->referenceResolution = {400, 300};
    EXPECT_FLOAT_EQ(canvas->effectiveScale(), 2);
    EXPECT_EQ(canvas->size(), (Vec2{400, 300}));
    auto* box = rect("Box", root, {0, 0}, {0, 0}, {0, 0}, {10, 10}, {10, 10});
    expectRect(box->worldRect(), {20, 20, 20, 20}, "scaled box");
    // A canvas on the right half of the output (a second player's).
    canvas->referenceResolution = {0, 0};
    canvas->viewport = {0.5f, 0, 0.5f, 1};
    expectRect(box->worldRect(), {410, 10, 10, 10}, "right half");
}

TEST_F(CanvasTest, CanvasGroupAlphaMultipliesDownTheTree) {
    Object* a = Object::create("a", root);
    Object* b = Object::create("b", a);
    Object* c = Object::create("c", b);
    a->addComponent<CanvasGroup>()->alpha = 0.5f;
    auto* gb = b->addComponent<CanvasGroup>();
    gb->alpha = 0.5f;
    EXPECT_FLOAT_EQ(CanvasGroup::effectiveAlpha(c), 0.25f);
    gb->setEnabled(false);
    EXPECT_FLOAT_EQ(CanvasGroup::effectiveAlpha(c), 0.5f);
    EXPECT_FLOAT_EQ(CanvasGroup::effectiveAlpha(root), 1.f);
}

TEST_F(CanvasTest, DrawsImagesWithGroupAlphaHidingAndClipping) {
    SoftwareTarget target(100, 100);
    Renderer::resize(100, 100);
    // A full-screen dark backdrop, then a white square faded to half by a group.
    auto* back = rect("back", root, {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0});
    back->object()->addComponent<Image>()->setColor({0, 0, 0, 255});
    auto* faded = rect("faded", root, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {20, 20});
    faded->object()->addComponent<Image>();
    faded->object()->addComponent<CanvasGroup>()->alpha = 0.5f;
    // A hidden one on top of it must not show.
    auto* hidden = rect("hidden", root, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {20, 20});
    hidden->object()->addComponent<Image>()->setColor({0, 255, 0, 255});
    hidden->object()->setActive(false);
    // A list clipped to a 20x20 window at (50, 50): its 60 wide row only shows inside.
    auto* window = rect("window", root, {0, 0}, {0, 0}, {0, 0}, {50, 50}, {20, 20});
    window->object()->addComponent<ClipRect>();
    auto* row = rect("row", window->object(), {0, 0}, {0, 0}, {0, 0}, {-20, 0}, {60, 20});
    row->object()->addComponent<Image>()->setColor({255, 0, 0, 255});
    // A raw image showing the right half of a two-colour texture.
    auto tex = Texture32::create(2, 1, {255, 255, 0, 255});
    tex->setPixel(1, 0, {0, 0, 255, 255});
    auto* raw = rect("raw", root, {0, 0}, {0, 0}, {0, 0}, {80, 0}, {20, 20});
    auto* ri = raw->object()->addComponent<RawImage>();
    ri->texture = tex.get();
    ri->uvRect = {0.5f, 0, 0.5f, 1};

    Renderer::renderFrame();
    // Screen rows count from the top: the bottom-left square covers rows 80..99.
    EXPECT_TRUE(near(target.at(10, 90), {128, 128, 128, 255}, 4));
    EXPECT_TRUE(near(target.at(60, 40), {255, 0, 0, 255}));
    EXPECT_TRUE(near(target.at(45, 40), {0, 0, 0, 255}));
    EXPECT_TRUE(near(target.at(75, 40), {0, 0, 0, 255}));
    EXPECT_TRUE(near(target.at(85, 90), {0, 0, 255, 255}));
    EXPECT_TRUE(near(target.at(99, 90), {0, 0, 255, 255}));

    hidden->object()->setActive(true);
    faded->object()->setActive(false);
    Renderer::renderFrame();
    EXPECT_TRUE(near(target.at(10, 90), {0, 255, 0, 255}));
}

// A rotated rectangle turns with everything under it about its pivot, plain fills and pictures alike; upright
// again, it draws exactly what it drew before it ever turned.
TEST_F(CanvasTest, ARotatedRectangleTurnsItsChildrenAboutItsPivot) {
    SoftwareTarget target(100, 100);
    Renderer::resize(100, 100);
    auto* back = rect("back", root, {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0});
    back->object()->addComponent<Image>()->setColor({0, 0, 0, 255});
    // A 40 x 20 card centred on the screen, with a green picture 15 to the right of its centre.
    auto* card = rect("card", root, {0, 0}, {0, 0}, {.5f, .5f}, {50, 50}, {40, 20});
    card->object()->addComponent<Image>()->setColor({255, 0, 0, 255});
    auto tex = Texture32::create(2, 2, {0, 255, 0, 255});
    Sprite sprite;
    sprite.texture = tex.get();
    sprite.w = sprite.h = 2;
    auto* dot = rect("dot", card->object(), {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {15, 0}, {6, 6});
    dot->object()->addComponent<Image>(&sprite);
    auto frame = [&] {
        Renderer::renderFrame();
        SDL_RenderFlush(target.sdl);
        const auto* px = static_cast<const uint32_t*>(target.surface->pixels);
        return std::vector<uint32_t>(px, px + 100 * 100);
    };
    const std::vector<uint32_t> upright = frame();
    EXPECT_TRUE(near(target.at(65, 50), {0, 255, 0, 255}));
    EXPECT_TRUE(near(target.at(50, 33), {0, 0, 0, 255}));

    // A quarter turn counter-clockwise: the card stands 20 wide and 40 high, the picture above its centre.
    card->object()->setLocalRotation(90);
    frame();
    EXPECT_TRUE(near(target.at(50, 35), {0, 255, 0, 255}));
    EXPECT_TRUE(near(target.at(44, 33), {255, 0, 0, 255}));
    EXPECT_TRUE(near(target.at(50, 67), {255, 0, 0, 255}));
    EXPECT_TRUE(near(target.at(65, 50), {0, 0, 0, 255}));
    EXPECT_TRUE(near(target.at(35, 50), {0, 0, 0, 255}));
    // A turned child under a turned parent: the turns add up about each pivot.
    dot->object()->setLocalRotation(-90);
    frame();
    EXPECT_TRUE(near(target.at(50, 35), {0, 255, 0, 255}));

    // A small tilt changes the picture; upright again, every pixel is as before.
    dot->object()->setLocalRotation(0);
    card->object()->setLocalRotation(12);
    EXPECT_NE(frame(), upright);
    card->object()->setLocalRotation(0);
    EXPECT_EQ(frame(), upright);
}

// A kept subtree: the same picture as drawing it, put back while its key holds, drawn again when the key moves.
TEST_F(CanvasTest, AKeptSubtreeIsPutBackFromItsPictureUntilItsKeyMoves) {
    SoftwareTarget target(64, 48, true);
    Renderer::resize(64, 48);
    auto tex = Texture32::create(5, 3, {200, 40, 90, 255});
    tex->setPixel(2, 1, {10, 220, 30, 255});
    Sprite sprite;
    sprite.texture = tex.get();
    sprite.x = sprite.y = 0;
    sprite.w = 5;
    sprite.h = 3;
    // A backdrop scaled past the screen and blended, a gradient over it: the kind of subtree kept as a picture.
    auto* kept = rect("kept", root, {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0});
    auto* cache = kept->object()->addComponent<UiCache>();
    auto* back = rect("back", kept->object(), {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {7, 5});
    auto* backImage = back->object()->addComponent<Image>(&sprite);
    backImage->setColor({255, 255, 255, 153});
    auto* grad = rect("grad", kept->object(), {0, 0}, {1, 0}, {.5f, 0}, {0, 0}, {0, 12});
    grad->object()->addComponent<Image>()->setColor({0, 0, 0, 150});
    // A window over the kept subtree, drawn every frame.
    auto* over = rect("over", root, {0, 0}, {0, 0}, {0, 0}, {4, 4}, {10, 10});
    auto* overImage = over->object()->addComponent<Image>();
    overImage->setColor({255, 255, 0, 255});

    auto frame = [&] {
        Renderer::renderFrame();
        SDL_RenderFlush(target.sdl);
        const auto* px = static_cast<const uint32_t*>(target.surface->pixels);
        return std::vector<uint32_t>(px, px + 64 * 48);
    };
    cache->setKey(1);
    const std::vector<uint32_t> drawn = frame();
    EXPECT_FALSE(cache->hasPicture()) << "a key seen once may be a fade's: no picture yet";
    EXPECT_EQ(frame(), drawn);
    ASSERT_TRUE(cache->hasPicture());
    // From the picture: the same pixels, though the subtree itself is not drawn (its image is changed unseen).
    backImage->setColor({255, 255, 255, 40});
    EXPECT_EQ(frame(), drawn);
    // What lies over it still draws each frame.
    overImage->setColor({0, 0, 255, 255});
    std::vector<uint32_t> moved = frame();
    EXPECT_TRUE(near(target.at(8, 40), {0, 0, 255, 255}));
    // A new key draws the subtree again, and the picture follows a frame later.
    cache->setKey(2);
    moved = frame();
    EXPECT_NE(moved, drawn);
    EXPECT_FALSE(cache->hasPicture());
    EXPECT_EQ(frame(), moved);
    EXPECT_TRUE(cache->hasPicture());
    // Back to the old look under a new key: exactly the first picture again, window aside.
    backImage->setColor({255, 255, 255, 153});
    overImage->setColor({255, 255, 0, 255});
    cache->setKey(3);
    EXPECT_EQ(frame(), drawn);
    EXPECT_EQ(frame(), drawn);
}

TEST_F(CanvasTest, LabelMeasuresAndDrawsRichText) {
    const char* font = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    if (!std::filesystem::exists(font)) GTEST_SKIP() << "font package missing";
    RichText::reset();
    RichText::setFont(font);
    SoftwareTarget target(200, 100);
    Renderer::resize(200, 100);
    auto* box = rect("label", root, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {200, 100});
    auto* label = box->object()->addComponent<Label>("<color=#FF0000>■■■</color> 中文");
    label->setFontSize(30);
    label->verticalAlign = TextVAlign::Middle;
    EXPECT_GT(label->preferredWidth(), 90);
    EXPECT_GT(label->preferredHeight(), 25);
    Renderer::renderFrame();
    int red = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) {
            Color32 c = target.at(x, y);
            red += c.r > 200 && c.g < 50;
        }
    EXPECT_GT(red, 200);
    // Vertically centred: nothing drawn in the top rows.
    for (int x = 0; x < 200; ++x)
        EXPECT_EQ(target.at(x, 2).r, 0);
    RichText::reset();
}

TEST(SmoothDampTest, ApproachesWithoutOvershoot) {
    float v = 0, x = 0;
    float prev = 0;
    for (int i = 0; i < 120; ++i) {
        x = smoothDamp(x, 10, v, 0.3f, 1 / 60.f);
        EXPECT_LE(x, 10.f);
        EXPECT_GE(x, prev);
        prev = x;
    }
    EXPECT_NEAR(x, 10, 0.05f);
    // About half way after one smooth time... and well on the way: critically damped, not linear.
    float v2 = 0, y = 0;
    for (int i = 0; i < 18; ++i)
        y = smoothDamp(y, 10, v2, 0.3f, 1 / 60.f);
    EXPECT_GT(y, 4);
    EXPECT_LT(y, 8);
    // Speed limit.
    float v3 = 0;
    float z = smoothDamp(0.f, 100.f, v3, 0.1f, 0.1f, 10.f);
    EXPECT_LE(z, 1.0001f);
    Vec2 vv;
    Vec2 p = smoothDamp(Vec2{0, 0}, Vec2{3, 4}, vv, 0.2f, 10.f);
    EXPECT_NEAR(p.x, 3, 0.01f);
    EXPECT_NEAR(p.y, 4, 0.01f);
}

// A fading label keeps its layout and only takes the new colour: the same pixels as a label laid out afresh in
// that colour, tagged pieces (and their underlines) keeping theirs.
TEST_F(CanvasTest, ALabelThatChangesOnlyItsColourDrawsAsIfLaidOutAfresh) {
    const char* font = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    if (!std::filesystem::exists(font)) GTEST_SKIP() << "font package missing";
    RichText::reset();
    RichText::setFont(font);
    SoftwareTarget target(160, 60, true);
    Renderer::resize(160, 60);
    const std::string text = "<u>plain</u> <color=#FF000080><u>red</u></color> <u color=#00FF00>green</u>";
    auto* box = rect("label", root, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {160, 60});
    auto* label = box->object()->addComponent<Label>(text);
    label->setFontSize(20);
    auto pixels = [&] {
        Renderer::renderFrame();
        SDL_RenderFlush(target.sdl);
        const auto* px = static_cast<const uint32_t*>(target.surface->pixels);
        return std::vector<uint32_t>(px, px + 160 * 60);
    };
    const Color32 colours[] = {{255, 255, 255, 255}, {40, 90, 200, 128}, {40, 90, 200, 20}, {255, 255, 0, 255}};
    std::vector<std::vector<uint32_t>> faded;
    for (Color32 c : colours) {
        label->setColor(c);
        faded.push_back(pixels());
    }
    box->object()->setActive(false);
    auto* freshBox = rect("fresh", root, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {160, 60});
    auto* fresh = freshBox->object()->addComponent<Label>(text);
    fresh->setFontSize(20);
    for (size_t i = 0; i < std::size(colours); ++i) {
        fresh->setColor(colours[i]);
        // Another text and back: the next draw lays it out afresh.
        fresh->setText(text + " ");
        fresh->setText(text);
        EXPECT_EQ(pixels(), faded[i]) << "colour " << i;
    }
    EXPECT_NE(faded[0], faded[1]);
    RichText::reset();
}
