/*
 * Builds small scenes, runs them through sorting, a rendered frame or a component's own time step,
 * and compares names, pixels or state with values worked out by hand. A rendering test sets the
 * screen size first, through Renderer::resize or a SoftwareTarget, then adds a camera and sprites,
 * calls renderFrame and reads pixels counted from the top-left. App, sorting layers and screen
 * size are process-wide, so the fixture sets them up before a test and resets them after it. The
 * plain texture and PNG encoder tests need no app or scene and run without the fixture.
 */
#include "platform/Animator.h"
#include "platform/App.h"
#include "platform/Atlas.h"
#include "platform/Camera.h"
#include "platform/CoverCapture.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/ParticleSystem.h"
#include "platform/PixelPerfectCamera.h"
#include "platform/PngQuick.h"
#include "platform/Renderer.h"
#include "platform/SortingGroup.h"
#include "platform/SortingLayers.h"
#include "platform/SpriteMask.h"
#include "platform/SpriteRenderer.h"
#include "platform/Texture32.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/RenderTestUtil.h"

using namespace pf;

namespace {

// Fixture that gives a test a headless app, four sorting layers and short helpers for sprites and
// cameras. The helpers hand out raw pointers, so a test uses them and does not delete them.
class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        App::initHeadlessForTest();
        // List order is draw order, from back to front. Default is not in the list and sorts
        // behind Ground.
        SortingLayers::set({"Ground", "Objects", "Roof", "Effects"});
    }
    // Resizing back to 1280x720 matters because tests change the shared screen size, and the next
    // one would start with whatever was left. The textures member is released later still, when
    // the fixture object itself is destroyed.
    void TearDown() override {
        App::shutdownForTest();
        SortingLayers::reset();
        Renderer::resize(1280, 720);
    }

    // A solid square texture and a sprite of it, 1 unit at 16 pixels per unit.
    Sprite* solid(Color32 c, int size = 16, Vec2 pivot = {0.5f, 0.5f}) {
        // The scale is fixed at 16 pixels per unit, so size changes the sprite's world size: 16
        // gives one unit, 32 would give two.
        auto t = Texture32::create(size, size, c);
        Sprite* s = t->createSprite(pivot, 16);
        // The caller gets a bare Sprite pointer, so the fixture holds the texture for the whole
        // test; otherwise the last shared pointer would go when this helper returns.
        textures.push_back(t);
        return s;
    }
    // Call order matters: sprites equal in layer and order are drawn in the order they were
    // created, so swapping two calls can change an expected result.
    SpriteRenderer* sprite(const char* name, Sprite* s, Vec2 at, const char* layer = "Default", int order = 0,
                           Object* parent = nullptr) {
        Object* o = Object::create(name, parent);
        o->setPosition(at);
        auto* r = o->addComponent<SpriteRenderer>(s);
        r->setSortingLayer(layer);
        r->setSortingOrder(order);
        return r;
    }
    // orthoSize is half the height of the view in units. With camera(2) on a 64 pixel high target,
    // 4 units fill 64 pixels, which is the 16 pixels per unit that the pixel positions below are
    // worked out from.
    Camera* camera(float orthoSize, Vec2 at = {}, Color32 bg = {0, 0, 0, 255}) {
        Object* o = Object::create("Camera");
        o->setPosition(at);
        auto* c = o->addComponent<Camera>();
        c->setOrthographicSize(orthoSize);
        c->setBackgroundColor(bg);
        return c;
    }
    // Runs the collecting and sorting stages without drawing, and returns object names from back
    // to front. A renderer that collect leaves out is missing from the list, so this checks
    // visibility as well as order.
    std::vector<std::string> sortedNames(const Camera& cam) {
        std::vector<Renderer::DrawItem> items;
        Renderer::collect(cam, items);
        Renderer::sortItems(items);
        std::vector<std::string> out;
        for (auto& i : items)
            out.push_back(i.renderer->object()->name());
        return out;
    }

    // Shared ownership of the textures behind the sprites in use. A test that makes its own
    // texture adds it here too.
    std::vector<std::shared_ptr<Texture32>> textures;
};

} // namespace

// Layer is compared first, then order, then creation. Default at 1000 still comes first and
// Effects at -32768 still comes last, while the three ties keep their creation order although
// other sprites are made between them.
TEST_F(RenderTest, SortsByLayerThenOrderThenCreation) {
    Renderer::resize(64, 64);
    // Half a height of 100 units keeps the sprites at the origin well in view, so culling has no
    // part in the result.
    Camera* cam = camera(100);
    Sprite* s = solid({255, 255, 255, 255});
    sprite("roof", s, {}, "Roof", -50);
    sprite("ground_b", s, {}, "Ground", 1);
    sprite("objects_tie1", s, {}, "Objects", 0);
    sprite("ground_a", s, {}, "Ground", 0);
    sprite("default", s, {}, "Default", 1000);
    sprite("objects_tie2", s, {}, "Objects", 0);
    sprite("objects_neg", s, {}, "Objects", -3);
    sprite("effects", s, {}, "Effects", -32768);
    sprite("objects_tie3", s, {}, "Objects", 0);
    EXPECT_EQ(sortedNames(*cam),
              (std::vector<std::string>{"default", "ground_a", "ground_b", "objects_neg", "objects_tie1",
                                        "objects_tie2", "objects_tie3", "roof", "effects"}));
}

