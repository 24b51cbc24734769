// The canvas's picture of its elements: every frame the same pixels as drawing every element, over a world that
// moves under the UI; a change to an element shows in the very next frame; a frame where nothing changed repeats
// the last one.
#include "platform/CanvasPicture.h"
#include "platform/App.h"
#include "platform/Canvas.h"
#include "platform/ClipRect.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RawImage.h"
#include "platform/RectTransform.h"
#include "platform/Renderer.h"
#include "platform/RichText.h"
#include "platform/Texture32.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/RenderTestUtil.h"
#include "platform/Resources.h"
#include "platform/SkeletonData.h"
#include "platform/SkeletonGraphic.h"

using namespace pf;

namespace {

constexpr int W = 320, H = 200;
const char* FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// A HUD over a world: an opaque panel with text on it, text straight over the world, a half-clear fill, a bar,
// a picture of a texture (the minimap), a scrolled list cut by its clip. Every frame the world behind it moves.
class CanvasPictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(FONT)) GTEST_SKIP() << "font package missing";
        App::initHeadlessForTest();
        RichText::reset();
        RichText::setFont(FONT);
        target = std::make_unique<SoftwareTarget>(W, H, true);
        Renderer::resize(W, H);
        CanvasPicture::setEnabled(true);
    }
    void TearDown() override {
        CanvasPicture::setEnabled(true);
        Renderer::setAfterCamerasHook({});
        App::shutdownForTest();
        target.reset();
        RichText::reset();
        Renderer::resize(1280, 720);
    }
    RectTransform* rect(const char* name, Object* parent, Vec2 pos, Vec2 size) {
        Object* o = Object::create(name, parent);
        auto* rt = o->addComponent<RectTransform>();
        rt->setAnchors({0, 0}, {0, 0});
        rt->setPivot({0, 0});
        rt->setAnchoredPosition(pos);
        rt->setSizeDelta(size);
        return rt;
    }
    void build() {
        root = Object::create("Canvas");
        canvas = root->addComponent<Canvas>();
        panelTex = Texture32::create(8, 4);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 8; ++x)
                panelTex->setPixel(x, y, Color32{uint8_t(40 + 20 * x), 60, uint8_t(90 + 30 * y), 255});
        panelSprite = panelTex->createSprite({0.5f, 0.5f}, 16);
        auto* panel = rect("panel", root, {10, 120}, {150, 60});
        panel->object()->addComponent<Image>(panelSprite);
        auto* onPanel = rect("onPanel", panel->object(), {0, 0}, {150, 60});
        panelText = onPanel->object()->addComponent<Label>("HP 42/50");
        panelText->setFontSize(18);
        auto* overWorld = rect("overWorld", root, {180, 150}, {130, 40});
        worldText = overWorld->object()->addComponent<Label>("Ysolde");
        worldText->setFontSize(20);
        worldText->setColor({250, 230, 120, 255});
        auto* shade = rect("shade", root, {170, 20}, {90, 50});
        shadeImage = shade->object()->addComponent<Image>();
        shadeImage->setColor({0, 0, 0, 120});
        auto* bar = rect("bar", root, {20, 100}, {120, 10});
        barImage = bar->object()->addComponent<Image>();
        barImage->setColor({200, 30, 30, 255});
        barImage->fillAmount = 0.7f;
        mapTex = Texture32::create(16, 16, {30, 90, 40, 255});
        for (int i = 0; i < 16; ++i)
            mapTex->setPixel(i, (i * 5) % 16, {uint8_t(16 * i), 200, uint8_t(255 - 16 * i), 255});
        mapTex->apply();
        // The minimap: its half-clear frame, and the map scaled over it, itself a little clear.
        auto* mapFrame = rect("mapFrame", root, {264, 94}, {52, 52});
        mapFrame->object()->addComponent<Image>()->setColor({22, 20, 26, 230});
        auto* map = rect("map", root, {270, 100}, {40, 40});
        mapImage = map->object()->addComponent<RawImage>();
        mapImage->texture = mapTex.get();
        mapImage->uvRect = {0.25f, 0.25f, 0.5f, 0.5f};
        mapImage->setColor({255, 255, 255, 204});
        // A half-clear picture scaled over the world.
        auto* badge = rect("badge", root, {120, 60}, {40, 24});
        badgeImage = badge->object()->addComponent<Image>(panelSprite);
        badgeImage->setColor({255, 255, 255, 150});
        auto* list = rect("list", root, {20, 10}, {100, 40});
        list->object()->addComponent<ClipRect>();
        auto* row = rect("row", list->object(), {-10, 10}, {140, 24});
        row->object()->addComponent<Image>()->setColor({90, 90, 200, 200});
        listText = rect("rowText", row->object(), {0, 0}, {140, 24})->object()->addComponent<Label>("Lantern oil");
        listText->setFontSize(16);
        // A card lying tilted on the table, over the world.
        auto* card = rect("card", root, {215, 75}, {36, 50});
        card->setPivot({0.5f, 0.5f});
        card->object()->setLocalRotation(12);
        cardImage = card->object()->addComponent<Image>(panelSprite);
        // A see-through picture over a good part of the screen: too large to keep its blend pixel by pixel.
        auto* veil = rect("veil", root, {0, 100}, {180, 100});
        veil->object()->addComponent<Image>(panelSprite)->setColor({255, 255, 255, 40});
        // The world: stripes that slide a pixel each frame.
        Renderer::setAfterCamerasHook([this] {
            SDL_Renderer* sdl = Renderer::sdl();
            SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
            for (int x = 0; x < W; x += 8) {
                const int k = (x / 8 + worldStep) % 5;
                SDL_SetRenderDrawColor(sdl, uint8_t(40 * k), uint8_t(200 - 30 * k), uint8_t(60 + 35 * k), 255);
                SDL_Rect r{x, 0, 8, H};
                SDL_RenderFillRect(sdl, &r);
            }
        });
    }
    std::vector<Color32> frame() {
        Renderer::renderFrame();
        std::vector<Color32> out;
        out.reserve(size_t(W * H));
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                out.push_back(target->at(x, y));
        return out;
    }
    static int differing(const std::vector<Color32>& a, const std::vector<Color32>& b) {
        int n = 0;
        for (size_t i = 0; i < a.size(); ++i)
            n += !(a[i] == b[i]);
        return n;
    }

    std::unique_ptr<SoftwareTarget> target;
    Object* root = nullptr;
    Canvas* canvas = nullptr;
    std::shared_ptr<Texture32> panelTex, mapTex;
    Sprite* panelSprite = nullptr;
    Label *panelText = nullptr, *worldText = nullptr, *listText = nullptr;
    Image *shadeImage = nullptr, *barImage = nullptr, *cardImage = nullptr, *badgeImage = nullptr;
    RawImage* mapImage = nullptr;
    int worldStep = 0;
};

