// The ambience's per-frame costs: the light overlay's composition with 40 lights at art resolution, the flicker
// of 100 lights, a weather frame with 600 live particles wrapped, the ambience sync with 50 torches, ten clouds,
// and a warm quick-effect request.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <memory>
#include <vector>

#include "AllocCounter.h"
#include "ambience/cAudioAmbienceManagerBH.h"
#include "ambience/cCloud_2DRPG.h"
#include "ambience/cLight_Behaviour_Fire.h"
#include "ambience/cQuickEffectTemplates.h"
#include "ambience/cQuickEffect_DebrisBurst.h"
#include "ambience/cWeatherManager.h"
#include "ambience/cWeatherParticleSystemModule.h"
#include "app/cCore.h"
#include "core/cGameSettings.h"
#include "core/cSpawnManager.h"
#include "core/cUtil.h"
#include "platform/Atlas.h"
#include "platform/AtlasWriter.h"
#include "platform/Lights.h"
#include "platform/Object.h"
#include "platform/ParticleSystem.h"
#include "platform/Texture32.h"
#include "world/cCamera.h"
#include "world/cMapPosition.h"

namespace {

// A white 64 by 64 disc whose alpha falls in a straight line from 255 at pixel (32, 32) to 0 at 32
// pixels away. Pixel (48, 32) has d = 0.5 and alpha 127. The corners lie about 45 pixels out, and
// the min holds d at 1 there, as a negative alpha would not fit a uint8_t.
std::shared_ptr<pf::Texture32> softLight() {
    auto t = pf::Texture32::create(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const float d = std::min(1.0f, std::hypot(float(x) - 32, float(y) - 32) / 32);
            t->setPixel(x, y, {255, 255, 255, uint8_t((1 - d) * 255)});
        }
    return t;
}

void BM_LightComposite40(benchmark::State& state) {
    // Held until the function returns, because every light uses the one sprite made from this
    // texture.
    auto tex = softLight();
    pf::Sprite* s = tex->createSprite(pf::Vec2{0.5f, 0.5f}, 12);
    auto* overlay = pf::Object::create("lighting")->addComponent<pf::LightOverlay>();
    overlay->setDarkness({0, 0, 0, 0.7f});
    std::vector<pf::Light2D*> lights;
    for (int i = 0; i < 40; ++i) {
        auto* l = pf::Object::create("l")->addComponent<pf::Light2D>();
        // Ten columns from x = -9 to 9 and four rows from y = -4 to 2, both two units apart: light
        // 39 sits at (9, 2).
        l->object()->setPosition({float(i % 10) * 2 - 9, float(i / 10) * 2 - 4});
        l->sprite = s;
        l->color = {1, 0.6f, 0.2f, 0.9f};
        lights.push_back(l);
    }
    // The game's art resolution: 11 tile rows of 12 pixels at 16:9.
    pf::RenderContext ctx;
    // 11 rows of 12 pixels give a height of 132, and 132 * 16 / 9 is 234 once the fraction is
    // dropped.
    ctx.viewport = {0, 0, 234, 132};
    ctx.pixelsPerUnit = 12;
    float t = 0;
    for (auto _ : state) {
        // Flickering lights change every frame, so every frame writes the overlay.
        t += 0.01f;
        // Only the first light changes, its alpha swinging between 0.7 and 0.9, and that one
        // change is enough to make each frame differ from the last.
        lights[0]->color.a = 0.8f + 0.1f * std::sin(t);
        benchmark::DoNotOptimize(overlay->compose(ctx));
    }
    pf::Object::destroyAllNow();
}
BENCHMARK(BM_LightComposite40)->Unit(benchmark::kMicrosecond);

void BM_Flicker100(benchmark::State& state) {
    std::vector<cLight_Behaviour_Fire*> fires;
    for (int i = 0; i < 100; ++i) {
        pf::Object* o = pf::Object::create("torch");
        // The light goes on before the fire behaviour, so it is already there when the behaviour
        // is attached.
        o->addComponent<pf::Light2D>();
        fires.push_back(o->addComponent<cLight_Behaviour_Fire>());
    }
    // One iteration updates all 100 torches; divide the figure by 100 for the cost of one.
    for (auto _ : state)
        for (cLight_Behaviour_Fire* f : fires)
            f->updateWithDelta(1.0f / 60.0f);
    pf::Object::destroyAllNow();
}
BENCHMARK(BM_Flicker100);

void BM_WeatherFrame600(benchmark::State& state) {
    // The half sizes are set by hand and must stay in step with the full ones, and with the 10 and
    // 5.5 passed to wrapAroundCamera below.
    cUtil::mOrmetW = 20;
    cUtil::mOrmetH = 11;
    cUtil::mOrmetWHalf = 10;
    cUtil::mOrmetHHalf = 5.5f;
    cWeatherManager* w = cWeatherManager::createInScene(nullptr);
    cWeatherManager::mWeatherCurrentlyVisibleOnMapOrLevel = true;
    std::vector<cWeatherParticleSystemModule*> modules(w->mWeatherParticleModule_AsArrayList.begin(),
                                                       w->mWeatherParticleModule_AsArrayList.end());
    for (cWeatherParticleSystemModule* m : modules) {
        m->setVisible(true);
        m->mPerformCameraWrapping = true;
        m->particle_SetEmission(1.0f, true);
        // Set ahead of the emit, so that the 200 particles of each module start out with the long
        // lifetime.
        m->mParticlesystem->startLifetime = 1000;
        m->mParticlesystem->emit(200);
    }
    float cx = 0;
    // Four rounds of wrapping before the counter starts. cx grows by 3 with each call, not with
    // each round, so every module sees the camera at a different place.
    for (int i = 0; i < 4; ++i)
        for (cWeatherParticleSystemModule* m : modules)
            m->wrapAroundCamera({cx += 3, 0}, 10, 5.5f);
    AllocCounter allocs;
    for (auto _ : state) {
        // The camera walks, so particles wrap every frame.
        cx += 0.5f;
        w->updateWithDelta(1.0f / 60.0f);
        for (cWeatherParticleSystemModule* m : modules) {
            // Cleared before each wrap, so every pass finds the flag in the same state and does
            // the same work.
            m->mEveryOtherFrame = false;
            benchmark::DoNotOptimize(m->wrapAroundCamera({cx, 0}, 10, 5.5f));
        }
    }
    allocs.report(state);
    cWeatherManager::mWeatherCurrentlyVisibleOnMapOrLevel = false;
    pf::Object::destroyAllNow();
}
BENCHMARK(BM_WeatherFrame600);

void BM_AmbienceSync50Torches(benchmark::State& state) {
    cGameSettings::ORMET_TILEW = cGameSettings::ORMET_TILEH = 1;
    auto* m = cAudioAmbienceManagerBH::createInScene();
    m->init();
    std::vector<cMapPosition> torches;
    // Five rows of ten, 0.3 apart, from (0, 0) to (2.7, 1.2). The torches stand much closer
    // together than the 1.2 passed with each point.
    for (int i = 0; i < 50; ++i)
        torches.emplace_back(float(i % 10) * 0.3f, float(i / 10) * 0.3f, 0);
    // One iteration is 50 added points and a single sync over them.
    for (auto _ : state) {
        for (const cMapPosition& p : torches)
            cAudioAmbienceManager::volumePoints_Add(cAudioAmbienceManager::AMBIENCE_FIRELOOP, p, 1.2f);
        cAudioAmbienceManager::syncAll();
    }
    cGameSettings::ORMET_TILEW = cGameSettings::ORMET_TILEH = 0;
    pf::Object::destroyAllNow();
    cAudioAmbienceManager::resetAllForTest();
}
BENCHMARK(BM_AmbienceSync50Torches);

void BM_TenClouds(benchmark::State& state) {
    // The template, atlas, in-game flag and screen size are all in place before initFromMapLoad
    // makes the clouds.
    cCloud_2DRPG::registerTemplate();
    // The atlas is built in memory from one plain 4 by 4 sprite, so the benchmark reads no art
    // from disk.
    pf::AtlasWriter writer(12);
    writer.addSolid("ambience_Cloud_000", 4, 4, {255, 255, 255, 255});
    const pf::AtlasWriter::Output out = writer.build("ambience.png");
    auto atlas = pf::Atlas::fromMemory("bench/ambience", out.json, out.png);
    // A raw pointer to an atlas owned by this function. It is set back to null below, before the
    // atlas is released on return.
    cGameSettings::mSpriteAtlas_GameAmbience = atlas.get();
    cCore::mAppState_QuickBool_IsInGame = true;
    cUtil::mOrmetW = 20;
    cUtil::mOrmetH = 11;
    cCloud_2DRPG::initFromMapLoad(cCloud_2DRPG::BEHAVIOUR_CLOUDS);
    for (auto _ : state) {
        // At 60 frames a second this is a camera walking 3 units a second, so the clouds are
        // updated against a moving view.
        cCamera::mCurrentTransformPosition_AsVector2.x += 0.05f;
        cCloud_2DRPG::container_UpdateAllWithDelta(1.0f / 60.0f);
    }
    cCore::mAppState_QuickBool_IsInGame = false;
    cGameSettings::mSpriteAtlas_GameAmbience = nullptr;
    cCamera::mCurrentTransformPosition_AsVector2 = {};
    pf::Object::destroyAllNow();
    cCloud_2DRPG::resetAllForTest();
}
BENCHMARK(BM_TenClouds);

void BM_WarmEffectRequest(benchmark::State& state) {
    cQuickEffectTemplates::registerAll();
    cQuickEffect_DebrisBurst::mStatic_Prefab = fmt::format("{}DebrisBurst", cSpawnManager::RESOURCEPATH_QUICKEFFECTS);
    // The first request happens outside the timed loop and after the templates are registered, so
    // the cost of creating the effect is not measured.
    cQuickEffect_DebrisBurst* e = cQuickEffect_DebrisBurst::request({0, 0}, nullptr, 0);
    for (auto _ : state) {
        // Switching the last effect off frees it for the request that follows; otherwise each pass
        // would ask for one more while the others still ran. The test covers a request that
        // returned null.
        if (e) e->setActive(false);
        e = cQuickEffect_DebrisBurst::request({1, 1}, nullptr, 3);
        benchmark::DoNotOptimize(e);
    }
    pf::Object::destroyAllNow();
    cQuickEffect_DebrisBurst::resetAllForTest();
    cQuickEffect_DebrisBurst::mStatic_Prefab.clear();
}
BENCHMARK(BM_WarmEffectRequest);

} // namespace