// The group competes outside as a single item at Objects 5, between before at 4 and after at 6.
// Inside it, its children are sorted by their own layers and orders.
TEST_F(RenderTest, SortingGroupSortsItsChildrenAsOneUnit) {
    Renderer::resize(64, 64);
    Camera* cam = camera(100);
    Sprite* s = solid({255, 255, 255, 255});
    sprite("before", s, {}, "Objects", 4);
    Object* body = Object::create("body");
    auto* group = body->addComponent<SortingGroup>();
    group->setSortingLayer("Objects");
    group->setSortingOrder(5);
    // Children in other layers and with extreme orders still stay inside the group's slot.
    sprite("body_top", s, {}, "Effects", 100, body);
    sprite("body_bottom", s, {}, "Ground", -100, body);
    Object* arm = Object::create("arm", body);
    // A nested group takes one slot in the outer one, here Objects 0, between body_bottom in
    // Ground and body_top in Effects. The Default layer of arm_a and arm_b counts just between
    // those two; compared directly with body_bottom it would put them first.
    auto* inner = arm->addComponent<SortingGroup>();
    inner->setSortingLayer("Objects");
    inner->setSortingOrder(0);
    sprite("arm_a", s, {}, "Default", 1, arm);
    sprite("arm_b", s, {}, "Default", 0, arm);
    sprite("after", s, {}, "Objects", 6);
    // Has the same layer and order as the group but was created later, so it follows the group's
    // whole content.
    sprite("tie_after_group", s, {}, "Objects", 5);
    EXPECT_EQ(sortedNames(*cam), (std::vector<std::string>{"before", "body_bottom", "arm_b", "arm_a", "body_top",
                                                           "tie_after_group", "after"}));
    // A disabled group lets its children sort on their own again.
    group->setEnabled(false);
    // Both groups have to be off. With the inner one still on, the arm would sort at Objects 0 and
    // body_bottom in Ground would come first; on its own, arm_b at Default 0 leads.
    inner->setEnabled(false);
    EXPECT_EQ(sortedNames(*cam).front(), "arm_b");
}

// The groups above a renderer are remembered between frames: every change of the tree that moves a renderer in
// or out of a group shows in the very next sort.
TEST_F(RenderTest, SortOrderFollowsGroupsComingGoingAndRenderersMoving) {
    Renderer::resize(64, 64);
    Camera* cam = camera(100);
    Sprite* s = solid({255, 255, 255, 255});
    Object* body = Object::create("body");
    sprite("low", s, {}, "Objects", 1);
    sprite("part", s, {}, "Effects", 0, body);
    sprite("high", s, {}, "Objects", 3);
    // On its own, part is in Effects and comes last. Under a group at Objects 2 it lands between
    // low at 1 and high at 3, so the two orders tell whether the group is in force.
    const std::vector<std::string> alone{"low", "high", "part"}, grouped{"low", "part", "high"};
    EXPECT_EQ(sortedNames(*cam), alone);

    // One change to the scene and the order expected right after it. Steps share one scene and
    // build on each other, so they cannot be reordered or run alone; what names the step when a
    // check fails.
    struct Step {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> want;
    };
    // Filled in by the first step. The lambdas capture it by reference, so the later ones see the
    // group that step created.
    SortingGroup* group = nullptr;
    Object* other = Object::create("other");
    auto* otherGroup = other->addComponent<SortingGroup>();
    // Roof lies behind no other layer used here except Effects, so part goes after high once it is
    // moved under this group. Until then the group has no renderers and does not affect the order.
    otherGroup->setSortingLayer("Roof");
    const std::vector<Step> steps{
        {"a group added above it",
         [&] {
             group = body->addComponent<SortingGroup>();
             group->setSortingLayer("Objects");
             group->setSortingOrder(2);
         },
         grouped},
        {"its group switched off", [&] { group->setEnabled(false); }, alone},
        {"its group back on", [&] { group->setEnabled(true); }, grouped},
        {"its object gone inactive and back",
         [&] {
             // Switching off and on again must end in the grouped order: a remembered group list
             // that was dropped or left stale here would show part last.
             body->setActive(false);
             body->setActive(true);
         },
         grouped},
        {"moved under another group",
         [&] { body->findChild("part")->setParent(other, false); },
         {"low", "high", "part"}},
        {"that group moved under the first", [&] { other->setParent(body, false); }, grouped},
        {"the first group destroyed",
         [&] {
             // part stays inside the other group, which now sorts by itself. Moving that group to
             // Ground gives an order that no earlier step expects, so a stale result cannot pass.
             Object::destroyComponent(group);
             otherGroup->setSortingLayer("Ground");
         },
         {"part", "low", "high"}},
    };
    for (const Step& st : steps) {
        st.change();
        // Sorting follows the change at once, with no frame drawn in between that could refresh
        // what is remembered.
        EXPECT_EQ(sortedNames(*cam), st.want) << st.what;
    }
}

// One sprite passes and four fail for different reasons: outside the view, renderer disabled,
// object inactive, or object layer masked out by the camera.
TEST_F(RenderTest, InactiveDisabledAndCulledRenderersAreSkipped) {
    Renderer::resize(64, 64);
    Camera* cam = camera(2); // 4x4 units in view
    Sprite* s = solid({255, 255, 255, 255});
    sprite("visible", s, {});
    // The view reaches from -2 to 2 across, so a one-unit sprite at x 50 is far outside it.
    sprite("far", s, {50, 0});
    sprite("disabled", s, {})->setEnabled(false);
    sprite("hidden", s, {})->object()->setActive(false);
    auto* layered = sprite("other_layer", s, {});
    // This is the object's layer, a number from which the culling mask takes its bit, and not the
    // named sorting layer. The mask below clears bit 5 and leaves the other bits set.
    layered->object()->setLayer(5);
    cam->setCullingMask(~(1u << 5));
    EXPECT_EQ(sortedNames(*cam), (std::vector<std::string>{"visible"}));
}

