// The full map built from its layout on a real GUI root with a real place table: where cursors go, which
// places get one in each context, the zoom bounds and snap back, the pool's growth, the icons switch.
#include "GUIFixture.h"

#include "core/cGameTimer.h"
#include "items/cItemData.h"
#include "minigames/fishing/DBFishingArea.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Texture32.h"
#include "story/DBPOI.h"
#include "ui/hud/cWindow_Fullmap.h"
#include "ui/input/cGUIButton_Widgets.h"
#include "world/DBMap.h"
#include "world/cCamera.h"
#include "world/cMapData.h"
#include "world/cMapManager.h"
#include "world/cMapObjectPlaceholder.h"

namespace {

// Opens the full map over hand-made places, fishing waters and ladders, then reads back which
// cursors are active, where they sit and how far the map is zoomed. A test fills the static tables
// first, calls listsBuilt() when it has added places, and opens the map through one of the
// setActive_Context functions, which take their state from cMapManager, cCamera and the tables.
// Zoom changes set a target at once, while the picture's scale follows over frames(). Because that
// state is static, TearDown puts it back so that the next test starts from a known point.
class Fullmap : public GUIFixture {
protected:
    cWindow_Fullmap* map = nullptr;
    // Held by the fixture so that the texture lasts as long as the test uses the sprite made from
    // it.
    std::shared_ptr<pf::Texture32> mPicture;
    pf::Sprite* mSprite = nullptr;
    cMapData overworld, zoomed, dungeon;

    void SetUp() override {
        GUIFixture::SetUp();
        DBPOI::resetAllForTest();
        DBFishingArea::resetAllForTest();
        // The picture is twice as wide as it is high but is shown on a square of 600 x 600 units,
        // so one tile is 0.6 units across and 1.2 units down. Mixing up the axes therefore gives a
        // wrong number in the position tests.
        mPicture = pf::Texture32::create(1000, 500, {10, 120, 20, 255});
        mSprite = mPicture->createSprite({0.5f, 0.5f}, 1.0f);
        overworld.mBaseType = DBMap::BASETYPE_OVERWORLD;
        zoomed.mBaseType = DBMap::BASETYPE_OVERWORLD;
        zoomed.mFullMap_ZoomMult = 2.0f;
        zoomed.mFullMap_CentreX = 250;
        zoomed.mFullMap_CentreY = 100;
        dungeon.mBaseType = 1;
        // A static pointer to a member of this fixture, so TearDown must clear it before the
        // fixture is destroyed.
        cMapManager::mCurrentMapData = &overworld;
        // Half of 1000 x 500, so the player's cursor lands at local (0, 0).
        cCamera::mMapPosition.set(500, 250, 0);
        map = cWindow_Fullmap::createInScene();
        map->setMapSprite(mSprite);
    }
    void TearDown() override {
        cMapManager::mCurrentMapData = nullptr;
        // The dungeon test puts addresses of its own local placeholders in this list, and they are
        // already gone when TearDown runs. The separate total has to be reset along with it.
        cMapManager::mLaddersOnMap.clear();
        cMapManager::mLaddersOnMap_Total = 0;
        cGameSettings::CHEAT_IMMORTAL = false;
        cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_GUI_FULLMAPOPEN, false);
        DBPOI::resetAllForTest();
        DBFishingArea::resetAllForTest();
        GUIFixture::TearDown();
    }

    // Adds a place at the next free row by passing the current total as its row. The first call in
    // a test thus fills row 0, which belongs to the player's own cursor, so tests add a
    // BASETYPE_MYLOCATION place before any other.
    cPOIData* place(int type, float x, float y, bool discovered) {
        cPOIData* p = DBPOI::cr(DBPOI::mTotal, type, discovered, nullptr);
        p->mMapPosition_NonDiscovery.set(x, y, 0);
        p->mMapPosition_NonDiscovery_IsSet = true;
        return p;
    }
    // Rebuilds the list sorted by y, which decides the order of the cursors. Call it after the
    // last place() and before opening the map; the clear drops entries from an earlier build.
    void listsBuilt() {
        DBPOI::mData_SORTED_BY_Y_VALUE.clear();
        DBPOI probe;
        probe.otherList_SortByY_AfterInit();
    }
    // The pool keeps cursors that are not in use, so inactive ones are skipped. The result keeps
    // the pool's order, which the tests compare directly.
    std::vector<cGUIButton_MapCursor*> shownPlaces() const {
        std::vector<cGUIButton_MapCursor*> out;
        for (int i = 0; i < map->mCursorSet_POI->mCursor_Total; i++)
            if (map->mCursorSet_POI->mCursor_Array[size_t(i)]->isActive())
                out.push_back(map->mCursorSet_POI->mCursor_Array[size_t(i)]);
        return out;
    }
    static pf::Vec2 localOf(cGUIButton* b) {
        return b->mGameObject->getComponent<pf::RectTransform>()->anchoredPosition();
    }
    // Advances the zoom in fixed steps of a sixtieth of a second, so the result does not depend on
    // the real clock.
    void frames(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60.0f)
            map->zoom_Update(1.0f / 60.0f);
    }
};

