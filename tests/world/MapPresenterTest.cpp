// The live window: sizing, redraws, the deferred entity pass and the live sets along a camera path.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>

#include "combat/cProjectile.h"

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "PresenterSetUp.h"
#include "WorldFixture.h"
#include "app/cCore.h"
#include "app/cCoreScenes.h"
#include "content/DBMapObjectBH.h"
#include "core/cGameSettings.h"
#include "core/cSpawnManager.h"
#include "core/cStepTrace.h"
#include "core/cUniquePrefabData.h"
#include "core/cUtil.h"
#include "entities/DBEntity.h"
#include "entities/cEntity.h"
#include "entities/cEntityPlaceholder.h"
#include "entities/cEntityTemplates.h"
#include "items/cItem.h"
#include "items/cItemData.h"
#include "platform/App.h"
#include "platform/Camera.h"
#include "platform/Object.h"
#include "platform/PixelPerfectCamera.h"
#include "platform/Renderer.h"
#include "platform/SpriteRenderer.h"
#include "world/cCamera.h"
#include "world/cLOSManager.h"
#include "world/cMapHPBar.h"
#include "world/cMapItem.h"
#include "world/cMapObject.h"
#include "world/cMapPresenter.h"
#include "world/cMapPresenterLOSShadow.h"
#include "world/cMapPresenterTile.h"
#include "world/cMapPresenterWallShadow.h"
#include "world/cWorldTemplates.h"

TEST(MapPresenterWindow, SizeFollowsTheViewAndIsAlwaysOdd) {
    struct Case {
        float w, h;
        int x, y;
    };
    // 16:9 at 11 and 12 rows: 24 x 14 raised to odd. A view 14 rows tall or more sets the rows from its
    // height; a tall phone view gets few columns (at least its width + 2) and many rows.
    for (Case c : {Case{11 * 16 / 9.0f, 11, 25, 15}, Case{21.333f, 12, 25, 15}, Case{14 * 16 / 9.0f, 14, 27, 17},
                   Case{11, 11 * 16 / 9.0f, 13, 21}, Case{16, 12, 19, 15}, Case{40, 10, 49, 15}}) {
        int x = 0, y = 0;
        cMapPresenter::calcWindowSize(c.w, c.h, 1, 1, x, y);
        EXPECT_EQ(x, c.x) << c.w << " x " << c.h;
        EXPECT_EQ(y, c.y) << c.w << " x " << c.h;
    }
}

// The game's camera (12 pixels per tile, a designed view 132 pixels tall, largest whole zoom) on real
// screens: every 16:9 size gives the 25 x 15 window; a tall phone screen gives an odd window that
// covers its view.
TEST(MapPresenterWindow, TheGamesPixelsPerUnitGiveTheTwentyFiveByFifteenWindow) {
    struct Case {
        int w, h;
        int x, y;
    };
    for (Case c :
         {Case{1280, 720, 25, 15}, Case{1920, 1080, 25, 15}, Case{2560, 1440, 25, 15}, Case{3840, 2160, 25, 15},
          Case{1366, 768, 25, 15}, Case{1600, 900, 25, 15}, Case{1080, 1920, 25, 43}}) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        pf::App::initHeadlessForTest();
        cCamera::resetAllForTest();
        pf::Renderer::resize(c.w, c.h);
        // The game's own camera set-up, so a change of its pixels per unit is caught here.
        auto* camera = cCoreScenes::createMainCamera()->getComponent<cCamera>();
        pf::App::runFrames(3);
        ASSERT_TRUE(camera->mHasFullyInited);
        int x = 0, y = 0;
        cMapPresenter::calcWindowSize(cUtil::mOrmetW, cUtil::mOrmetH, 1, 1, x, y);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
        EXPECT_GE(static_cast<float>(x), cUtil::mOrmetW);
        EXPECT_GE(static_cast<float>(y), cUtil::mOrmetH);
    }
    pf::Renderer::resize(1280, 720);
    pf::App::shutdownForTest();
}

class MapPresenterTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        pf::App::initHeadlessForTest();
        // Pools of the map object table outlive the scene objects the test world just dropped.
        dropLiveMapObjectsForTest();
        startPresenterForTest();
        mObjectType = DBMapObjectBH::rBarrel_S;
        sPasses.clear();
        cStepTrace::setListener([](std::string_view s) { sPasses[std::string(s)]++; });
    }
    void TearDown() override {
        cCore::mAppState_QuickBool_IsInGame = false;
        cMapManager::getMapInventorySafe(1)->resetToEmpty_ForLoading();
    }

    // How often the presenter reported a pass ("presenter:full redraw", ...) since the test began.
    inline static std::map<std::string, int> sPasses;
    static int passes(const char* name) { return sPasses[name]; }
    static void cameraAt(int x, int y) { cCamera::mMapPosition.set(x + 0.5f, y + 0.5f); }
    // What the camera's after-frame update does when it moved.
    static void moveTo(int x, int y) {
        cameraAt(x, y);
        cMapPresenter::sync_FromCameraMovement(x, y);
    }
    static std::set<const cMapObjectPlaceholder*> liveObjects() {
        std::set<const cMapObjectPlaceholder*> out;
        for (cUniquePrefabData* u : DBMapObject::mUniquePrefabData)
            for (int i = 0; i < u->mMapPresenterTotalInUse; ++i)
                if (cMapObject* m = u->mMapPresenter_MapObject[static_cast<size_t>(i)]; m && m->mIsActive) {
                    EXPECT_EQ(m->mLinkedPlaceholder->mLinkedMapObject, m);
                    out.insert(m->mLinkedPlaceholder);
                }
        return out;
    }
    cMapObjectData* mObjectType = nullptr;
};

TEST_F(MapPresenterTest, InitMeasuresTheTileAndLaysOutTheWindow) {
    EXPECT_EQ(cMapPresenter::mTilesOnShowX, 25);
    EXPECT_EQ(cMapPresenter::mTilesOnShowY, 15);
    EXPECT_EQ(cMapPresenter::mTilesOnShowMidpointX, 12);
    EXPECT_EQ(cMapPresenter::mTilesOnShowMidpointY, 7);
    EXPECT_FLOAT_EQ(cGameSettings::ORMET_TILEW, 1.0f);
    EXPECT_FLOAT_EQ(cGameSettings::ORMET_PIXELW, 1.0f / 12);
    EXPECT_EQ(cMapPresenter::mMapPresenterTile.size(), 25u * 15u);
    EXPECT_EQ(cGameSettings::DONTDESTROYTRANSFORM_MAPHPBAR, cMapPresenter::mParentNode_MapText);
    // Column 0 is the west edge, row 0 the north edge.
    EXPECT_EQ(cMapPresenter::getMapPresenterTileSafe(0, 0)->object()->localPosition(), (pf::Vec2{-12, 7}));
    EXPECT_EQ(cMapPresenter::getMapPresenterTileSafe(24, 14)->object()->localPosition(), (pf::Vec2{12, -7}));
    EXPECT_EQ(cMapPresenter::getMapPresenterTileSafe(25, 0), nullptr);
    EXPECT_EQ(cMapPresenter::getMapPresenterTileSafe(0, -1), nullptr);
    // A second init changes nothing.
    cMapPresenter::init();
    EXPECT_EQ(cMapPresenter::mMapPresenterTile.size(), 25u * 15u);
}

// The HP bars' parking node dies with the presenter's window; a bar made for the next game must not
// park under the dead node (it did once, after a whole game run in one process).
TEST_F(MapPresenterTest, HPBarsMadeAfterThePresenterIsGoneParkSafely) {
    ASSERT_NE(cGameSettings::DONTDESTROYTRANSFORM_MAPHPBAR, nullptr);
    pf::App::shutdownForTest();
    EXPECT_EQ(cGameSettings::DONTDESTROYTRANSFORM_MAPHPBAR, nullptr);
    pf::App::initHeadlessForTest();
    cWorldTemplates::registerAll();
    cSpawnManager::mPrefab_GUI_MapHPBar =
        fmt::format("{}{}", cSpawnManager::RESOURCEPATH_GUIMISC, cWorldTemplates::TEMPLATE_MAPHPBAR);
    cMapHPBar::resetAllForTest();
    cEntity e;
    cMapHPBar* bar = e.mapHPBar_Get(true);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->object()->keepAcrossScenes());
    cMapHPBar::resetAllForTest();
}