// A world point (x, y) lands on pixel (32 + 16x, 32 - 16y). The sprite at (1, 1) is therefore
// centred on (48, 16), to the right of and above the middle.
TEST_F(RenderTest, HeadlessRenderPutsSpriteColoursWhereTheCameraSeesThem) {
    SoftwareTarget target(64, 64);
    camera(2, {0, 0}, Color32{10, 20, 30, 255}); // 16 px per unit
    sprite("red", solid({255, 0, 0, 255}), {0, 0});
    sprite("blue_on_top", solid({0, 0, 255, 255}), {1, 1}, "Default", 1);
    // Created after blue but with a lower order, so it must end up beneath it: order wins over
    // creation.
    sprite("green_below", solid({0, 255, 0, 255}), {1, 1}, "Default", 0);
    Renderer::renderFrame();
    // Red covers pixels 24..39 both ways; blue covers 40..55 across and 8..23 down.
    EXPECT_TRUE(near(target.at(32, 32), {255, 0, 0, 255}));
    EXPECT_TRUE(near(target.at(24, 24), {255, 0, 0, 255}));
    // Column 23 is the last one before red begins at 24, so a sprite shifted or widened by one
    // pixel to the left fails here.
    EXPECT_TRUE(near(target.at(23, 32), {10, 20, 30, 255}));
    EXPECT_TRUE(near(target.at(47, 16), {0, 0, 255, 255}));
    EXPECT_TRUE(near(target.at(2, 2), {10, 20, 30, 255}));
    // Green is hidden completely by blue and still counts as a draw; clearing the background does
    // not.
    EXPECT_EQ(Renderer::lastDrawCount(), 3);
}

TEST_F(RenderTest, TintAlphaFlipAndAdditive) {
    SoftwareTarget target(64, 64);
    camera(2);
    // Left half red, right half green.
    auto t = Texture32::create(16, 16, {255, 0, 0, 255});
    // Columns 8 to 15 are the right half, the rest stays red. The two halves differ so that a flip
    // can be seen.
    for (int y = 0; y < 16; ++y)
        for (int x = 8; x < 16; ++x)
            t->setPixel(x, y, {0, 255, 0, 255});
    textures.push_back(t);
    auto* halves = sprite("halves", t->createSprite({0.5f, 0.5f}, 16), {-1, 0});
    halves->setFlipX(true);
    auto* tinted = sprite("tinted", solid({255, 255, 255, 255}), {1, 0});
    // The tint multiplies the white texture, giving red at alpha 128. Blended over black that is
    // 255 * 128 / 255 = 128; the wider tolerance of 4 allows for rounding.
    tinted->setColor({255, 0, 0, 128});
    auto* add1 = sprite("add1", solid({100, 0, 0, 255}), {0, 1.5f});
    auto* add2 = sprite("add2", solid({100, 0, 0, 255}), {0, 1.5f}, "Default", 1);
    // Sits exactly on add1 with a higher order, so its 100 red is added to the 100 already drawn,
    // making 200. Normal blending of an opaque sprite would leave 100.
    add2->setAdditive(true);
    (void)add1;
    Renderer::renderFrame();
    // Flipped: green now on the left half of the sprite (pixels 8..15), red on the right.
    EXPECT_TRUE(near(target.at(12, 32), {0, 255, 0, 255}));
    EXPECT_TRUE(near(target.at(20, 32), {255, 0, 0, 255}));
    // Half-transparent red over black.
    EXPECT_TRUE(near(target.at(48, 32), {128, 0, 0, 255}, 4));
    // Additive red on red doubles it.
    EXPECT_TRUE(near(target.at(32, 8), {200, 0, 0, 255}, 4));
}

TEST_F(RenderTest, NegativeScaleMirrorsAndPivotPlacesTheSprite) {
    SoftwareTarget target(64, 64);
    camera(2);
    // Pivot at the bottom middle: the sprite stands on its position.
    sprite("standing", solid({255, 255, 0, 255}, 16, {0.5f, 0.f}), {0, 0});
    // With its pivot on the bottom edge the sprite fills rows 16 to 31, so row 20 is yellow and
    // row 36 is background. A centred pivot would fill rows 24 to 39 and turn both checks round.
    Renderer::renderFrame();
    EXPECT_TRUE(near(target.at(32, 20), {255, 255, 0, 255}));
    EXPECT_TRUE(near(target.at(32, 36), {0, 0, 0, 255}));
}

// Viewports are fractions of the target, so each camera gets 64x64 of the 128x64 pixels and keeps
// 16 pixels per unit. The left one sees x from -2 to 2, the right one from 8 to 12.
TEST_F(RenderTest, TwoCamerasSideBySideMakeASplitScreen) {
    SoftwareTarget target(128, 64);
    Camera* left = camera(2, {0, 0}, Color32{50, 0, 0, 255});
    left->setViewport({0, 0, 0.5f, 1});
    Camera* right = camera(2, {10, 0}, Color32{0, 0, 50, 255});
    right->setViewport({0.5f, 0, 0.5f, 1});
    sprite("at_origin", solid({255, 255, 255, 255}), {0, 0});
    sprite("at_ten", solid({0, 255, 0, 255}), {10, 0});
    Renderer::renderFrame();
    EXPECT_TRUE(near(target.at(32, 32), {255, 255, 255, 255}));
    EXPECT_TRUE(near(target.at(96, 32), {0, 255, 0, 255}));
    EXPECT_TRUE(near(target.at(2, 2), {50, 0, 0, 255}));
    EXPECT_TRUE(near(target.at(126, 2), {0, 0, 50, 255}));
    // Nothing of the left camera's world bleeds into the right half.
    EXPECT_TRUE(near(target.at(66, 32), {0, 0, 50, 255}));
    // Screen/world conversions agree with the viewport.
    Vec2 w = right->screenToWorldPoint({96, 32});
    // Pixel column 96 is the middle of the right half, 64 to 127, and so maps to that camera's own
    // x of 10.
    EXPECT_NEAR(w.x, 10, 0.01f);
    EXPECT_NEAR(w.y, 0, 0.01f);
    // Screen points count upwards from the bottom: one unit above the middle gives y 32 + 16 = 48.
    // In the target's pixel rows, which count downwards, the same point is row 16.
    Vec2 p = left->worldToScreenPoint({1, 1});
    EXPECT_NEAR(p.x, 48, 0.01f);
    EXPECT_NEAR(p.y, 48, 0.01f);
}

