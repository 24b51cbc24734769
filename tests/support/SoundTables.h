#pragma once

#include "ambience/cAudioMusicBH.h"
#include "ambience/cAudioSFX.h"
#include "ambience/cAudioSFXBH.h"
#include "core/cSpawnManager.h"
#include "platform/App.h"
#include "platform/Audio.h"
#include "platform/Object.h"
#include "platform/Resources.h"

namespace testsupport {

// The sound and music tables built afresh as the loading stage builds them: after the spawn manager has the
// sound-effect source template, so every group plays through a source of its own.
inline void soundTablesWithSources() {
    cAudioSFX::registerTemplate();
    cSpawnManager::mPrefab_Audio_AudioSourceSFX =
        cSpawnManager::loadPrefab("_AB_audioSourceSFX", "", cSpawnManager::RESOURCEPATH_MAPMISC);
    cAudioSFXBH::resetAllForTest();
    cAudioMusicBH::resetAllForTest();
    cAudioMusicBH::init();
    cAudioSFXBH::init();
}

// The sound player on a scene object over the real mixer (the dummy driver) and the pack's clips, with the
// sound-effect source template, so a test reads what sounds from the mixer's report.
inline void soundPlayerOverTheMixer() {
    pf::Resources::setRoot(LORWYCK_RESOURCES_DIR);
    pf::App::initHeadlessForTest();
    pf::Audio::init();
    cAudioSFX::registerTemplate();
    cSpawnManager::mPrefab_Audio_AudioSourceSFX =
        cSpawnManager::loadPrefab("_AB_audioSourceSFX", "", cSpawnManager::RESOURCEPATH_MAPMISC);
    pf::Object::create("sound player")->addComponent<cAudioSFX>();
}

// The mixer and the sound player's state given back after soundPlayerOverTheMixer.
inline void soundPlayerOverTheMixerReset() {
    cAudioSFX::resetAllForTest();
    pf::App::shutdownForTest();
    pf::Audio::shutdown();
    pf::Audio::clearCache();
    cSpawnManager::mPrefab_Audio_AudioSourceSFX.clear();
}

// What a test that played through the real mixer leaves behind: the tables' sources, the template's path, the
// mixer's voices and its cached clips.
inline void soundTablesAndMixerReset() {
    cAudioSFXBH::resetAllForTest();
    cSpawnManager::mPrefab_Audio_AudioSourceSFX.clear();
    pf::Audio::resetVoices();
    pf::Audio::shutdown();
    pf::Audio::clearCache();
}

} // namespace testsupport
