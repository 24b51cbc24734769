#pragma once

#include <memory>
#include <string>
#include <vector>

namespace pf {
class AudioClip;
}

// A group of sound clip variations, one of which plays per request. A sound-effect group limits how many of its
// plays may start within one repeat-protection window of the sound player.
class cAudioClipGroup {
public:
    // The clips' resource names, fixed when the group is set up.
    std::vector<std::string> mClipPaths;
    float mVolume = 1.0f;
    int mLastPlayedVariation = -1;
    // A group that no table set up has no plays left, so it never sounds.
    bool mSFX_CanPlayAgain_ProtectionEnabled = true;
    int mSFXCanPlayAgain_ProtectionEnabled_NumberSimult_Current = 0;
    int mSFXCanPlayAgain_ProtectionEnabled_NumberSimult_Max = 0;

    cAudioClipGroup() = default;
    explicit cAudioClipGroup(std::vector<std::string> pathsIn) : mClipPaths(std::move(pathsIn)) {}

    // Plays allowed per protection window; 0 or less switches the protection off (the tables pass -1).
    cAudioClipGroup* sfx_SetProtection(int numberSimultIn);
    // The variation to play, never the same one twice in a row; -1 for an empty group.
    int getClip();
    // The engine clip of variation indexIn, loaded once and kept. A missing file stores nothing, so the next play
    // asks again (the platform's cache reports it once and answers silent).
    std::shared_ptr<pf::AudioClip> getOrmetAudioClip_Store(int indexIn);

private:
    std::vector<std::shared_ptr<pf::AudioClip>> mStoredClips;
};