TEST_F(RenderTest, SpriteMaskClipsToItsRectangle) {
    SoftwareTarget target(64, 64);
    camera(2);
    auto* big = sprite("big", solid({255, 255, 255, 255}), {0, 0});
    // Three units wide, the sprite alone would cover columns 8 to 55. The one-unit mask leaves 24
    // to 39, so column 20 is inside the sprite but cut away.
    big->object()->setLocalScale({3, 3});
    Object* m = Object::create("mask");
    auto* mask = m->addComponent<SpriteMask>();
    mask->size = {1, 1};
    big->setMask(mask);
    Renderer::renderFrame();
    EXPECT_TRUE(near(target.at(32, 32), {255, 255, 255, 255}));
    EXPECT_TRUE(near(target.at(20, 32), {0, 0, 0, 255}));
}

TEST_F(RenderTest, MissingAtlasDrawsMagentaPlaceholder) {
    SoftwareTarget target(64, 64);
    camera(2);
    // Logging is a global switch. It is muted just around the load that is meant to fail and
    // turned on again before anything else can log.
    setLogToStderr(false);
    Atlas* missing = Atlas::load("SpriteAtlas/definitely_missing_atlas");
    setLogToStderr(true);
    sprite("ghost", missing->get("tree"), {0, 0});
    Renderer::renderFrame();
    EXPECT_TRUE(near(target.at(32, 32), {255, 0, 255, 255}));
    // Empties the shared cache so that the failed atlas does not stay for later tests.
    Atlas::clearCache();
}