// Projectiles go back under the presenter when they end, so they survive scene changes with it.
TEST_F(MapPresenterTest, ThePresenterIsTheProjectilesDefaultParent) {
    ASSERT_NE(cMapPresenter::mGameObjectInstance, nullptr);
    EXPECT_EQ(cProjectile::DEFAULT_PARENT_OBJECT_TRANSFORM_SHOULDBE_DONTDESTROYONLOAD,
              cMapPresenter::mGameObjectInstance);
    // The shooter hangs under the presenter too, so the test's objects go with it.
    pf::Object* shooter = pf::Object::create("shooter", cMapPresenter::mGameObjectInstance->children().front());
    auto* arrow = pf::Object::create("arrow", shooter)->addComponent<cProjectile>();
    arrow->setActive(false);
    EXPECT_EQ(arrow->object()->parent(), cMapPresenter::mGameObjectInstance);
}

TEST_F(MapPresenterTest, FullRedrawSkinsTilesRetypesCollidersAndClampsTheMapEdge) {
    cMapFileWriter w(60, terrainNumber(DBTerrainBH::rGrass));
    w.fillRect(30, 20, 30, 40, terrainNumber(DBTerrainBH::rWallBrick1)); // a wall column east of the camera
    w.setTerrain(22, 22, terrainNumber(DBTerrainBH::rWater));
    ASSERT_TRUE(load(w));
    cGameSettings::MAPPING_LOSENABLED = false;
    cameraAt(20, 22);
    cMapPresenter::sync_Request();
    cMapPresenter::sync_FromCameraMovement(20, 22);
    EXPECT_FALSE(cMapPresenter::mSync_Requested);
    EXPECT_EQ(passes("presenter:full redraw"), 1);
    EXPECT_EQ(cMapPresenter::mSync_LastSyncedCameraTile_MinX, 8);
    EXPECT_EQ(cMapPresenter::mSync_LastSyncedCameraTile_MaxX, 32);
    EXPECT_EQ(cMapPresenter::mSync_LastSyncedCameraTile_MinY, 15);
    EXPECT_EQ(cMapPresenter::mSync_LastSyncedCameraTile_MaxY, 29);
    EXPECT_EQ(cMapPresenter::mParentNode_Terrain->position(), (pf::Vec2{20.5f, -22.5f}));

    cMapPresenterTile* centre = cMapPresenter::getMapPresenterTileSafe(12, 7);
    EXPECT_EQ(centre->mGridLocX, 20);
    EXPECT_EQ(centre->mGridLocY, 22);
    EXPECT_EQ(centre->mCurrentLinkedTerrainData, DBTerrainBH::rGrass);
    EXPECT_EQ(centre->object()->layer(), cGameSettings::LAYER_TERRAIN_GROUND);
    cMapPresenterTile* water = cMapPresenter::getMapPresenterTileSafe(14, 7);
    EXPECT_EQ(water->object()->layer(), cGameSettings::LAYER_TERRAIN_WATER);
    EXPECT_EQ(water->mCurrentUpdateBehaviourType, cMapPresenterTile::BEHAVIOURTYPE_2D_WATERANIMATION);
    EXPECT_TRUE(water->enabled());
    EXPECT_FALSE(centre->enabled());
    cMapPresenterTile* wall = cMapPresenter::getMapPresenterTileSafe(22, 7);
    EXPECT_EQ(wall->object()->layer(), cGameSettings::LAYER_TERRAIN_WALL);
    // One wall shadow per wall cell of the window (rows 20..29 of column 30), none without sight.
    EXPECT_EQ(cMapPresenterWallShadow::countActive(), 10);
    EXPECT_EQ(cMapPresenterLOSShadow::countActive(), 0);

    // Moving west past the map edge: cells beyond it draw the clamped edge cell, the wall leaves the
    // window and its shadows are switched off by the pass.
    cameraAt(3, 22);
    cMapPresenter::sync_Main(false);
    cMapPresenterTile* west = cMapPresenter::getMapPresenterTileSafe(0, 7);
    EXPECT_EQ(west->mGridLocX, -9);
    EXPECT_EQ(west->mCurrentLinkedTerrainData, DBTerrainBH::rGrass);
    EXPECT_EQ(cMapPresenterWallShadow::countActive(), 0);
    EXPECT_EQ(cMapPresenterWallShadow::mStaticArrayTotal, 10);
    cGameSettings::MAPPING_LOSENABLED = true;
}

