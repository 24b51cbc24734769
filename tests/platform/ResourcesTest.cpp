/*
 * Checks how resource paths turn into files under a root folder, and which paths are turned away.
 * A fixture fills a temporary pack with small files whose contents name their origin, so the text
 * read back shows which file answered. The root is one setting shared by the whole process, so
 * tests set it and put it back.
 */
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "platform/Files.h"
#include "platform/Resources.h"
#include "support/LogCapture.h"

using pf::Resources;

namespace {

class ResourcesTest : public ::testing::Test {
protected:
    TempFolder pack;
    void SetUp() override {
        Resources::setRoot(pack.path);
        put("SpriteAtlas/terrain.json", "{}");
        put("SpriteAtlas/terrain.png", "png");
        put("Sound/hit.wav", "wav");
        put("Map_Files/bc0.bytes", "map");
        put("Texts/plain", "as given");
        put("Texts/plain.txt", "with extension");
    }
    void TearDown() override { Resources::setRoot(""); }
    void put(const std::string& rel, const std::string& text) {
        // The assertion ends only this helper when the write fails; the calling test is marked
        // failed but runs on.
        ASSERT_TRUE(pf::Files::writeTextAtomic(pack / rel, text));
    }
    // The marker for a failed load keeps a missing resource apart from one that loads as empty
    // text.
    std::string text(const std::string& path) {
        std::string out;
        return Resources::loadText(path, out) ? out : "<none>";
    }
};

} // namespace

TEST_F(ResourcesTest, PathsMapToFilesByTheExtensionRule) {
    struct Case {
        const char* path;
        const char* want;
    } cases[] = {
        {"Sound/hit", "wav"},
        {"Map_Files/bc0", "map"},
        {"SpriteAtlas/terrain.json", "{}"},
        {"SpriteAtlas/terrain", "png"}, // .png comes before .json
        {"Texts/plain", "as given"},    // the path as given comes first
        {"Texts/plain.txt", "with extension"},
        {"Sound/missing", "<none>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text(c.path), c.want) << c.path;
    EXPECT_TRUE(Resources::exists("Sound/hit"));
    EXPECT_FALSE(Resources::exists("Sound")); // a folder is not a resource
    EXPECT_EQ(Resources::resolve("Sound/hit"), pack / "Sound/hit.wav");
}

TEST_F(ResourcesTest, MissingIsQuiet) {
    testsupport::LogCapture log;
    std::vector<uint8_t> out;
    EXPECT_FALSE(Resources::loadBytes("Sound/none", out));
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(ResourcesTest, UnsafePathsAreRefusedWithOneLine) {
    put("../outside.txt", "secret"); // next to the pack, where no resource path may reach
    // The length 14 (9 + 1 + 4) keeps the zero byte and the characters after it; a plain literal
    // would end at "hit".
    const std::string cases[] = {
        "../outside",
        "../outside.txt",
        "Sound/../../outside",
        "..",
        "Sound/..",
        "Sound\\..\\..\\outside",
        std::string("Sound/hit\0.txt", 14),
        "/etc/passwd",
        pack / "Sound/hit.wav",
        "",
    };
    for (const std::string& path : cases) {
        testsupport::LogCapture log;
        std::vector<uint8_t> out;
        EXPECT_FALSE(Resources::loadBytes(path, out)) << path;
        EXPECT_TRUE(out.empty()) << path;
        EXPECT_EQ(log.lines.size(), 1u) << path;
        EXPECT_FALSE(Resources::isSafePath(path)) << path;
    }
    // This file lies beside the pack folder, not inside it, so it is removed by name.
    pf::Files::remove(pack / "../outside.txt");
}

TEST_F(ResourcesTest, DotsInsideANameAreFine) {
    put("Texts/a..b.txt", "ok");
    EXPECT_EQ(text("Texts/a..b"), "ok");
    EXPECT_TRUE(Resources::isSafePath("Texts/.hidden"));
}

TEST(ResourcesRoot, RelativeRootIsFixedWhenSet) {
    Resources::setRoot("rel/pack/");
    // The root comes back joined to the current folder and without its trailing slash.
    EXPECT_EQ(Resources::root(), (std::filesystem::current_path() / "rel/pack").string());
    Resources::setRoot("");
}
