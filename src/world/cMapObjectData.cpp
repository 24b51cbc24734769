#include "world/cMapObjectData.h"

#include "ambience/cAudioCollection_MapObject.h"

void cMapObjectData::setAudio(cAudioClipGroup* useIn, cAudioClipGroup* breakIn) {
    mOwnedAudio.push_back(std::make_unique<cAudioCollection_MapObject>(useIn, breakIn, nullptr));
    mAudioCollection = mOwnedAudio.back().get();
}
