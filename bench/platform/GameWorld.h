#pragma once
// The game's world as the game scene shows it, built anew by each benchmark that uses it so its figure
// holds in any order: the resource pack's atlases, the world tables, the town of the stand-in map 0, the
// game's own camera (pixel-perfect, 12 pixels a tile) over it, the map presenter's live window, a given
// number of creatures walking near the camera, and a software renderer drawing 1280 x 720. With the HUD: the
// game's GUI root with the first seat's statistics panel and hotbar, the minimap on the pack's overworld
// picture, and every creature's name plate over its head.
#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "../GuiRoot.h"
#include "../SeatHud.h"
#include "app/cCore.h"
#include "app/cCoreScenes.h"
#include "app/cDevCrowd.h"
#include "content/DBEntityBH.h"
#include "content/DBTerrainBH.h"
#include "core/cColor.h"
#include "core/cGameSettings.h"
#include "core/cSpawnManager.h"
#include "core/cUniquePrefabData.h"
#include "core/cUtil.h"
#include "entities/DBEntity.h"
#include "entities/cEntity.h"
#include "entities/cEntityPlaceholder.h"
#include "entities/cEntityTemplates.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "platform/App.h"
#include "platform/Canvas.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Physics.h"
#include "platform/PixelPerfectCamera.h"
#include "platform/Random.h"
#include "platform/Renderer.h"
#include "platform/Resources.h"
#include "platform/ScreenTint.h"
#include "platform/TextRenderer.h"
#include "platform/Time.h"
#include "story/DBPOI.h"
#include "text/cLanguage.h"
#include "tools/respack/StandInMaps.h"
#include "ui/cGUI_UserScale.h"
#include "ui/hud/cWindow_Hotbar.h"
#include "ui/hud/cWindow_Minimap.h"
#include "ui/hud/cWindow_PlayerStats.h"
#include "world/DBMap.h"
#include "world/DBMapObject.h"
#include "world/DBTerrain.h"
#include "world/PresenterSetUp.h"
#include "world/cCamera.h"
#include "world/cChunkManager.h"
#include "world/cLOSManager.h"
#include "world/cMapData.h"
#include "world/cMapManager.h"
#include "world/cMapObjectPlaceholder.h"
#include "world/cMapPresenter.h"
#include "world/cMapText_EntityName.h"
#include "world/cWorldTemplates.h"

namespace benchworld {

// Steers the creatures each physics step, as their AI will, and keeps them near the camera.
class Walkers : public pf::Component {
public:
    std::vector<cEntity*> entities;
    std::vector<pf::Vec2> dirs;
    pf::Vec2 centre;
    int executionOrder() const override { return -10; }
    void fixedUpdate() override {
        for (size_t i = 0; i < entities.size(); ++i) {
            pf::Vec2 p = entities[i]->getPosition();
            if (std::abs(p.x - centre.x) > 9) dirs[i].x = p.x < centre.x ? 1.0f : -1.0f;
            if (std::abs(p.y - centre.y) > 5) dirs[i].y = p.y < centre.y ? 1.0f : -1.0f;
            entities[i]->setRigidbyVelocity(dirs[i], 1.0f);
        }
    }
};

// What the player sees over the world in the town: the seat's panel and hotbar, the minimap, and a name over
// every creature, as the game's crowd shows it.
struct Hud : benchsupport::SeatHud {
    cWindow_Hotbar* hotbar = nullptr;

    explicit Hud(const std::vector<cEntity*>& creatures) {
        cGUIManager::resetAllForTest();
        cGUI_UserScale::resetAllForTest();
        cWindow_Minimap::resetAllForTest();
        cMapText_EntityName::resetAllForTest();
        // The name plate's template.
        cWorldTemplates::registerAll();
        cSpawnManager::mPrefab_MapText_EntityName =
            fmt::format("{}_AB_mapText_EntityName", cSpawnManager::RESOURCEPATH_MAPMISC);
        show();
        stats->syncAllToEntity(&hero, true, true);
        hotbar = cWindow_Hotbar::createInScene(false);
        if (hotbar) hotbar->setActive(true, false);
        for (cEntity* e : creatures)
            if (cMapText_EntityName* n = e->entityName_Get(true))
                n->setText(e->mEntityData->mName, e, &cColor::mColor_CreatureName, 0.8f);
    }
    ~Hud() {
        DBPOI::mCurrentlyInsideRegion = nullptr;
        cPlayer::mMainPlayer = nullptr;
    }
    // Elements the canvases had in the last frame.
    static int uiElements() {
        int n = 0;
        for (pf::Canvas* c : pf::Canvas::all())
            n += c->picture().lastStats().elements;
        return n;
    }
    bool minimapShown() const { return minimap && minimap->object()->activeInHierarchy() && minimap->mCurrentSprite; }
};

struct GameWorld {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    pf::Object* camera = nullptr;
    pf::ScreenTint* fade = nullptr;
    Walkers* walkers = nullptr;
    std::unique_ptr<Hud> hud;

    // Ashwick's market (as --new-game-start 384.5,624.5,0 and the frame-time scene's crowd have it): the town's
    // streets and buildings round the camera, not the open grass where the town's square stood before it moved.
    static constexpr float TOWN_X = 384.5f, TOWN_Y = 624.5f;