TEST_F(Fullmap, APlaceIsDrawnAtItsTileOnThePictureWithNorthUp) {
    place(DBPOI::BASETYPE_MYLOCATION, 0, 0, true);
    cPOIData* town = place(DBPOI::BASETYPE_SETTLEMENT, 250, 100, true);
    listsBuilt();
    cWindow_Fullmap::setActive_Context_Normal(mSeat1.get());
    ASSERT_TRUE(map->mIsActive);
    const auto shown = shownPlaces();
    ASSERT_EQ(shown.size(), 1u) << "row 0 is the player's own cursor, never a place cursor";
    EXPECT_EQ(shown[0]->mLinkedPOIData, town);
    // 600 x 600 image units for a 1000 x 500 picture; the label sits 7 tiles north by default.
    EXPECT_NEAR(localOf(shown[0]).x, 250.0f / 1000.0f * 600.0f - 300.0f, 1e-3f);
    // The label is 7 tiles north of y 100, so 93 / 500 * 600 - 300 = -188.4, and the sign flips
    // because tile y grows southward while GUI y grows upward: 188.4.
    EXPECT_NEAR(localOf(shown[0]).y, -((93.0f / 500.0f) * 600.0f - 300.0f), 1e-3f);
    // The player's cursor is at the camera: the middle of the picture.
    EXPECT_NEAR(localOf(map->mCursor_Me).x, 0.0f, 1e-3f);
    // The player's cursor has no 7 tile shift: 250 / 500 * 600 - 300 = 0, where a place at the
    // same tile would sit 8.4 units higher.
    EXPECT_NEAR(localOf(map->mCursor_Me).y, 0.0f, 1e-3f);
    EXPECT_TRUE(cGameTimer::mPauseConditions[cGameTimer::PAUSECONDITION_GUI_FULLMAPOPEN]);
    map->button_HandleCancelOrBackRequest(nullptr);
    EXPECT_FALSE(map->mIsActive);
    EXPECT_FALSE(cGameTimer::mPauseConditions[cGameTimer::PAUSECONDITION_GUI_FULLMAPOPEN]);
}

TEST_F(Fullmap, ZoomStepsStopAtFourTimesTheOpeningZoom) {
    cWindow_Fullmap::setActive_Context_Normal(mSeat1.get());
    EXPECT_EQ(map->mapImageLocalPosition().x, 0.0f);
    EXPECT_EQ(map->mapImageScale(), 1.0f);
    // A click adds 0.7 to the opening zoom of 1.0. The fifth would reach 4.5 and is held at 4.0,
    // and the sixth changes nothing.
    const float want[] = {1.7f, 2.4f, 3.1f, 3.8f, 4.0f, 4.0f};
    for (float w : want) {
        map->button_HandleClick(map->mButton_ZoomPlus, nullptr);
        // The target is checked here because no frame has run yet, so the visible scale has not
        // caught up.
        EXPECT_NEAR(map->mZoomManual_PercChanger.mTarget, w, 1e-5f);
    }
    frames(2.0f);
    EXPECT_NEAR(map->mapImageScale(), 4.0f, 1e-5f);
}

