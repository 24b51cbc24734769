#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Math.h"
#include "platform/Random.h"
#include "items/trade/cTreasureData.h"
#include "rogue/cRogueEntityGroup.h"
#include "rogue/cRogueMapObjectGroup.h"
#include "rogue/cRogueTerrainGroup.h"
#include "world/cMapData.h"
#include "world/cMapPosition.h"

class cEntity;
class cPlayer;
class cTile;
class cTerrainData;
class cMapObjectData;
class cMapObjectPlaceholder;
class cTreasureData;
class cInventory;
class cItemData;
class cEntityData;
namespace pf {
class BinaryReader;
class BinaryWriter;
class Texture32;
struct Sprite;
} // namespace pf

// One object the floor build queues for placement after the layout is done.
struct cRogueMapObject {
    int mX = 0;
    int mY = 0;
    cMapObjectData* mMapObjectData = nullptr;
    // Somewhere inside the tile instead of its centre.
    bool mRanomiseOffset = false;
};

// Where a corridor ended in a room or a cavern.
struct cRogueRoom {
    int mX = 0;
    int mY = 0;
    void set(int xIn, int yIn) {
        mX = xIn;
        mY = yIn;
    }
};

// A square of tiles, inclusive; empty until a tile is added.
struct cRogueBox {
    int x1 = 1, y1 = 1, x2 = 0, y2 = 0;
    bool empty() const { return x2 < x1 || y2 < y1; }
    void add(int x, int y) {
        if (empty()) {
            x1 = x2 = x;
            y1 = y2 = y;
            return;
        }
        if (x < x1) x1 = x;
        if (x > x2) x2 = x;
        if (y < y1) y1 = y;
        if (y > y2) y2 = y;
    }
};

// The roguelike mode: routes every map load to the hub, the boss arena or a floor built from its stored seed,
// travels by portals and ladders, opens the arena's gate, paints the floor picture and keeps the run's save
// block (seeds, claimed coins, fog, chests).
class cRogueManager {
public:
    static constexpr int MAX_FLOORS = 101;
    static constexpr int HUBWORLD_FLOORLEVEL = 0;
    static constexpr int HUBWORLD_MAPINDEX = 50;
    static constexpr int HUBWORLD_MAPINDEX_FAKE = 250;
    static constexpr int BOSSARENA_MAPINDEX = 51;
    static constexpr int BOSSARENA_MAPINDEX_FAKE = 200;
    static constexpr int MAX_TREASURE_PER_FLOOR = 5;
    static constexpr int MAX_ABILITYCOIN_PER_FLOOR = 4;
    static constexpr int MAX_ABILITYCOINS = MAX_FLOORS * MAX_ABILITYCOIN_PER_FLOOR;
    static constexpr int MAX_TREASURES = MAX_FLOORS * MAX_TREASURE_PER_FLOOR;
    static constexpr int32_t RANDOM_MAX_SEED_INT = 2147483640;
    static constexpr int TEXTURESIZE = 920;
    static constexpr float MAPOBJECT_BREAKABLES_BASECHANCE = 0.4f;
    static constexpr float MAPOBJECT_COLOUREDLIGHT_BASECHANCE = 0.07f;
    static constexpr float MAPOBJECT_DECORATION_BASECHANCE = 0.14f;
    static constexpr float ENTITY_BASECHANCE = 0.3f;
    static constexpr int MAXSIZE_X = 400;
    static constexpr int MAXSIZE_Y = 400;
    // The gate of the boss arena: it opens once no enemy is left there.
    static constexpr int SWITCH_BOSSGATE = 727;

    // The generator's tile classes; 4 to 7 live only while a room is built.
    enum class rogueType : int32_t {
        empty = 0,
        path = 1,
        wall = 2,
        floor = 3,
        roomGen_Floor = 4,
        roomGen_Floor_Edge = 5,
        roomGen_Wall = 6,
        roomGen_PathTemp = 7,
        river = 8,
    };

    cRogueManager() = delete;

