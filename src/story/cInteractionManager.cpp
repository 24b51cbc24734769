#include "story/cInteractionManager.h"

void cInteractionManager::resetEverything(bool) {
    mCurrentEntry = nullptr;
    mBubbleVisible = false;
    mEntries.clear();
}

void cInteractionManager::resetAndLookForNew() {
    mBubbleVisible = false;
    mCurrentEntry = nullptr;
}

// LATER(story): performing interactions
// Interacting (dialogue, doors, pick-ups, mounts) comes with the story and item rules, so no
// candidate can be performed yet.
bool cInteractionManager::interaction_RequestProcess(bool) {
    return false;
}

void cInteractionManager::requestToggle() {
    if (mEntries.empty()) return;
    int n = static_cast<int>(mEntries.size());
    int start = 0;
    for (int i = 0; i < n; i++)
        if (&mEntries[i] == mCurrentEntry) start = i + 1;
    for (int k = 0; k < n; k++) {
        cEntry& e = mEntries[(start + k) % n];
        if (e.mIsActive) {
            mCurrentEntry = &e;
            return;
        }
    }
}
