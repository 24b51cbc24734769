#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ambience/cAudioClipGroup.h"

class cAudioClipGroup;

// The game's music table, filled once.
class cAudioMusicBH {
public:
    cAudioMusicBH() = delete;
    inline static bool mHasInit = false;
    // They exist before the map table is built.
    inline static cAudioClipGroup* mMusic_Overworld = nullptr;
    inline static cAudioClipGroup* mMusic_Dungeon = nullptr;
    // The regions' own music: the settlements', snow, the magus house, dungeons above ground and the title's.
    inline static cAudioClipGroup* rSettlement_Ashwick = nullptr;
    inline static cAudioClipGroup* rSettlement_Firlun = nullptr;
    inline static cAudioClipGroup* rSettlement_Elmson = nullptr;
    inline static cAudioClipGroup* rSettlement_Rhunden = nullptr;
    inline static cAudioClipGroup* rSettlement_Raderer = nullptr;
    inline static cAudioClipGroup* rSettlement_LorwyckCastle = nullptr;
    inline static cAudioClipGroup* mMusic_Snow = nullptr;
    inline static cAudioClipGroup* mMusic_Magus = nullptr;
    inline static cAudioClipGroup* mMusic_AboveGroundDungeon = nullptr;
    inline static cAudioClipGroup* mMusic_Title = nullptr;

    static void init();
    static void resetAllForTest();

private:
    inline static std::vector<std::unique_ptr<cAudioClipGroup>> mOwned;
    static cAudioClipGroup* group(const std::string& pathIn);
};
