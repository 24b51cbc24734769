#pragma once

class cAudioClipGroup;

// An item kind's sound groups: when it is used and when it is dropped.
class cAudioCollection_Item {
public:
    cAudioClipGroup* mUse = nullptr;
    cAudioClipGroup* mDrop = nullptr;

    cAudioCollection_Item() = default;
    cAudioCollection_Item(cAudioClipGroup* useIn, cAudioClipGroup* dropIn) : mUse(useIn), mDrop(dropIn) {}
};