    // ---- Run state ----
    inline static bool mHasFullyInit = false;
    inline static int mCurrentFloor = 0;
    inline static int32_t mHighestFloorFound = 0;
    inline static std::vector<int32_t> mFloorSeeds;
    inline static int32_t mSeedCurrent = 550;
    inline static pf::Random::State mSeed_Previous{};
    // The one map record of every roguelike floor: its index is the floor (51 in the arena).
    inline static std::unique_ptr<cMapData> mMapData;
    inline static cMapPosition mMapPosition_EntryPoint{0, 0, 0};
    inline static cMapPosition mMapPosition_EndPoint{0, 0, 0};
    inline static const cMapPosition mHubWorld_MapEntryPos{470.5f, 133.5f, HUBWORLD_MAPINDEX_FAKE};
    inline static const cMapPosition mHubWorld_BossPos{437.5f, 124.5f, HUBWORLD_MAPINDEX};
    inline static const cMapPosition mBossPos{339.5f, 471.5f, BOSSARENA_MAPINDEX};
    inline static cMapPosition mPortal_CurrentInteractionSourcePos{-1000, -1000, -1};
    // Floor x 4 + coin on the floor.
    inline static std::vector<bool> mAbilityCoin_HasBeenClaimed;
    inline static bool mIsNewGame = true;
    inline static bool mHasJustLoaded = false;
    inline static bool mLoadTemp_IsOnHubWorld = false;
    inline static bool mLoadTemp_IsOnBossFloor = false;

    // Once per program run: fog, map record, queue, tilesets, coin flags, rooms.
    static void fullyInit();
    static bool isOnHubWorld() { return mCurrentFloor == HUBWORLD_FLOORLEVEL; }
    static bool isOnBossMap() {
        return mMapData && mCurrentFloor == HUBWORLD_FLOORLEVEL && mMapData->mIndexInDatabase == BOSSARENA_MAPINDEX;
    }
    // "Rogue: " + the text, green, in the developer log.
    static void log(const std::string& s);
    // A fresh run: seeded from the millisecond tick, on the hub; new floor seeds unless loading a save.
    static void reset_ForNewGame_(bool isFromLoadGame);
    static void seed_SetCurrentAndStorePrevious(int32_t valIn);
    static void seed_RestoreFromComplete();
    // Empties the floor's counts and the grid the last floor or hand-made map wrote.
    static void reset_CurrentMap();

    // ---- Travel ----
    // Every map load of the roguelike mode: 0 and 250 the hub, 200 the arena, above 100 the hub's boss spot, 1 to
    // 100 a generated floor; below 0 the hub (logged). True once the players stand on the loaded map.
    static bool loadMap(int indexIn, bool isFromLadderDown);
    static void postLoadProcess(bool isFromGameLoad, bool isFromLadderDown);
    // Entering the game: the arena or the hub when the save was made there, else the players' floor; the save's
    // flags are used up.
    static int enterGame_FirstMapIndex(int cameraMapIndexIn);
    // Every 500 ms: in the arena with its gate closed and no enemy left, the gate opens.
    static void bossRoom_CheckGateOpen();
    // A player used a portal: a floor's or the arena's leads to the hub, the hub's with 200 to the arena, any other
    // hub portal opens the floor chooser.
    static void portal_Process(int targFloor, cPlayer* playerIn, bool autoMoveToThisPosition,
                               const cMapPosition& sourcePositionIn, bool autoSaveNow);
    static void portal_ProcessChoose(int floorIndexIn);
    static void portal_Process_Final(int floorTargetIn, bool autoMoveToThisPosition,
                                     const cMapPosition* sourcePositionIn, bool autoSaveNow);

    // Whether the run has claimed that coin; with setAsTrueIfNotClaimed an unclaimed coin becomes claimed (still
    // answering false). A number outside the run's coins counts as claimed, so a stray coin never pays.
    static bool abilityCoin_HasClaimed(int indexIn);
    static bool abilityCoin_HasClaimed(int indexIn, bool setAsTrueIfNotClaimed);

    // ---- Chests ----
    // Floor x 5 + chest on the floor; a record is made when its floor first places the chest.
    inline static std::vector<std::unique_ptr<cTreasureData>> mTreasure_Data;
    inline static int mTreasure_TotalInArray = 0;
    inline static float mTreasure_Chance_Potions = 0.7f;
    inline static float mTreasure_Chance_Weapons_Armour = 0.6f;
    inline static float mTreasure_Chance_Arrows = 0.35f;
    inline static float mTreasure_Chance_Bolts = 0.35f;
    inline static float mTreasure_Chance_Bait = 0.3f;
    // Weakest first.
    inline static std::vector<cItemData*> mTreasure_Items_Arrows;
    inline static std::vector<cItemData*> mTreasure_Items_Bolts;
    static void init_Items_Treasure();
    // The run's chest record with that index; none outside the current table.
    static cTreasureData* treasure_GetSafe(int indexIn);
    // Marks the chest claimed and fills it from its own seed: the same chest always gives the same contents, and
    // the game's random sequence is left where it was.
    static void treasure_GenerateNow_FROMGAMEPLAY(cTreasureData* tIn, cEntity* sourceIn);
    // 0 to floor 20, 1 to floor 50, 2 deeper: added to a small row's id it picks the floor's size.
    static int treasure_FloorTier(int floorIn);
    // The ammunition row of a list for the floor and the drawn factor, always inside the list.
    static int treasure_AmmoRow(float factorIn, int floorIn, int lengthIn);
    // The record at that index, made when missing; none outside the run's chests.
    static cTreasureData* treasure_GetCreate(int indexIn);
    // A new game: no chest is claimed and none has contents.
    static void treasure_ResetForNewGame();
    // The save's chest list becomes the run's records (after a load).
    static void treasure_AdoptSaved();