TEST_F(Fullmap, AZoomedMapOpensOnItsCentreAndSnapsBackAtTheMinimum) {
    cMapManager::mCurrentMapData = &zoomed;
    cWindow_Fullmap::setActive_Context_Normal(mSeat1.get());
    EXPECT_EQ(map->mapImageScale(), 2.0f);
    // Centre pixel (250, 100) to the middle of the window.
    const pf::Vec2 orig = map->mapImageLocalPosition();
    // 250 / 1000 * 600 - 300 = -150, negated and doubled by the zoom: the picture moves 300 units
    // right. On the y axis, (120 - 300) * 2 = -360.
    EXPECT_NEAR(orig.x, -((250.0f / 1000.0f) * 600.0f - 300.0f) * 2.0f, 1e-3f);
    EXPECT_NEAR(orig.y, ((100.0f / 500.0f) * 600.0f - 300.0f) * 2.0f, 1e-3f);
    map->zoom_Modify(cWindow_Fullmap::ZOOM_MOD_PER_CLICK);
    // The same click is worth 0.35 here, against 0.7 on the map that opens at 1.0.
    EXPECT_NEAR(map->mZoomManual_PercChanger.mTarget, 2.35f, 1e-5f);
    frames(0.5f);
    // Pans away from the opening position so that the snap back has something to undo.
    map->zoom_Move({40, -25});
    map->zoom_Modify(-cWindow_Fullmap::ZOOM_MOD_PER_CLICK);
    EXPECT_NEAR(map->mZoomManual_PercChanger.mTarget, 2.0f, 1e-5f);
    // No frame runs after the zoom out, so the position must return within zoom_Modify itself, and
    // to exactly the opening value.
    EXPECT_EQ(map->mapImageLocalPosition().x, orig.x);
    EXPECT_EQ(map->mapImageLocalPosition().y, orig.y);
    // The joypad shoulders zoom whatever the button.
    cClickInfo& c = click(mSeat1.get(), {0, 0});
    c.mJoypad_R1 = true;
    // The button is null on purpose: the shoulder flag in the click info is enough for the click
    // to count as handled.
    EXPECT_TRUE(map->button_HandleClick(nullptr, &c));
    EXPECT_NEAR(map->mZoomManual_PercChanger.mTarget, 2.35f, 1e-5f);
}

TEST_F(Fullmap, EachContextShowsOnlyThePlacesItMay) {
    place(DBPOI::BASETYPE_MYLOCATION, 0, 0, true);
    cPOIData* town = place(DBPOI::BASETYPE_SETTLEMENT, 100, 300, true);
    cPOIData* post = place(DBPOI::BASETYPE_FASTTRAVEL, 120, 100, true);
    // The same kind as post but not yet discovered, so it stays off the map until the cheat is on.
    cPOIData* hiddenPost = place(DBPOI::BASETYPE_FASTTRAVEL, 140, 50, false);
    cPOIData* portal = place(DBPOI::BASETYPE_PORTAL, 160, 60, true);
    cPOIData* weather = place(DBPOI::BASETYPE_WEATHERREGION, 180, 70, true);
    listsBuilt();
    auto linked = [&] {
        std::vector<cPOIData*> out;
        for (auto* c : shownPlaces())
            out.push_back(c->mLinkedPOIData);
        return out;
    };
    cWindow_Fullmap::setActive_Context_Normal(mSeat1.get());
    // Drawn north to south.
    EXPECT_EQ(linked(), (std::vector<cPOIData*>{post, town}));
    // The list passed when opening names places to leave out, so town disappears although it is
    // discovered.
    cWindow_Fullmap::setActive_Context_Normal(mSeat1.get(), {town});
    EXPECT_EQ(linked(), (std::vector<cPOIData*>{post}));
    cWindow_Fullmap::setActive_Context_FastTravel(mSeat1.get(), {});
    EXPECT_TRUE(map->isContext_FastTravel());
    EXPECT_EQ(linked(), (std::vector<cPOIData*>{post}));
    EXPECT_EQ(map->getMapCursorOver_FromGUIButton(shownPlaces()[0]), shownPlaces()[0]);
    // The joypad starts on the nearest place in the fast-travel view.
    EXPECT_EQ(map->joypad_GetDefaultButtonFromJoypadComeIntoScope(false, false), shownPlaces()[0]);
    // With this on, undiscovered places are drawn too. hiddenPost comes first because its y of 50
    // is the furthest north.
    cGameSettings::CHEAT_IMMORTAL = true;
    cWindow_Fullmap::setActive_Context_Normal(mSeat1.get());
    EXPECT_EQ(linked(), (std::vector<cPOIData*>{hiddenPost, post, town}))
        << "portals and weather regions are never drawn";
    (void)portal;
    (void)weather;
}

