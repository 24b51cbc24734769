#pragma once
#include <cstdint>
#include <vector>

#include "platform/Component.h"

class cMapPresenterTile;
class cEntity;
class cEntityPlaceholder;
class cItemData;
class cMapPosition;
class cSwitchData;
class cTreasureData;
class cLock;
namespace pf {
class Object;
}

// The one scene object that shows the loaded map: a fixed window of pooled tile sprites centred on the
// camera's cell, redrawn when the camera enters another cell or a redraw is asked for. It also applies the
// liveness rule: only map objects and dropped items within the window plus two cells, and entities strictly
// inside it, have live scene objects; the rest is placeholder data. Kept across scenes; all state is static.
class cMapPresenter : public pf::Component {
public:
    static constexpr int OBJECTANDITEM_SURPLUS_TILES = 2;
    // Frames between a low-priority redraw and its entity pass.
    static constexpr uint8_t LOWPRIORITY_ENTITYPASS_DELAY = 2;

    inline static bool mHasBeenInited = false;
    // [column * mTilesOnShowY + row]; column 0 is the west edge, row 0 the north edge.
    inline static std::vector<cMapPresenterTile*> mMapPresenterTile;
    inline static pf::Object* mGameObjectInstance = nullptr;
    inline static int mTilesOnShowX = 0;
    inline static int mTilesOnShowY = 0;
    inline static int mTilesOnShowMidpointX = 0;
    inline static int mTilesOnShowMidpointY = 0;
    inline static pf::Object* mParentNode_Terrain = nullptr;
    inline static pf::Object* mParentNode_WallShadows = nullptr;
    inline static pf::Object* mParentNode_MapObject = nullptr;
    inline static pf::Object* mParentNode_Entity = nullptr;
    inline static pf::Object* mParentNode_LOSShadows = nullptr;
    inline static pf::Object* mParentNode_MapItem = nullptr;
    inline static pf::Object* mParentNode_MapText = nullptr;
    inline static pf::Object* mParentNode_Ambience = nullptr;
    inline static pf::Object* mParentNode_Status = nullptr;
    inline static bool mSync_Requested = false;
    inline static int mSync_LastSyncedCameraTileX = 0;
    inline static int mSync_LastSyncedCameraTileY = 0;
    inline static int mSync_LastSyncedCameraTile_MinX = 0;
    inline static int mSync_LastSyncedCameraTile_MaxX = 0;
    inline static int mSync_LastSyncedCameraTile_MinY = 0;
    inline static int mSync_LastSyncedCameraTile_MaxY = 0;
    inline static bool mIsHidden = false;
    inline static uint8_t mSync_LowPriority_SyncEntitiesOnNextFrame_Counter = 0;

    // The presenter's scene object with its nine child nodes (the game scene builds it).
    static pf::Object* createInScene();

    // Engine calls.
    void onCreate() override;
    void onDestroy() override;
    void update() override;

    static void init();
    static void setActive(bool valIn);
    static void hidden_SetHidden(bool valIn);
    static void sync_Request() { mSync_Requested = true; }
    static void sync_Main(bool isFromCameraMovement_LowPrioritySync);
    static void sync_FromCameraMovement(int mapTileX, int mapTileY);
    // The per-frame countdown of the deferred entity pass (the engine call runs it; tests drive it).
    static void update_DeferredEntityPass();

    static cMapPresenterTile* getMapPresenterTileSafe(int x, int y) {
        if (x < 0 || y < 0 || x >= mTilesOnShowX || y >= mTilesOnShowY) return nullptr;
        return mMapPresenterTile[static_cast<size_t>(x * mTilesOnShowY + y)];
    }
    static bool isInMapPresenterTileScope(int tileX, int tileY) {
        return mSync_LastSyncedCameraTile_MinX <= tileX && tileX <= mSync_LastSyncedCameraTile_MaxX &&
               mSync_LastSyncedCameraTile_MinY <= tileY && tileY <= mSync_LastSyncedCameraTile_MaxY;
    }
    static bool isInMapPresenterTileScope_InsideATile(int tileX, int tileY) {
        return mSync_LastSyncedCameraTile_MinX < tileX && tileX < mSync_LastSyncedCameraTile_MaxX &&
               mSync_LastSyncedCameraTile_MinY < tileY && tileY < mSync_LastSyncedCameraTile_MaxY;
    }

    static void mapObject_SpawnAllNearby();
    static void mapItem_SpawnAllNearby();
    static void entity_SpawnAllNearby();
    // A player character coming onto the map (entering the game, or back after a map change or a bench): shown
    // where it stands, its on-init clip, its worn skins and a recalculation, since a loaded character has only
    // its spawn's statistics until its equipment and level count.
    static void entity_ShowPlayerOnMap(cEntity* e);
    static void entity_SpawnIfNearby(cEntityPlaceholder* p);

    static void mapObject_DeactivateAll();
    static void mapItem_DeactivateAll();
    static void mapText_DeactivateAll();
    static void entity_DeactivateAll();

    static void mapItem_SpawnNewAsMapGraphic(cItemData* d, const cMapPosition& p);
    static void losShadow_SetAt(cMapPresenterTile* tile, float mapYPositionIn);
    static void sync_Reset_PrepareForSync();
    static void sync_UpdateMapFromSwitchChange(cSwitchData* s);
    static void sync_UpdateMapFromTreasureChange(cTreasureData* t);
    // A lock has opened: every live door that shares it shows its lock open and lets entities through, so the
    // second door of one lock is open without a second key.
    static void sync_UpdateMapFromLockChange(const cLock* lockIn);

    // The window size for a view of w x h scene units and tiles of tileW x tileH (always odd).
    static void calcWindowSize(float ormetW, float ormetH, float tileW, float tileH, int& outX, int& outY);

    // Back to the start of the program: forgets the window and its object (tests).
    static void resetAllForTest();

private:
    static void drawTiles();
};