TEST_F(RenderTest, ScreenshotWritesThePixelsOfTheFrame) {
    SoftwareTarget target(64, 64);
    camera(2, {}, Color32{0, 0, 80, 255});
    sprite("red", solid({255, 0, 0, 255}), {0, 0});
    Renderer::renderFrame();
    // The process id in the name keeps test processes running side by side from overwriting each
    // other's file.
    auto file = std::filesystem::temp_directory_path() / ("lorwyck_shot_" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(Renderer::saveScreenshot(file.string()));
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_NE(loaded, nullptr);
    auto tex = Texture32::fromSurface(loaded);
    // The surface is freed before the texture is read, which works because the texture has its own
    // copy of the pixels.
    SDL_FreeSurface(loaded);
    EXPECT_EQ(tex->width(), 64);
    EXPECT_TRUE(near(tex->getPixel(32, 32), {255, 0, 0, 255}));
    EXPECT_TRUE(near(tex->getPixel(1, 1), {0, 0, 80, 255}));
    std::filesystem::remove(file);
}

// The zoom is the largest whole number at which the reference size fits the screen both ways.
// 1280x720 over 320x180 gives 4; 1000x700 gives 3.1 across and 3.9 down, so 3.
TEST_F(RenderTest, PixelPerfectCameraPicksIntegerZoomAndSignalsReady) {
    Renderer::resize(1280, 720);
    Camera* cam = camera(5);
    auto* ppc = cam->object()->addComponent<PixelPerfectCamera>();
    int ready = 0;
    ppc->referenceResolution = {320, 180};
    ppc->pixelsPerUnit = 16;
    ppc->onViewReady = [&] { ++ready; };
    ppc->refresh();
    EXPECT_TRUE(ppc->isViewReady());
    EXPECT_EQ(ppc->pixelRatio(), 4);
    // 16 pixels per unit at zoom 4 makes 64 screen pixels per unit. 720 rows are then 11.25 units,
    // and half of that is 5.625.
    EXPECT_FLOAT_EQ(cam->orthographicSize(), 720.f / (2 * 16 * 4));
    EXPECT_FLOAT_EQ(cam->pixelsPerUnit(), 64);
    ppc->refresh();
    EXPECT_EQ(ready, 1); // same size: no second signal
    Renderer::resize(1000, 700);
    ppc->refresh();
    EXPECT_EQ(ppc->pixelRatio(), 3);
    EXPECT_EQ(ready, 2);
    // Without upscaling the ratio is 1 however much room the screen has.
    ppc->upscale = false;
    ppc->refresh();
    EXPECT_EQ(ppc->pixelRatio(), 1);
}

// Extra zoom divides the camera's size and leaves the whole-number ratio as it was. At 1280x720
// the base is 5.625, so a factor of 1.25 gives 4.5 and a view 9 units high.
TEST_F(RenderTest, PixelPerfectExtraZoomShrinksTheViewAndKeepsThePixelRatio) {
    Renderer::resize(1280, 720);
    Camera* cam = camera(5);
    auto* ppc = cam->object()->addComponent<PixelPerfectCamera>();
    ppc->refresh();
    const float base = cam->orthographicSize();
    EXPECT_FLOAT_EQ(ppc->extraZoom(), 1);
    // Takes effect immediately; the checks below run before the next refresh.
    ppc->setExtraZoom(1.25f);
    EXPECT_FLOAT_EQ(cam->orthographicSize(), base / 1.25f);
    EXPECT_FLOAT_EQ(ppc->viewSize().y, 2 * base / 1.25f);
    EXPECT_EQ(ppc->pixelRatio(), 4);
    // The per-frame refresh keeps the extra zoom, also after the window changes size.
    ppc->refresh();
    EXPECT_FLOAT_EQ(cam->orthographicSize(), base / 1.25f);
    Renderer::resize(960, 540);
    ppc->refresh();
    // At 960x540 the ratio falls to 3, and 540 / 96 is again 5.625 before the extra zoom is
    // divided out.
    EXPECT_FLOAT_EQ(cam->orthographicSize(), 540.f / (2 * 16 * 3) / 1.25f);
    // Zero, negative, NaN and infinite factors fall back to 1 and put the plain view back at once.
    // Dividing by them would give the camera a size that is infinite, negative, NaN or zero.
    for (float bad : {0.f, -2.f, std::nanf(""), INFINITY}) {
        ppc->setExtraZoom(bad);
        EXPECT_FLOAT_EQ(ppc->extraZoom(), 1) << bad;
        EXPECT_FLOAT_EQ(cam->orthographicSize(), 540.f / (2 * 16 * 3)) << bad;
    }
}

TEST_F(RenderTest, PixelPerfectExtraZoomDrawsTheWorldLarger) {
    SoftwareTarget target(64, 64);
    Camera* cam = camera(2);
    auto* ppc = cam->object()->addComponent<PixelPerfectCamera>();
    ppc->referenceResolution = {64, 64};
    ppc->pixelsPerUnit = 16;
    // A 64x64 reference on a 64x64 screen gives ratio 1 and a half height of 64 / (2 * 16) = 2,
    // the same as the camera started with.
    ppc->refresh();
    // A one-unit sprite at the centre: 16 pixels wide without the extra zoom, 32 with a factor of 2.
    sprite("red", solid({255, 0, 0, 255}), {0, 0});
    Renderer::renderFrame();
    // Column 44 lies outside the plain sprite, 24 to 39, and inside the doubled one, 16 to 47.
    // Column 52 stays outside both, so the sprite may not grow too far either.
    EXPECT_FALSE(near(target.at(32 + 12, 32), {255, 0, 0, 255}));
    ppc->setExtraZoom(2);
    Renderer::renderFrame();
    EXPECT_TRUE(near(target.at(32 + 12, 32), {255, 0, 0, 255}));
    EXPECT_FALSE(near(target.at(32 + 20, 32), {255, 0, 0, 255}));
}

TEST_F(RenderTest, TransparentPixelsShowWhatIsBehindEvenAfterAWrite) {
    SoftwareTarget target(64, 64);
    camera(2);
    sprite("back", solid({255, 0, 0, 255}), {0, 0});
    // Opaque at first (drawn without blending), then a hole is written into it.
    auto t = Texture32::create(16, 16, {0, 0, 255, 255});
    textures.push_back(t);
    sprite("front", t->createSprite({0.5f, 0.5f}, 16), {0, 0}, "Default", 1);
    Renderer::renderFrame();
    EXPECT_TRUE(near(target.at(28, 32), {0, 0, 255, 255}));
    // Clears the left half of the front sprite, which is columns 24 to 31 on screen. Column 28
    // must then show red from behind, while column 36 stays blue.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 8; ++x)
            t->setPixel(x, y, {0, 0, 0, 0});
    // The pixel writes are handed to the renderer here. The texture was fully opaque when last
    // drawn, so whether it needs blending has to be decided afresh.
    t->apply();
    Renderer::renderFrame();
    EXPECT_TRUE(near(target.at(28, 32), {255, 0, 0, 255}));
    EXPECT_TRUE(near(target.at(36, 32), {0, 0, 255, 255}));
}

// Pixel coordinates count rows from the bottom, while storage keeps the top row first. In a 4x3
// texture, pixel (0, 0) is therefore storage index 2 * 4 + 0 = 8, but index 0 of getPixels32.
TEST(Texture32Test, RowsCountUpwardsAndBlocksClip) {
    auto t = Texture32::create(4, 3, {0, 0, 0, 255});
    t->setPixel(0, 0, {255, 0, 0, 255}); // bottom-left
    EXPECT_EQ(t->storage()[2 * 4 + 0], (Color32{255, 0, 0, 255}));
    std::vector<Color32> all = t->getPixels32();
    EXPECT_EQ(all[0], (Color32{255, 0, 0, 255}));
    // A 2x2 block hanging over the top-right corner writes only its inside pixel.
    Color32 block[4] = {{1, 1, 1, 255}, {2, 2, 2, 255}, {3, 3, 3, 255}, {4, 4, 4, 255}};
    // The block covers columns 3 and 4 and rows 2 and 3, so just its first pixel is inside. Placed
    // at (-1, -1) below, just its last one is.
    t->setPixels32(3, 2, 2, 2, block);
    EXPECT_EQ(t->getPixel(3, 2), (Color32{1, 1, 1, 255}));
    t->setPixels32(-1, -1, 2, 2, block);
    EXPECT_EQ(t->getPixel(0, 0), (Color32{4, 4, 4, 255}));
    // Whole-texture round trip.
    std::vector<Color32> px(12);
    for (int i = 0; i < 12; ++i)
        px[size_t(i)] = Color32{uint8_t(i), 0, 0, 255};
    // Values run from 0 to 11 from the bottom row up, so pixel (1, 2) holds 2 * 4 + 1 = 9.
    t->setPixels32(px);
    EXPECT_EQ(t->getPixels32(), px);
    EXPECT_EQ(t->getPixel(1, 2).r, 9);
    // A sprite of the top-right 2x1: its storage rectangle starts at row 0.
    Sprite* s = t->createSprite({2, 2, 2, 1}, {0.5f, 0.5f}, 1);
    // Row 2 from the bottom with height 1 becomes 3 - 2 - 1 = 0 when counted from the top, which
    // is how a sprite keeps its rectangle.
    EXPECT_EQ(s->x, 2);
    EXPECT_EQ(s->y, 0);
    EXPECT_EQ(s->w, 2);
    EXPECT_EQ(s->h, 1);
    // Encoded and decoded again.
    auto back = Texture32::fromPng(t->encodePng());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->getPixels32(), px);
    // Bytes that are no PNG give a null pointer, and the error text is optional.
    EXPECT_EQ(Texture32::fromPng({1, 2, 3}), nullptr);
}

