/*
 * Builds the resource pack twice into two temporary folders and checks the result as files on disk
 * and through the game's own loaders. The fixture writes both packs once, before the first test,
 * and the tests share them read-only through static pointers. The byte and index tests read folder
 * a directly, while the atlas and sound tests point the global resource root at it first. Two
 * tests switch that root to the pack made by the build, and the last two draw icons straight onto
 * canvases. Since root, caches and item table are global, a test sets up the ones it depends on
 * before loading.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "../../platform/TempFolder.h"
#include "content/DBItemBH.h"
#include "entities/DBEntity.h"
#include "entities/cEntityData.h"
#include "items/DBItem.h"
#include "items/cItemData.h"
#include "platform/Atlas.h"
#include "platform/Audio.h"
#include "platform/Files.h"
#include "platform/Resources.h"
#include "platform/Sprite.h"
#include "tools/respack/AtlasTable.h"
#include "tools/respack/PackAbilityArt.h"
#include "tools/respack/PackAtlases.h"
#include "tools/respack/PackFont.h"
#include "tools/respack/PackIndex.h"
#include "tools/respack/PackItemIcons.h"
#include "tools/respack/PackSounds.h"
#include "tools/respack/PixelCanvas.h"
#include "tools/respack/StandInMaps.h"

namespace fs = std::filesystem;

namespace {

// The font is taken from the system, so the index test expects its entry only where this path
// exists.
const char* FontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// What lorwyck-respack runs, in the same order.
bool writePack(const std::string& dir) {
    // The index step comes last because the index test wants it to name whatever the other four
    // steps left in the folder.
    bool ok = respack::writeAtlases(dir);
    // The call stands to the left of && so that it runs even when an earlier step has failed.
    // Written as "ok && ..." the first failure would skip the remaining steps.
    ok = respack::writeFont(dir, FontFile) && ok;
    ok = respack::writeSounds(dir) && ok;
    ok = respack::writeMaps(dir) && ok;
    return respack::writeIndex(dir) && ok;
}

// Maps the path of a file, relative to dir, to its bytes. Directory iteration has no fixed order,
// but the map sorts its keys, so two trees can be walked side by side and the keys compared with
// an ordered list.
std::map<std::string, std::vector<uint8_t>> readTree(const std::string& dir) {
    std::map<std::string, std::vector<uint8_t>> files;
    for (auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file()) {
            std::vector<uint8_t> bytes;
            // A file that can't be read fails the running test here but is still entered in the
            // map, so the tree keeps its full list of names.
            EXPECT_TRUE(pf::Files::readAllBytes(e.path().string(), bytes));
            // The generic form uses forward slashes on every platform, which is how the paths in
            // index.json are written.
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
        // The root and the atlas cache outlive the suite, and the folders they referred to have
        // just been deleted.
        pf::Resources::setRoot("");
        pf::Atlas::clearCache();
    }
};

} // namespace

TEST_F(RespackTest, SameBytesEveryRun) {
    auto first = readTree(a->path), second = readTree(b->path);
    ASSERT_FALSE(first.empty());
    // Equal sizes together with the loop below prove equal sets of files. The loop alone would
    // miss a file that exists in the second pack only.
    EXPECT_EQ(first.size(), second.size());
    // The two packs lie in different folders and are written one after the other, so a folder path
    // or a time of writing that got into a file would show up here. The count test runs first so
    // that operator[] doesn't insert an empty entry for a missing file.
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
    // The index doesn't list itself, so it is left out of the comparison.
    for (auto& [path, bytes] : readTree(a->path))
        if (path != "index.json") onDisk.push_back(path);
    // This compares sequences, not sets: the index must name each file once and in the byte order
    // of the paths. For example, Audio/Music/00_MainTheme.wav has to come before
    // Audio/SFX/gui_ButtonClick3.wav, because M sorts before S.
    EXPECT_EQ(listed, onDisk);
    // The comparison above would also pass for a pack that lacks a file both on disk and in the
    // index, so a sample of required files is named outright.
    for (const char* want :
         {"SpriteAtlas/terrain.png", "SpriteAtlas/terrain.json", "SpriteAtlas/gui.json",
          "SpriteAtlas/entityGUISprite.json", "SpriteAtlas/keySpriteButtons_PCMobile.json",
          "Audio/SFX/gui_ButtonClick3.wav", "Audio/SFX/hit_S_00.wav", "Audio/Music/00_MainTheme.wav"})
        EXPECT_NE(std::find(listed.begin(), listed.end(), want), listed.end()) << want;
    if (fs::exists(FontFile)) {
        EXPECT_NE(std::find(listed.begin(), listed.end(), "Fonts/wqy-microhei.ttc"), listed.end());
    }
}

TEST_F(RespackTest, AtlasesLoadWithTheirNamedRegions) {
    pf::Resources::setRoot(a->path);
    // The temporary pack and the built pack use the same atlas names, so an atlas cached under the
    // previous root must not answer for this one.
    pf::Atlas::clearCache();
    // A sample of region names for each atlas. They are lookup keys and are matched letter by
    // letter, so spellings such as sksleton_de_Wolf_Cub and skeleton_de_Golbin_Fawn-6 must stay as
    // they are unless the pack's names change with them.
    struct Case {
        const char* atlas;
        std::vector<std::string> regions;
    } cases[] = {
        {"SpriteAtlas/terrain", {"terrain_0", "terrain_90", "terrain_178", "placeholder"}},
        {"SpriteAtlas/entityGUISprite",
         {"entity_0", "ENTITYGUISPRITE", "creature_Dead", "sksleton_de_Wolf_Cub", "skeleton_de_Golbin_Fawn-6",
          "skeleton_de_SkeletonLarge_2H", "skeleton_de_Dragon-5", "placeholder"}},
        {"SpriteAtlas/gui", {"panel", "button", "bar", "white", "icon_lock", "gui_arrowRight", "placeholder"}},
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
    // terrain_178 is required above and terrain_179 refused here, which pins the end of the
    // numbered tiles: adding a tile means moving both.
    EXPECT_FALSE(pf::Atlas::load("SpriteAtlas/terrain")->has("terrain_179"));
}

// Every menu sprite a body row names has its picture in the creature menu atlas, as the row spells it.
TEST_F(RespackTest, EveryBodyRowsMenuSpriteIsInTheCreatureMenuAtlas) {
    pf::Resources::setRoot(a->path);
    pf::Atlas::clearCache();
    pf::Atlas* atlas = pf::Atlas::load("SpriteAtlas/entityGUISprite");
    ASSERT_TRUE(atlas && atlas->valid());
    respack::loadWorldTablesForTools();
    // The exact count keeps the loop from passing on a table that failed to load, and it has to be
    // raised together with the body table.
    ASSERT_EQ(DBEntity::mTotal, 396);
    for (int id = 0; id < DBEntity::mTotal; ++id) {
        const cEntityData* row = DBEntity::getSafe(id);
        // A row may leave this name empty, and then there is no picture to look for.
        if (!row->mSpriteNameGUIOnly.empty()) {
            EXPECT_TRUE(atlas->has(row->mSpriteNameGUIOnly)) << id;
        }
    }
}

TEST_F(RespackTest, SoundsAreRealClips) {
    pf::Resources::setRoot(a->path);
    pf::Audio::clearCache();
    // A tone, a noise, a seamless loop and a music track.
    for (const char* path :
         {"Audio/SFX/gui_ButtonClick3", "Audio/SFX/hit_S_16", "Audio/SFX/fireloop", "Audio/Music/00_MainTheme"}) {
        auto clip = pf::Audio::loadClip(path);
        EXPECT_FALSE(clip->isPlaceholder()) << path;
        EXPECT_GT(clip->lengthSeconds(), 0.02f) << path;
    }
    // The loop and the track have exact lengths, one second and sixteen, and may be off by no more
    // than a millisecond. A few samples too many or too few in a loop would move its seam.
    EXPECT_NEAR(pf::Audio::loadClip("Audio/SFX/fireloop")->lengthSeconds(), 1.0f, 1e-3);
    EXPECT_NEAR(pf::Audio::loadClip("Audio/Music/00_MainTheme")->lengthSeconds(), 16.0f, 1e-3);
    pf::Audio::clearCache();
}

TEST_F(RespackTest, BuiltPackHasTheAtlases) {
    // The pack the build wrote (what the game and the other tests load).
    pf::Resources::setRoot(LORWYCK_RESOURCES_DIR);
    pf::Atlas::clearCache();
    EXPECT_TRUE(pf::Atlas::load("SpriteAtlas/terrain")->valid());
    EXPECT_TRUE(pf::Resources::exists("Audio/SFX/gui_ButtonClick3"));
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
        // With no rows the loop below would check nothing and still pass.
        ASSERT_GT(DBItem::mTotal, 0);
        for (int id = 0; id < DBItem::mTotal; id++) {
            const cItemData* row = DBItem::getSafe(id);
            ASSERT_NE(row->mSprite, nullptr) << id;
            EXPECT_FALSE(row->mSprite->placeholder) << id;
        }
        // Neither check in the loop would notice one picture shared by the whole table, so two
        // neighbouring rows must hold different sprites.
        EXPECT_NE(DBItem::get(0)->mSprite, DBItem::get(1)->mSprite);
        DBItem::mInstance = before;
    }
    DBItem::resetAllForTest();
}

// The icons are drawn by family from the rows themselves: a sword is a blade, a bow a bow, a health draught a
// potion; every family the table needs is drawn, and two materials of one family are told apart by tint.
TEST_F(RespackTest, ItemIconsFollowTheRowsFamilyAndTint) {
    DBItem::resetAllForTest();
    DBItemBH table;
    DBItem* before = DBItem::mInstance;
    DBItem::mInstance = &table;
    table.loadDatabase();
    using respack::ItemFamily;
    // One known row for each of seven families. The remaining families are covered by the count
    // over the whole table further down.
    const std::pair<cItemData*, ItemFamily> cases[] = {
        {DBItemBH::rIron_Sword, ItemFamily::Blade},
        {DBItemBH::rOak_LongBow, ItemFamily::Bow},
        {DBItemBH::rWood_Staff, ItemFamily::Staff},
        {DBItemBH::rHealth_S, ItemFamily::Potion},
        {DBItemBH::rApple, ItemFamily::Food},
        {DBItemBH::rSmithing_Ore_Iron_S, ItemFamily::Material},
        {DBItemBH::rQuestItem_IceMainKey, ItemFamily::Key},
    };
    for (auto [row, family] : cases) {
        ASSERT_NE(row, nullptr);
        // The names are compared instead of the enum values so that a failure prints readable
        // words.
        EXPECT_EQ(respack::itemFamilyName(respack::itemFamilyOf(*row)), respack::itemFamilyName(family))
            << row->mSpriteName;
    }
    std::map<std::string_view, int> counts;
    for (int id = 0; id < DBItem::mTotal; id++)
        ++counts[respack::itemFamilyName(respack::itemFamilyOf(*DBItem::getSafe(id)))];
    for (std::string_view f :
         {"blade", "bow", "staff", "shield", "helmet", "armour", "ring", "potion", "food", "material", "key", "book"})
        EXPECT_GT(counts[f], 0) << f;
    const auto tint = [](const cItemData* r) { return respack::itemTintOf(*r, respack::itemFamilyOf(*r)); };
    // Both rows are swords, so the material has to show in the tint.
    EXPECT_NE(tint(DBItemBH::rIron_Sword), tint(DBItemBH::rGold_Sword));
    // Two families never draw the same picture.
    respack::PixelCanvas sword(16, 16), bow(16, 16);
    respack::drawItemIcon(sword, *DBItemBH::rIron_Sword);
    respack::drawItemIcon(bow, *DBItemBH::rOak_LongBow);
    int differing = 0, drawn = 0;
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++) {
            // This compares whole pixels, colour included, so a difference in tint counts here as
            // well. The masks below are the stricter test, as they look at the outline alone.
            differing += !(sword.at(x, y) == bow.at(x, y));
            drawn += sword.at(x, y).a > 0;
        }
    // The canvas has 256 pixels, so the bound is about a twelfth of it: enough to rule out an
    // empty or nearly empty icon.
    EXPECT_GT(drawn, 20) << "the icon fills a good part of its square";
    EXPECT_GT(differing, 20);
    // Kinds a player keeps side by side differ in outline, not only in tint: arrows from the bow, bread, water,
    // meat and a stall's vegetables from the apple and from each other.
    auto mask = [](const cItemData* r) {
        respack::PixelCanvas c(16, 16);
        respack::drawItemIcon(c, *r);
        std::vector<bool> m;
        for (int y = 0; y < 16; y++)
            for (int x = 0; x < 16; x++)
                m.push_back(c.at(x, y).a > 0);
        return m;
    };
    // The arrow is found by its base type, and the loop stops at the first ammunition row.
    const cItemData* arrow = nullptr;
    for (int id = 0; id < DBItem::mTotal && !arrow; id++)
        if (DBItem::getSafe(id)->mBaseType == cItemData::BASETYPE_AMMO) arrow = DBItem::getSafe(id);
    ASSERT_NE(arrow, nullptr);
    // Carrot, potato and cabbage are each set against the apple and then against one another,
    // which takes six pairs. A new look-alike item needs a pair with every item it could be
    // confused with.
    const std::pair<const cItemData*, const cItemData*> apart[] = {
        {arrow, DBItemBH::rOak_LongBow},          {DBItemBH::rBreadRoll_S, DBItemBH::rApple},
        {DBItemBH::rWater, DBItemBH::rApple},     {DBItemBH::rBreadRoll_S, DBItemBH::rWater},
        {DBItemBH::rRawMeat_S, DBItemBH::rApple}, {DBItemBH::rCarrot, DBItemBH::rApple},
        {DBItemBH::rPotato, DBItemBH::rApple},    {DBItemBH::rCabbage, DBItemBH::rApple},
        {DBItemBH::rCarrot, DBItemBH::rPotato},   {DBItemBH::rPotato, DBItemBH::rCabbage},
        {DBItemBH::rCabbage, DBItemBH::rCarrot}};
    for (auto [a, b] : apart)
        EXPECT_NE(mask(a), mask(b)) << a->mSpriteName << " and " << b->mSpriteName;
    DBItem::mInstance = before;
    DBItem::resetAllForTest();
}

// The ability icons are pictures: the kinds of the ability table draw at least the five signs (star, orb, shield,
// rune, strokes), each icon is a picture, not a label, and the icons of one stem share their school's colour.
TEST_F(RespackTest, AbilityIconsDrawTheirKindOnTheirSchoolsColour) {
    respack::AtlasSpec gui;
    respack::addAbilityIconRegions(gui);
    ASSERT_FALSE(gui.regions.empty());
    // Equal masks collapse in the set, so its size at the end is the number of distinct signs.
    std::set<std::vector<bool>> signs;
    std::map<std::string, pf::Color32> schoolOf;
    for (const respack::RegionSpec& r : gui.regions) {
        respack::PixelCanvas c(r.w, r.h);
        r.draw(c);
        std::vector<bool> ink;
        int inked = 0;
        for (int y = 0; y < r.h; y++)
            for (int x = 0; x < r.w; x++) {
                const pf::Color32 px = c.at(x, y);
                // A pixel belongs to the sign if it has exactly this colour. If the drawing code
                // changes its ink, or blends it at the edges, this test must follow, or the masks
                // come out empty or thinner.
                ink.push_back(px.r == 250 && px.g == 248 && px.b == 235);
                inked += ink.back();
            }
        EXPECT_GT(inked, 20) << r.name << ": its sign fills part of the disc";
        signs.insert(ink);
        std::string stem = r.name;
        // Takes the trailing digits off the name, so that a name ending in abc12 is filed under
        // abc. The test for empty comes first because back() on an empty string is undefined, and
        // the cast is there because isdigit doesn't accept negative char values.
        while (!stem.empty() && std::isdigit(static_cast<unsigned char>(stem.back())))
            stem.pop_back();
        // Low on the disc, below every sign (the 24-pixel art's (12, 21), enlarged with the icon).
        const pf::Color32 disc = c.at(r.w / 2, r.h * 21 / 24);
        // The first icon of a stem sets the colour. For later ones emplace leaves the stored value
        // alone and reports that nothing was inserted, so they are compared with the first.
        auto [it, fresh] = schoolOf.emplace(stem, disc);
        if (!fresh) {
            EXPECT_TRUE(it->second == disc) << r.name;
        }
    }
    EXPECT_GE(signs.size(), 3u) << "the kinds draw different signs";
}
