#pragma once

class cAudioClipGroup;

// A body's sounds: when it is hurt and when it dies.
class cAudioCollection_Entity {
public:
    cAudioClipGroup* mHurt = nullptr;
    cAudioClipGroup* mDeath = nullptr;

    cAudioCollection_Entity(cAudioClipGroup* hurtIn, cAudioClipGroup* deathIn) : mHurt(hurtIn), mDeath(deathIn) {}
};