struct Change {
    const char* what;
    std::function<void()> apply;
};

} // namespace

// One run of frames with every element drawn each frame, one with the picture: frame by frame the same pixels,
// while the world slides under the text and the shade, and the changes come one after another.
TEST_F(CanvasPictureTest, EveryFrameIsThePictureOfDrawingEverything) {
    const std::vector<std::pair<int, std::function<void()>>> changes = {
        {6, [this] { panelText->setText("HP 41/50"); }},
        {10,
         [this] {
             shadeImage->setColor({0, 0, 60, 160});
         }},
        {12, [this] { cardImage->object()->setLocalRotation(-35); }},
        {14, [this] { barImage->fillAmount = 0.4f; }},
        {18, [this] { worldText->object()->setActive(false); }},
        {22,
         [this] {
             mapTex->setPixel(5, 6, {250, 250, 250, 255}), mapTex->apply();
         }},
        {24,
         [this] {
             mapImage->uvRect = {0.3f, 0.2f, 0.5f, 0.5f};
         }},
        {26,
         [this] {
             listText->rectTransform()->setAnchoredPosition({4, 2});
         }},
        {28,
         [this] {
             badgeImage->setColor({255, 200, 200, 90});
         }},
        {30, [this] { worldText->object()->setActive(true), worldText->setText("Ysolde the Bold"); }},
        {34,
         [this] {
             panelText->rectTransform()->parent()->setAnchoredPosition({12, 118});
         }},
        {37, [this] { cardImage->object()->setLocalRotation(80); }},
    };
    const int frames = 40;
    std::vector<std::vector<Color32>> runs[2];
    int fromPicture = 0, fromLayers = 0, drawnOverPicture = 0;
    for (int run = 0; run < 2; ++run) {
        CanvasPicture::setEnabled(run == 1);
        build();
        worldStep = 0;
        for (int f = 0; f < frames; ++f) {
            for (const auto& [at, change] : changes)
                if (at == f) change();
            ++worldStep;
            runs[run].push_back(frame());
            const CanvasPicture::Stats& st = canvas->picture().lastStats();
            if (run == 1 && st.fromPicture) ++fromPicture;
            // Both ways of putting a blending element over the world: from what was learnt of it, and drawn
            // again (the list's white text is blended by SDL in a way of its own).
            if (run == 1 && st.fromPicture && st.layersBlended > 0) ++fromLayers;
            if (run == 1 && st.fromPicture && st.elementsDrawn > 0) ++drawnOverPicture;
        }
        Object::destroyAllNow();
    }
    for (int f = 0; f < frames; ++f)
        EXPECT_EQ(differing(runs[0][size_t(f)], runs[1][size_t(f)]), 0) << "frame " << f;
    // Most frames came from the picture: the comparison above is about it.
    EXPECT_GE(fromPicture, 20);
    EXPECT_GE(fromLayers, 15);
    EXPECT_GE(drawnOverPicture, 15);
}

