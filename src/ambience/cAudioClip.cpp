/*
 * Turns a file name, folder and bundle choice into an engine clip through cSpawnManager, either
 * keeping the result for later calls or loading afresh each time. Both ways share one private load
 * step, which logs a missing file once per object.
 */
#include "ambience/cAudioClip.h"

#include "core/cSpawnManager.h"
#include "core/cUtil.h"
#include "platform/AudioClip.h"

cAudioClip::cAudioClip(cAudioClipGroup* parentGroupIn, std::string pathIn, std::string fileNameIn, float volumeMultIn)
    : mFileName(std::move(fileNameIn)), mPath(std::move(pathIn)), mVolumeMult(volumeMultIn),
      mParentAudioClipGroup(parentGroupIn) {}

std::shared_ptr<pf::AudioClip> cAudioClip::load() {
    // The loader reads the resources folder by path; the bundle is named for the day the clips are packed.
    const std::string bundle = mAssetBundleIndex_SFX == 0 ? "audioSFX" : "audioSFX_New";
    std::shared_ptr<pf::AudioClip> clip = cSpawnManager::loadAudioClip(mFileName, bundle, mPath);
    if (!clip && !mReportedMissing) {
        mReportedMissing = true;
        cUtil::log("cAudioClip - no audio file " + resourceName() + "; it stays silent");
    }
    return clip;
}

// A stored clip is returned before the bundle is looked at, so changing mAssetBundleIndex_SFX
// afterwards no longer affects it.
std::shared_ptr<pf::AudioClip> cAudioClip::getOrmetAudioClip_Store() {
    if (mStoredAudioClip) return mStoredAudioClip;
    mStoredAudioClip = load();
    return mStoredAudioClip;
}

std::shared_ptr<pf::AudioClip> cAudioClip::getOrmetAudioClip_DontStore() {
    return load();
}