    // ---- Save block (written only in roguelike mode) ----
    static constexpr int32_t FLOOR_VISIBILITY_SIZE = 90;
    // One run chest as the save holds it: unclaimed chests keep their generation seed, claimed ones their
    // contents (emptied, or an item list).
    struct cSavedTreasure {
        bool mPresent = false;
        bool mClaimed = false;
        int32_t mSeed = 0;
        bool mEmptied = false;
        std::shared_ptr<cInventory> mContents;
    };
    inline static std::vector<cSavedTreasure> mSavedTreasures;
    // The version the block starts with.
    static constexpr int32_t SAVE_BLOCK_VERSION = 1;
    static void toSaveString(pf::BinaryWriter& writer);
    // Outside roguelike mode reads nothing and answers true. False (with the run reset) on a block version other than
    // SAVE_BLOCK_VERSION (nothing read past it), a short block, a fog side other than 90, more than 101 fog floors
    // or 505 chests.
    static bool parseFromSaveString(pf::BinaryReader& reader);

    // ---- Floor build ----
    inline static int BOUNDARY_X1 = 5;
    inline static int BOUNDARY_X2 = 995;
    inline static int BOUNDARY_Y1 = 5;
    inline static int BOUNDARY_Y2 = 995;
    // The four tileset tables and the floor's picks from them.
    inline static std::vector<cRogueTerrainGroup> mTerrain_Floor_Dungeon;
    inline static std::vector<cRogueTerrainGroup> mTerrain_Floor_Room;
    inline static std::vector<cRogueTerrainGroup> mTerrain_Walls_Dungeon;
    inline static std::vector<cRogueTerrainGroup> mTerrain_Walls_Room;
    inline static std::vector<const cRogueTerrainGroup*> mTerrain_Floor_Dungeon_CURRENT;
    inline static std::vector<const cRogueTerrainGroup*> mTerrain_Floor_Room_CURRENT;
    inline static std::vector<const cRogueTerrainGroup*> mTerrain_Walls_Dungeon_CURRENT;
    inline static std::vector<const cRogueTerrainGroup*> mTerrain_Walls_Room_CURRENT;
    inline static cRogueMapObjectGroup mMapObjects_Lights;
    inline static cRogueMapObjectGroup mMapObjects_Lights_Color;
    inline static std::vector<cRogueMapObjectGroup> mMapObjects_Doors;
    inline static cRogueMapObjectGroup mMapObjects_Breakables_Cave;
    inline static cRogueMapObjectGroup mMapObjects_Breakables_Room;
    inline static cRogueMapObjectGroup mMapObjects_Decoration;
    inline static cRogueMapObjectGroup mMapObjects_TreasureChests;
    inline static std::vector<cRogueMapObject> mMapObjectData_ToPlace;
    inline static int mMapObjectData_ToPlace_Total = 0;
    inline static std::vector<cRogueRoom> mRogueRoom_Array;
    inline static int mRooms_Total = 0;
    // The square of tiles the last floor wrote; the clear, the wall pass and the picture stay inside it.
    inline static cRogueBox mFloorBox;

