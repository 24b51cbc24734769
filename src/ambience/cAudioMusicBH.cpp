#include "ambience/cAudioMusicBH.h"

#include "ambience/cAudioMusic.h"
#include "core/cGameSettings.h"

cAudioClipGroup* cAudioMusicBH::group(const std::string& pathIn) {
    mOwned.push_back(std::make_unique<cAudioClipGroup>(
        std::vector<std::string>{std::string(cGameSettings::PATH_AUDIO_MUSIC) + pathIn}));
    return mOwned.back().get();
}

void cAudioMusicBH::init() {
    if (mHasInit) return;
    mHasInit = true;
    mMusic_Overworld = group("overworld");
    mMusic_Dungeon = group("dungeon");
    cAudioMusic::mTitleMusic = group("title");
    cAudioMusic::mDeathMusic = group("death");
    cAudioMusic::mBossMusic = group("boss");
}

void cAudioMusicBH::resetAllForTest() {
    mHasInit = false;
    mOwned.clear();
    mMusic_Overworld = nullptr;
    mMusic_Dungeon = nullptr;
}
