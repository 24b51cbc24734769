#pragma once

#include <memory>
#include <string>
#include <vector>

#include "world/cMapPosition.h"

class cEntity;

// A player's personal portal pair: two linked map positions, each on its own map, shown as portal map objects on
// whichever map is loaded. Using the far end brings the player back and marks the pair, which closes at the next
// map load. The pairs are a pool for the whole run.
class cEntityExtension_PortalPersonal {
public:
    // The portal skeleton's clips: opening once when made in view, then standing.
    static constexpr const char* ANIM_JUSTCREATED = "justCreatedManually";
    static constexpr const char* ANIM_IDLE = "idle";
    cEntity* mLinkedEntity = nullptr;
    bool mIsActive_ = false;
    bool mMarkedForDeletion = false;
    cMapPosition mMapPosition_Source{0, 0, 0};
    cMapPosition mMapPosition_Target{0, 0, 0};

    inline static std::vector<std::unique_ptr<cEntityExtension_PortalPersonal>> mStaticContainer;
    inline static int mStaticContainer_Total = 0;

    // Closes the pair first, then opens it at the two positions plus their offsets and places its map objects.
    void create(const cMapPosition& sourceIn, const cMapPosition& targetIn, float sourceOffsetX, float sourceOffsetY,
                float targetOffsetX, float targetOffsetY, bool showNow);
    // Closes an open pair; with removeMapObjectsNow (in the game) its portals on the current map go too.
    void delete_(bool removeMapObjectsNow);
    void setActive(bool valIn);
    // Each end on the current map gets its portal object; a pair marked for deletion is closed instead.
    void spawnMapObjectPlaceholders(bool showNow);

    // The first closed pair, linked to the entity; the pool grows by 5 when every pair is open.
    static cEntityExtension_PortalPersonal* staticContainer_FindFree(cEntity* e);
    // After a new map is loaded: every open pair places its map objects.
    static void staticContainer_SpawnAllFromMapChange();
    // After the same map is reloaded: every pair marked for deletion is closed.
    static void staticContainer_RemoveAllMarkedForDeletion();
    // New game and leaving for the main menu: every pair unlinked and closed, map objects untouched.
    static void staticContainer_ResetAll();
    // Whether the pair is still one of the pool's (a test's reset frees them all at once).
    static bool staticContainer_Holds(const cEntityExtension_PortalPersonal* pairIn);
    // The open pair with an end within 0.1 tiles of the position on the same map, and where it leads (the other
    // end); using it from its target end marks it for deletion. None when no pair is there.
    static cEntityExtension_PortalPersonal* staticContainer_FindFromPosition_AboutToUse(const cMapPosition& requestedIn,
                                                                                        cMapPosition& travelToOut);
    static void resetAllForTest();

private:
    static constexpr int POOL_START = 5;
    static constexpr int POOL_GROWTH = 5;
    static void ensurePool();
};
