// The minimap built from its layout on a real GUI root, with map pictures in a temporary resource folder:
// the section it shows around the camera, the pictures it loads, and its region label.
#include "GUIFixture.h"

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "core/cTextCol.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/RawImage.h"
#include "platform/Resources.h"
#include "platform/ScaledSpriteCache.h"
#include "platform/Texture32.h"
#include "rogue/cRogueManager.h"
#include "story/DBPOI.h"
#include "text/cLanguage.h"
#include "ui/hud/cWindow_Minimap.h"
#include "world/DBMap.h"
#include "world/cCamera.h"
#include "world/cMapData.h"
#include "world/cMapPictures.h"

#include "platform/RenderTestUtil.h"

namespace {

class Minimap : public GUIFixture {
protected:
    // One folder per test process: the test cases run side by side.
    std::filesystem::path mFolder =
        std::filesystem::temp_directory_path() / ("lorwyck_minimap_test_" + std::to_string(::getpid()));
    std::string mOldRoot;
    cWindow_Minimap* map = nullptr;
    cMapData overworld, dungeon, unknown;
    cPOIData town, marsh, crypt, rain;

    void picture(int index, int w, int h) {
        auto tex = pf::Texture32::create(w, h, {10, 120, 20, 255});
        const auto png = tex->encodePng();
        std::ofstream(mFolder / (cWindow_Minimap::mapGraphicPath(index) + ".png"), std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    }
    void SetUp() override {
        GUIFixture::SetUp();
        std::filesystem::create_directories(mFolder / "Map_Graphics");
        picture(0, 1000, 1000);
        picture(7, 200, 100);
        mOldRoot = pf::Resources::root();
        pf::Resources::setRoot(mFolder.string());
        cWindow_Minimap::resetAllForTest();
        map = cWindow_Minimap::createInScene();
        overworld.mIndexInDatabase = 0;
        overworld.mBaseType = DBMap::BASETYPE_OVERWORLD;
        dungeon.mIndexInDatabase = 7;
        dungeon.mBaseType = 1;
        unknown.mIndexInDatabase = 55;
        unknown.mBaseType = 1;
        town.setLanguage(cLanguage::lang("Ashwick", "", ""));
        town.mProsperityData = std::make_unique<cProsperityData>();
        town.mProsperityData->mValue.setCurrentAndTarget_AsSame(0.5f);
        marsh.setLanguage(cLanguage::lang("The Marsh", "", ""));
        crypt.setLanguage(cLanguage::lang("Old Crypt", "", ""));
        crypt.mType = DBPOI::BASETYPE_DUNGEON_COMPLETEABLE;
        crypt.mProsperityData = std::make_unique<cProsperityData>();
        crypt.mProsperityData->mValue.setCurrentAndTarget_AsSame(0.429f);
        rain.setLanguage(cLanguage::lang("Rainy hills", "", ""));
        rain.mType = DBPOI::BASETYPE_WEATHERREGION;
    }
    void TearDown() override {
        DBPOI::mCurrentlyInsideRegion = nullptr;
        cGameSettings::MODE_ROGUELIKE = false;
        cRogueManager::mCurrentFloor = 0;
        cWindow_Minimap::resetAllForTest();
        pf::Resources::setRoot(mOldRoot);
        std::filesystem::remove_all(mFolder);
        GUIFixture::TearDown();
    }
    pf::Rectf uv() const { return map->mRawImage_Map->uvRect; }
    std::string label() const { return map->mRegion_TMP->text(); }
    float alpha() const { return map->mRegion_PercChanger_Fade.mCurrent; }
    void at(float x, float y) {
        cCamera::mMapPosition.set(x, y);
        map->sync(false, false);
    }
};

TEST_F(Minimap, TheSectionFollowsTheCameraOnEachMapsOwnPicture) {
    map->setFromMapIndex(&overworld);
    ASSERT_NE(map->mRawImage_Map->texture, nullptr);
    at(500, 500);
    EXPECT_NEAR(uv().x, 0.45f, 1e-5f);
    EXPECT_NEAR(uv().w, 0.1f, 1e-6f);
    EXPECT_NEAR(uv().y, 0.5f - map->mUV_HHalf, 1e-5f);
    // The section keeps the window's shape.
    EXPECT_NEAR(uv().h / uv().w, 182.0f / 252.0f, 1e-4f);
    // North is up: a camera further south shows a lower part of the picture.
    at(500, 900);
    EXPECT_NEAR(uv().y, 0.1f - map->mUV_HHalf, 1e-5f);
    EXPECT_EQ(cWindow_Minimap::mWorldMapSprite, map->mCurrentSprite);

    // A dungeon's picture has its own size, and a smaller section.
    map->setFromMapIndex(&dungeon);
    at(100, 25);
    EXPECT_NEAR(uv().w, 0.075f, 1e-6f);
    EXPECT_NEAR(uv().x, 100.0f / 200.0f - 0.0375f, 1e-5f);
    EXPECT_NEAR(uv().y, 1.0f - 25.0f / 100.0f - map->mUV_HHalf, 1e-5f);
    EXPECT_NE(cWindow_Minimap::mWorldMapSprite, map->mCurrentSprite) << "the world picture stays the overworld's";
}

// The minimap draws its section from a copy of little more than the section (at the drawn size, or the renderer's
// copy of a window round it); a whole map's copy (the full map's) goes as the map changes, whichever picture it
// was of.
TEST_F(Minimap, TheMinimapHoldsACopyOfItsSectionNotOfTheWholeMap) {
    SoftwareTarget target(1280, 720, true);
    pf::Sprite* world = cMapPictures::get(0);
    ASSERT_TRUE(world && world->texture);
    ASSERT_TRUE(world->texture->prepareForDrawing(world)) << "as the full map's image does";
    map->setFromMapIndex(&dungeon);
    EXPECT_EQ(world->texture->rendererCopyBytes(), 0u);
    map->setFromMapIndex(&overworld);
    at(500, 500);
    pf::Renderer::renderFrame();
    const size_t bytes = world->texture->rendererCopyBytes() + pf::ScaledSpriteCache::bytes();
    EXPECT_GT(bytes, 0u) << "the section was drawn";
    EXPECT_LT(bytes, size_t(1000 * 1000 * 4) / 10);
}

TEST_F(Minimap, AMapWithoutAPictureShowsABlankMinimapAndIsLoggedOnce) {
    mLog.lines.clear();
    map->setFromMapIndex(&unknown);
    EXPECT_EQ(map->mRawImage_Map->texture, nullptr);
    map->setFromMapIndex(&unknown);
    int lines = 0;
    for (const auto& [level, line] : mLog.lines)
        lines += line.find("Map_Graphics/55_terrain") != std::string::npos;
    EXPECT_EQ(lines, 1);
    at(10, 10); // no crash drawing without a picture
    EXPECT_EQ(cWindow_Minimap::mapGraphicPath(3), "Map_Graphics/03_terrain");
    EXPECT_EQ(cWindow_Minimap::mapGraphicPath(101), "Map_Graphics/101_terrain");
}

// A picture asked for ahead (a map change's fade) decodes on a worker; the minimap then shows that picture, and
// a missing one is still logged once.
TEST_F(Minimap, APictureAskedForAheadIsTheOneShown) {
    EXPECT_FALSE(cMapPictures::hasTried(7));
    cMapPictures::prefetch(7);
    cMapPictures::prefetch(7);
    cMapPictures::prefetch(55);
    EXPECT_TRUE(cMapPictures::hasTried(7));
    map->setFromMapIndex(&dungeon);
    ASSERT_NE(map->mRawImage_Map->texture, nullptr);
    EXPECT_EQ(map->mRawImage_Map->texture->width(), 200);
    EXPECT_EQ(map->mRawImage_Map->texture->height(), 100);
    EXPECT_EQ(map->mRawImage_Map->texture->getPixel(5, 5), (pf::Color32{10, 120, 20, 255}));
    EXPECT_EQ(cMapPictures::get(7), map->mCurrentSprite) << "decoded once";
    mLog.lines.clear();
    map->setFromMapIndex(&unknown);
    map->setFromMapIndex(&unknown);
    EXPECT_EQ(map->mRawImage_Map->texture, nullptr);
    int lines = 0;
    for (const auto& [level, line] : mLog.lines)
        lines += line.find("Map_Graphics/55_terrain") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(Minimap, TheRegionLabelNamesTheRegionWithItsProsperityOrCompletion) {
    struct Case {
        cPOIData* region;
        std::string second;
    };
    const std::vector<Case> cases = {
        {&town, "<br>" + cLanguage::GUI_MINIMAP_PROSPERITY + ": 50%"},
        {&crypt, "<br>" + cLanguage::GUI_MINIMAP_COMPLETE + ": 42%"},
        {&marsh, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cWindow_Minimap::regionLabel(c.region),
                  cTextCol::underline_Gold(cTextCol::size_Header1(cTextCol::gold(c.region->getName()))) + c.second);
}

// The name is written as a header: it must stand taller than the label's body text, not shrink to a
// few pixels, and the prosperity line under it keeps the body size.
TEST_F(Minimap, TheRegionNameIsWrittenLargerThanTheBodyText) {
    map->setFromMapIndex(&overworld);
    DBPOI::mCurrentlyInsideRegion = &marsh;
    at(500.0f, 500.0f);
    const pf::Label* l = map->mRegion_TMP;
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(l->text(), cWindow_Minimap::regionLabel(&marsh));
    const float nameOnly = l->bounds().height;
    EXPECT_GT(nameOnly, l->fontSize());
    DBPOI::mCurrentlyInsideRegion = &town;
    map->sync(false, true);
    const float withProsperity = l->bounds().height;
    EXPECT_GT(withProsperity - nameOnly, l->fontSize() * 0.9f);
    EXPECT_LT(withProsperity - nameOnly, nameOnly);
}

TEST_F(Minimap, TheLabelFadesInForANamedRegionAndOutForAWeatherRegion) {
    map->setFromMapIndex(&overworld);
    DBPOI::mCurrentlyInsideRegion = &town;
    at(100, 100);
    EXPECT_EQ(label(), cWindow_Minimap::regionLabel(&town));
    map->updateWithDelta(0.5f);
    EXPECT_NEAR(alpha(), 0.65f, 1e-4f);
    // Label and backdrop fade together, both white with the opacity as alpha.
    const pf::Color32 fading{255, 255, 255, 166};
    EXPECT_EQ(map->mRegion_TMP->color(), fading);
    EXPECT_EQ(map->mRegion_Backdrop->color(), fading);
    map->updateWithDelta(0.5f);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    EXPECT_EQ(map->mRegion_Backdrop->color(), (pf::Color32{255, 255, 255, 255}));
    // A weather region fades the old text out; it stays written meanwhile.
    DBPOI::mCurrentlyInsideRegion = &rain;
    at(100, 100);
    map->updateWithDelta(1.0f);
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
    EXPECT_EQ(label(), cWindow_Minimap::regionLabel(&town));
    // A screen fade clears the label at once; back in the region it fades in again.
    DBPOI::mCurrentlyInsideRegion = &town;
    at(100, 100);
    map->updateWithDelta(1.0f);
    map->sync(true, false);
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
    EXPECT_FLOAT_EQ(map->mRegion_PercChanger_Fade.mTarget, 1.0f);
    // A change of prosperity rewrites the label of the region shown.
    town.mProsperityData->mValue.setCurrentAndTarget_AsSame(0.75f);
    map->sync_IfPOIIs(&marsh);
    EXPECT_NE(label(), cWindow_Minimap::regionLabel(&town));
    map->sync_IfPOIIs(&town);
    EXPECT_EQ(label(), cWindow_Minimap::regionLabel(&town));
}

TEST_F(Minimap, RoguelikeFloorsNameTheFloorOnlyWhenItChanges) {
    cGameSettings::MODE_ROGUELIKE = true;
    map->setFromMapIndex(&overworld);
    EXPECT_EQ(label(), cTextCol::underline_Gold("Sanctuary"));
    cRogueManager::mCurrentFloor = 3;
    at(1, 1);
    EXPECT_EQ(label(), cTextCol::underline_Gold("Floor 3"));
    map->mRegion_TMP->setText("");
    at(2, 2);
    EXPECT_EQ(label(), "");
}

TEST_F(Minimap, AnInactiveMinimapDoesNotMove) {
    map->setFromMapIndex(&overworld);
    at(500, 500);
    const pf::Rectf before = uv();
    map->setActive(false, false);
    at(100, 100);
    EXPECT_FLOAT_EQ(uv().x, before.x);
}

} // namespace
