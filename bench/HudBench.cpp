#include <benchmark/benchmark.h>

#include <memory>

#include "GuiRoot.h"
#include "SeatHud.h"
#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "platform/App.h"
#include "platform/Object.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "story/DBPOI.h"
#include "text/cLanguage.h"
#include "ui/cGUIManager.h"
#include "ui/cGUITemplates.h"
#include "ui/cGUI_UserScale.h"
#include "ui/hud/cWindow_Fullmap.h"
#include "ui/hud/cWindow_Minimap.h"
#include "ui/hud/cWindow_PlayerStats.h"
#include "world/DBMap.h"
#include "world/cCamera.h"
#include "world/cMapData.h"
#include "world/cMapManager.h"

namespace {

// A GUI root on a 1280 x 720 screen with the minimap on the pack's overworld picture and the first
// player's statistics panel.
struct HudWorld : benchsupport::SeatHud {

    HudWorld() {
        pf::App::initHeadlessForTest();
        pf::Resources::setRoot(LORWYCK_RESOURCES_DIR);
        pf::Object::destroyAllNow();
        cGUIManager::resetAllForTest();
        cGUI_UserScale::resetAllForTest();
        cWindow_Minimap::resetAllForTest();
        show();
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

// The full map redrawn in the normal view with 200 discovered places on the overworld, as after a click on
// the icons or the places button (the cursors are reused, none is made). Aim: under 500 us.
static void BM_FullmapSync200Places(benchmark::State& state) {
    HudWorld w;
    DBPOI::resetAllForTest();
    DBPOI::cr(0, DBPOI::BASETYPE_MYLOCATION, true, nullptr);
    for (int i = 1; i <= 200; i++) {
        cPOIData* p = DBPOI::cr(i, i % 3 == 0 ? DBPOI::BASETYPE_FASTTRAVEL : DBPOI::BASETYPE_SETTLEMENT, true, nullptr);
        p->mMapPosition_NonDiscovery.set(static_cast<float>((i * 37) % 600), static_cast<float>((i * 53) % 600), 0);
        p->mMapPosition_NonDiscovery_IsSet = true;
    }
    DBPOI sorter;
    sorter.otherList_SortByY_AfterInit();
    cMapManager::mCurrentMapData = &w.overworld;
    cWindow_Fullmap* map = cWindow_Fullmap::createInScene();
    map->setMapSprite(w.minimap->mCurrentSprite);
    cWindow_Fullmap::setActive_Context_Normal(w.seat.get());
    for (auto _ : state)
        map->sync(false);
    state.counters["cursors"] = static_cast<double>(map->mCursorSet_POI->mCursor_Total);
    map->setActive(false, false);
    cMapManager::mCurrentMapData = nullptr;
    DBPOI::resetAllForTest();
}
BENCHMARK(BM_FullmapSync200Places);
