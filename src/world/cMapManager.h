#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "world/cMapPosition.h"
#include "world/cTile.h"

class cMapData;
class cInventory;
class cEntity;
class cMapObject;
class cMapObjectData;
class cMapObjectPlaceholder;
class cEntityData;
class cEntityPlaceholder;
class cCharacterData;

// Owns the loaded map: the 1000 x 1000 grid, the current map's index and record, one ground-item
// container per map, the cell queries the world asks of the grid, and map loading.
class cMapManager {
public:
    cMapManager() = delete;

    static constexpr int MAPPING_TILESINMAP = 1000;
    static constexpr int MAP_FILE_VERSION = 8;
    static constexpr int TILEPOSITION_KEEPCARRIEDENTITIES = -1000;
    // Ground inventories: max(map table rows, roguelike floors) = max(102, 101).
    static constexpr int MAP_INVENTORY_COUNT = 102;

    // Cells are stored row by row (y outer) so a load walks the file and the grid in the same order.
    // One block for the whole run, on huge pages where the system offers them. A row's cells are made when the
    // row is first asked for: most maps are far smaller than the grid, and the pages of rows no map reached are
    // never touched, so they take no memory.
    inline static cTile* mTileData = nullptr;
    // Each cell's variation as drawn when the grid was made, in grid order. A map load rewrites every
    // cell it reads as a whole line (no read of the old line first, which doubles the memory traffic),
    // and takes the variation from here so a cell keeps it on every map.
    inline static std::vector<float> mTileVariation_AtCreation;
    inline static int32_t mTilesInMapCopy = 0;
    inline static int32_t mCurrentMapIndex = 0;
    inline static cMapData* mCurrentMapData = nullptr;
    static std::vector<std::unique_ptr<cInventory>> mMapInventory;
    inline static int32_t mMapInventory_LastUpdatedInventoryIndex = 0;
    inline static cTile* mWorkingTile_Ref = nullptr;
    inline static std::unique_ptr<cMapPosition> mChangingMapWithFade_TargetMapPosition;
    inline static std::vector<cEntity*> mCarryOverEntityList;
    inline static int32_t mCarryOverEntityList_Total = 0;
    inline static bool mHasBeenInit = false;
    inline static const pf::Vec2 mFlipScale_Flipped{-1, 1};
    inline static const pf::Vec2 mFlipScale_NotFlipped{1, 1};
    inline static int32_t mLaddersOnMap_Total = 0;
    inline static std::vector<cMapObjectPlaceholder*> mLaddersOnMap;

    // Side of the square the loads since the last clearing have written (for a cheap clear).
    inline static int32_t mLoadedExtent = 0;
    // Line of sight on or off, kept in step by the line-of-sight manager.
    inline static bool mLOSEnabledFinal = false;

    static void init();
    // Back to the state before set-up (tests).
    static void resetAllForTest();

    static cTile* getTile(int x, int y) {
        if (mRowUnmade[static_cast<size_t>(y)]) [[unlikely]]
            makeRow(y);
        return mTileData + (static_cast<size_t>(y) * MAPPING_TILESINMAP + x);
    }
    // Whether the row's cells were made (a row not made reads as it was when the grid was made: no terrain, wall).
    static bool isRowMade(int y) { return !mRowUnmade[static_cast<size_t>(y)]; }
    // The row whose first firstColumnsIn cells the caller writes whole at once (a map load): only the rest of the
    // row is made, so the cells of a load are written once.
    static cTile* getRow_ForWholeWrite(int y, int firstColumnsIn);
    // Rows whose cells are made (tests: what a load touched).
    static int rowsMade();
    // Takes in the memory of the rows the map's load will write, on a worker while the screen fades, so the load
    // does not wait for the system to hand over fresh pages (tens of milliseconds for a big map). The cells are
    // still made by the load; nothing happens where the system cannot take memory in ahead.
    static void prepareRowsFor(int mapIndexIn);
    // The map a faded change will load, whose picture and rows are asked for ahead from the first map update after
    // the frame of the request (-1: none waiting). That frame is often busy already (a ladder's or portal's
    // autosave), and the workers' first moments take memory and cache from the frame they start in.
    inline static int32_t mPrepareAhead_MapIndex = -1;
    inline static int64_t mPrepareAhead_RequestFrame = -1;
    // Starts what mPrepareAhead_MapIndex waits for once its frame is over (updateManual, every game frame).
    static void prepareAhead_Update();
    // Tests: waits until the rows asked for ahead are taken in.
    static void waitForRowsAheadForTest();
    static cTile* getTileSafe(int x, int y) {
        if (x < 0 || y < 0 || x >= mTilesInMapCopy || y >= mTilesInMapCopy) return nullptr;
        return getTile(x, y);
    }
    static bool getTileSafe_GETDOESVISBLYBLOCK(int x, int y);
    static bool getTileSafe_IsCollision(int x, int y, uint8_t moverCollisionIn);
    static bool getTileSafe_IsMinetrack_AndNotClosedGate(int x, int y);
    static bool getTileSafe_IsLOSBlack(int x, int y);
    static bool getTileSafe_IsLOSBlack_OR_Wall(int x, int y);
    static bool getTileSafe_IsLOSBlack_OR_Wall_OR_Water(int x, int y);
    static bool isTile_PitOrInvalid_Safe(int x, int y);

