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
    cAudioMusic::mTitleMusic = mMusic_Title = group("title");
    rSettlement_Ashwick = group("settlement_ashwick");
    rSettlement_Firlun = group("settlement_firlun");
    rSettlement_Elmson = group("settlement_elmson");
    rSettlement_Rhunden = group("settlement_rhunden");
    rSettlement_Raderer = group("settlement_raderer");
    rSettlement_LorwyckCastle = group("settlement_lorwyckCastle");
    mMusic_Snow = group("snow");
    mMusic_Magus = group("magus");
    mMusic_AboveGroundDungeon = group("aboveGroundDungeon");
    cAudioMusic::mDeathMusic = group("death");
    cAudioMusic::mBossMusic = group("boss");
}

void cAudioMusicBH::resetAllForTest() {
    mHasInit = false;
    mOwned.clear();
    mMusic_Overworld = nullptr;
    mMusic_Dungeon = nullptr;
    rSettlement_Ashwick = rSettlement_Firlun = rSettlement_Elmson = rSettlement_Rhunden = rSettlement_Raderer = nullptr;
    rSettlement_LorwyckCastle = mMusic_Snow = mMusic_Magus = mMusic_AboveGroundDungeon = mMusic_Title = nullptr;
}
