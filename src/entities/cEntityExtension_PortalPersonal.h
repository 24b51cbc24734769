#pragma once

// The players' personal portal pairs. The pairs themselves arrive with the portal rules; until then there
// are none, so the map-change operations below place and close nothing.
class cEntityExtension_PortalPersonal {
public:
    cEntityExtension_PortalPersonal() = delete;

    // After a new map is loaded: every open pair places its map objects. LATER(entities)
    static void staticContainer_SpawnAllFromMapChange() {}
    // After the same map is reloaded: every pair marked for deletion is closed. LATER(entities)
    static void staticContainer_RemoveAllMarkedForDeletion() {}
    // New game and leaving for the main menu: every pair unlinked and closed, map objects untouched.
    // LATER(entities)
    static void staticContainer_ResetAll() {}
};