TEST_F(MapPresenterTest, SightShadowsSortFromTheSouthOfEachBlackRun) {
    cMapFileWriter w(60, terrainNumber(DBTerrainBH::rGrass));
    // A full-height wall three columns east closes the view: everything east of it is black.
    w.fillRect(23, 0, 23, 59, terrainNumber(DBTerrainBH::rWallBrick1));
    ASSERT_TRUE(load(w));
    cLOSManager::bake_VisibleBlockMap(); // the post-load step does this for a real load
    ASSERT_TRUE(DBTerrainBH::rWallBrick1->mDoesVisiblyBlock);
    cameraAt(20, 22);
    cMapPresenter::sync_Main(false);
    // Columns 24..32 (window columns 16..24) are black in all 15 rows.
    EXPECT_EQ(cMapPresenterLOSShadow::countActive(), 9 * 15);
    EXPECT_TRUE(cMapPresenter::getMapPresenterTileSafe(16, 0)->mLOS_IsBlack_Final);
    EXPECT_FALSE(cMapPresenter::getMapPresenterTileSafe(15, 0)->mLOS_IsBlack_Final); // the wall itself shows
    EXPECT_TRUE(cMapManager::getTile(24, 22)->mIsLOSBlack);
    // The southern shadow of a column sorts at y + 1, each one north of it 0.1 higher (1.1 map units).
    std::vector<int> orders;
    for (cMapPresenterLOSShadow* s : cMapPresenterLOSShadow::mStaticArray)
        if (s && s->mIsActive && std::abs(s->object()->position().x - 24.5f) < 0.01f)
            orders.push_back(s->mSpriteRenderer->sortingOrder());
    ASSERT_EQ(orders.size(), 15u);
    // South row is map y 29: (int)((29 + 1) * 10) = 300; the next one north: (28 + 1 + 1.1) * 10 = 301.
    EXPECT_EQ(orders.front(), 300);
    EXPECT_EQ(orders[1], 301);
}

// In two-player mode the view gives up its sight shadows while anyone the camera follows stands in the black; the
// cell is the one under the entity's tile in the window last drawn.
TEST_F(MapPresenterTest, ACameraTargetInTheBlackIsFoundThroughTheWindowLastDrawn) {
    cMapFileWriter w(60, terrainNumber(DBTerrainBH::rGrass));
    w.fillRect(23, 0, 23, 59, terrainNumber(DBTerrainBH::rWallBrick1));
    ASSERT_TRUE(load(w));
    cLOSManager::bake_VisibleBlockMap();
    cameraAt(20, 22);
    cMapPresenter::sync_Main(false);
    const auto at = [](float x, float y) {
        return pf::Vec2{x * cGameSettings::ORMET_TILEW, -y * cGameSettings::ORMET_TILEH};
    };
    cEntity inTheLight, inTheDark;
    inTheLight.mPosition = at(20.5f, 22.5f);
    inTheDark.mPosition = at(25.5f, 22.5f);
    cCamera::followTarget_Add(&inTheLight);
    EXPECT_FALSE(cCamera::followTargetEntity_AreAnyInisdeLOSBlack_UseLocalMPT());
    cCamera::followTarget_Add(&inTheDark);
    EXPECT_TRUE(cCamera::followTargetEntity_AreAnyInisdeLOSBlack_UseLocalMPT());
    cCamera::followTargetEntity_ClearAll();
    EXPECT_FALSE(cCamera::followTargetEntity_AreAnyInisdeLOSBlack_UseLocalMPT());
}