    // The ground items of a map; null for an index outside 0..101.
    static cInventory* getMapInventorySafe(int mapIndexIn);
    static void resetMapInventoriesCompletely_ForNewGame();

    static cMapObjectPlaceholder* spawnMapObjectPlaceholder_Manual(cMapObjectData* typeIn, const cMapPosition& posIn,
                                                                   int flagValueIn);
    // The cell under a live object whose collision varies with its state: wall while its placeholder is alive,
    // the kind the map was loaded with otherwise. Only that one cell, whatever the type's width.
    static void bake_HandleMapObject_Changed_Or_ComeIntoScope_Collision_AlreadyChecked(const cMapObject* mo);
    // Writes the given kind as the final collision of the cell under the object (a moving minecart).
    static void bake_HandleMapObject_Changed_Or_ComeIntoScope_Collision_AlreadyChecked_SetAs(const cMapObject* mo,
                                                                                             uint8_t collisionIn);
    static cEntityPlaceholder* spawnEntityPlaceholder_Manual(cEntityData* bodyIn, const cMapPosition& posIn,
                                                             cCharacterData* characterIn);

    static void carryOverEntityList_Reset() { mCarryOverEntityList_Total = 0; }
    static void carryOverEntityList_Add(cEntity* e);
    // Empties the list, then adds each player entity of the array that travels with the players (in the party;
    // a dead one only when asked), each followed by its party creatures in party order.
    static void carryOverEntityList_Add_CopyFromArray(cEntity* const* entitiesIn, int countIn, bool includeDeadIn);

    static void updateManual();
    // The ageing step of updateManual, on the frames of the one-second tick (tests drive it directly).
    static void updateMapInventories(bool oneSecondTickIn);

    // ---- Loading --------------------------------------------------------------------------------------
    // Loads a map; false when it was refused or its file could not be read in full. A tile x or y of
    // -1000 keeps the carried entities where they are.
    static bool loadMap(int mapIndexIn, bool doPostLoadIn, float tileXIn, float tileYIn, bool ignoreRoguelikeIn);
    static bool loadMap_BinaryReader(int mapIndexIn, bool doPostLoadIn, float tileXIn, float tileYIn);
    // What reading a map file came to. A file of another version is read no further and the grid keeps the
    // previous map; a broken one leaves the grid cleared.
    enum class LoadResult { Loaded, WrongVersion, Broken };
    // Reads a map file held in memory into the grid and the pools, which the map-load reset has emptied.
    // A file that is not loaded logs one line naming the map and the reason and adds nothing to the pools.
    static LoadResult loadMap_FromBytes(int mapIndexIn, const uint8_t* data, size_t size);
    static void postLoadProcess(float tileXIn, float tileYIn, bool isFromRoguelikeIn);
    // Puts the players at a tile of the current map without reading its file (teleports within the map).
    static void postLoadProcess_SAMEMAP(float tileXIn, float tileYIn, bool syncCameraNowIn);
    // Refreshes the current map after the players respawned.
    static void postLoadProcess_SAMEMAP_RESPAWN();
    static void loadMap_RequestWithFade(float tileXIn, float tileYIn, int mapIndexIn, float fadeSpeedMultIn);
    static bool loadMap_RequestWithFade_Fulfil();
    // Where players are put back when a faded map change cannot load its map.
    inline static cMapPosition mFallbackSpawn{500.5f, 500.5f, 0};
    // Shown to the players when that happens.
    inline static std::string mLastLoadFailureMessage;

    // The empty state a broken file leaves: no terrain and wall collision where maps were written.
    static void clearGrid_ToEmpty();
    // Empties what belonged to the previous map (placed objects, entity records, chunks, ladders). The map-load
    // reset calls it once per load, after the live objects that point into these lists are released.
    static void reset_PrepareForNewMapLoad_MapData();

    static std::string mapResourcePath(int mapIndexIn) { return "Map_Files/bc" + std::to_string(mapIndexIn); }

    // Re-bakes the cells the map reader blocked for a placed object (its width, east or, mirrored, west of its
    // cell, water left as water): wall while blocking, else each cell's kind from the map load. The collision
    // bakes of objects whose collision follows their state come here, so opening a two-cell gate frees both.
    static void bake_MapObjectFootprint(const cMapObjectPlaceholder* p, bool blocking);

private:
    // Makes the row's cells from column firstXIn on as they were when the grid was made: each cell's variation,
    // its coordinates, no terrain, wall.
    static void makeRow(int y, int firstXIn = 0);
    // 1 for each row of the grid block whose cells are not made yet; all 0 for a block the manager did not make.
    inline static std::array<uint8_t, MAPPING_TILESINMAP> mRowUnmade{};

    static void blockFootprint(const cMapObjectPlaceholder* p) { bake_MapObjectFootprint(p, true); }
};