    GameWorld(int creatures, bool drawAtArtResolution, bool withHud = false) {
        pf::setLogToStderr(false);
        pf::App::initHeadlessForTest();
        pf::Physics::reset();
        // The game's layers, their collision matrix and its sorting layers.
        cGameSettings::init();
        pf::Time::setFixedDeltaTime(cGameSettings::PHYSICS_FIXEDDELTATIME);
        surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl = SDL_CreateSoftwareRenderer(surface);
        pf::Renderer::init(sdl, 1280, 720, SDL_PIXELFORMAT_ARGB8888, surface);
        pf::Resources::setRoot(LORWYCK_RESOURCES_DIR);
        cSpawnManager::resetAllForTest();
        cSpawnManager::init();
        // Tables another benchmark built without the atlases have no pictures: build them again. The grid
        // is emptied first, so no cell keeps a row of the old tables.
        cMapManager::init();
        cMapManager::mLoadedExtent = cMapManager::MAPPING_TILESINMAP;
        cMapManager::clearGrid_ToEmpty();
        for (cMapObjectPlaceholder* p : cMapObjectPlaceholder::mStaticArray)
            if (p) p->mLinkedMapObject = nullptr;
        cMapManager::reset_PrepareForNewMapLoad_MapData();
        DBTerrain::resetAllForTest();
        DBMapObject::resetAllForTest();
        DBEntity::resetAllForTest();
        DBMap::resetAllForTest();
        cEntity::resetAllForTest();
        respack::loadWorldTablesForTools();
        cChunkManager::init();
        cMapPresenter::resetAllForTest();
        cCamera::resetAllForTest();
        cLOSManager::resetAllForTest();

        camera = cCoreScenes::createMainCamera();
        camera->getComponent<pf::PixelPerfectCamera>()->drawAtArtResolution = drawAtArtResolution;
        pf::Object* fadeObject = pf::Object::create("ScreenFade", camera);
        fade = fadeObject->addComponent<pf::ScreenTint>(pf::Color32{0, 0, 0, 128});
        fade->setSortingLayer("mapText");
        fade->setSortingOrder(30000);
        fade->setEnabled(false);
        pf::App::runFrames(2); // the camera reports its view
        cCamera::mPercChanger_FollowX.setCurrentAndTarget_AsSame(TOWN_X);
        cCamera::mPercChanger_FollowY.setCurrentAndTarget_AsSame(-TOWN_Y);
        camera->setPosition({TOWN_X, -TOWN_Y});
        cCamera::mMapPosition.set(TOWN_X, TOWN_Y);

        cEntityTemplates::registerAll();
        cSpawnManager::mPrefab_EntityDefault = fmt::format("{}entityDefault", cSpawnManager::RESOURCEPATH_ENTITIES);
        startPresenterForTest();
        cUtil::setOrmetCameraWH(cCamera::mCameraSize_Ormet_W, cCamera::mCameraSize_Ormet_H);
        const auto bytes = respack::makeStandInMap(0, respack::STANDIN_MAP_SEED).toBytes();
        cMapManager::loadMap_FromBytes(0, bytes.data(), bytes.size());
        cMapPresenter::sync_Main(false);

        walkers = pf::Object::create("walkers")->addComponent<Walkers>();
        walkers->centre = {TOWN_X, -TOWN_Y};
        pf::Random rnd;
        rnd.seed(11);
        // The bodies of the game's own crowd (--crowd), so the two draw the same skeletons.
        const auto kinds = cDevCrowd::bodies();
        for (int i = 0; i < creatures; ++i) {
            cEntityPlaceholder* p = cEntityPlaceholder::container_SpawnNew();
            p->setEntityData(kinds[size_t(i) % kinds.size()]);
            p->mMapPosition.set(rnd.range(TOWN_X - 9, TOWN_X + 9), rnd.range(TOWN_Y - 5, TOWN_Y + 5), 0);
            p->mCurrentHP = 10;
            cEntity* e = cEntity::container_SpawnNew(p->mEntityData->mUniquePrefabData);
            e->initFromNewData(p, true, false);
            walkers->entities.push_back(e);
            walkers->dirs.push_back(pf::Vec2{rnd.range(-1.0f, 1.0f), rnd.range(-1.0f, 1.0f)}.normalized());
        }
        if (withHud) hud = std::make_unique<Hud>(walkers->entities);
        // Warm up: bodies enter the physics world, pools and caches reach their size.
        for (int i = 0; i < 30; ++i)
            frame();
    }
    ~GameWorld() {
        cMapPresenter::mapObject_DeactivateAll();
        if (hud) {
            pf::Object::destroyAllNow();
            cGUIManager::resetAllForTest();
            cGUI_UserScale::resetAllForTest();
            cWindow_Minimap::resetAllForTest();
            cMapText_EntityName::resetAllForTest();
            hud.reset();
        }
        pf::App::shutdownForTest();
        pf::Physics::reset();
        cEntity::resetAllForTest();
        cMapPresenter::resetAllForTest();
        cCamera::resetAllForTest();
        cCore::mAppState_QuickBool_IsInGame = false;
        pf::Renderer::shutdown();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
        pf::setLogToStderr(true);
    }
    // One headless game frame: update (physics steps, every component) and the software draw.
    void frame() {
        pf::App::runFrame(pf::App::HeadlessFrameSeconds);
        pf::Renderer::renderFrame();
    }
    // The same, with the two halves timed apart.
    void frame(struct FrameTimes& update, struct FrameTimes& draw);
};

// Milliseconds of each timed frame, for the median (one slow frame of the machine moves a mean).
struct FrameTimes {
    std::vector<double> ms;
    std::chrono::steady_clock::time_point t0;
    void start() { t0 = std::chrono::steady_clock::now(); }
    void stop() {
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    double median() {
        if (ms.empty()) return 0;
        std::nth_element(ms.begin(), ms.begin() + long(ms.size() / 2), ms.end());
        return ms[ms.size() / 2];
    }
};

inline void GameWorld::frame(FrameTimes& update, FrameTimes& draw) {
    update.start();
    pf::App::runFrame(pf::App::HeadlessFrameSeconds);
    update.stop();
    draw.start();
    pf::Renderer::renderFrame();
    draw.stop();
}

} // namespace benchworld
