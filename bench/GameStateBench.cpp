#include <benchmark/benchmark.h>

#include "app/cAppState_Game.h"
#include "app/cAppState_Splash.h"
#include "app/cCore.h"
#include "platform/App.h"
#include "platform/Object.h"
#include "platform/Time.h"

// One full frame of the game state with nothing loaded: the entry object's frame order ticking the game
// state's per-frame order.
static void BM_GameStateFrame_NothingLoaded(benchmark::State& state) {
    pf::App::initHeadlessForTest();
    cCore::resetAllForTest();
    cAppStatus::mHasSplashBeenInit = true;
    pf::Object* o = pf::Object::create("AppState_Game");
    auto* game = o->addComponent<cAppState_Game>();
    game->update(); // takes over as the current state (hidden until ready)
    game->setHidden(false);
    pf::Time::setFrameTimesForTest(1.0f / 60.0f, 1);
    for (auto _ : state) {
        cCore::frameUpdate();
        benchmark::ClobberMemory();
    }
    cCore::resetAllForTest();
    pf::App::shutdownForTest();
}
BENCHMARK(BM_GameStateFrame_NothingLoaded);
