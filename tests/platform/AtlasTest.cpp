#include "platform/Atlas.h"
#include "platform/AtlasWriter.h"
#include "platform/Log.h"
#include "platform/RenderTestUtil.h"
#include "platform/Resources.h"
#include "platform/SpriteRenderer.h"
#include "platform/Texture32.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using namespace pf;

namespace {

// Counts warnings while alive, quietly.

// A small fixture atlas: a 4x4 red square with its pivot at the bottom middle, an 8x2 blue bar, and a 3x3
// picture whose top-left pixel is green (to pin the row order).
AtlasWriter fixtureWriter() {
    AtlasWriter w(16);
    w.addSolid("red", 4, 4, Color32{255, 0, 0, 255}, {0.5f, 0.f});
    w.addSolid("blue", 8, 2, Color32{0, 0, 255, 255});
    std::vector<Color32> corner(9, Color32{0, 0, 0, 255});
    corner[0] = Color32{0, 255, 0, 255};
    w.add("corner", 3, 3, corner);
    return w;
}

Color32 texel(const Sprite* s, int dx, int dyFromTop) {
    const auto& px = s->texture->storage();
    return px[size_t(s->y + dyFromTop) * size_t(s->texture->width()) + size_t(s->x + dx)];
}

std::filesystem::path tempDir(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("lorwyck_atlas_" + name + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// A pack root holding the fixture atlas for the length of one test, the atlas cache emptied on both sides.
struct FixturePack {
    std::filesystem::path dir;
    std::string oldRoot = Resources::root();
    explicit FixturePack(const std::string& name) : dir(tempDir(name)) {
        EXPECT_TRUE(fixtureWriter().write((dir / "SpriteAtlas").string(), "fixture"));
        Resources::setRoot(dir.string());
        Atlas::clearCache();
    }
    ~FixturePack() {
        Atlas::clearCache();
        Resources::setRoot(oldRoot);
        std::filesystem::remove_all(dir);
    }
};

} // namespace

TEST(AtlasTest, WriterOutputLoadsBackWithRegionsPivotsAndPixels) {
    testsupport::LogCapture log;
    AtlasWriter::Output out = fixtureWriter().build("fixture.png");
    ASSERT_FALSE(out.png.empty());
    auto atlas = Atlas::fromMemory("Test/fixture", out.json, out.png);
    ASSERT_TRUE(atlas->valid());
    EXPECT_EQ(atlas->names(), (std::vector<std::string>{"blue", "corner", "red"}));

    Sprite* red = atlas->get("red");
    ASSERT_FALSE(red->placeholder);
    EXPECT_EQ(red->w, 4);
    EXPECT_EQ(red->h, 4);
    EXPECT_FLOAT_EQ(red->pivot.x, 0.5f);
    EXPECT_FLOAT_EQ(red->pivot.y, 0.f);
    EXPECT_FLOAT_EQ(red->pixelsPerUnit, 16);
    EXPECT_EQ(texel(red, 0, 0), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(texel(red, 3, 3), (Color32{255, 0, 0, 255}));

    Sprite* blue = atlas->get("blue");
    EXPECT_EQ(blue->w, 8);
    EXPECT_EQ(blue->h, 2);
    EXPECT_EQ(texel(blue, 7, 1), (Color32{0, 0, 255, 255}));

    Sprite* corner = atlas->get("corner");
    EXPECT_EQ(texel(corner, 0, 0), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(texel(corner, 2, 2), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(static_cast<int>(log.count(LogLevel::Warning)), 0);
}

TEST(AtlasTest, WriterIsDeterministic) {
    auto a = fixtureWriter().build("fixture.png");
    auto b = fixtureWriter().build("fixture.png");
    EXPECT_EQ(a.png, b.png);
    EXPECT_EQ(a.json, b.json);
}

TEST(AtlasTest, MissingRegionGivesPlaceholderAndOneWarning) {
    auto out = fixtureWriter().build("fixture.png");
    auto atlas = Atlas::fromMemory("Test/fixture", out.json, out.png);
    testsupport::LogCapture log;
    Sprite* a = atlas->get("nothing_here");
    Sprite* b = atlas->get("nothing_here");
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->placeholder);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->texture->getPixel(0, 0), (Color32{255, 0, 255, 255}));
    EXPECT_EQ(static_cast<int>(log.count(LogLevel::Warning)), 1);
    EXPECT_EQ(atlas->find("nothing_here"), nullptr);
}

TEST(AtlasTest, BadInputGivesPlaceholdersNeverACrash) {
    auto good = fixtureWriter().build("fixture.png");
    struct Case {
        const char* what;
        std::string json;
        std::vector<uint8_t> png;
    };
    std::vector<uint8_t> truncated(good.png.begin(), good.png.begin() + long(good.png.size() / 2));
    std::vector<Case> cases = {
        {"json not json", "{\"regions\": {", good.png},
        {"no regions", "{\"image\": \"fixture.png\"}", good.png},
        {"png truncated", good.json, truncated},
        {"png empty", good.json, {}},
        {"png garbage", good.json, std::vector<uint8_t>(100, 0x42)},
    };
    for (const Case& c : cases) {
        testsupport::LogCapture log;
        auto atlas = Atlas::fromMemory("Test/bad", c.json, c.png);
        EXPECT_FALSE(atlas->valid()) << c.what;
        EXPECT_TRUE(atlas->get("red")->placeholder) << c.what;
        EXPECT_EQ(static_cast<int>(log.count(LogLevel::Warning)), 1) << c.what;
    }
}

TEST(AtlasTest, RegionOutsideTheImageIsAPlaceholder) {
    auto good = fixtureWriter().build("fixture.png");
    std::string json = R"({"image":"fixture.png","regions":{
        "inside":{"x":0,"y":0,"w":2,"h":2},
        "outside":{"x":1000,"y":0,"w":4,"h":4},
        "negative":{"x":-1,"y":0,"w":4,"h":4},
        "empty":{"x":0,"y":0,"w":0,"h":4}}})";
    testsupport::LogCapture log;
    auto atlas = Atlas::fromMemory("Test/edges", json, good.png);
    EXPECT_TRUE(atlas->valid());
    EXPECT_FALSE(atlas->get("inside")->placeholder);
    EXPECT_TRUE(atlas->find("outside") == nullptr);
    EXPECT_TRUE(atlas->find("negative") == nullptr);
    EXPECT_TRUE(atlas->find("empty") == nullptr);
    EXPECT_EQ(static_cast<int>(log.count(LogLevel::Warning)), 1); // one summary line for the load
    EXPECT_FLOAT_EQ(atlas->get("inside")->pivot.x, 0.5f);
}

