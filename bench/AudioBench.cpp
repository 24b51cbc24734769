// The sound under load: a warm sound-effect play through its group's own source into the mixer (under 2 us, no
// allocation), one frame step of the music player while a fade moves (under 1 us), and both sound tables built
// with their 264 sources (under 20 ms).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "AllocCounter.h"
#include "ambience/cAudioClipGroup.h"
#include "ambience/cAudioMusic.h"
#include "ambience/cAudioMusicBH.h"
#include "ambience/cAudioSFX.h"
#include "ambience/cAudioSFXBH.h"
#include "core/cSpawnManager.h"
#include "platform/App.h"
#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/Music.h"
#include "platform/Object.h"
#include "platform/Resources.h"
#include "platform/Time.h"

namespace {

void openAudio() {
    pf::setLogToStderr(false);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    pf::Resources::setRoot(LORWYCK_RESOURCES_DIR);
    pf::App::initHeadlessForTest();
    pf::Audio::init();
    cAudioSFX::registerTemplate();
    cSpawnManager::mPrefab_Audio_AudioSourceSFX =
        cSpawnManager::loadPrefab("_AB_audioSourceSFX", "", cSpawnManager::RESOURCEPATH_MAPMISC);
}

void closeAudio() {
    cAudioSFXBH::resetAllForTest();
    cAudioMusicBH::resetAllForTest();
    pf::App::shutdownForTest();
    pf::Music::reset();
    pf::Audio::shutdown();
    pf::Audio::clearCache();
    cSpawnManager::mPrefab_Audio_AudioSourceSFX.clear();
}

// A hit of the table's medium group, its clips loaded by earlier plays; the game clock moves a second a play so
// the last one has ended, as in a game where hits come and go.
void BM_SFXPlayWarm(benchmark::State& state) {
    openAudio();
    cAudioSFXBH::init();
    cAudioClipGroup* g = cAudioSFXBH::hit_M;
    g->mSFX_CanPlayAgain_ProtectionEnabled = false;
    for (int i = 0; i < 2 * g->mTotal; i++) {
        cAudioSFX::play(g, 1.0f);
        pf::Time::beginFrame(1.0f);
    }
    AllocCounter allocs;
    for (auto _ : state) {
        cAudioSFX::play(g, 1.0f);
        pf::Time::beginFrame(1.0f);
    }
    allocs.report(state);
    closeAudio();
}
BENCHMARK(BM_SFXPlayWarm);

// A track playing while a slow fade moves, so every step applies the volume.
void BM_MusicFrameStep(benchmark::State& state) {
    openAudio();
    cAudioMusicBH::init();
    cAudioMusic::play_MainFunction(cAudioMusicBH::mMusic_Overworld, true, true, false);
    cAudioMusic::fade_RequestFadeToSilent(true, 1e-9f);
    AllocCounter allocs;
    for (auto _ : state)
        cAudioMusic::frameStep(1.0f / 60);
    allocs.report(state);
    closeAudio();
}
BENCHMARK(BM_MusicFrameStep);

void BM_SoundAndMusicTables(benchmark::State& state) {
    openAudio();
    for (auto _ : state) {
        cAudioMusicBH::resetAllForTest();
        cAudioSFXBH::resetAllForTest();
        cAudioMusicBH::init();
        cAudioSFXBH::init();
        state.PauseTiming();
        // The sources' objects are the scene's; a new run of the tables starts from an empty scene.
        pf::Object::destroyAllNow();
        state.ResumeTiming();
    }
    closeAudio();
}
BENCHMARK(BM_SoundAndMusicTables)->Unit(benchmark::kMillisecond);

} // namespace
