#include "world/cMapManager.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <future>
#include <new>
#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

#include "combat/cFormulaManagerBH.h"
#include "core/cGameTimer.h"
#include "core/cUtil.h"
#include "entities/DBEntity.h"
#include "entities/cEntity.h"
#include "entities/cEntityPlaceholder.h"
#include "entities/cPlayerData.h"
#include "items/cInventory.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "world/DBTerrain.h"
#include "world/cChunkManager.h"
#include "world/cLOSManager.h"
#include "world/cMapObject.h"
#include "world/cMapObjectPlaceholder.h"
#include "world/cTerrainData.h"

static constexpr size_t GRID_CELLS =
    static_cast<size_t>(cMapManager::MAPPING_TILESINMAP) * cMapManager::MAPPING_TILESINMAP;
static constexpr size_t HUGE_PAGE = 2u << 20;

static cTile* allocateGrid() {
    const size_t bytes = (GRID_CELLS * sizeof(cTile) + HUGE_PAGE - 1) / HUGE_PAGE * HUGE_PAGE;
    void* block = std::aligned_alloc(HUGE_PAGE, bytes);
    if (!block) throw std::bad_alloc();
#if defined(MADV_HUGEPAGE)
    madvise(block, bytes, MADV_HUGEPAGE); // a hint: without huge pages the grid works the same, only slower
#endif
    return static_cast<cTile*>(block); // the cells are made by init, in their fixed order
}

std::vector<std::unique_ptr<cInventory>> cMapManager::mMapInventory;

namespace {
// The workers taking in rows ahead; all done before the grid is freed.
std::vector<std::future<void>> sRowsAhead;

void waitForRowsAhead() {
    for (auto& f : sRowsAhead)
        if (f.valid()) f.wait();
    sRowsAhead.clear();
}

// The side a map file gives its terrain (after the version), or 0.
int mapSide(int mapIndexIn) {
    std::vector<uint8_t> bytes;
    if (!pf::Resources::loadBytes(cMapManager::mapResourcePath(mapIndexIn), bytes) || bytes.size() < 8) return 0;
    int32_t side = 0;
    std::memcpy(&side, bytes.data() + 4, sizeof side);
    return side > 0 && side <= cMapManager::MAPPING_TILESINMAP ? side : 0;
}
} // namespace

void cMapManager::init() {
    if (mHasBeenInit) return;
    mTilesInMapCopy = MAPPING_TILESINMAP;
    if (!mTileData) mTileData = allocateGrid();
    mTileVariation_AtCreation.assign(GRID_CELLS, 0.0f);
    // Column by column, so the variations come out of the generator in the same order every run: the one draw a
    // new cell makes (cTile(x, y)), without making the cell. A band of columns is drawn into a small buffer and then
    // written out row by row, so the writes go along the rows rather than a row's length apart. The cells themselves
    // are made row by row as they are first asked for (getTile).
    pf::Random& random = pf::Random::global();
    constexpr int BAND = 16;
    std::vector<float> band(static_cast<size_t>(BAND) * MAPPING_TILESINMAP);
    for (int x0 = 0; x0 < MAPPING_TILESINMAP; x0 += BAND) {
        const int columns = std::min(BAND, MAPPING_TILESINMAP - x0);
        random.fillRange(0.0f, 1.0f, band.data(), static_cast<size_t>(columns) * MAPPING_TILESINMAP);
        for (int y = 0; y < MAPPING_TILESINMAP; ++y) {
            float* row = mTileVariation_AtCreation.data() + static_cast<size_t>(y) * MAPPING_TILESINMAP + x0;
            for (int dx = 0; dx < columns; ++dx)
                row[dx] = band[static_cast<size_t>(dx) * MAPPING_TILESINMAP + y];
        }
    }
    mHasBeenInit = true;
    mRowUnmade.fill(1);
    cLOSManager::bake_GridMadeFresh();
    mMapInventory.clear();
    for (int i = 0; i < MAP_INVENTORY_COUNT; ++i)
        mMapInventory.push_back(std::make_unique<cInventory>(nullptr, false, 10));
    if (mLaddersOnMap.size() < 10) mLaddersOnMap.resize(10, nullptr);
    if (mCarryOverEntityList.size() < 3) mCarryOverEntityList.resize(3, nullptr);
}

void cMapManager::makeRow(int y, int firstXIn) {
    cTile* row = mTileData + static_cast<size_t>(y) * MAPPING_TILESINMAP;
    const float* variation = mTileVariation_AtCreation.data() + static_cast<size_t>(y) * MAPPING_TILESINMAP;
    for (int x = firstXIn; x < MAPPING_TILESINMAP; ++x) {
        cTile* t = new (row + x) cTile(cTile::fromSaved(x, y, variation[x]));
        // Before any map is read a cell is the empty state a broken file leaves: no terrain, a wall.
        t->mBakedCollisionType_BaseFromMapLoad = DBTerrain::COLLISION_WALL;
        t->mBakedCollisionType_Final = DBTerrain::COLLISION_WALL;
    }
    mRowUnmade[static_cast<size_t>(y)] = 0;
}

