#include "ambience/cAudioClipGroup.h"

#include "core/cUtil.h"
#include "platform/Audio.h"

cAudioClipGroup* cAudioClipGroup::sfx_SetProtection(int numberSimultIn) {
    mSFXCanPlayAgain_ProtectionEnabled_NumberSimult_Current = numberSimultIn;
    mSFXCanPlayAgain_ProtectionEnabled_NumberSimult_Max = numberSimultIn;
    mSFX_CanPlayAgain_ProtectionEnabled = numberSimultIn > 0;
    return this;
}

int cAudioClipGroup::getClip() {
    const int total = static_cast<int>(mClipPaths.size());
    if (total == 0) return -1;
    if (total == 1) return 0;
    int index = cUtil::randomInt(0, total);
    if (index == mLastPlayedVariation) index = (index + 1) % total;
    mLastPlayedVariation = index;
    return index;
}

std::shared_ptr<pf::AudioClip> cAudioClipGroup::getOrmetAudioClip_Store(int indexIn) {
    if (indexIn < 0 || indexIn >= static_cast<int>(mClipPaths.size())) return nullptr;
    if (mStoredClips.size() != mClipPaths.size()) mStoredClips.resize(mClipPaths.size());
    std::shared_ptr<pf::AudioClip>& stored = mStoredClips[static_cast<size_t>(indexIn)];
    if (stored) return stored;
    std::shared_ptr<pf::AudioClip> clip = pf::Audio::loadClip(mClipPaths[static_cast<size_t>(indexIn)]);
    if (clip && !clip->isPlaceholder()) stored = clip;
    return clip;
}