TEST_F(MapPresenterTest, LivingObjectsAndItemsFollowARecordedCameraPath) {
    cMapFileWriter w(200, terrainNumber(DBTerrainBH::rGrass));
    std::vector<std::pair<int, int>> spots;
    for (int x = 2; x < 120; x += 5)
        for (int y = 2; y < 80; y += 4)
            spots.emplace_back(x, y);
    for (auto [x, y] : spots)
        w.addObject(mObjectType->mIndexInContainer, static_cast<float>(x), static_cast<float>(y));
    ASSERT_TRUE(load(w));
    cMapManager::mCurrentMapIndex = 1;
    cItemData coin;
    cInventory* ground = cMapManager::getMapInventorySafe(1);
    for (int i = 0; i < 30; ++i)
        ground->addItem_AsMapItem(&coin, 1, cMapPosition(3.5f + 4 * i, 30.5f, 1), nullptr, nullptr);

    // The camera walks east along row 30, then south; every step redraws (tile changes at walking speed).
    std::vector<std::pair<int, int>> path;
    for (int x = 10; x <= 100; x += 3)
        path.emplace_back(x, 30);
    for (int y = 30; y <= 70; y += 4)
        path.emplace_back(100, y);
    std::set<const cMapObjectPlaceholder*> want;
    for (auto [cx, cy] : path) {
        cameraAt(cx, cy);
        cMapPresenter::sync_FromCameraMovement(cx, cy);
        const std::set<const cMapObjectPlaceholder*> before = want;
        want.clear();
        for (int i = 0; i < cMapObjectPlaceholder::mStaticArrayTotal; ++i) {
            const cMapObjectPlaceholder* p = cMapObjectPlaceholder::mStaticArray[static_cast<size_t>(i)];
            const int px = static_cast<int>(p->mMapPosition.mX), py = static_cast<int>(p->mMapPosition.mY);
            // Within the window plus two cells; new ones only from the 3 x 3 chunks round the camera's.
            const bool near = std::abs(cx - px) <= 14 && std::abs(cy - py) <= 9;
            const bool inChunks = std::abs(px / 13 - cx / 13) <= 1 && std::abs(py / 13 - cy / 13) <= 1;
            if (near && (inChunks || before.count(p))) want.insert(p);
        }
        EXPECT_EQ(liveObjects(), want) << "camera " << cx << "," << cy;
        for (int i = 0; i < ground->mTotalInArray; ++i) {
            cItem* it = ground->mItem[static_cast<size_t>(i)].get();
            if (!it->mPooled_IsActive) continue;
            const bool near = std::abs(cx - static_cast<int>(it->mMapPosition.mX)) <= 14 &&
                              std::abs(cy - static_cast<int>(it->mMapPosition.mY)) <= 9;
            EXPECT_EQ(it->mLinkedMapItem != nullptr, near) << "item " << i << " camera " << cx << "," << cy;
            if (it->mLinkedMapItem) {
                EXPECT_TRUE(it->mLinkedMapItem->mIsActive);
            }
        }
    }
    // Views are reused: never more than were live at once.
    int pooled = 0;
    for (cUniquePrefabData* u : DBMapObject::mUniquePrefabData)
        pooled += u->mMapPresenterTotal;
    EXPECT_LT(pooled, 60);
    EXPECT_LT(cMapItem::mStaticArrayTotal, 12);
}