cTile* cMapManager::getRow_ForWholeWrite(int y, int firstColumnsIn) {
    if (mRowUnmade[static_cast<size_t>(y)]) makeRow(y, std::clamp(firstColumnsIn, 0, int(MAPPING_TILESINMAP)));
    return mTileData + static_cast<size_t>(y) * MAPPING_TILESINMAP;
}

void cMapManager::prepareRowsFor(int mapIndexIn) {
#if defined(MADV_POPULATE_WRITE)
    if (!mTileData || mapIndexIn < 0) return;
    std::erase_if(sRowsAhead, [](const std::future<void>& f) {
        return !f.valid() || f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    // Only the pages are taken in: their bytes stay as they are, so the frame thread may go on reading and
    // writing any row meanwhile.
    sRowsAhead.push_back(std::async(std::launch::async, [mapIndexIn, grid = mTileData] {
        const int side = mapSide(mapIndexIn);
        if (side <= 0) return;
        const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
        const uintptr_t from = reinterpret_cast<uintptr_t>(grid) / page * page;
        const uintptr_t to = reinterpret_cast<uintptr_t>(grid + static_cast<size_t>(side) * MAPPING_TILESINMAP);
        madvise(reinterpret_cast<void*>(from), (to - from + page - 1) / page * page, MADV_POPULATE_WRITE);
    }));
#else
    (void)mapIndexIn;
#endif
}

void cMapManager::waitForRowsAheadForTest() {
    waitForRowsAhead();
}

int cMapManager::rowsMade() {
    if (!mTileData) return 0;
    int n = 0;
    for (uint8_t unmade : mRowUnmade)
        n += unmade ? 0 : 1;
    return n;
}

void cMapManager::resetAllForTest() {
    mHasBeenInit = false;
    // The placed objects and their chunks name rows of the object table, which goes with the test.
    reset_PrepareForNewMapLoad_MapData();
    waitForRowsAhead();
    std::free(mTileData); // cTile is trivially destructible
    mTileData = nullptr;
    mRowUnmade.fill(0);
    mTileVariation_AtCreation.clear();
    mTileVariation_AtCreation.shrink_to_fit();
    mTilesInMapCopy = 0;
    mCurrentMapIndex = 0;
    mCurrentMapData = nullptr;
    mMapInventory.clear();
    mMapInventory_LastUpdatedInventoryIndex = 0;
    mChangingMapWithFade_TargetMapPosition.reset();
    mPrepareAhead_MapIndex = -1;
    mPrepareAhead_RequestFrame = -1;
    mCarryOverEntityList_Total = 0;
    mLaddersOnMap_Total = 0;
    mLoadedExtent = 0;
    mLastLoadFailureMessage.clear();
}

bool cMapManager::getTileSafe_GETDOESVISBLYBLOCK(int x, int y) {
    const cTile* t = getTileSafe(x, y);
    return t && t->mIsVisibilityBlock;
}

bool cMapManager::getTileSafe_IsCollision(int x, int y, uint8_t moverCollisionIn) {
    const cTile* t = getTileSafe(x, y);
    return !t || t->mBakedCollisionType_Final != moverCollisionIn;
}

bool cMapManager::getTileSafe_IsMinetrack_AndNotClosedGate(int x, int y) {
    const cTile* t = getTileSafe(x, y);
    if (!t) return false;
    if (t->mBakedCollisionType_Final == DBTerrain::COLLISION_WALL && t->mIsThereAGateHere_OpenOrClosed) return false;
    return t->mIsMinecartTrack;
}

bool cMapManager::getTileSafe_IsLOSBlack(int x, int y) {
    const cTile* t = getTileSafe(x, y);
    return t && mLOSEnabledFinal && t->mIsLOSBlack;
}

// A cell without terrain answers as a wall, in step with its wall collision.
bool cMapManager::getTileSafe_IsLOSBlack_OR_Wall(int x, int y) {
    const cTile* t = getTileSafe(x, y);
    if (!t) return true;
    if (mLOSEnabledFinal && t->mIsLOSBlack) return true;
    return !t->mTerrainData || t->mTerrainData->mBaseType == DBTerrain::BASETYPE_WALL;
}

bool cMapManager::getTileSafe_IsLOSBlack_OR_Wall_OR_Water(int x, int y) {
    const cTile* t = getTileSafe(x, y);
    if (!t) return true;
    if (mLOSEnabledFinal && t->mIsLOSBlack) return true;
    return !t->mTerrainData || t->mTerrainData->mBaseType == DBTerrain::BASETYPE_WALL ||
           t->mTerrainData->mBaseType == DBTerrain::BASETYPE_WATER;
}

bool cMapManager::isTile_PitOrInvalid_Safe(int x, int y) {
    const cTile* t = getTileSafe(x, y);
    return !t || !t->mTerrainData || t->mTerrainData->mBaseType == DBTerrain::BASETYPE_PIT;
}

cInventory* cMapManager::getMapInventorySafe(int mapIndexIn) {
    if (mapIndexIn < 0 || mapIndexIn >= static_cast<int>(mMapInventory.size())) return nullptr;
    return mMapInventory[static_cast<size_t>(mapIndexIn)].get();
}

void cMapManager::resetMapInventoriesCompletely_ForNewGame() {
    for (auto& inv : mMapInventory)
        inv->resetToEmpty_ForLoading();
}

cMapObjectPlaceholder* cMapManager::spawnMapObjectPlaceholder_Manual(cMapObjectData* typeIn, const cMapPosition& posIn,
                                                                     int flagValueIn) {
    cMapObjectPlaceholder* p = cMapObjectPlaceholder::container_SpawnNew();
    p->mMapObjectData = typeIn;
    p->mMapPosition.set(posIn);
    cChunkManager::mapObjectPlaceholder_Add(p);
    if (flagValueIn >= 0) p->flag_Create(flagValueIn, 0);
    return p;
}

namespace {
cTile* tileUnder(const cMapObject* mo) {
    if (!mo || !mo->mMapPosition) return nullptr;
    const float x = mo->mMapPosition->mX, y = mo->mMapPosition->mY;
    if (!(x >= 0 && y >= 0 && x < cMapManager::MAPPING_TILESINMAP && y < cMapManager::MAPPING_TILESINMAP))
        return nullptr;
    return cMapManager::getTile(static_cast<int>(x), static_cast<int>(y));
}
} // namespace

void cMapManager::bake_HandleMapObject_Changed_Or_ComeIntoScope_Collision_AlreadyChecked(const cMapObject* mo) {
    // The same footprint the map reader baked (width, mirror direction, water kept), not only the cell under it.
    if (!mo || !mo->mLinkedPlaceholder) return;
    bake_MapObjectFootprint(mo->mLinkedPlaceholder,
                            mo->mLinkedPlaceholder->mCurrentState == cMapObjectPlaceholder::STATE_ALIVE);
}

void cMapManager::bake_HandleMapObject_Changed_Or_ComeIntoScope_Collision_AlreadyChecked_SetAs(const cMapObject* mo,
                                                                                               uint8_t collisionIn) {
    if (cTile* t = tileUnder(mo)) t->mBakedCollisionType_Final = collisionIn;
}

cEntityPlaceholder* cMapManager::spawnEntityPlaceholder_Manual(cEntityData* bodyIn, const cMapPosition& posIn,
                                                               cCharacterData* characterIn) {
    cEntityPlaceholder* p = cEntityPlaceholder::container_FindFree();
    p->mEntityData = bodyIn;
    p->mMapPosition.set(posIn);
    p->mCharacterData = characterIn;
    p->mCurrentHP = static_cast<float>(cFormulaManagerBH::calcTHP_Enemy_Current(bodyIn));
    return p;
}

void cMapManager::carryOverEntityList_Add(cEntity* e) {
    if (static_cast<size_t>(mCarryOverEntityList_Total) >= mCarryOverEntityList.size())
        mCarryOverEntityList.resize(mCarryOverEntityList.size() + 10, nullptr);
    mCarryOverEntityList[static_cast<size_t>(mCarryOverEntityList_Total++)] = e;
}

void cMapManager::carryOverEntityList_Add_CopyFromArray(cEntity* const* entitiesIn, int countIn, bool includeDeadIn) {
    carryOverEntityList_Reset();
    for (int i = 0; i < countIn; ++i) {
        cEntity* e = entitiesIn[i];
        if (!e || !e->mPlayerData || (e->mIsDead && !includeDeadIn)) continue;
        if (!e->mPlayerData->shouldBeCarriedOver_InMapTeleport()) continue;
        carryOverEntityList_Add(e);
        const cPlayerData* pd = e->mPlayerData;
        for (int k = 0; k < pd->mCreatureParty_EntityList_Total; ++k)
            if (static_cast<size_t>(k) < pd->mCreatureParty_EntityList.size())
                if (cEntity* c = pd->mCreatureParty_EntityList[static_cast<size_t>(k)]) carryOverEntityList_Add(c);
    }
}

void cMapManager::updateManual() {
    prepareAhead_Update();
    updateMapInventories(cUtil::isUniversalTimeActiveThisFrame_1000ms());
}

void cMapManager::updateMapInventories(bool oneSecondTickIn) {
    if (mMapInventory.empty() || cGameTimer::mIsPausedOverall) return;
    if (!oneSecondTickIn) return;
    // One inventory a second, so each map's ground is visited once a round of 102 seconds and ages by the whole
    // round: what lies unseen at its map's visit is gone, however recently it fell.
    const int count = static_cast<int>(mMapInventory.size());
    if (mMapInventory_LastUpdatedInventoryIndex < 0 || mMapInventory_LastUpdatedInventoryIndex >= count)
        mMapInventory_LastUpdatedInventoryIndex = 0;
    mMapInventory[static_cast<size_t>(mMapInventory_LastUpdatedInventoryIndex)]->update_AsMapInventory(
        static_cast<float>(count));
    if (++mMapInventory_LastUpdatedInventoryIndex >= count) mMapInventory_LastUpdatedInventoryIndex = 0;
}
