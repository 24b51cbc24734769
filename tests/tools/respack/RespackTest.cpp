#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "../../platform/TempFolder.h"
#include "content/DBItemBH.h"
#include "items/DBItem.h"
#include "items/cItemData.h"
#include "platform/Atlas.h"
#include "platform/Audio.h"
#include "platform/Files.h"
#include "platform/Resources.h"
#include "platform/Sprite.h"
#include "tools/respack/AtlasTable.h"
#include "tools/respack/PackAtlases.h"
#include "tools/respack/PackFont.h"
#include "tools/respack/PackIndex.h"
#include "tools/respack/PackSounds.h"
#include "tools/respack/StandInMaps.h"

namespace fs = std::filesystem;

namespace {

const char* FontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// What lorwyck-respack runs, in the same order.
bool writePack(const std::string& dir) {
    bool ok = respack::writeAtlases(dir);
    ok = respack::writeFont(dir, FontFile) && ok;
    ok = respack::writeSounds(dir) && ok;
    ok = respack::writeMaps(dir) && ok;
    return respack::writeIndex(dir) && ok;
}

std::map<std::string, std::vector<uint8_t>> readTree(const std::string& dir) {
    std::map<std::string, std::vector<uint8_t>> files;
    for (auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file()) {
            std::vector<uint8_t> bytes;
            EXPECT_TRUE(pf::Files::readAllBytes(e.path().string(), bytes));
            files[fs::relative(e.path(), dir).generic_string()] = std::move(bytes);
        }
    return files;
}

// One pack for the whole suite: drawing it twice is the slow part.
class RespackTest : public ::testing::Test {
protected:
    static inline TempFolder* a = nullptr;
    static inline TempFolder* b = nullptr;
    static void SetUpTestSuite() {
        a = new TempFolder;
        b = new TempFolder;
        ASSERT_TRUE(writePack(a->path));
        ASSERT_TRUE(writePack(b->path));
    }
    static void TearDownTestSuite() {
        delete a;
        delete b;
        pf::Resources::setRoot("");
        pf::Atlas::clearCache();
    }
};

} // namespace

TEST_F(RespackTest, SameBytesEveryRun) {
    auto first = readTree(a->path), second = readTree(b->path);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.size(), second.size());
    for (auto& [path, bytes] : first)
        EXPECT_TRUE(second.count(path) && second[path] == bytes) << path << " differs between runs";
}

TEST_F(RespackTest, IndexListsEveryFile) {
    std::string text;
    ASSERT_TRUE(pf::Files::readText(a->path + "/index.json", text));
    nlohmann::json index = nlohmann::json::parse(text);
    std::vector<std::string> listed;
    for (auto& f : index["files"])
        listed.push_back(f["path"].get<std::string>());
    std::vector<std::string> onDisk;
    for (auto& [path, bytes] : readTree(a->path))
        if (path != "index.json") onDisk.push_back(path);
    EXPECT_EQ(listed, onDisk);
    for (const char* want : {"SpriteAtlas/terrain.png", "SpriteAtlas/terrain.json", "SpriteAtlas/gui.json",
                             "SpriteAtlas/entityGUISprite.json", "SpriteAtlas/keySpriteButtons_PCMobile.json",
                             "Sound/ui_click.wav", "Sound/ui_confirm.wav", "Sound/hit.wav", "Music/title_loop.wav"})
        EXPECT_NE(std::find(listed.begin(), listed.end(), want), listed.end()) << want;
    if (fs::exists(FontFile)) {
        EXPECT_NE(std::find(listed.begin(), listed.end(), "Fonts/wqy-microhei.ttc"), listed.end());
    }
}

TEST_F(RespackTest, AtlasesLoadWithTheirNamedRegions) {
    pf::Resources::setRoot(a->path);
    pf::Atlas::clearCache();
    struct Case {
        const char* atlas;
        std::vector<std::string> regions;
    } cases[] = {
        {"SpriteAtlas/terrain", {"terrain_0", "terrain_90", "terrain_178", "placeholder"}},
        {"SpriteAtlas/entityGUISprite", {"entity_0", "placeholder"}},
        {"SpriteAtlas/gui", {"panel", "button", "bar", "white", "placeholder"}},
        {"SpriteAtlas/keySpriteButtons_PCMobile",
         {"key_97", "key_27", "key_273", "key_282", "key_323", "buttonIcon_XboxOne_A", "buttonIcon_XboxOne_RT",
          "buttonIcon_PS4_Cross_Shadow", "buttonIcon_PS4_Touchpad", "placeholder"}},
    };
    for (const Case& c : cases) {
        pf::Atlas* atlas = pf::Atlas::load(c.atlas);
        ASSERT_TRUE(atlas && atlas->valid()) << c.atlas;
        for (const std::string& r : c.regions)
            EXPECT_TRUE(atlas->has(r)) << c.atlas << " lacks " << r;
        // Every name of the table is there, no more.
        for (const respack::AtlasSpec& spec : respack::atlasTable())
            if (spec.path == c.atlas) {
                EXPECT_EQ(atlas->names().size(), spec.regions.size()) << c.atlas;
            }
    }
    EXPECT_FALSE(pf::Atlas::load("SpriteAtlas/terrain")->has("terrain_179"));
}

TEST_F(RespackTest, SoundsAreRealClips) {
    pf::Resources::setRoot(a->path);
    pf::Audio::clearCache();
    for (const char* path : {"Sound/ui_click", "Sound/ui_confirm", "Sound/hit", "Music/title_loop"}) {
        auto clip = pf::Audio::loadClip(path);
        EXPECT_FALSE(clip->isPlaceholder()) << path;
        EXPECT_GT(clip->lengthSeconds(), 0.02f) << path;
    }
    EXPECT_NEAR(pf::Audio::loadClip("Music/title_loop")->lengthSeconds(), 4.0f, 1e-3);
    pf::Audio::clearCache();
}

TEST_F(RespackTest, BuiltPackHasTheAtlases) {
    // The pack the build wrote (what the game and the other tests load).
    pf::Resources::setRoot(LORWYCK_RESOURCES_DIR);
    pf::Atlas::clearCache();
    EXPECT_TRUE(pf::Atlas::load("SpriteAtlas/terrain")->valid());
    EXPECT_TRUE(pf::Resources::exists("Sound/ui_click"));
}

TEST_F(RespackTest, EveryItemRowHasItsOwnIconInTheBuiltPack) {
    pf::Resources::setRoot(LORWYCK_RESOURCES_DIR);
    pf::Atlas::clearCache();
    DBItem::resetAllForTest();
    {
        // The pack writer's own table may still be registered; this one is the game's.
        DBItemBH table;
        DBItem* before = DBItem::mInstance;
        DBItem::mInstance = &table;
        table.loadDatabase();
        ASSERT_GT(DBItem::mTotal, 0);
        for (int id = 0; id < DBItem::mTotal; id++) {
            const cItemData* row = DBItem::getSafe(id);
            ASSERT_NE(row->mSprite, nullptr) << id;
            EXPECT_FALSE(row->mSprite->placeholder) << id;
        }
        EXPECT_NE(DBItem::get(0)->mSprite, DBItem::get(1)->mSprite);
        DBItem::mInstance = before;
    }
    DBItem::resetAllForTest();
}