TEST_F(MapPresenterTest, WindowCellsBeyondTheEdgeLeaveTheEdgeCellsSightFlag) {
    cMapFileWriter w(60, terrainNumber(DBTerrainBH::rGrass));
    // A wall along the north edge: it shows, and the window rows north of the map behind it are dark. Those rows
    // draw the clamped edge cell, which must keep its own (visible) flag.
    w.fillRect(0, 0, 59, 0, terrainNumber(DBTerrainBH::rWallBrick1));
    ASSERT_TRUE(load(w));
    cLOSManager::bake_VisibleBlockMap();
    cameraAt(20, 3);
    cMapPresenter::sync_Main(false);
    ASSERT_TRUE(cMapPresenter::getMapPresenterTileSafe(12, 0)->mLOS_IsBlack_Final);  // map row -4
    ASSERT_FALSE(cMapPresenter::getMapPresenterTileSafe(12, 4)->mLOS_IsBlack_Final); // the wall, row 0
    for (int x = 12; x <= 28; ++x)
        EXPECT_FALSE(cMapManager::getTile(x, 0)->mIsLOSBlack) << x;
    EXPECT_FALSE(cMapManager::getTile(20, 1)->mIsLOSBlack);
}

TEST_F(MapPresenterTest, SightPassesOnlyThroughSideOpeningsAndNeverDarkensRoundTheCamera) {
    // The camera stands in a closed room (walls 17..23 x 19..25). Case one: a gap in the east wall opens into
    // the corridor behind it. Case two: only a diagonal step leads out, two wall cells meeting at a corner.
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> gaps;
        bool outsideSeen;
    };
    const Case cases[] = {{"side gap", {{23, 22}}, true}, {"diagonal only", {}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cMapFileWriter w(60, terrainNumber(DBTerrainBH::rGrass));
        const uint8_t wall = terrainNumber(DBTerrainBH::rWallBrick1);
        w.fillRect(17, 19, 23, 19, wall);
        w.fillRect(17, 25, 23, 25, wall);
        w.fillRect(17, 19, 17, 25, wall);
        w.fillRect(23, 19, 23, 25, wall);
        // A second wall further east, so everything beyond the corridor is dark either way.
        w.fillRect(26, 0, 26, 59, wall);
        for (auto [x, y] : c.gaps)
            w.setTerrain(x, y, terrainNumber(DBTerrainBH::rGrass));
        if (c.gaps.empty()) {
            // The room's inner corner cell (22, 24) is open and touches (23, 25) only diagonally; open that one.
            w.setTerrain(23, 25, terrainNumber(DBTerrainBH::rGrass));
            w.setTerrain(22, 25, wall);
            w.setTerrain(23, 24, wall);
        }
        ASSERT_TRUE(load(w));
        cLOSManager::bake_VisibleBlockMap();
        cameraAt(20, 22);
        cMapPresenter::sync_Main(false);
        auto black = [](int mapX, int mapY) {
            return cMapPresenter::getMapPresenterTileSafe(mapX - cMapPresenter::mSync_LastSyncedCameraTile_MinX,
                                                          mapY - cMapPresenter::mSync_LastSyncedCameraTile_MinY)
                ->mLOS_IsBlack_Final;
        };
        EXPECT_EQ(!black(24, 22), c.outsideSeen);
        EXPECT_EQ(!black(25, 28), c.outsideSeen);
        EXPECT_TRUE(black(30, 22)); // beyond the second wall
        EXPECT_FALSE(black(20, 22));
        EXPECT_FALSE(black(23, 21)); // the room's own walls show
    }
    // Standing in a wall pocket: the camera's 3 x 3 cells are never dark, whatever the fill found.
    cMapFileWriter w(60, terrainNumber(DBTerrainBH::rWallBrick1));
    ASSERT_TRUE(load(w));
    cLOSManager::bake_VisibleBlockMap();
    cameraAt(30, 30);
    cMapPresenter::sync_Main(false);
    const int mx = cMapPresenter::mTilesOnShowMidpointX, my = cMapPresenter::mTilesOnShowMidpointY;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            EXPECT_FALSE(cMapPresenter::getMapPresenterTileSafe(mx + dx, my + dy)->mLOS_IsBlack_Final);
    EXPECT_TRUE(cMapPresenter::getMapPresenterTileSafe(mx + 2, my)->mLOS_IsBlack_Final);
}

