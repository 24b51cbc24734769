#pragma once

#include <vector>

class cEntity;
class cMapItem;
class cMapObject;
namespace pf {
class Collider;
}

// A player character's interaction finder: the map objects, entities and dropped items it may
// interact with, and the current one.
class cInteractionManager {
public:
    struct cEntry {
        cMapObject* mMapObject = nullptr;
        cEntity* mEntity = nullptr;
        cMapItem* mMapItem = nullptr;
        bool mIsActive = false;
        bool mHasAlternative = false;
    };

    cEntity* mBelongToEntity = nullptr;
    pf::Collider* mCollider = nullptr;
    std::vector<cEntry> mEntries;
    cEntry* mCurrentEntry = nullptr;
    bool mBubbleVisible = false;

    explicit cInteractionManager(cEntity* e) : mBelongToEntity(e) {}

    void updateManual() {}
    void resetEverything(bool resetInteractionWindow);
    void resetAndLookForNew();
    // Performs the current candidate; false when there is none or it cannot be done.
    bool interaction_RequestProcess(bool isAlternativeInteraction);
    // Switches to the next active candidate, wrapping around.
    void requestToggle();
    void sceneChange_PrepareForSceneChange() { resetEverything(false); }
    void sceneChange_ResyncFromSceneChange() {}
};
