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

    static void init();
    static void resetAllForTest();

private:
    inline static std::vector<std::unique_ptr<cAudioClipGroup>> mOwned;
    static cAudioClipGroup* group(const std::string& pathIn);
};
