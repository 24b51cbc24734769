#pragma once

#include <memory>
#include <string>

class cAudioClipGroup;

namespace pf {
class AudioClip;
}

// One audio file of a clip group, by folder and file name; its engine clip is loaded on demand. Sound effects
// keep the loaded clip for the rest of the run; music loads afresh for every track it starts.
class cAudioClip {
public:
    std::string mFileName;
    // "Audio/SFX/" or "Audio/Music/"; the resource name is mPath followed by mFileName.
    std::string mPath;
    float mVolumeMult = 1.0f;
    std::shared_ptr<pf::AudioClip> mStoredAudioClip;
    cAudioClipGroup* mParentAudioClipGroup = nullptr;
    // 0 selects the first sound-effect bundle, any other value the second.
    int mAssetBundleIndex_SFX = 0;

    cAudioClip(cAudioClipGroup* parentGroupIn, std::string pathIn, std::string fileNameIn, float volumeMultIn);

    std::string resourceName() const { return mPath + mFileName; }
    // The stored engine clip, else loaded and stored. A missing file stores nothing (the next play asks again)
    // and answers none; it is reported once.
    std::shared_ptr<pf::AudioClip> getOrmetAudioClip_Store();
    // Loaded on every call, kept nowhere.
    std::shared_ptr<pf::AudioClip> getOrmetAudioClip_DontStore();

private:
    std::shared_ptr<pf::AudioClip> load();
    bool mReportedMissing = false;
};