// The pad starts the travel question on the post nearest the player, wherever the posts lie on the picture.
TEST_F(Fullmap, TheFastTravelCursorStartsOnThePostNearestThePlayer) {
    place(DBPOI::BASETYPE_MYLOCATION, 0, 0, true);
    // The camera, and so the player's cursor, is at (500, 250).
    cPOIData* north = place(DBPOI::BASETYPE_FASTTRAVEL, 100, 40, true);
    // Sorted by y this post is the middle one of three, so simply taking the first or last cursor
    // would fail the first case.
    cPOIData* near = place(DBPOI::BASETYPE_FASTTRAVEL, 520, 262, true);
    cPOIData* south = place(DBPOI::BASETYPE_FASTTRAVEL, 900, 480, true);
    listsBuilt();
    struct Case {
        pf::Vec2 camera;
        cPOIData* want;
    };
    for (auto [camera, want] : std::vector<Case>{{{500, 257}, near}, {{120, 40}, north}, {{880, 470}, south}}) {
        // The camera has to move before the map opens, since opening is what places the player's
        // cursor.
        cCamera::mMapPosition.set(camera.x, camera.y, 0);
        cWindow_Fullmap::setActive_Context_FastTravel(mSeat1.get(), {});
        auto* got =
            dynamic_cast<cGUIButton_MapCursor*>(map->joypad_GetDefaultButtonFromJoypadComeIntoScope(false, false));
        ASSERT_NE(got, nullptr) << camera.x;
        EXPECT_EQ(got->mLinkedPOIData, want) << camera.x << ", " << camera.y;
    }
    // Outside the travel view the pad starts on close.
    cWindow_Fullmap::setActive_Context_Normal(mSeat1.get());
    EXPECT_EQ(map->joypad_GetDefaultButtonFromJoypadComeIntoScope(false, false), map->mButton_Close);
}

TEST_F(Fullmap, ADungeonShowsItsLaddersAndHidesTheOverworldButtons) {
    place(DBPOI::BASETYPE_MYLOCATION, 0, 0, true);
    place(DBPOI::BASETYPE_SETTLEMENT, 100, 300, true);
    listsBuilt();
    cMapObjectPlaceholder a, b;
    a.mMapPosition.set(10, 20, 7);
    b.mMapPosition.set(30, 40, 7);
    cMapManager::mLaddersOnMap = {&a, &b};
    cMapManager::mLaddersOnMap_Total = 2;
    // Replaces the overworld map from SetUp. The settlement stays in the table but gets no cursor,
    // so the two shown are the ladders.
    cMapManager::mCurrentMapData = &dungeon;
    cWindow_Fullmap::setActive_Context_Normal(mSeat1.get());
    const auto shown = shownPlaces();
    ASSERT_EQ(shown.size(), 2u);
    // Ladders share the pool with places but have no place data, so code that reads mLinkedPOIData
    // must allow for null.
    EXPECT_EQ(shown[0]->mLinkedPOIData, nullptr);
    EXPECT_FALSE(map->mButton_Context_Places->isActive());
    EXPECT_FALSE(map->mButton_Context_Fishing->isActive());
    // Opening again on the overworld must bring back the buttons that the dungeon hid.
    cMapManager::mCurrentMapData = &overworld;
    cWindow_Fullmap::setActive_Context_Normal(mSeat1.get());
    EXPECT_TRUE(map->mButton_Context_Places->isActive());
}

