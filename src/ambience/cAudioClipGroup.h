#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ambience/cAudioClip.h"

namespace pf {
class AudioSource;
class Random;
} // namespace pf

// The interchangeable variations of one sound effect, or the tracks of one piece of music. A sound-effect group
// plays through an audio source of its own and limits how many of its plays may start within one
// repeat-protection window of the sound player; a music group may name a gap filler played between its tracks.
// The clip array's length is fixed when the group is set up; a group no table set up has no clips and no plays
// left, so it never sounds.
class cAudioClipGroup {
public:
    // The clip slots (length fixed by sfx_Set or music_SetSize), filled from index 0 up to mTotal.
    std::vector<std::unique_ptr<cAudioClip>> mClip;
    int mTotal = 0;
    int mLastPlayedVariation = -1;
    int mWorkingInt = 0;
    pf::AudioSource* mAudioSource_SFXOnly = nullptr;
    bool mAmbienceSpecific_JustBeenSynced = false;
    float mAmbienceSpecific_VolumePoints = 0;
    float mAmbienceSpecific_VolumePoints_MultFromAudioClip = 1;
    bool mAmbienceOnly_IsLooped = false;
    float mAmbienceOnly_VolumePointsMult = 1;
    int mAssetBundle_SFXFORTHISGROUP = 0;
    cAudioClipGroup* mMusic_GapFiller = nullptr;
    int mMusicGapFiller_NumberOfTimesToPlay_CurrentLeft = 1;
    int mMusicGapFiller_NumberOfTimesToPlay_Max = 1;
    bool mSFX_CanPlayAgain_ProtectionEnabled = true;
    int mSFXCanPlayAgain_ProtectionEnabled_NumberSimult_Current = 0;
    int mSFXCanPlayAgain_ProtectionEnabled_NumberSimult_Max = 0;

    cAudioClipGroup() = default;
    ~cAudioClipGroup();
    cAudioClipGroup(const cAudioClipGroup&) = delete;
    cAudioClipGroup& operator=(const cAudioClipGroup&) = delete;

    // Sets the group up as a sound effect: sizeIn clips of fileNameIn (one file as named, several numbered
    // stem00 ... stem09, stem10 ...), room for surplusSizeIn when that is larger, its own audio source, the
    // ambience settings and the plays per protection window (0 or less switches the protection off).
    cAudioClipGroup* sfx_Set(const std::string& fileNameIn, float volumeMultIn, int sizeIn,
                             int surplusSizeIn_UsedWhenWantToAddMoreLater, bool ambienceOnly_IsLooped,
                             float ambienceOnly_VolumePointsMult, int sfx_CanPlayAgain_ProtectionEnabled_NumberSimult);
    // Appends sizeIn more numbered files of another stem into the room sfx_Set kept; refuses with one log line
    // when there is no room.
    cAudioClipGroup* sfx_AddMore(const std::string& fileNameIn, float volumeMultIn, int sizeIn);
    // The bundle of every clip present and of clips added later.
    cAudioClipGroup* setAssetBundle(int indexIn);
    // A music group of exactly sizeIn tracks, none added yet.
    cAudioClipGroup* music_SetSize(int sizeIn);
    cAudioClipGroup* music_SetGapFillerMusic(cAudioClipGroup* gapFillerMusic, int numberOfTimesToPlayGapFiller);
    // The next track under "Audio/Music/"; refuses with one log line when the group has no free slot.
    cAudioClipGroup* music_Add(const std::string& fileNameIn, float volumeMultIn);

    // The variation to play, never the same one twice in a row; none for an empty group.
    cAudioClip* getClip();

    // The generator of the variation and gap-filler draws. The sound has its own, so which sounds play (and whether
    // the window has focus) never moves the game's seeded draws.
    static pf::Random& random();

    // The name of variation indexIn of a stem: 0..9 as two digits, 10 on as plain numbers.
    static std::string variationName(const std::string& stemIn, int indexIn);

private:
    bool addClip(const std::string& pathIn, const std::string& fileNameIn, float volumeMultIn, int bundleIn);
    void addNumbered(const std::string& stemIn, float volumeMultIn, int sizeIn, int bundleIn);
};