TEST(AtlasTest, LoadsByResourcePathAndCaches) {
    FixturePack pack("load");
    {
        testsupport::LogCapture log;
        Atlas* a = Atlas::load("SpriteAtlas/fixture");
        EXPECT_TRUE(a->valid());
        EXPECT_EQ(a->get("blue")->w, 8);
        EXPECT_EQ(Atlas::load("SpriteAtlas/fixture"), a);
        EXPECT_EQ(Atlas::load("SpriteAtlas/fixture.json"), a);
        EXPECT_EQ(static_cast<int>(log.count(LogLevel::Warning)), 0);
    }
    {
        testsupport::LogCapture log;
        Atlas* missing = Atlas::load("SpriteAtlas/not_there");
        EXPECT_FALSE(missing->valid());
        EXPECT_TRUE(missing->get("anything")->placeholder);
        EXPECT_TRUE(missing->get("other")->placeholder);
        EXPECT_EQ(static_cast<int>(log.count(LogLevel::Warning)), 1);
    }
}

namespace {
// What a load of the pack's fixture atlas gives: its state, its warnings word for word, and each region's sprite
// with its corner pixels.
std::vector<std::string> loadedAtlas(const std::string& path, bool ahead, bool waitForTheWorker) {
    std::vector<std::string> out;
    testsupport::LogCapture log;
    if (ahead) {
        Atlas::loadAhead(path);
        for (int i = 0; waitForTheWorker && !Atlas::isReady(path) && i < 5000; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (waitForTheWorker) {
            EXPECT_TRUE(Atlas::isReady(path));
        }
        EXPECT_TRUE(log.lines.empty()) << "the worker logs nothing";
    }
    Atlas* a = Atlas::load(path);
    out.push_back(a->valid() ? "valid" : "invalid");
    for (const auto& [level, line] : log.lines)
        out.push_back(line);
    for (const std::string& name : a->names()) {
        const Sprite* s = a->find(name);
        out.push_back(fmt::format("{} {},{} {}x{} pivot {},{} ppu {}", name, s->x, s->y, s->w, s->h, s->pivot.x,
                                  s->pivot.y, s->pixelsPerUnit));
        for (auto [dx, dy] : {std::pair{0, 0}, std::pair{s->w - 1, s->h - 1}}) {
            Color32 c = texel(s, dx, dy);
            out.push_back(fmt::format("  {},{} = {} {} {} {}", dx, dy, c.r, c.g, c.b, c.a));
        }
    }
    return out;
}
} // namespace

// An atlas read and decoded on a worker is the atlas a plain load makes, sprites, pixels and warnings alike, from a
// whole pack and from each broken one; asked ahead and loaded at once, the load waits for the worker.
TEST(AtlasTest, AnAtlasDecodedAheadIsTheOneALoadMakes) {
    auto good = fixtureWriter().build("fixture.png");
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> spoil;
    };
    auto write = [](const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; };
    const std::vector<Case> cases = {
        {"whole", [](const std::filesystem::path&) {}},
        {"index missing", [](const std::filesystem::path& d) { std::filesystem::remove(d / "fixture.json"); }},
        {"index not JSON", [&](const std::filesystem::path& d) { write(d / "fixture.json", "{\"regions\": {"); }},
        {"image missing", [](const std::filesystem::path& d) { std::filesystem::remove(d / "fixture.png"); }},
        {"image garbled", [&](const std::filesystem::path& d) { write(d / "fixture.png", std::string(100, 'B')); }},
        {"a region outside",
         [&](const std::filesystem::path& d) {
             write(d / "fixture.json",
                   R"({"image":"fixture.png","pixelsPerUnit":8,"regions":{"in":{"x":1,"y":0,"w":2,"h":3,"px":0},)"
                   R"("out":{"x":100,"y":0,"w":4,"h":4}}})");
         }},
    };
    for (const Case& c : cases) {
        FixturePack pack("ahead");
        c.spoil(pack.dir / "SpriteAtlas");
        const std::vector<std::string> plain = loadedAtlas("SpriteAtlas/fixture", false, false);
        Atlas::clearCache();
        EXPECT_EQ(loadedAtlas("SpriteAtlas/fixture", true, true), plain) << c.what;
        Atlas::clearCache();
        EXPECT_EQ(loadedAtlas("SpriteAtlas/fixture", true, false), plain) << c.what;
        EXPECT_GT(plain.size(), 1u) << c.what << ": a sprite or a warning";
    }
}

