/*
 * Builds groups of interchangeable clips and picks the one to play. A group is first given a fixed
 * number of slots by sfx_Set or music_SetSize, then filled in order through addClip, in which both
 * the sound-effect and the music path end. getClip draws among the filled slots with a generator
 * shared by all groups. The set-up methods return the group itself so that calls can be chained.
 */
#include "ambience/cAudioClipGroup.h"

#include "core/cGameSettings.h"
#include "core/cSpawnManager.h"
#include "core/cUtil.h"
#include "platform/AudioSource.h"
#include "platform/Object.h"
#include "platform/Random.h"

cAudioClipGroup::~cAudioClipGroup() {
    // The source's object belongs to the scene, which ends it; the source only has to forget this group.
    if (mAudioSource_SFXOnly) mAudioSource_SFXOnly->setOwnerSlot(nullptr);
}

pf::Random& cAudioClipGroup::random() {
    // Since the groups share it, a draw for one shifts what the next one gets.
    static pf::Random generator(1);
    return generator;
}

std::string cAudioClipGroup::variationName(const std::string& stemIn, int indexIn) {
    return stemIn + (indexIn < 10 ? "0" : "") + std::to_string(indexIn);
}

bool cAudioClipGroup::addClip(const std::string& pathIn, const std::string& fileNameIn, float volumeMultIn,
                              int bundleIn) {
    if (mTotal >= static_cast<int>(mClip.size())) {
        cUtil::log("cAudioClipGroup - no free slot for " + pathIn + fileNameIn + "; the group keeps its " +
                   std::to_string(mTotal) + " clips");
        return false;
    }
    auto clip = std::make_unique<cAudioClip>(this, pathIn, fileNameIn, volumeMultIn);
    clip->mAssetBundleIndex_SFX = bundleIn;
    // The old count is the index of the new clip, so slots 0 to mTotal - 1 are the filled ones and
    // the rest stay null.
    mClip[static_cast<size_t>(mTotal++)] = std::move(clip);
    return true;
}

void cAudioClipGroup::addNumbered(const std::string& stemIn, float volumeMultIn, int sizeIn, int bundleIn) {
    const std::string path(cGameSettings::PATH_AUDIO_SFX);
    if (sizeIn == 1) {
        addClip(path, stemIn, volumeMultIn, bundleIn);
        return;
    }
    for (int i = 0; i < sizeIn; i++)
        if (!addClip(path, variationName(stemIn, i), volumeMultIn, bundleIn)) return;
}

cAudioClipGroup* cAudioClipGroup::sfx_Set(const std::string& fileNameIn, float volumeMultIn, int sizeIn,
                                          int surplusSizeIn_UsedWhenWantToAddMoreLater, bool ambienceOnly_IsLooped,
                                          float ambienceOnly_VolumePointsMult,
                                          int sfx_CanPlayAgain_ProtectionEnabled_NumberSimult) {
    // A surplus size is the whole capacity, not an addition: size 3 with surplus 8 gives 8 slots,
    // 5 of them left for sfx_AddMore.
    const int capacity =
        surplusSizeIn_UsedWhenWantToAddMoreLater >= 1 ? surplusSizeIn_UsedWhenWantToAddMoreLater : sizeIn;
    // Destroys the clips of an earlier set-up, so pointers handed out by getClip before this are
    // dead.
    mClip.clear();
    mClip.resize(static_cast<size_t>(std::max(capacity, 0)));
    mTotal = 0;
    mLastPlayedVariation = -1;
    // Every group gets its source, also one that receives no clips. Without the template (tools, tests that
    // load no templates) the group stays silent.
    if (!mAudioSource_SFXOnly && !cSpawnManager::mPrefab_Audio_AudioSourceSFX.empty()) {
        if (pf::Object* o = cSpawnManager::spawnAudioSourceSFX()) {
            o->setKeepAcrossScenes(true);
            mAudioSource_SFXOnly = o->getComponent<pf::AudioSource>();
            if (!mAudioSource_SFXOnly) mAudioSource_SFXOnly = o->addComponent<pf::AudioSource>();
            // The source receives the address of this member, which holds because the group cannot
            // be copied; the destructor takes it back.
            mAudioSource_SFXOnly->setOwnerSlot(&mAudioSource_SFXOnly);
        }
    }
    mAmbienceOnly_VolumePointsMult = ambienceOnly_VolumePointsMult;
    mAmbienceOnly_IsLooped = ambienceOnly_IsLooped;
    mSFXCanPlayAgain_ProtectionEnabled_NumberSimult_Current = sfx_CanPlayAgain_ProtectionEnabled_NumberSimult;
    mSFXCanPlayAgain_ProtectionEnabled_NumberSimult_Max = sfx_CanPlayAgain_ProtectionEnabled_NumberSimult;
    mSFX_CanPlayAgain_ProtectionEnabled = sfx_CanPlayAgain_ProtectionEnabled_NumberSimult > 0;
    // The set-up's own clips always come from the first bundle; the group's bundle stays for clips added later.
    addNumbered(fileNameIn, volumeMultIn, sizeIn, 0);
    return this;
}

