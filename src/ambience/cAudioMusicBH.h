#pragma once

#include <array>
#include <memory>
#include <vector>

#include "ambience/cAudioClipGroup.h"
#include "ambience/cAudioMusic.h"

// The game's music table: the 17 music groups, built once at start-up. The map table gives maps their default
// music from here, places name their override music, and the music player takes its title, death, boss and card
// groups from here.
class cAudioMusicBH : public cAudioMusic {
public:
    cAudioMusicBH() = delete;
    static constexpr int GROUP_FIELDS = 17;

    inline static cAudioClipGroup* mMusic_Title = nullptr;
    inline static cAudioClipGroup* mMusic_Death = nullptr;
    inline static cAudioClipGroup* mMusic_Boss = nullptr;
    inline static cAudioClipGroup* mMusic_Card = nullptr;
    inline static cAudioClipGroup* mMusic_Snow = nullptr;
    inline static cAudioClipGroup* mMusic_AboveGroundDungeon = nullptr;
    inline static cAudioClipGroup* mMusic_Overworld = nullptr;
    inline static cAudioClipGroup* mMusic_Dungeon = nullptr;
    // Played between the tracks of the others.
    inline static cAudioClipGroup* mMusic_Overworld_Atmos = nullptr;
    inline static cAudioClipGroup* mMusic_Dungeon_Atmos = nullptr;
    inline static cAudioClipGroup* rSettlement_Ashwick = nullptr;
    inline static cAudioClipGroup* rSettlement_Firlun = nullptr;
    inline static cAudioClipGroup* rSettlement_Elmson = nullptr;
    inline static cAudioClipGroup* rSettlement_Rhunden = nullptr;
    inline static cAudioClipGroup* rSettlement_Raderer = nullptr;
    inline static cAudioClipGroup* rSettlement_LorwyckCastle = nullptr;
    inline static cAudioClipGroup* mMusic_Magus = nullptr;

    // Builds the table once (runs only while cAudioMusic::mHasBeenInit is false, and sets it).
    static void init();
    // Every group field in declaration order.
    static const std::array<cAudioClipGroup**, GROUP_FIELDS>& fields();
    static void resetAllForTest();

private:
    static void registerFields();
    inline static std::vector<std::unique_ptr<cAudioClipGroup>> mOwned;
};