TEST_F(MapPresenterTest, AnObjectPlayingItsDeletionIsNeverReleased) {
    cMapFileWriter w(100, terrainNumber(DBTerrainBH::rGrass));
    w.addObject(mObjectType->mIndexInContainer, 21, 21);
    w.addObject(mObjectType->mIndexInContainer, 23, 21);
    ASSERT_TRUE(load(w));
    cameraAt(20, 20);
    cMapPresenter::sync_Main(false);
    ASSERT_EQ(liveObjects().size(), 2u);
    cMapObjectPlaceholder* dying = cMapObjectPlaceholder::mStaticArray[0];
    dying->mCurrentState = cMapObjectPlaceholder::STATE_DELETINGANIMATION;
    cameraAt(80, 80);
    cMapPresenter::sync_Main(false);
    EXPECT_EQ(liveObjects(), (std::set<const cMapObjectPlaceholder*>{dying}));
    EXPECT_EQ(cMapObjectPlaceholder::mStaticArray[1]->mLinkedMapObject, nullptr);
    // The map-load reset releases everything, the dying one too.
    cMapPresenter::mapObject_DeactivateAll();
    EXPECT_TRUE(liveObjects().empty());
    EXPECT_EQ(dying->mLinkedMapObject, nullptr);
}

TEST_F(MapPresenterTest, TheEntityPassRunsTwoFramesAfterALowPriorityRedraw) {
    cMapFileWriter w(100, terrainNumber(DBTerrainBH::rGrass));
    ASSERT_TRUE(load(w));
    cameraAt(20, 20);
    cMapPresenter::sync_Main(false);
    const int afterFull = passes("presenter:entity pass");
    EXPECT_EQ(afterFull, 1); // a full redraw runs it at once

    // Frame n: a tile change. Frames n+1, n+2: the countdown; the pass runs in n+2.
    moveTo(21, 20);
    EXPECT_EQ(cMapPresenter::mSync_LowPriority_SyncEntitiesOnNextFrame_Counter, 2);
    cMapPresenter::update_DeferredEntityPass();
    EXPECT_EQ(passes("presenter:entity pass"), afterFull);
    cMapPresenter::update_DeferredEntityPass();
    EXPECT_EQ(passes("presenter:entity pass"), afterFull + 1);

    // Two tile changes one frame apart: one pass, two frames after the second.
    moveTo(22, 20);
    cMapPresenter::update_DeferredEntityPass();
    moveTo(23, 20);
    cMapPresenter::update_DeferredEntityPass();
    EXPECT_EQ(passes("presenter:entity pass"), afterFull + 1);
    cMapPresenter::update_DeferredEntityPass();
    EXPECT_EQ(passes("presenter:entity pass"), afterFull + 2);
    cMapPresenter::update_DeferredEntityPass();
    EXPECT_EQ(passes("presenter:entity pass"), afterFull + 2);

    // The same tile again: no redraw at all.
    const int redraws = passes("presenter:low-priority redraw");
    moveTo(23, 20);
    EXPECT_EQ(passes("presenter:low-priority redraw"), redraws);

    // A request in the same frame as a tile change is served as a full redraw: the pass runs at once.
    cMapPresenter::sync_Request();
    moveTo(24, 20);
    EXPECT_EQ(passes("presenter:entity pass"), afterFull + 3);
    EXPECT_EQ(cMapPresenter::mSync_LowPriority_SyncEntitiesOnNextFrame_Counter, 0);

    // Outside the game state the countdown runs out without a pass.
    moveTo(25, 20);
    cCore::mAppState_QuickBool_IsInGame = false;
    cMapPresenter::update_DeferredEntityPass();
    cMapPresenter::update_DeferredEntityPass();
    EXPECT_EQ(passes("presenter:entity pass"), afterFull + 3);
}