cAudioClipGroup* cAudioClipGroup::sfx_AddMore(const std::string& fileNameIn, float volumeMultIn, int sizeIn) {
    if (sizeIn <= 0) return this;
    // All or nothing, checked before the first clip is added: with 6 of 8 slots filled, 3 more are
    // refused entirely.
    if (mTotal + sizeIn > static_cast<int>(mClip.size())) {
        cUtil::log("cAudioClipGroup - no room for " + std::to_string(sizeIn) + " more clips of " + fileNameIn +
                   "; the group keeps its " + std::to_string(mTotal) + " clips");
        return this;
    }
    addNumbered(fileNameIn, volumeMultIn, sizeIn, mAssetBundle_SFXFORTHISGROUP);
    return this;
}

// Call it after sfx_Set, which gives its clips bundle 0; called before, the value reaches only
// clips from sfx_AddMore.
cAudioClipGroup* cAudioClipGroup::setAssetBundle(int indexIn) {
    mAssetBundle_SFXFORTHISGROUP = indexIn;
    for (int i = 0; i < mTotal; i++)
        mClip[static_cast<size_t>(i)]->mAssetBundleIndex_SFX = indexIn;
    return this;
}

cAudioClipGroup* cAudioClipGroup::music_SetSize(int sizeIn) {
    mClip.clear();
    mClip.resize(static_cast<size_t>(std::max(sizeIn, 0)));
    mTotal = 0;
    return this;
}

cAudioClipGroup* cAudioClipGroup::music_SetGapFillerMusic(cAudioClipGroup* gapFillerMusic,
                                                          int numberOfTimesToPlayGapFiller) {
    // Not owned: the filler group must live as long as this one may be played.
    mMusic_GapFiller = gapFillerMusic;
    mMusicGapFiller_NumberOfTimesToPlay_CurrentLeft = numberOfTimesToPlayGapFiller;
    mMusicGapFiller_NumberOfTimesToPlay_Max = numberOfTimesToPlayGapFiller;
    return this;
}

cAudioClipGroup* cAudioClipGroup::music_Add(const std::string& fileNameIn, float volumeMultIn) {
    addClip(std::string(cGameSettings::PATH_AUDIO_MUSIC), fileNameIn, volumeMultIn, 0);
    return this;
}

cAudioClip* cAudioClipGroup::getClip() {
    if (mTotal <= 0) return nullptr;
    // One clip needs no draw, so it leaves the shared generator where it was.
    if (mTotal == 1) return mClip[0].get();
    mWorkingInt = random().range(0, mTotal);
    // A repeat moves on to the next slot and wraps: with 3 clips, drawing 2 right after 2 gives 0.
    // With 2 clips the choice therefore alternates.
    if (mWorkingInt == mLastPlayedVariation) mWorkingInt = (mWorkingInt + 1) % mTotal;
    mLastPlayedVariation = mWorkingInt;
    return mClip[static_cast<size_t>(mWorkingInt)].get();
}