    static void generate_Map_V001(bool isFromGameLoad, bool isFromLadderDown);
    // The layout alone (tilesets, start, terrain, rivers, walls) of the current floor from the generator's
    // present state; the floor build brackets it with the floor's seed.
    static void generate_Map_V001_Layout();
    static void generate_Map_V001___GenerateTilesets();
    static void generate_Map_V001___GenerateTilesets_Sub(std::vector<const cRogueTerrainGroup*>& out,
                                                         const std::vector<cRogueTerrainGroup>& table, int count);
    static void generate_Map_V001___SetStartPos();
    static void generate_Map_V001___GenerateTerrain();
    static void river_Generate();
    static void terrainPaint_Walls(const cRogueTerrainGroup* group);
    static void terrainPaint_Walls_Final_PaintAsWallIfEmpty(int x, int y, const cRogueTerrainGroup* group);
    static void terrainPaint_Circle(float x, float y, int r, const cRogueTerrainGroup* group,
                                    const cRogueMapObjectGroup* breakables, bool onlyIfEmpty, cMapObjectData* important,
                                    int importantCount);
    static void terrainPaint_Circle(float x, float y, int r, cTerrainData* terrain, rogueType type, bool onlyIfEmpty);
    static void terrainPaint_CircleMultiple(float x, float y, int r, const cRogueTerrainGroup* group,
                                            const cRogueMapObjectGroup* breakables, bool onlyIfEmpty,
                                            cMapObjectData* important, int importantCount);
    static void terrainPaint_ScanFillRect(float x, float y, int w, int h, const cRogueTerrainGroup* group,
                                          const cRogueMapObjectGroup* breakables, bool onlyIfEmpty,
                                          cMapObjectData* important, int importantCount);
    // Queues an object; the returned number is its place in the queue (an entry may move later).
    static int mapObject_AddToPlace(int x, int y, cMapObjectData* type, bool hasRandomOffset);
    static void room_Add(int x, int y);
    static const cRogueRoom& room_GetRandom();
    static const cRogueTerrainGroup* util_RandomTG(const std::vector<const cRogueTerrainGroup*>& groups);
    static bool isWall(const cTile* t);
    static bool isDoor(const cTile* t);
    static bool isDoorOrWall(const cTile* t);
    static bool util_IsNextToPath(int x, int y);

    // The one bounded tile lookup of generation: none off the grid.
    static cTile* tile(int x, int y);
    static rogueType typeOf(const cTile* t);
    static void setType(cTile* t, rogueType type);
    // Writes the terrain with its collision and widens the floor's box.
    static void setTerrain(cTile* t, cTerrainData* terrain);
    static bool isEmptyTerrain(const cTile* t);

    // ---- Placement ----
    // A map object placeholder of the floor at the tile (centre, or a drawn point inside it), linked to the tile
    // when asked, filed in its chunk.
    static cMapObjectPlaceholder* mapObject_SpawnFinal(int x, int y, cMapObjectData* type, cTile* tileIn,
                                                       bool randomiseOffset, bool setAsLinked);
    inline static int mTreasure_OnFloor = 0;
    inline static int mAbilityCoin_OnFloor = 0;
    // The floor's enemy kinds, and every kind of its level window (chest gear draws from these).
    inline static cRogueEntityGroup mEntityGroup;
    inline static cRogueEntityGroup mEntityGroup_All_ForTreasure;
    // The level window of the last enemy pass, [lower, upper).
    inline static int mEntity_LevelLower = 0;
    inline static int mEntity_LevelUpper = 0;
    inline static float mEntity_Density = 0.0f;
    // The body table the enemy pass visits; the body table itself when empty (tests give their own).
    inline static std::vector<cEntityData*> mEntity_BodyTableOverride;
    // Chests and coins by room entrances, then doors in the rooms' wall gaps.
    static void mapObjects_ImportantCalcBasedOnMap();
    static void treasure_TryPlaceThem();
    static void abilityCoin_TryPlaceThem();
    static bool mapObjects_ImportantCalcBasedOnMap_TryPlaceInRoom(const cRogueRoom& room, int& xOut, int& yOut,
                                                                  cTile*& tileOut);
    static void treasure_SpawnChest(int x, int y, cTile* tileIn);
    static void abilityCoin_SpawnCoin(int x, int y, cTile* tileIn);
    // 1 to floor 25, 2 to 45, 3 to 70, 4 deeper.
    static int abilityCoin_AmountForFloor(int floorIn);
    static bool mapObject_ShouldDoorBePlacedHere(cTile* tileIn, int x, int y);
    static const cRogueMapObjectGroup* util_RandomMOG(const std::vector<cRogueMapObjectGroup>& groups);
    // The queued lights and breakables, first object on a tile wins; corridors and walls take none.
    static void mapObject_SpawnAllPlaced();
    // Coloured lights anywhere, decoration on ground.
    static void mapObjects_FinalCalcBasedOnMap();
    // The floor's enemies of its level window, none near the entry.
    static void entity_FinalCalcBasedOnMap();
    static bool entity_CanSpawnHere(int x, int y, cTile* tileIn);
    static void entity_SpawnFinal(int x, int y, cEntityData* bodyIn, cTile* tileIn);
    static void init_Tilesets_Terrain();
    static void init_Tilesets_MapObjects();

    // ---- Floor picture ----
    inline static std::shared_ptr<pf::Texture32> mMapTexture;
    // The whole picture, pivot at its centre; read by the minimap and the full map.
    inline static pf::Sprite* mMapTexture_Sprite = nullptr;
    inline static std::array<pf::Color32, 9> mMinimapColor{};
    static void mapTexture_Paint();
    // The picture's colour of a tile (seen blocks only).
    static pf::Color32 mapTexture_TileColor(const cTile* t);
};