TEST_F(Fullmap, FishingCursorsCoverTheirWatersAndCountTheKindsCaught) {
    cFishingAreaData* def = DBFishingArea::cr();
    def->mMapPosition.set(0, 0, -1);
    DBFishingArea::mDefault_Data = def;
    cFishingAreaData* fresh = DBFishingArea::cr();
    fresh->mMapPosition.set(100, 100, 0);
    fresh->mTileRangeHalfX = 10;
    fresh->mTileRangeHalfY = 5;
    fresh->mFishItemDataArray.resize(3);
    // Its z is 4, while the two waters that get a cursor are at z 0.
    cFishingAreaData* elsewhere = DBFishingArea::cr();
    elsewhere->mMapPosition.set(100, 100, 4);
    cFishingAreaData* fished = DBFishingArea::cr();
    fished->mMapPosition.set(300, 200, 0);
    fished->mHasCaughtFishHere = true;
    // Owns the item data for the length of the test; the fishing area is handed plain pointers.
    std::vector<std::unique_ptr<cItemData>> fish;
    for (int i = 0; i < 5; i++) {
        fish.push_back(std::make_unique<cItemData>());
        fish.back()->createFishingData()->mNumberCaught = i < 2 ? 1 : 0;
        fished->mFishItemDataArray.push_back(fish.back().get());
    }
    cWindow_Fullmap::setActive_Context_FishingMap(mSeat1.get(), true);
    auto* set = map->mCursorSet_FishingArea.get();
    std::vector<std::string> texts;
    for (int i = 0; i < set->mCursor_Total; i++)
        if (set->mCursor_Array[size_t(i)]->isActive()) texts.push_back(set->mCursor_Array[size_t(i)]->mTMP->text());
    EXPECT_EQ(texts, (std::vector<std::string>{"???", "2/5"}));
    // 20 x 10 tiles of a 1000 x 500 picture on 600 x 600 units.
    const pf::Vec2 size = set->mCursor_Array[0]->mGameObject->getComponent<pf::RectTransform>()->sizeDelta();
    // The half ranges 10 and 5 are doubled: 20 / 1000 * 600 = 12 across and 10 / 500 * 600 = 12
    // down, so an area of unequal sides becomes a square.
    EXPECT_NEAR(size.x, 12.0f, 1e-3f);
    EXPECT_NEAR(size.y, 12.0f, 1e-3f);
    EXPECT_EQ(map->getMapCursorOver_FromGUIButton(set->mCursor_Array[0]), set->mCursor_Array[0]);
    EXPECT_TRUE(shownPlaces().empty());
}

TEST_F(Fullmap, ThePoolGrowsByTwentyFiveAndNeverShrinks) {
    place(DBPOI::BASETYPE_MYLOCATION, 0, 0, true);
    // One more than 100, so four blocks of 25 are not enough and a fifth brings the capacity to
    // 125.
    for (int i = 0; i < 101; i++)
        place(DBPOI::BASETYPE_SETTLEMENT, float(i), float(i), true);
    listsBuilt();
    cWindow_Fullmap::setActive_Context_Normal(mSeat1.get());
    EXPECT_EQ(shownPlaces().size(), 101u);
    EXPECT_EQ(map->mCursorSet_POI->mCursor_Total, 101);
    EXPECT_EQ(map->mCursorSet_POI->mCursor_Array.capacity(), 125u);
    // A second opening reuses the same cursors.
    cWindow_Fullmap::setActive_Context_Normal(mSeat1.get());
    EXPECT_EQ(map->mCursorSet_POI->mCursor_Total, 101);
}

TEST_F(Fullmap, TheIconsSwitchHidesEveryCursorAndKeepsTheZoom) {
    place(DBPOI::BASETYPE_MYLOCATION, 0, 0, true);
    place(DBPOI::BASETYPE_SETTLEMENT, 100, 300, true);
    listsBuilt();
    cWindow_Fullmap::setActive_Context_Normal(mSeat1.get());
    // The label ends in 开 (on) while the icons show and in 关 (off) while they are hidden.
    EXPECT_EQ(map->mButton_IconsShow->mTMP->text(), "图标: 开");
    map->zoom_Modify(cWindow_Fullmap::ZOOM_MOD_PER_CLICK);
    map->button_HandleClick(map->mButton_IconsShow, nullptr);
    EXPECT_EQ(map->mButton_IconsShow->mTMP->text(), "图标: 关");
    EXPECT_FALSE(map->mCursor_Me->isActive());
    EXPECT_TRUE(shownPlaces().empty());
    // Still the opening 1.0 plus one click of 0.7: switching the icons must not reset the zoom.
    EXPECT_NEAR(map->mZoomManual_PercChanger.mTarget, 1.7f, 1e-5f);
    map->button_HandleClick(map->mButton_IconsShow, nullptr);
    EXPECT_TRUE(map->mCursor_Me->isActive());
    EXPECT_EQ(shownPlaces().size(), 1u);
    EXPECT_NEAR(map->mZoomManual_PercChanger.mTarget, 1.7f, 1e-5f);
}

} // namespace