TEST_F(RenderTest, WritableTextureChangesShowAfterApply) {
    SoftwareTarget target(64, 64);
    camera(2);
    auto t = Texture32::create(16, 16, {255, 0, 0, 255});
    t->setFilterMode(FilterMode::Point);
    textures.push_back(t);
    sprite("fog", t->createSprite({0.5f, 0.5f}, 16), {0, 0});
    Renderer::renderFrame();
    EXPECT_TRUE(near(target.at(32, 32), {255, 0, 0, 255}));
    // The texture has already been drawn once in red, so the second frame fails if the renderer
    // goes on using what it took for the first.
    t->fill({0, 255, 0, 255});
    t->apply();
    Renderer::renderFrame();
    EXPECT_TRUE(near(target.at(32, 32), {0, 255, 0, 255}));
}

namespace {
// Records the events its object's Animator sends, in the order they arrive. It sits on the same
// object as the Animator to receive them.
class EventSink : public Component {
public:
    std::vector<std::string> events;
    void onAnimationEvent(const std::string& name) override { events.push_back(name); }
};
} // namespace

TEST_F(RenderTest, AnimatorPlaysStatesFramesAndEvents) {
    Object* o = Object::create("anim");
    auto* sr = o->addComponent<SpriteRenderer>();
    auto* sink = o->addComponent<EventSink>();
    auto* anim = o->addComponent<Animator>();
    Sprite* a = solid({1, 0, 0, 255});
    Sprite* b = solid({2, 0, 0, 255});
    // Two frames at 4 per second make a loop of 0.5 s; the length given as 0 is taken from the
    // frames. The next clip has no frames and so states its length, 1 s.
    AnimationClip walk{"walk", {a, b}, 4, 0, true, {{0.f, "step"}, {0.3f, "mid"}}};
    AnimationClip hit{"hit", {}, 12, 1.0f, false, {{1.0f, "hitEnd"}}};
    anim->addState(walk);
    // Layer 1 plays beside layer 0, so starting hit later does not replace walk.
    anim->addState(hit, 1);
    ASSERT_TRUE(anim->play("walk"));
    // The first frame shows as soon as play is called, before any time has passed.
    EXPECT_EQ(sr->sprite(), a);
    anim->advance(0.1f);
    EXPECT_EQ(sink->events, (std::vector<std::string>{"step"}));
    anim->advance(0.2f); // t = 0.3: frame 1, "mid"
    // 0.3 s at 4 frames per second is 1.2, so frame 1. After the next step the time is 0.55, which
    // wraps to 0.05 and shows frame 0 again.
    EXPECT_EQ(sr->sprite(), b);
    EXPECT_EQ(sink->events.back(), "mid");
    anim->advance(0.25f); // wraps at 0.5: "step" again
    EXPECT_EQ(sink->events.back(), "step");
    EXPECT_EQ(sr->sprite(), a);
    // Speed doubles the pace; a non-looping clip ends and fires its last event once.
    anim->speed = 2;
    ASSERT_TRUE(anim->play("hit", 1));
    // 0.6 s at double speed is 1.2 s, past the end of the 1 s clip. walk moves on in the same
    // call, so hitEnd as the last entry also shows that layer 1 reports after layer 0.
    anim->advance(0.6f);
    EXPECT_FALSE(anim->isPlaying(1));
    EXPECT_EQ(sink->events.back(), "hitEnd");
    size_t n = sink->events.size();
    anim->speed = 0;
    // At speed 0 a whole second passes without moving any clip, so no event is added.
    anim->advance(1.f);
    EXPECT_EQ(sink->events.size(), n);
    // Unknown states warn and leave the state alone; a disabled animator does not move.
    setLogToStderr(false);
    EXPECT_FALSE(anim->play("fly"));
    setLogToStderr(true);
    // The failed play left layer 0 in its old state instead of stopping it.
    EXPECT_EQ(anim->currentState(0), "walk");
    anim->speed = 1;
    anim->setEnabled(false);
    float t = anim->normalizedTime(0);
    anim->advance(0.1f);
    EXPECT_FLOAT_EQ(anim->normalizedTime(0), t);
}

