/*
 * Holds three sound group pointers for a map object without owning them, so the groups must
 * outlive their use here.
 */
#pragma once

class cAudioClipGroup;

// A map object's sound groups.
class cAudioCollection_MapObject {
public:
    cAudioClipGroup* mUse = nullptr;
    cAudioClipGroup* mBreak = nullptr;
    cAudioClipGroup* mHit = nullptr;

    cAudioCollection_MapObject(cAudioClipGroup* useIn, cAudioClipGroup* breakIn, cAudioClipGroup* hitIn)
        : mUse(useIn), mBreak(breakIn), mHit(hitIn) {}
};
