#include "TempFolder.h"
#include "platform/Atlas.h"
#include "platform/AtlasWriter.h"
#include "platform/Audio.h"
#include "platform/BinaryWriter.h"
#include "platform/Files.h"
#include "platform/Resources.h"
#include "platform/SkeletonData.h"
#include "support/LogCapture.h"
#include "support/SilentWav.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace pf;

namespace {

using testsupport::silentWav;

// One pack: under the same paths, a body sheet whose "arm" has this pack's size and colour, a skeleton wearing
// that arm, and a sound of this pack's length.
struct Pack {
    TempFolder folder;
    Pack(int armWidth, Color32 armColour, double soundSeconds) {
        AtlasWriter sheet(16);
        sheet.addSolid("arm", armWidth, 2, armColour);
        EXPECT_TRUE(sheet.write(folder / "SpriteAtlas", "body"));
        EXPECT_TRUE(Files::writeTextAtomic(folder / "Skeletons/body.json",
                                           R"({"version": 1, "atlas": "SpriteAtlas/body", "bones": [{"name": "root"}],
                                               "slots": [{"name": "arm", "bone": "root", "attachment": "arm"}],
                                               "skins": {"default": {"arm": {"arm": {}}}}})"));
        EXPECT_TRUE(Files::writeAllBytesAtomic(folder / "Sound/step.wav", silentWav(soundSeconds)));
    }
};

class ResourceCacheTest : public ::testing::Test {
protected:
    std::string mOldRoot = Resources::root();
    void SetUp() override { clearAll(); }
    void TearDown() override {
        clearAll();
        Resources::setRoot(mOldRoot);
    }
    static void clearAll() {
        Atlas::clearCache();
        Audio::clearCache();
    }
};

Color32 firstTexel(const Sprite* s) {
    return s->texture->storage()[size_t(s->y) * size_t(s->texture->width()) + size_t(s->x)];
}

} // namespace

// A test pack's smaller sheet under the same path must never answer for another pack's, and going back to the
// first pack finds what it loaded still there (objects may still draw it), not read again.
TEST_F(ResourceCacheTest, TwoRootsHoldingTheSamePathEachGetTheirOwnPictureSkeletonAndSound) {
    testsupport::LogCapture log;
    Pack small(4, {255, 0, 0, 255}, 0.25);
    Pack large(12, {0, 0, 255, 255}, 0.75);
    struct Loaded {
        Atlas* atlas;
        SkeletonData* skeleton;
        std::shared_ptr<AudioClip> sound;
    };
    auto loadUnder = [](const Pack& pack) {
        Resources::setRoot(pack.folder.path);
        return Loaded{Atlas::load("SpriteAtlas/body"), SkeletonData::load("Skeletons/body"),
                      Audio::loadClip("Sound/step")};
    };
    const Loaded first = loadUnder(small);
    const Loaded second = loadUnder(large);
    struct Want {
        const char* pack;
        const Loaded& got;
        int armWidth;
        Color32 armColour;
        float soundSeconds;
    };
    for (const Want& w :
         {Want{"small", first, 4, {255, 0, 0, 255}, 0.25f}, Want{"large", second, 12, {0, 0, 255, 255}, 0.75f}}) {
        ASSERT_TRUE(w.got.atlas->valid()) << w.pack;
        const Sprite* arm = w.got.atlas->find("arm");
        ASSERT_NE(arm, nullptr) << w.pack;
        EXPECT_EQ(arm->w, w.armWidth) << w.pack;
        EXPECT_EQ(firstTexel(arm), w.armColour) << w.pack;
        ASSERT_FALSE(w.got.skeleton->placeholder) << w.pack;
        const RegionAttachment* worn = w.got.skeleton->defaultSkin()->find(0, "arm");
        ASSERT_NE(worn, nullptr) << w.pack;
        EXPECT_EQ(worn->sprite, arm) << w.pack << ": the skeleton wears its own pack's sheet";
        EXPECT_NEAR(w.got.sound->lengthSeconds(), w.soundSeconds, 1e-3) << w.pack;
    }
    EXPECT_NE(first.atlas, second.atlas);
    EXPECT_NE(first.skeleton, second.skeleton);
    EXPECT_NE(first.sound, second.sound);

    const Loaded again = loadUnder(small);
    EXPECT_EQ(again.atlas, first.atlas) << "kept, not read again";
    EXPECT_EQ(again.skeleton, first.skeleton);
    EXPECT_EQ(again.sound, first.sound);
    EXPECT_EQ(log.count(LogLevel::Warning) + log.count(LogLevel::Error), 0u) << log.text();
}

// A path missing under one root is a stand-in there only: the pack that holds it still gives the real thing.
TEST_F(ResourceCacheTest, AStandInForAPathMissingUnderOneRootStaysWithThatRoot) {
    testsupport::LogCapture log;
    TempFolder empty;
    Pack pack(4, {255, 0, 0, 255}, 0.25);
    Resources::setRoot(empty.path);
    EXPECT_TRUE(SkeletonData::load("Skeletons/body")->placeholder);
    EXPECT_FALSE(Atlas::load("SpriteAtlas/body")->valid());
    EXPECT_TRUE(Audio::loadClip("Sound/step")->isPlaceholder());
    Resources::setRoot(pack.folder.path);
    EXPECT_FALSE(SkeletonData::load("Skeletons/body")->placeholder);
    EXPECT_TRUE(Atlas::load("SpriteAtlas/body")->valid());
    EXPECT_FALSE(Audio::loadClip("Sound/step")->isPlaceholder());
}
