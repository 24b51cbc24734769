/*
 * Checks the cUtil loading shortcuts and the image fill functions against small inputs built on
 * the spot. The loading tests write a throwaway resource folder, point the resource root at it,
 * and read the log to tell a quiet "nothing there" from a reported problem. The fill tests use a
 * headless app and one image on a canvas, with the screen rectangle and interface scales fixed so
 * that the expected sizes can be worked out by hand. Root, caches, templates, screen rectangle and
 * scales are shared by the whole process, so each fixture sets what its tests depend on before
 * they run.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "platform/App.h"
#include "platform/Atlas.h"
#include "platform/Audio.h"
#include "platform/Canvas.h"
#include "platform/Files.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/Resources.h"
#include "platform/Templates.h"
#include "platform/Texture32.h"
#include "support/LogCapture.h"
#include "support/SilentWav.h"

namespace fs = std::filesystem;

namespace {
// Each pixel has the same opaque colour, so two of these pictures differ only in their dimensions,
// and the tests tell them apart by width and height.
std::vector<uint8_t> png(int w, int h) {
    std::vector<pf::Color32> px(size_t(w * h), pf::Color32{200, 100, 50, 255});
    return pf::encodePng(w, h, px.data());
}

// A resource folder with one of each kind, and a log that the tests read.
class ResourceShortcuts : public ::testing::Test {
protected:
    // The folder write() puts files into and TearDown removes. A test that points it elsewhere has
    // to put it back, or the first folder is left on disk.
    fs::path dir;
    testsupport::LogCapture log;
    // Warnings and errors: a missing or unreadable resource is never silent.
    size_t warnings() const { return log.count(pf::LogLevel::Warning) + log.count(pf::LogLevel::Error); }

    // Creates the parent folders first, so callers may name nested paths freely. A failed ASSERT
    // in here ends only this helper, not the test that called it.
    void write(const std::string& rel, const std::vector<uint8_t>& bytes) {
        fs::create_directories((dir / rel).parent_path());
        ASSERT_TRUE(pf::Files::writeAllBytesAtomic((dir / rel).string(), bytes));
    }
    // Copies the characters without a terminating null, so the file holds exactly the text given.
    void write(const std::string& rel, const std::string& text) {
        write(rel, std::vector<uint8_t>(text.begin(), text.end()));
    }

    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folder. A
        // folder left by an earlier process with the same id is removed before anything is
        // written.
        dir = fs::temp_directory_path() / ("lorwyck_res_shortcuts_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        write("Pictures/logo.png", png(8, 4));
        // The name and place are right but the content is not, so the file is found and the
        // failure comes from decoding it.
        write("Pictures/broken.png", std::string("not a picture"));
        write("Sound/beep.wav", testsupport::silentWavSamples(64));
        write("Icons.png", png(16, 8));
        // Two 8x8 regions side by side fill the 16x8 picture: PC_E starts at x 0 and PC_Q at x 8.
        write("Icons.json",
              std::string(R"({"regions":{"PC_E":{"x":0,"y":0,"w":8,"h":8},"PC_Q":{"x":8,"y":0,"w":8,"h":8}}})"));
        pf::Resources::setRoot(dir.string());
        // Atlases and sounds kept from an earlier test are dropped, so this test reads the folder
        // just written.
        pf::Atlas::clearCache();
        pf::Audio::clearCache();
    }
    void TearDown() override {
        pf::Atlas::clearCache();
        pf::Audio::clearCache();
        pf::Templates::reset();
        fs::remove_all(dir);
    }
};
} // namespace

TEST_F(ResourceShortcuts, EachKindLoadsFromItsPathAndNothingGivesNoneQuietly) {
    auto t = cUtil::texture_LoadFromResources("Pictures/logo");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->width(), 8);
    EXPECT_EQ(t->height(), 4);
    // The same address is expected, not just an equal picture. t keeps the first texture alive
    // while the two are compared.
    EXPECT_EQ(cUtil::texture_LoadFromResources("Pictures/logo").get(), t.get()) << "loaded once";
    EXPECT_TRUE(cUtil::audioClip_LoadFromResources("Sound/beep"));
    ASSERT_NE(cUtil::spriteAtlas_LoadPrefabFromPrefabFolder("Icons"), nullptr);

    EXPECT_FALSE(cUtil::texture_LoadFromResources("Pictures/none"));
    EXPECT_FALSE(cUtil::audioClip_LoadFromResources("Sound/none"));
    EXPECT_EQ(cUtil::sprite_LoadFromResources("Pictures/none"), nullptr);
    // The log is not cleared in this test, so zero covers the successful loads above as well as
    // the three missing paths.
    EXPECT_EQ(warnings(), 0u) << log.text();
}

// Something of another kind at the path is refused with one line, never handed out as the wrong kind.
TEST_F(ResourceShortcuts, TheWrongKindAtAPathGivesNoneWithOneLogLine) {
    // Each shortcut has its own way to say none (an empty pointer, nullptr or an empty template
    // path), so each case wraps its check in a function that returns true when nothing was loaded.
    struct Case {
        const char* what;
        std::function<bool()> loadsNone;
    } cases[] = {
        {"a sound asked for as a texture", [] { return !cUtil::texture_LoadFromResources("Sound/beep"); }},
        {"a picture asked for as a sound", [] { return !cUtil::audioClip_LoadFromResources("Pictures/logo"); }},
        {"a picture asked for as a template",
         [] { return cUtil::gameObject_LoadPrefabFromPrefabFolder("Pictures/logo").empty(); }},
        {"an unreadable picture", [] { return !cUtil::texture_LoadFromResources("Pictures/broken"); }},
        {"a picture asked for as an atlas",
         [] { return cUtil::spriteAtlas_LoadPrefabFromPrefabFolder("Pictures/logo") == nullptr; }},
    };
    for (const Case& c : cases) {
        // Clearing makes the count belong to one case. Exactly one line is asked for, so both a
        // silent refusal and a doubled message fail.
        log.clear();
        EXPECT_TRUE(c.loadsNone()) << c.what;
        EXPECT_EQ(warnings(), 1u) << c.what;
    }
}

TEST_F(ResourceShortcuts, SpritesComeFromPictureFilesOrAtlasRegions) {
    pf::Sprite* logo = cUtil::sprite_LoadFromResources("Pictures/logo");
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->w, 8);
    EXPECT_EQ(logo->h, 4);
    EXPECT_FLOAT_EQ(logo->pivot.x, 0.5f);
    EXPECT_FLOAT_EQ(logo->pivot.y, 0.5f);
    EXPECT_EQ(cUtil::gameObject_LoadSpriteFromResourcesFolder("Pictures/logo"), logo);

    // No file has this path: the part before the slash names the atlas and the rest a region in
    // it. The result has to be the very sprite the atlas holds, not a copy.
    pf::Sprite* e = cUtil::sprite_LoadFromResources("Icons/PC_E");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e, pf::Atlas::load("Icons")->find("PC_E"));
    EXPECT_EQ(cUtil::sprite_LoadFromResources("Icons/PC_Z"), nullptr);
    // An atlas's own picture is no sprite of its own.
    EXPECT_EQ(cUtil::sprite_LoadFromResources("Icons"), nullptr);
    // A path that climbs out of the resource root yields no sprite.
    EXPECT_EQ(cUtil::sprite_LoadFromResources("../outside"), nullptr);

    // A texture made in memory, without a file or an atlas, gets a sprite that covers it from 0,0
    // to its full 6x2, with the pivot in the middle.
    auto tex = pf::Texture32::create(6, 2);
    pf::Sprite* whole = cUtil::texture_ToSprite(tex.get());
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->x, 0);
    EXPECT_EQ(whole->y, 0);
    EXPECT_EQ(whole->w, 6);
    EXPECT_EQ(whole->h, 2);
    EXPECT_FLOAT_EQ(whole->pivot.x, 0.5f);
    EXPECT_EQ(cUtil::texture_ToSprite(nullptr), nullptr);
}

// Another pack holding the same paths gives its own pictures; the first pack's stay as they were loaded.
TEST_F(ResourceShortcuts, AnotherRootHoldingTheSamePathsGivesItsOwnPictures) {
    pf::Sprite* logo = cUtil::sprite_LoadFromResources("Pictures/logo");
    std::shared_ptr<pf::Texture32> logoTexture = cUtil::texture_LoadFromResources("Pictures/logo");
    ASSERT_NE(logo, nullptr);
    const fs::path first = dir;
    // From here write() fills the second folder, while first remembers the one to return to.
    dir = fs::temp_directory_path() / ("lorwyck_res_shortcuts_other_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    write("Pictures/logo.png", png(3, 5));
    // No cache is cleared between the roots. The 3x5 picture must come back although the 8x4 one
    // was already loaded under the same path.
    pf::Resources::setRoot(dir.string());
    pf::Sprite* other = cUtil::sprite_LoadFromResources("Pictures/logo");
    std::shared_ptr<pf::Texture32> otherTexture = cUtil::texture_LoadFromResources("Pictures/logo");
    ASSERT_NE(other, nullptr);
    ASSERT_TRUE(otherTexture);
    EXPECT_EQ(other->w, 3);
    EXPECT_EQ(other->h, 5);
    EXPECT_EQ(otherTexture->width(), 3);
    // Going back must give the same objects as before, so the comparison is by pointer and not by
    // size.
    pf::Resources::setRoot(first.string());
    EXPECT_EQ(cUtil::sprite_LoadFromResources("Pictures/logo"), logo);
    EXPECT_EQ(cUtil::texture_LoadFromResources("Pictures/logo"), logoTexture);
    EXPECT_EQ(logo->w, 8);
    // The second folder is removed here because TearDown knows only dir, which then goes back to
    // the first one.
    fs::remove_all(dir);
    dir = first;
    EXPECT_EQ(warnings(), 0u) << log.text();
}

TEST_F(ResourceShortcuts, TemplatesByPathAndTags) {
    // The template builds an object, so the app has to be up before anything is instantiated.
    pf::App::initHeadlessForTest();
    pf::Templates::registerTemplate("Prefab/VM3/MapMisc/_AB_thing", [] { return pf::Object::create("thing"); });
    // A template is handed around as its path: a registered one returns the path that was asked
    // for, an unknown one the empty string.
    EXPECT_EQ(cUtil::gameObject_LoadPrefabFromPrefabFolder("Prefab/VM3/MapMisc/_AB_thing"),
              "Prefab/VM3/MapMisc/_AB_thing");
    pf::Object* o = cUtil::gameObject_InstantiateFromPrefab("Prefab/VM3/MapMisc/_AB_thing");
    ASSERT_NE(o, nullptr);
    // The object was given nothing but its name, and the tag lookup finds it by that.
    EXPECT_EQ(cUtil::gameObject_FindFromTag_SINGLE("thing"), o);
    EXPECT_EQ(cUtil::gameObject_FindFromTag_SINGLE("nobody carries this"), nullptr);
    EXPECT_EQ(cUtil::gameObject_InstantiateFromPrefab(""), nullptr);
    // Drops what the lookups above may have logged, so that the single line counted below comes
    // from the missing template.
    log.clear();
    EXPECT_EQ(cUtil::gameObject_LoadPrefabFromPrefabFolder("Prefab/VM3/MapMisc/_AB_missing"), "");
    EXPECT_EQ(warnings(), 1u);
    pf::App::shutdownForTest();
}

// Skeletons come with the skeleton runtime; until then nothing holds an attachment.
TEST(SkeletonShortcuts, WithoutASkeletonNothingChanges) {
    EXPECT_FALSE(cUtil::spine_ChangeAttachment(nullptr, nullptr, "hat", nullptr));
    EXPECT_FALSE(cUtil::spine_ChangeAttachment_UI(nullptr, nullptr, "hat", nullptr));
    EXPECT_FALSE(cUtil::spine_ChangeAttachment_ColorOnly(nullptr, nullptr, nullptr));
    EXPECT_FALSE(cUtil::spine_ChangeAttachment_ColorOnly_UI(nullptr, nullptr, nullptr));
}

namespace {
// One 100x50 image under a canvas, a 1280x720 screen and both interface scales at 1.
class ImageFill : public ::testing::Test {
protected:
    pf::Image* image = nullptr;
    // Read when the fixture is constructed, which is before SetUp puts the test screen in its
    // place.
    cRect savedScreen = cUtil::mScreenRect;
    void SetUp() override {
        pf::App::initHeadlessForTest();
        pf::Object* canvas = pf::Object::create("canvas");
        canvas->addComponent<pf::Canvas>();
        pf::Object* o = pf::Object::create("image", canvas);
        o->addComponent<pf::RectTransform>()->setSize({100, 50});
        // The image needs some sprite here, since the fill functions leave an image without one
        // alone.
        image = o->addComponent<pf::Image>(pf::Sprite::magentaPlaceholder());
        cUtil::mScreenRect = cRect(0, 0, 1280, 720);
        cGameSettings::GUI_SCREENSIZESCALE = 1;
        cGameSettings::GUI_SUBSCALE = 1;
    }
    void TearDown() override {
        cUtil::mScreenRect = savedScreen;
        cGameSettings::GUI_SCREENSIZESCALE = 1;
        cGameSettings::GUI_SUBSCALE = 1;
        pf::App::shutdownForTest();
    }
    pf::RectTransform* rt() { return image->rectTransform(); }
};

void expectVec(pf::Vec2 got, pf::Vec2 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
}
} // namespace

TEST_F(ImageFill, CoversTheScreenWithOrWithoutTheAspect) {
    // The start size supplies the aspect. Kept, 100x50 grows by 14.4 to 1440x720 and 100x100 by
    // 12.8 to 1280x1280. The last row ends at a quarter of the screen on both axes.
    struct Case {
        const char* what;
        pf::Vec2 start;
        bool keepAspect;
        float extra, screenScale, subScale;
        pf::Vec2 want;
    } cases[] = {
        {"stretched", {100, 50}, false, 1, 1, 1, {1280, 720}},
        // 720/50 = 14.4 is not below 1280/100 = 12.8: the height decides and the width spills over.
        {"wide picture, aspect kept", {100, 50}, true, 1, 1, 1, {1440, 720}},
        // 720/100 = 7.2 is below 1280/100: the width decides.
        {"square picture, aspect kept", {100, 100}, true, 1, 1, 1, {1280, 1280}},
        {"with the interface scales and extra factor", {100, 50}, false, 0.5f, 2, 4, {320, 180}},
    };
    for (const Case& c : cases) {
        rt()->setSize(c.start);
        // A scale of 3 is set before each call, so finding 1 afterwards proves that the call
        // itself resets it.
        rt()->setLocalScale({3, 3});
        cGameSettings::GUI_SCREENSIZESCALE = c.screenScale;
        cGameSettings::GUI_SUBSCALE = c.subScale;
        cUtil::image_SetScaleToFillScreen(image, c.keepAspect, c.extra, false);
        expectVec(rt()->size(), c.want, c.what);
        expectVec(rt()->localScale(), {1, 1}, c.what);
    }
}

TEST_F(ImageFill, MainMenuBandsSitOnTheirEdge) {
    // The width becomes 1280 * 1.5 = 1920 and the height stays 50. The position is the screen edge
    // itself, 720 / 2 = 360, with nothing taken off for the band's own height.
    cUtil::image_SetScaleToFillScreen_MainMenu_SetAsW(image, true, 1.5f);
    expectVec(rt()->localScale(), {1, 1}, "top band");
    expectVec(rt()->size(), {1920, 50}, "top band");
    expectVec(rt()->localPosition(), {0, 360}, "top band");
    // The other edge uses the same picture mirrored in y, at -360.
    cUtil::image_SetScaleToFillScreen_MainMenu_SetAsW(image, false, 1);
    expectVec(rt()->localScale(), {1, -1}, "bottom band");
    expectVec(rt()->localPosition(), {0, -360}, "bottom band");

    // A fresh size with unlike sides shows which one is kept: 40 stays as the width and the height
    // becomes the screen's 720.
    rt()->setSize({40, 10});
    cUtil::image_SetScaleToFillScreen_MainMenu_SetAsH(image, true, 1);
    expectVec(rt()->localScale(), {-1, 1}, "left band");
    expectVec(rt()->size(), {40, 720}, "left band");
    expectVec(rt()->localPosition(), {640, 0}, "left band");
    // With true the band is mirrored in x and sits at 1280 / 2 = 640; with false it is not
    // mirrored and sits at -640.
    cUtil::image_SetScaleToFillScreen_MainMenu_SetAsH(image, false, 1);
    expectVec(rt()->localScale(), {1, 1}, "right band");
    expectVec(rt()->localPosition(), {-640, 0}, "right band");
}

TEST_F(ImageFill, AnImageWithoutASpriteIsLeftAlone) {
    image->setSprite(nullptr);
    // Removing the sprite comes first, then the size is set again, so a change found below can
    // only come from the fill calls.
    rt()->setSize({100, 50});
    cUtil::image_SetScaleToFillScreen(image, false, 1, false);
    cUtil::image_SetScaleToFillScreen_MainMenu_SetAsW(image, true, 1);
    expectVec(rt()->size(), {100, 50}, "no sprite");
    // There is nothing to compare for a null image: the call only has to return.
    cUtil::image_SetScaleToFillScreen(nullptr, false, 1, false);
}