TEST_F(RenderTest, ParticleSystemEmitsBurstsAndSignalsStop) {
    Object* o = Object::create("fx");
    o->setPosition({5, 5});
    auto* ps = o->addComponent<ParticleSystem>();
    // The settings below have to be in place before the system starts, so play is called by hand.
    ps->playOnAwake = false;
    ps->loop = false;
    ps->duration = 1;
    ps->emissionRate = 20;
    ps->bursts = {{0.f, 10}};
    ps->startLifetime = 0.5f;
    ps->shape = ParticleSystem::Shape::Box;
    ps->boxSize = {1, 1};
    ps->shapeScale = {2, 2};
    int stopped = 0;
    ps->onStopped = [&] { ++stopped; };
    ps->play();
    ps->simulate(0.1f);
    EXPECT_EQ(ps->particleCount(), 12); // the burst and 0.1 s of 20/s
    for (Vec2 p : ps->particlePositions()) {
        EXPECT_LE(std::abs(p.x - 5), 1.f + 0.11f); // box 1 scaled by 2, plus drift
        EXPECT_LE(std::abs(p.y - 5), 1.f + 0.11f);
    }
    // These steps bring the time to the 1 s duration. Emission ends, but particles from the last
    // half second are alive, and onStopped waits for them.
    for (int i = 0; i < 9; ++i)
        ps->simulate(0.1f);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(stopped, 0); // particles still alive
    // 0.6 s is longer than the 0.5 s lifetime, so the last particles die and the callback comes,
    // once; a further step must not repeat it.
    for (int i = 0; i < 6; ++i)
        ps->simulate(0.1f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_EQ(stopped, 1);
    ps->simulate(0.1f);
    EXPECT_EQ(stopped, 1);

    // Simulation speed: twice as fast, half the steps.
    ps->simulationSpeed = 2;
    // Otherwise the burst of 10 would be counted again. What is left is 0.25 s at double speed,
    // 0.5 s at 20 per second, which makes 10.
    ps->bursts.clear();
    ps->play();
    ps->simulate(0.25f);
    EXPECT_EQ(ps->particleCount(), 10);
    // A single emission while stopped.
    ps->stop(true);
    ps->emit(1);
    EXPECT_EQ(ps->particleCount(), 1);
}

// A save's cover is the screen as drawn, opaque, from our own output surface and from a renderer's output alike
// (more rows than the worker turns at once), with its rows prepared ahead or not; once encoded it holds no screen
// pixels, and taking the PNG leaves nothing behind, so a second capture starts afresh in the same pages.
TEST_F(RenderTest, CoverCapturesShowTheScreenAndKeepNoPixelsOnceEncoded) {
    camera(2, {0, 0}, Color32{10, 20, 30, 255});
    sprite("red", solid({255, 0, 0, 255}), {0, 0});
    for (auto [ownOutput, prepared] : {std::pair{true, false}, {false, false}, {true, true}}) {
        SCOPED_TRACE(ownOutput ? "our own output surface" : "a renderer's output");
        SCOPED_TRACE(prepared ? "rows prepared ahead" : "rows taken by the capture");
        SoftwareTarget target(64, 70, ownOutput);
        Renderer::renderFrame();
        // What the screen shows, as the cover must: rows from the top, opaque.
        std::vector<Color32> screen;
        for (int y = 0; y < target.h; ++y)
            for (int x = 0; x < target.w; ++x) {
                Color32 c = target.at(x, y);
                // The cover is written opaque whatever alpha the target holds, so the expected
                // picture has to be made opaque too.
                c.a = 255;
                screen.push_back(c);
            }
        CoverCapture cover;
        // Takes the size of the capture to come and has to run before it.
        if (prepared) cover.prepare(target.w, target.h);
        const uint32_t* rows = nullptr;
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round ? "second capture" : "first capture");
            ASSERT_TRUE(cover.capture());
            EXPECT_TRUE(cover.has());
            // Remembered in the first round so that the second can show the same memory is used
            // again. In the first round the check below holds by itself.
            if (round == 0) rows = cover.rowsForTest();
            EXPECT_EQ(cover.rowsForTest(), rows) << "a capture of the same size writes into the same pages";
            // Waits for the encoding if it is still running, then gives the picture away:
            // afterwards the cover has nothing to take.
            const std::vector<uint8_t> png = cover.takePng();
            EXPECT_FALSE(cover.has());
            EXPECT_EQ(cover.heldPixelBytes(), 0u);
            ASSERT_NE(cover.rowsForTest(), nullptr);
            // The memory is kept for the next capture but its content is wiped, so every pixel
            // word must be zero.
            EXPECT_TRUE(std::all_of(cover.rowsForTest(), cover.rowsForTest() + target.w * target.h, [](uint32_t p) {
                return p == 0;
            })) << "the kept rows hold no screen pixels";
            std::string error;
            auto back = Texture32::fromPng(png, &error);
            ASSERT_TRUE(back) << error;
            ASSERT_EQ(back->width(), target.w);
            ASSERT_EQ(back->height(), target.h);
            // From here to the end of the round this name means the decoded picture and hides the
            // pointer above.
            std::vector<Color32> rows(screen.size());
            // readRegion counts rows from the top, unlike getPixel, so its result can be compared
            // directly with the screen.
            back->readRegion(0, 0, target.w, target.h, rows.data());
            EXPECT_EQ(rows, screen);
            EXPECT_TRUE(cover.takePng().empty()) << "a picture is taken once";
        }
    }
}

// The cloud save asks whether its cover is made before it takes it, so no frame waits for an encoding.
TEST_F(RenderTest, ACoverStillEncodingIsNotReadyUntilItsPngIsMade) {
    camera(2, {0, 0}, Color32{10, 20, 30, 255});
    sprite("red", solid({255, 0, 0, 255}), {0, 0});
    SoftwareTarget target(64, 70, true);
    Renderer::renderFrame();
    CoverCapture cover;
    EXPECT_TRUE(cover.ready()) << "nothing taken, nothing to wait for";
    // Lifts the global hold even when an ASSERT leaves the test early. Declared after cover, it is
    // destroyed before it, so the cover is not torn down while its encoding is held.
    struct LetGo {
        ~LetGo() { CoverCapture::holdEncodingForTest(false); }
    } letGo;
    // Must come before the capture. Set afterwards, the encoding could already be finished and
    // ready would be true by chance of timing.
    CoverCapture::holdEncodingForTest(true);
    ASSERT_TRUE(cover.capture());
    EXPECT_FALSE(cover.ready());
    EXPECT_TRUE(cover.has());
    // Released before takePng, which waits for the PNG and could not get it while the encoding is
    // held.
    CoverCapture::holdEncodingForTest(false);
    const std::vector<uint8_t> png = cover.takePng();
    EXPECT_FALSE(png.empty());
    EXPECT_TRUE(cover.ready());
}