// What was asked ahead is what the load gets, even when the files have gone since; the cache answers after it.
TEST(AtlasTest, ALoadTakesWhatItsWorkerReadAndAnAtlasLoadedIsNotReadAhead) {
    FixturePack pack("taken");
    Atlas::loadAhead("SpriteAtlas/fixture");
    for (int i = 0; !Atlas::isReady("SpriteAtlas/fixture") && i < 5000; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::filesystem::remove_all(pack.dir / "SpriteAtlas");
    Atlas* a = Atlas::load("SpriteAtlas/fixture");
    EXPECT_TRUE(a->valid());
    EXPECT_EQ(a->get("blue")->w, 8);
    // Loaded, it is neither decoded again nor waited for.
    Atlas::loadAhead("SpriteAtlas/fixture");
    EXPECT_TRUE(Atlas::isReady("SpriteAtlas/fixture"));
    EXPECT_EQ(Atlas::load("SpriteAtlas/fixture"), a);
    // An atlas asked ahead and never loaded is waited for by the cache's clearing, not left decoding.
    Atlas::loadAhead("SpriteAtlas/never_loaded");
    Atlas::clearCache();
    EXPECT_TRUE(Atlas::isReady("SpriteAtlas/never_loaded"));
}

TEST(AtlasTest, ImageNameCannotLeaveTheAtlasFolder) {
    FixturePack pack("escape");
    // The index names an image outside the pack: it is read from beside the index instead.
    std::ofstream(pack.dir / "SpriteAtlas" / "fixture.json")
        << R"({"image":"../../../etc/passwd","regions":{"r":{"x":0,"y":0,"w":2,"h":2}}})";
    Atlas* a = Atlas::load("SpriteAtlas/fixture");
    EXPECT_TRUE(a->valid());
    EXPECT_FALSE(a->get("r")->placeholder);
}

TEST(AtlasTest, PreparingAtlasesNeedsARendererAndLeavesThemReadyToDraw) {
    FixturePack pack("prepare");
    {
        testsupport::LogCapture log;
        Atlas* a = Atlas::load("SpriteAtlas/fixture");
        Atlas::load("SpriteAtlas/not_there"); // a placeholder atlas has no picture to prepare
        // Without a renderer nothing can be made; the load itself never makes a copy.
        EXPECT_EQ(Atlas::prepareAllForDrawing(), 0);
        EXPECT_FALSE(a->texture()->hasRendererCopy());
        {
            SoftwareTarget target(16, 16);
            EXPECT_FALSE(a->texture()->hasRendererCopy());
            EXPECT_EQ(Atlas::prepareAllForDrawing(), 1);
            const Sprite* red = a->get("red");
            ASSERT_NE(red, nullptr);
            // A packed atlas draws in software from small copies of the sprites drawn, made at their first draw:
            // preparing it makes no copy of the whole. Any other texture has its whole copy ready.
            EXPECT_EQ(a->texture()->hasRendererCopy(), !a->texture()->drawsBySprite(target.sdl));
            drawSpriteRect(target.sdl, red, Rectf{0, 0, 4, 4}, Color32{255, 255, 255, 255}, BlendMode::Normal);
            EXPECT_TRUE(near(target.at(1, 1), Color32{255, 0, 0, 255}));
            EXPECT_TRUE(a->texture()->packed()) << "the atlas is loaded packed";
        }
        // The renderer is gone with the target: its copies went with it.
        EXPECT_FALSE(a->texture()->hasRendererCopy());
    }
}