TEST_F(MapPresenterTest, WindowScopesForEntitiesAndObjects) {
    cameraAt(50, 50);
    cMapPresenter::sync_Main(false);
    // Window 38..62 x 43..57; entities need strictly inside, objects and items two cells beyond.
    EXPECT_TRUE(cMapPosition(39.5f, 44.5f, 0).isInCameraScope());
    EXPECT_FALSE(cMapPosition(38.5f, 50.5f, 0).isInCameraScope());
    EXPECT_FALSE(cMapPosition(50.5f, 57.5f, 0).isInCameraScope());
    EXPECT_TRUE(cMapPresenter::isInMapPresenterTileScope(38, 57));
    EXPECT_FALSE(cMapPresenter::isInMapPresenterTileScope(37, 57));
    EXPECT_TRUE(cMapPosition(36.5f, 59.5f, 0).isInCameraScope_SurplusXY(50, 50, 2));
    EXPECT_FALSE(cMapPosition(35.5f, 50.5f, 0).isInCameraScope_SurplusXY(50, 50, 2));
}

TEST_F(MapPresenterTest, LiveEntitiesAreThePlaceholdersStrictlyInsideTheWindow) {
    cEntityTemplates::registerAll();
    cMapFileWriter w(200, terrainNumber(DBTerrainBH::rGrass));
    for (int x = 5; x < 110; x += 7)
        for (int y = 20; y < 45; y += 6)
            w.addEntity(0, static_cast<float>(x), static_cast<float>(y));
    ASSERT_TRUE(load(w));
    // A dead one is never shown, wherever it is.
    cEntityPlaceholder* dead = cEntityPlaceholder::mStaticArray[0];
    dead->mCurrentState = cEntityPlaceholder::STATE_DEAD;
    for (int cx = 10; cx <= 100; cx += 6) {
        cameraAt(cx, 30);
        cMapPresenter::sync_Main(false);
        for (int i = 0; i < cEntityPlaceholder::mStaticArrayTotal; ++i) {
            const cEntityPlaceholder* p = cEntityPlaceholder::mStaticArray[static_cast<size_t>(i)];
            const int px = static_cast<int>(p->mMapPosition.mX), py = static_cast<int>(p->mMapPosition.mY);
            // Strictly inside 25 x 15: the outer ring does not count.
            const bool inside = std::abs(px - cx) < 12 && std::abs(py - 30) < 7 && p != dead;
            EXPECT_EQ(p->mLinkedEntity != nullptr, inside) << "entity at " << px << "," << py << " camera " << cx;
            if (p->mLinkedEntity) {
                EXPECT_TRUE(p->mLinkedEntity->mIsActive);
            }
        }
    }
    // Released entities went back to their pool and were reused.
    int made = cEntity::mStaticArrayTotal;
    for (cUniquePrefabData* u : DBEntity::mUniquePrefabData)
        if (u) made += u->mMapPresenterTotal;
    EXPECT_LT(made, 20);
    // The map-load reset leaves no entity live.
    cMapPresenter::entity_DeactivateAll();
    for (int i = 0; i < cEntityPlaceholder::mStaticArrayTotal; ++i)
        if (cEntity* e = cEntityPlaceholder::mStaticArray[static_cast<size_t>(i)]->mLinkedEntity) {
            EXPECT_FALSE(e->mIsActive);
        }
}

TEST_F(MapPresenterTest, AMapIndexOutsideTheTableNeverReachesTheGroundLists) {
    cMapFileWriter w(60, terrainNumber(DBTerrainBH::rGrass));
    ASSERT_TRUE(load(w));
    // The loader refuses such an index before it indexes anything.
    EXPECT_FALSE(cMapManager::loadMap(5000, true, 10, 10, false));
    EXPECT_FALSE(cMapManager::loadMap(-3, true, 10, 10, false));
    // And a corrupt current index leaves the item pass with nothing to show instead of a bad read.
    const int saved = cMapManager::mCurrentMapIndex;
    cMapManager::mCurrentMapIndex = 5000;
    cameraAt(20, 20);
    cMapPresenter::sync_Main(false);
    EXPECT_EQ(cMapItem::mStaticArrayTotal, 0);
    cMapManager::mCurrentMapIndex = saved;
}
