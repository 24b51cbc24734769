#include <benchmark/benchmark.h>

#include <memory>

#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "platform/App.h"
#include "platform/Object.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "story/DBPOI.h"
#include "ui/cGUIManager.h"
#include "ui/cGUITemplates.h"
#include "ui/cGUI_UserScale.h"
#include "ui/hud/cWindow_Minimap.h"
#include "ui/hud/cWindow_PlayerStats.h"
#include "world/DBMap.h"
#include "world/cCamera.h"
#include "world/cMapData.h"

namespace {

// A GUI root on a 1280 x 720 screen with the minimap on the pack's overworld picture and the first
// player's statistics panel.
struct HudWorld {
    std::unique_ptr<cPlayer> seat = std::make_unique<cPlayer>(0);
    cEntity hero;
    cMapData overworld;
    cPOIData town;
    cWindow_Minimap* minimap = nullptr;
    cWindow_PlayerStats* stats = nullptr;

    HudWorld() {
        pf::App::initHeadlessForTest();
        pf::Resources::setRoot(LORWYCK_RESOURCES_DIR);
        pf::Object::destroyAllNow();
        cGUIManager::resetAllForTest();
        cGUI_UserScale::resetAllForTest();
        cWindow_Minimap::resetAllForTest();
        cUtil::mScreenRect = cRect(0, 0, 1280, 720);
        cUtil::mScreenRect_SafeArea = {0, 0, 1280, 720};
        cGUITemplates::registerAll();
        cGUITemplates::createGUIRoot();
        cGUIManager::recalcGUIScale();
        cGUIManager::mTransform_CurrentSubScaleObject->setActive(true);
        pf::Time::setFrameTimesForTest(1.0f / 60.0f, 1);
        cPlayer::mMainPlayer = seat.get();
        hero.setAsPlayer();
        hero.mPlayerData->mPlayerName = "Ysolde";
        seat->mCurrentlyControllingEntity = &hero;
        overworld.mBaseType = DBMap::BASETYPE_OVERWORLD;
        minimap = cWindow_Minimap::createInScene();
        minimap->setFromMapIndex(&overworld);
        town.mName = "Ashwick";
        town.mProsperityData = std::make_unique<cProsperityData>();
        DBPOI::mCurrentlyInsideRegion = &town;
        stats = cWindow_PlayerStats::createInScene(false);
        stats->setActive(true, false);
    }
    ~HudWorld() {
        DBPOI::mCurrentlyInsideRegion = nullptr;
        pf::Object::destroyAllNow();
        cGUIManager::resetAllForTest();
        cGUI_UserScale::resetAllForTest();
        cWindow_Minimap::resetAllForTest();
        cPlayer::mMainPlayer = nullptr;
    }
};

} // namespace

// The minimap following a moving camera inside one region, as after every camera step. Aim: under 5 us.
static void BM_MinimapSync(benchmark::State& state) {
    HudWorld w;
    float x = 100;
    for (auto _ : state) {
        x = x > 500 ? 100 : x + 0.25f;
        cCamera::mMapPosition.set(x, 200);
        w.minimap->sync(false, false);
    }
}
BENCHMARK(BM_MinimapSync);

// The statistics panel refreshed from its entity, bars animating. Aim: under 50 us.
static void BM_PlayerStatsSyncAllToEntity(benchmark::State& state) {
    HudWorld w;
    for (auto _ : state) {
        w.hero.mStatHP_ = w.hero.mStatHP_ > 10 ? w.hero.mStatHP_ - 1 : 100;
        w.stats->syncAllToEntity(&w.hero, false, false);
    }
}
BENCHMARK(BM_PlayerStatsSyncAllToEntity);