// Over a still world: each change shows in the frame right after it, in the changed element's place, and a frame
// with no change is the last frame again, pixel for pixel (from the picture, once it is held).
TEST_F(CanvasPictureTest, AChangeShowsNextFrameAndAStillFrameRepeatsTheLast) {
    build();
    const Change changes[] = {
        {"text", [this] { worldText->setText("Brannoc"); }},
        {"text on the panel", [this] { panelText->setText("HP 7/50"); }},
        {"colour",
         [this] {
             shadeImage->setColor({255, 0, 0, 200});
         }},
        {"colour of a label",
         [this] {
             worldText->setColor({90, 200, 255, 255});
         }},
        {"hide", [this] { barImage->object()->setActive(false); }},
        {"show", [this] { barImage->object()->setActive(true); }},
        {"move",
         [this] {
             mapImage->rectTransform()->setAnchoredPosition({250, 60});
         }},
        {"scroll",
         [this] {
             mapImage->uvRect = {0.1f, 0.4f, 0.5f, 0.5f};
         }},
        {"clearer",
         [this] {
             badgeImage->setColor({255, 255, 255, 60});
         }},
        {"turn", [this] { cardImage->object()->setLocalRotation(-28); }},
        {"texture pixels",
         [this] {
             mapTex->fill({200, 0, 200, 255}), mapTex->apply();
         }},
    };
    std::vector<Color32> last = frame();
    std::vector<int> learnt; // tiles learnt again after each change
    for (const Change& c : changes) {
        for (int i = 0; i < 4; ++i) {
            const std::vector<Color32> still = frame();
            if (!learnt.empty()) learnt.back() += canvas->picture().lastStats().tilesLearnt;
            EXPECT_EQ(differing(still, last), 0) << "a still frame before the change of " << c.what;
            last = still;
        }
        EXPECT_TRUE(canvas->picture().lastStats().fromPicture) << c.what;
        c.apply();
        const std::vector<Color32> changed = frame();
        EXPECT_GT(differing(changed, last), 0) << c.what << " does not show in the next frame";
        last = changed;
        // A change, a show or a hide leaves the picture held and only its own places to learn again.
        EXPECT_TRUE(canvas->picture().held()) << c.what;
        learnt.push_back(0);
    }
    const int tiles = ((W + 15) / 16) * ((H + 15) / 16);
    for (size_t i = 0; i + 1 < std::size(changes); ++i)
        EXPECT_LT(learnt[i], tiles / 4) << "after the change of " << changes[i].what;
    // Drawing everything afresh agrees with the last picture.
    CanvasPicture::setEnabled(false);
    EXPECT_EQ(differing(frame(), last), 0);
}