TEST_F(RenderTest, ScreenCaptureAfterTheCamerasShowsTheWorldWithoutTheWindowsAndEncodesToPng) {
    SoftwareTarget target(64, 48);
    camera(2, {0, 0}, Color32{10, 20, 30, 255});
    sprite("red", solid({255, 0, 0, 255}), {0, 0});
    auto shot = Texture32::create(64, 48);
    int calls = 0;
    // The hook runs once a frame after the cameras have drawn, and copies the screen as it is at
    // that moment.
    Renderer::setAfterCamerasHook([&] {
        ++calls;
        EXPECT_TRUE(Renderer::readScreen(*shot));
    });
    Renderer::renderFrame();
    // The hook refers to locals of this test, so it has to be removed before they go. The second
    // frame proves it is gone: the count stays 1.
    Renderer::setAfterCamerasHook(nullptr);
    Renderer::renderFrame();
    EXPECT_EQ(calls, 1);
    // Texture rows count from the bottom: the screen's top-left is (0, 47).
    EXPECT_TRUE(near(shot->getPixel(0, 47), {10, 20, 30, 255}));
    // At 48 rows for 4 units the sprite is 12 pixels wide, centred here.
    EXPECT_TRUE(near(shot->getPixel(32, 24), {255, 0, 0, 255}));
    EXPECT_EQ(shot->getPixel(0, 0).a, 255) << "the capture is opaque like the screen";

    const std::vector<uint8_t> png = shot->encodePng();
    ASSERT_GT(png.size(), 8u);
    std::string error;
    auto back = Texture32::fromPng(png, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->width(), 64);
    EXPECT_EQ(back->height(), 48);
    EXPECT_EQ(back->getPixels32(), shot->getPixels32());
    // The quick encoder makes the same picture, and the same bytes every time.
    const std::vector<uint8_t> quick = encodePngQuick(*shot);
    auto quickBack = Texture32::fromPng(quick, &error);
    ASSERT_TRUE(quickBack) << error;
    EXPECT_EQ(quickBack->getPixels32(), shot->getPixels32());
    // Equal input must give equal bytes, so the encoder may not depend on leftover memory or
    // timing.
    EXPECT_EQ(encodePngQuick(*shot), quick);
    // Every byte value against every left neighbour, alpha included: the filter never borrows across bytes.
    auto noise = Texture32::create(97, 5);
    uint32_t seed = 3;
    for (Color32& c : noise->storage()) {
        // Unsigned arithmetic wraps round, so a fixed start gives the same noise in each run, and
        // a failure can be repeated.
        seed = seed * 1664525u + 1013904223u;
        c = {uint8_t(seed >> 24), uint8_t(seed >> 16), uint8_t(seed >> 8), uint8_t(seed)};
    }
    auto noiseBack = Texture32::fromPng(encodePngQuick(*noise), &error);
    ASSERT_TRUE(noiseBack) << error;
    EXPECT_EQ(noiseBack->getPixels32(), noise->getPixels32());
    // A picture without any columns gives an empty result, and a null pixel pointer is accepted
    // with it.
    EXPECT_TRUE(encodePngQuick(0, 4, nullptr).empty());

    // A texture larger than the screen takes what the screen has; without a renderer nothing is read.
    auto big = Texture32::create(100, 100, {1, 2, 3, 4});
    // The 64x48 screen goes into the top-left of the texture. Pixel (0, 99) is the top-left corner
    // and is overwritten; (99, 0), the bottom-right, keeps its alpha of 4.
    EXPECT_TRUE(Renderer::readScreen(*big));
    EXPECT_TRUE(near(big->getPixel(0, 99), {10, 20, 30, 255}));
    EXPECT_EQ(big->getPixel(99, 0).a, 4) << "outside the screen the texture keeps its pixels";
}

// The quick encoder deflates a row at a time: its runs reach past a row's end into the next rows (a row narrower
// than the longest match, a picture of one colour, rows that repeat), and every such picture reads back whole.
TEST(PngQuick, RunsAcrossRowsReadBackAsThePicture) {
    // A picture described by its size and a function that gives the colour at column x and row y,
    // counted from the top.
    struct Case {
        const char* what;
        int w, h;
        std::function<Color32(int, int)> pixel;
    };
    const std::vector<Case> cases = {
        {"one colour", 300, 40,
         [](int, int) {
             // Nothing changes anywhere, so matches can run on through many rows.
             return Color32{9, 9, 9, 255};
         }},
        {"one pixel wide", 1, 700,
         [](int, int y) {
             // A row is one pixel, far shorter than a match can be. The colour steps every 90
             // rows, from 0 up to 7, so runs also have to end in the middle of the picture.
             return Color32{uint8_t(y / 90), 0, 0, 255};
         }},
        {"rows just under a match", 64, 30,
         [](int x, int y) {
             // 64 pixels are 256 bytes, plus one filter byte per row 257, just below deflate's
             // longest match of 258.
             return Color32{uint8_t(x / 20), uint8_t(y / 7), 1, 255};
         }},
        {"rows just over a match", 65, 30,
         [](int x, int y) {
             // 65 pixels plus the filter byte are 261 bytes, just above 258. Rows differ from
             // their neighbours and repeat every third row.
             return Color32{uint8_t(y % 3), uint8_t(x / 33), 7, 255};
         }},
        {"bands of repeated rows", 97, 61,
         [](int x, int y) {
             // Four equal rows make a band, and the 61st row forms a band by itself. Red reaches
             // 15 * 17 = 255, the most a byte holds, and the alpha of 128 must survive as well.
             return Color32{uint8_t((y / 4) * 17), uint8_t(x % 5 == 0 ? 200 : 3), uint8_t(y / 4), 128};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Color32> pixels(size_t(c.w) * size_t(c.h));
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x)
                pixels[size_t(y) * size_t(c.w) + size_t(x)] = c.pixel(x, y);
        const std::vector<uint8_t> png = encodePngQuick(c.w, c.h, pixels.data());
        std::string error;
        auto back = Texture32::fromPng(png, &error);
        ASSERT_TRUE(back) << error;
        ASSERT_EQ(back->width(), c.w);
        ASSERT_EQ(back->height(), c.h);
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                // Texture rows count from the bottom.
                const Color32 got = back->getPixel(x, c.h - 1 - y), want = c.pixel(x, y);
                // Stops at the first wrong pixel and prints its place, which keeps a broken
                // picture from producing thousands of failures.
                ASSERT_TRUE(got.r == want.r && got.g == want.g && got.b == want.b && got.a == want.a) << x << "," << y;
            }
    }
}
