/*
 * Creates the game's music groups and fills them with their tracks. The fields method lists the
 * address of each static group pointer, so that registerFields can point them at new groups owned
 * by mOwned and resetAllForTest can clear them again. init does this once, then gives each group
 * its tracks, volumes and gap filler through build; cAudioMusic plays the result.
 */
#include "ambience/cAudioMusicBH.h"

#include <string>
#include <vector>

// A new group pointer must be listed here and counted in GROUP_FIELDS. A list shorter than the
// count compiles, but leaves null entries that registerFields would write through.
const std::array<cAudioClipGroup**, cAudioMusicBH::GROUP_FIELDS>& cAudioMusicBH::fields() {
    static const std::array<cAudioClipGroup**, GROUP_FIELDS> all{&mMusic_Title,
                                                                 &mMusic_Death,
                                                                 &mMusic_Boss,
                                                                 &mMusic_Card,
                                                                 &mMusic_Snow,
                                                                 &mMusic_AboveGroundDungeon,
                                                                 &mMusic_Overworld,
                                                                 &mMusic_Dungeon,
                                                                 &mMusic_Overworld_Atmos,
                                                                 &mMusic_Dungeon_Atmos,
                                                                 &rSettlement_Ashwick,
                                                                 &rSettlement_Firlun,
                                                                 &rSettlement_Elmson,
                                                                 &rSettlement_Rhunden,
                                                                 &rSettlement_Raderer,
                                                                 &rSettlement_LorwyckCastle,
                                                                 &mMusic_Magus};
    return all;
}

void cAudioMusicBH::registerFields() {
    mOwned.clear();
    for (cAudioClipGroup** f : fields()) {
        mOwned.push_back(std::make_unique<cAudioClipGroup>());
        *f = mOwned.back().get();
    }
}

namespace {
struct Track {
    const char* file;
    float volume = 1;
};
// Sized to exactly its tracks, given its gap filler (may be filled later), filled in order.
void build(cAudioClipGroup* g, cAudioClipGroup* gapFillerIn, int gapFillerTimesIn, const std::vector<Track>& tracks) {
    // The size comes first, because music_Add refuses tracks while the group has no slots.
    g->music_SetSize(static_cast<int>(tracks.size()));
    if (gapFillerIn) g->music_SetGapFillerMusic(gapFillerIn, gapFillerTimesIn);
    for (const Track& t : tracks)
        g->music_Add(t.file, t.volume);
}
} // namespace

void cAudioMusicBH::init() {
    if (cAudioMusic::mHasBeenInit) return;
    cAudioMusic::mHasBeenInit = true;
    // Must precede the two copies below, which would otherwise hold the old pointers.
    registerFields();
    // The atmosphere groups are still empty here; that is enough, since a filler is linked by
    // pointer and asked for a clip only when played.
    cAudioClipGroup* const atmos = mMusic_Overworld_Atmos;
    cAudioClipGroup* const dungAtmos = mMusic_Dungeon_Atmos;
    // A count of 2 means that the first round plays the town track and then two atmosphere tracks;
    // later rounds draw 0 or 1 of them.
    build(rSettlement_Ashwick, atmos, 2, {{"01_Town_Ashwick_Town04"}});
    build(rSettlement_Firlun, atmos, 2, {{"14_Town-02-003"}});
    build(rSettlement_Elmson, atmos, 2, {{"40_TownDead"}});
    build(rSettlement_Rhunden, atmos, 2, {{"13_Town_01"}});
    build(rSettlement_Raderer, atmos, 2, {{"12_Town_00_007harp"}});
    build(rSettlement_LorwyckCastle, atmos, 2, {{"15_Town03_Lorwyck"}});
    build(mMusic_Title, atmos, 1, {{"00_MainTheme", 0.8f}});
    build(mMusic_Death, nullptr, 0, {{"Death"}});
    build(mMusic_Boss, nullptr, 0, {{"21_Boss"}});
    build(mMusic_Magus, dungAtmos, 1, {{"22_Magus"}});
    // The two tracks take turns, since getClip does not repeat one, with an atmosphere track
    // between them: one card track, one filler, the other card track. Their factors 0.8 and 0.7
    // scale the music volume.
    build(mMusic_Card, atmos, 1, {{"16_Card_00", 0.8f}, {"17_Card_01", 0.7f}});
    build(mMusic_Snow, atmos, 1, {{"18_Snow_00_track011"}, {"19_Snow_01_track012"}, {"20_Snow_02_track013"}});
    build(mMusic_AboveGroundDungeon, atmos, 1, {{"23_AboveGroundDungeon"}});
    build(mMusic_Overworld, atmos, 1,
          {{"02_Travel_00_001b"},
           {"03_Travel_01_vm3_002"},
           {"04_Travel_02_003"},
           {"05_Travel_03_vm3_004"},
           {"06_Travel_04_track008"},
           {"07_Travel_05_track009"},
           {"08_Travel_06_vm3_track010"},
           {"09_Travel_07_vm3_track016"},
           {"10_Travel_08_track017"},
           {"11_Travel_10"}});
    build(mMusic_Dungeon, dungAtmos, 2,
          {{"24_Dung_00_vm3_005"},
           {"25_Dung_01_vm3_track014"},
           {"26_Dung_02_vm3_track015"},
           {"27_Dung_03_vm3_track018"},
           {"28_Dung_04_vm3_000"},
           {"29_Dung_05_vm3_006"},
           {"30_Dung_06_vm3"},
           {"31_Dung_07"},
           {"32_Dung_08-002"}});
    build(mMusic_Overworld_Atmos, nullptr, 0,
          {{"33_Atmos_00-001"},
           {"34_Atmos_01-002"},
           {"35_Atmos_02-001"},
           {"36_Atmos_03"},
           {"37_Atmos_04"},
           {"38_Atmos_05-003"},
           {"39_Atmos_06-001"}});
    // Track keeps a bare character pointer, so names must hold the strings until build has copied
    // them.
    std::vector<Track> dungeonAtmos;
    std::vector<std::string> names;
    names.reserve(15);
    for (int i = 0; i < 15; i++)
        names.push_back(cAudioClipGroup::variationName("DungAtmos_", i));
    // Taken in a second loop, once names no longer grows: pointers into strings that a growing
    // vector moves could go stale.
    for (const std::string& n : names)
        dungeonAtmos.push_back({n.c_str()});
    build(mMusic_Dungeon_Atmos, nullptr, 0, dungeonAtmos);
}

void cAudioMusicBH::resetAllForTest() {
    // The player's items point into the groups about to go.
    cAudioMusic::resetAllForTest();
    cAudioMusic::mHasBeenInit = false;
    // Cleared before the groups are destroyed, so no listed pointer is left aimed at a dead group.
    for (cAudioClipGroup** f : fields())
        *f = nullptr;
    mOwned.clear();
}