// A skeleton that turns every frame on a window (the saving sign) leaves the rest of the picture standing: the
// frames while it spins come from the picture with only what reaches the sign drawn again, and each is still the
// picture of drawing everything, its turned corners included.
TEST_F(CanvasPictureTest, ASpinningSkeletonDrawsOnlyItsOwnPartAgain) {
    Resources::setRoot(LORWYCK_RESOURCES_DIR);
    SkeletonData::clearCache();
    const int still = 6, frames = 30;
    std::vector<std::vector<Color32>> runs[2];
    int spinningFromPicture = 0, drawnAtMost = 0, drawnStill = 0;
    for (int run = 0; run < 2; ++run) {
        CanvasPicture::setEnabled(run == 1);
        build();
        worldStep = 0;
        auto* sign = rect("saveSign", root, {150, 90}, {48, 48})->object();
        auto* g = sign->addComponent<SkeletonGraphic>(SkeletonData::load("Skeletons/saveSign"));
        g->unitsToCanvas = 48;
        ASSERT_NE(g->skeletonData()->findAnimation("animation"), nullptr);
        g->state()->setAnimation(0, "animation", true);
        sign->setActive(false);
        for (int f = 0; f < frames; ++f) {
            if (f == still) sign->setActive(true);
            if (f > still) g->state()->update(1.0f / 60);
            ++worldStep;
            runs[run].push_back(frame());
            const CanvasPicture::Stats& st = canvas->picture().lastStats();
            if (run == 1 && f > 2 && f < still) drawnStill = std::max(drawnStill, st.elementsDrawn);
            if (run == 1 && f > still + 1) {
                spinningFromPicture += st.fromPicture;
                drawnAtMost = std::max(drawnAtMost, st.elementsDrawn);
            }
        }
        Object::destroyAllNow();
    }
    for (int f = 0; f < frames; ++f)
        EXPECT_EQ(differing(runs[0][size_t(f)], runs[1][size_t(f)]), 0) << "frame " << f;
    EXPECT_EQ(spinningFromPicture, frames - still - 2);
    // The sign and the see-through veil it lies on, besides what the moving world has drawn again anyway.
    EXPECT_LE(drawnAtMost, drawnStill + 2) << "the sign and what it reaches, not the whole canvas";
    SkeletonData::clearCache();
    Resources::setRoot("");
}

// The blend a learnt element is put over the world with, against the division it stands for, at every value of
// what it keeps and what is behind.
TEST(CanvasPictureBlend, BlendRowIsTheBlendRoundedDown) {
    for (const uint32_t add : {0x00000000u, 0x10203040u, 0x7F01FE00u}) {
        for (int keep = 0; keep < 256; ++keep) {
            std::vector<uint32_t> out(256), adds(256, 0), keeps(256, 0x01010101u * uint32_t(keep));
            for (int behind = 0; behind < 256; ++behind) {
                out[size_t(behind)] = 0x01010101u * uint32_t(behind);
                // Only what the blend keeps is added to: leave room under 256.
                for (int c = 0; c < 4; ++c) {
                    const uint32_t a = (add >> (8 * c)) & 0xFF, room = 255 - uint32_t(keep);
                    adds[size_t(behind)] |= std::min(a, room) << (8 * c);
                }
            }
            std::vector<uint32_t> blended = out;
            CanvasPicture::blendRow(blended.data(), adds.data(), keeps.data(), 256);
            for (int behind = 0; behind < 256; ++behind)
                for (int c = 0; c < 4; ++c) {
                    const uint32_t a = (adds[size_t(behind)] >> (8 * c)) & 0xFF;
                    const uint32_t want = a + uint32_t(keep * behind) / 255;
                    ASSERT_EQ((blended[size_t(behind)] >> (8 * c)) & 0xFF, want)
                        << "keep " << keep << " behind " << behind << " channel " << c;
                }
        }
    }
}
