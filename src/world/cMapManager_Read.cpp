// The map file reader: a map file held in memory into the grid, the placed objects and the entity
// records. The file is outside input, so it is checked in full before anything is written.
#include <cmath>
#include <cstddef>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <fmt/format.h>

#include "combat/cFormulaManagerBH.h"
#include "core/cUtil.h"
#include "entities/DBEntity.h"
#include "entities/cEntityData.h"
#include "entities/cEntityPlaceholder.h"
#include "story/DBLock.h"
#include "world/DBMapObject.h"
#include "world/DBTerrain.h"
#include "world/cChunkManager.h"
#include "world/cLOSManager.h"
#include "world/cMapFileFormat.h"
#include "world/cMapManager.h"
#include "world/cMapObjectData.h"
#include "world/cMapObjectPlaceholder.h"

namespace {

// Little-endian reads straight from the file's bytes; the bounds are proven by the check pass.
struct Cursor {
    const uint8_t* p;
    const uint8_t* end;
    size_t remaining() const { return static_cast<size_t>(end - p); }
    int32_t i32() {
        uint32_t v = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
        p += 4;
        return static_cast<int32_t>(v);
    }
    float f32() {
        const int32_t bits = i32();
        float f;
        std::memcpy(&f, &bits, sizeof f);
        return f;
    }
    bool b8() { return *p++ != 0; }
};

struct MapFileError {
    std::string reason;
};

// Placed positions far outside any map are corrupt, and their cells could not be computed safely.
constexpr float POSITION_LIMIT = 1000000.0f;

bool positionOK(float x, float y) {
    return std::isfinite(x) && std::isfinite(y) && std::fabs(x) <= POSITION_LIMIT && std::fabs(y) <= POSITION_LIMIT;
}

class Checker {
public:
    explicit Checker(Cursor c) : mC(c) {}
    void need(size_t n, const char* what) {
        if (mC.remaining() < n) throw MapFileError{fmt::format("file ends inside {}", what)};
    }
    int32_t count(const char* what, size_t minRecordBytes) {
        need(cMapFileFormat::COUNT_BYTES, what);
        const int32_t n = mC.i32();
        if (n < 0) throw MapFileError{fmt::format("negative {} count {}", what, n)};
        if (static_cast<uint64_t>(n) * minRecordBytes > mC.remaining())
            throw MapFileError{fmt::format("{} count {} is more than the file holds", what, n)};
        return n;
    }
    void objectRecord(bool firstList, int i) {
        need(cMapFileFormat::OBJECT_HEAD_BYTES, "an object record");
        const int32_t type = mC.i32();
        const float x = mC.f32();
        const float y = mC.f32();
        const cMapObjectData* d = DBMapObject::getSafe(type);
        // An unknown type is skipped, not fatal: it stores no flip byte (only known types do), so the rest of
        // the file still reads in step.
        if (!d && mUnknownTypes++ == 0) mFirstUnknownType = type;
        if (!positionOK(x, y)) throw MapFileError{fmt::format("object {} has a position outside any map", i)};
        if (!firstList) return;
        if (d && d->mFlipType == DBMapObject::FLIPTYPE_LOAD_FROM_FILE) {
            need(1, "an object's flip byte");
            mC.b8();
        }
        need(1, "an object's lock byte");
        if (mC.b8()) {
            need(cMapFileFormat::OBJECT_LOCK_INDEX_BYTES, "an object's lock index");
            mC.i32(); // a lock index that names no lock gives the object no lock
        }
        need(1, "an object's flag byte");
        if (mC.b8()) {
            need(cMapFileFormat::OBJECT_FLAG_VALUE_BYTES, "an object's flag value");
            mC.i32();
        }
    }
    void run() {
        need(cMapFileFormat::SIDE_BYTES, "the side");
        const int32_t n = mC.i32();
        if (n < 1 || n > cMapManager::MAPPING_TILESINMAP)
            throw MapFileError{fmt::format("side {} is outside 1..{}", n, cMapManager::MAPPING_TILESINMAP)};
        need(static_cast<size_t>(n) * static_cast<size_t>(n), "the terrain");
        mC.p += static_cast<size_t>(n) * static_cast<size_t>(n);

        const int32_t c1 = count("first object list", cMapFileFormat::OBJECT_RECORD_MIN_BYTES);
        for (int i = 0; i < c1; ++i)
            objectRecord(true, i);
        const int32_t c2 = count("entity list", cMapFileFormat::ENTITY_RECORD_BYTES);
        for (int i = 0; i < c2; ++i) {
            const int32_t body = mC.i32();
            const float x = mC.f32();
            const float y = mC.f32();
            if (!DBEntity::getSafe(body))
                throw MapFileError{fmt::format("entity {} names body {}, which has no row", i, body)};
            if (!positionOK(x, y)) throw MapFileError{fmt::format("entity {} has a position outside any map", i)};
        }
        const int32_t c3 = count("minecart list", cMapFileFormat::MINECART_RECORD_BYTES);
        for (int i = 0; i < c3; ++i) {
            const int32_t x = mC.i32();
            const int32_t y = mC.i32();
            if (x < 0 || y < 0 || x >= cMapManager::MAPPING_TILESINMAP || y >= cMapManager::MAPPING_TILESINMAP)
                throw MapFileError{fmt::format("minecart cell ({}, {}) lies outside the grid", x, y)};
        }
        const int32_t c4 = count("second object list", cMapFileFormat::SECOND_OBJECT_RECORD_BYTES);
        for (int i = 0; i < c4; ++i)
            objectRecord(false, i);
    }

    int mUnknownTypes = 0;
    int32_t mFirstUnknownType = 0;

private:
    Cursor mC;
};

// A cell is one cache line. Storing it whole past the cache leaves the old line unread, like a clear;
// the line is put together in registers, since narrow stores read back as one wide load would stall.
static_assert(sizeof(cTile) == 64, "a cell is one cache line");
static_assert(offsetof(cTile, mTerrainData) == 0 && offsetof(cTile, mBakedCollisionType_BaseFromMapLoad) == 8 &&
                  offsetof(cTile, mBakedCollisionType_Final) == 9 && offsetof(cTile, mIsVisibilityBlock) == 12 &&
                  offsetof(cTile, mVariation) == 16 && offsetof(cTile, mGridLoc_X) == 20 &&
                  offsetof(cTile, mGridLoc_Y) == 24 && offsetof(cTile, mRogueType) == 28,
              "the whole-line store below follows the cell's layout");

inline void storeWholeLine(cTile* at, cTerrainData* terrain, uint8_t collision, bool blocksSight, float variation,
                           int x, int y) {
#if defined(__SSE2__)
    const uint64_t flags = uint64_t(collision) | uint64_t(collision) << 8 | uint64_t(blocksSight ? 1 : 0) << 32;
    int32_t variationBits;
    std::memcpy(&variationBits, &variation, sizeof variationBits);
    __m128i* to = reinterpret_cast<__m128i*>(at);
    _mm_stream_si128(to + 0, _mm_set_epi64x(static_cast<int64_t>(flags),
                                            static_cast<int64_t>(reinterpret_cast<uintptr_t>(terrain))));
    _mm_stream_si128(to + 1, _mm_set_epi32(0, y, x, variationBits));
    _mm_stream_si128(to + 2, _mm_setzero_si128());
    _mm_stream_si128(to + 3, _mm_setzero_si128());
#else
    *at = cTile::fromSaved(x, y, variation);
    at->mTerrainData = terrain;
    at->mBakedCollisionType_BaseFromMapLoad = collision;
    at->mBakedCollisionType_Final = collision;
    at->mIsVisibilityBlock = blocksSight;
#endif
}

// The cells bake_MapObjectFootprint will write for this object, asked into the cache.
void prefetchFootprint(const cMapObjectPlaceholder* p) {
    const cMapObjectData* d = p->mMapObjectData;
    const int n = d ? d->mCollision_NumberOfTilesToSetAsPathFindingCollision_X : 0;
    if (n <= 0) return;
    const float x = p->mMapPosition.mX, y = p->mMapPosition.mY;
    if (!(x > -2000.0f && x < 3000.0f && y > -1.0f && y < static_cast<float>(cMapManager::mTilesInMapCopy))) return;
    const int cx = static_cast<int>(x), row = static_cast<int>(y);
    const int first = n == 1 || p->mFlipScale.x > 0 ? cx : cx - n + 1;
    for (int i = 0; i < n; ++i)
        if (const cTile* t = cMapManager::getTileSafe(first + i, row)) __builtin_prefetch(t, 1);
}

inline void finishWholeLineStores() {
#if defined(__SSE2__)
    _mm_sfence();
#endif
}

} // namespace

void cMapManager::clearGrid_ToEmpty() {
    // The terrain goes and the sight flags stay until the next bake puts them in step.
    cLOSManager::bake_MarkChanged(0, 0, mLoadedExtent - 1, mLoadedExtent - 1);
    for (int y = 0; y < mLoadedExtent; ++y) {
        cTile* row = getTile(0, y);
        for (int x = 0; x < mLoadedExtent; ++x) {
            cTile& t = row[x];
            t.mTerrainData = nullptr;
            t.mBakedCollisionType_BaseFromMapLoad = DBTerrain::COLLISION_WALL;
            t.mBakedCollisionType_Final = DBTerrain::COLLISION_WALL;
            t.mIsMinecartTrack = false;
            t.mIsThereAGateHere_OpenOrClosed = false;
        }
    }
    mLoadedExtent = 0;
}

void cMapManager::reset_PrepareForNewMapLoad_MapData() {
    cMapObjectPlaceholder::container_ClearAll();
    cEntityPlaceholder::container_ClearAll();
    cChunkManager::resetAll_PrepareForMapLoading();
    mLaddersOnMap_Total = 0;
}

void cMapManager::bake_MapObjectFootprint(const cMapObjectPlaceholder* p, bool blocking) {
    const cMapObjectData* d = p ? p->mMapObjectData : nullptr;
    if (!d) return;
    const int n = d->mCollision_NumberOfTilesToSetAsPathFindingCollision_X;
    if (n <= 0) return;
    const float x = p->mMapPosition.mX;
    const float y = p->mMapPosition.mY;
    // The footprint only ever covers cells of the grid; far-off positions block nothing.
    if (!(x > -2000.0f && x < 3000.0f && y > -1.0f && y < static_cast<float>(mTilesInMapCopy))) return;
    const int cx = static_cast<int>(x);
    const int row = static_cast<int>(y);
    auto bake = [blocking](cTile* t) {
        if (!t || t->mBakedCollisionType_BaseFromMapLoad == DBTerrain::COLLISION_WATER) return;
        t->mBakedCollisionType_Final = blocking ? DBTerrain::COLLISION_WALL : t->mBakedCollisionType_BaseFromMapLoad;
    };
    if (n == 1) {
        // A one-cell automatic door never blocks: entities walk into it to open it.
        if (d->mBaseType != DBMapObject::BASETYPE_AUTODOOR) bake(getTileSafe(cx, row));
        return;
    }
    const int first = p->mFlipScale.x > 0 ? cx : cx - n + 1;
    for (int i = 0; i < n; ++i)
        bake(getTileSafe(first + i, row));
}

namespace {

void readObjectPosition(Cursor& c, cMapObjectPlaceholder* p, int mapIndexIn) {
    const cMapObjectData* d = p->mMapObjectData;
    const float x = c.f32();
    const float y = c.f32();
    p->mMapPosition.set(x + d->m2DRPG_PlacementWhenLoadOffsetX, y + d->m2DRPG_PlacementWhenLoadOffsetY, mapIndexIn);
    cChunkManager::mapObjectPlaceholder_Add(p);
}

// Footprints land on cells all over the grid, each a likely cache miss: the cells of a few objects are asked for
// ahead, then baked in file order.
class FootprintBatch {
public:
    void later(const cMapObjectPlaceholder* p) {
        prefetchFootprint(p);
        mWaiting[mCount++] = p;
        if (mCount == BATCH) flush();
    }
    void flush() {
        for (int i = 0; i < mCount; ++i)
            cMapManager::bake_MapObjectFootprint(mWaiting[i], true);
        mCount = 0;
    }

private:
    static constexpr int BATCH = 16;
    const cMapObjectPlaceholder* mWaiting[BATCH];
    int mCount = 0;
};

// Terrain, row by row as in the file; a number with no row gives no terrain and a wall.
void readTerrain(Cursor& c) {
    const int32_t n = c.i32();
    // Every cell read is written whole: the loaded fields, the variation it was made with, its
    // coordinates, and the rest at its fresh state. Sight is what the end of the load bakes anyway (the
    // terrain's own blocking; objects re-bake as they come into scope), path scratch belongs to no
    // request between frames, and the roguelike fields are written by the floor generator after a load.
    struct TerrainLookup {
        cTerrainData* row;
        uint8_t collision;
        bool blocksSight;
    };
    TerrainLookup lookup[256];
    for (int i = 0; i < 256; ++i) {
        cTerrainData* t = DBTerrain::getSafe(i);
        lookup[i] = {t, t ? t->mCollisionTypeBYTE : DBTerrain::COLLISION_WALL, t && t->mDoesVisiblyBlock};
    }
    const float* variations = cMapManager::mTileVariation_AtCreation.data();
    for (int y = 0; y < n; ++y) {
        cTile* row = cMapManager::getRow_ForWholeWrite(y, n);
        const float* rowVariation = variations + static_cast<size_t>(y) * cMapManager::MAPPING_TILESINMAP;
        const uint8_t* src = c.p + static_cast<size_t>(y) * static_cast<size_t>(n);
        for (int x = 0; x < n; ++x) {
            const TerrainLookup& l = lookup[src[x]];
            storeWholeLine(row + x, l.row, l.collision, l.blocksSight, rowVariation[x], x, y);
        }
    }
    finishWholeLineStores();
    c.p += static_cast<size_t>(n) * static_cast<size_t>(n);
    if (n > cMapManager::mLoadedExtent) cMapManager::mLoadedExtent = n;
}

void noteLadder(cMapObjectPlaceholder* p) {
    const int type = p->mMapObjectData->mBaseType;
    if (type != DBMapObject::BASETYPE_LADDER_U && type != DBMapObject::BASETYPE_LADDER_D &&
        type != DBMapObject::BASETYPE_PORTAL && type != DBMapObject::BASETYPE_LADDER_FLAG_MAPBASED)
        return;
    auto& ladders = cMapManager::mLaddersOnMap;
    if (static_cast<size_t>(cMapManager::mLaddersOnMap_Total) >= ladders.size())
        ladders.resize(static_cast<size_t>(cMapManager::mLaddersOnMap_Total) + 10, nullptr);
    ladders[static_cast<size_t>(cMapManager::mLaddersOnMap_Total++)] = p;
}

// First object list: type, position, then the flip, lock and flag each object's kind reads.
void readObjects(Cursor& c, int mapIndexIn, FootprintBatch& footprints) {
    const int32_t count = c.i32();
    cMapObjectPlaceholder::container_EnsureSize(cMapObjectPlaceholder::mStaticArrayTotal + count);
    for (int i = 0; i < count; ++i) {
        cMapObjectData* d = DBMapObject::getSafe(c.i32());
        if (!d) {
            c.p += 8; // position; no flip byte
            if (c.b8()) c.p += 4;
            if (c.b8()) c.p += 4;
            continue;
        }
        cMapObjectPlaceholder* p = cMapObjectPlaceholder::container_FindFree();
        p->mMapObjectData = d;
        readObjectPosition(c, p, mapIndexIn);
        noteLadder(p);
        bool flipped = false;
        switch (d->mFlipType) {
        case DBMapObject::FLIPTYPE_RANDOM:
            flipped = cUtil::randomBool();
            break;
        case DBMapObject::FLIPTYPE_LOAD_FROM_FILE:
            flipped = c.b8();
            break;
        case DBMapObject::FLIPTYPE_FLIPPED:
            flipped = true;
            break;
        default:
            break;
        }
        p->mFlipScale.x = flipped ? -1.0f : 1.0f;
        if (c.b8())
            p->mLock = DBLock::getSafe(c.i32());
        else
            p->mLock = nullptr;
        if (c.b8()) p->flag_Create(c.i32(), 0);
        footprints.later(p);
    }
    footprints.flush();
}

// Entity records: the file stores the cell's corner, the record stands in the cell's centre.
void readEntities(Cursor& c, int mapIndexIn) {
    const int32_t count = c.i32();
    cEntityPlaceholder::container_EnsureSize(count);
    for (int i = 0; i < count; ++i) {
        cEntityPlaceholder* e = cEntityPlaceholder::container_FindFree();
        cEntityData* body = DBEntity::get(c.i32());
        const float x = c.f32();
        const float y = c.f32();
        e->mEntityData = body;
        e->mMapPosition.set(x + 0.5f, y + 0.5f, mapIndexIn);
        e->mMapPosition_FromMapLoad.set(e->mMapPosition);
        e->mCharacterData = nullptr;
        e->mCurrentHP = static_cast<float>(cFormulaManagerBH::calcTHP_Enemy_Current(body));
    }
}

void readMinecartTracks(Cursor& c) {
    const int32_t count = c.i32();
    for (int i = 0; i < count; ++i) {
        const int32_t x = c.i32();
        const int32_t y = c.i32();
        cMapManager::getTile(x, y)->mIsMinecartTrack = true;
    }
}

// Second object list: type and position only; never flipped, locked, flagged or a ladder.
void readPlainObjects(Cursor& c, int mapIndexIn, FootprintBatch& footprints) {
    const int32_t count = c.i32();
    cMapObjectPlaceholder::container_EnsureSize(cMapObjectPlaceholder::mStaticArrayTotal + count);
    for (int i = 0; i < count; ++i) {
        cMapObjectData* d = DBMapObject::getSafe(c.i32());
        if (!d) {
            c.p += 8;
            continue;
        }
        cMapObjectPlaceholder* p = cMapObjectPlaceholder::container_FindFree();
        p->mMapObjectData = d;
        readObjectPosition(c, p, mapIndexIn);
        footprints.later(p);
    }
    footprints.flush();
}

} // namespace

cMapManager::LoadResult cMapManager::loadMap_FromBytes(int mapIndexIn, const uint8_t* data, size_t size) {
    if (!mHasBeenInit) init();
    cChunkManager::init();
    mLaddersOnMap_Total = 0;
    if (size < 4 || !data) {
        cUtil::log(fmt::format("MAP LOAD FAILED! Map={}: the file ends before its version", mapIndexIn));
        clearGrid_ToEmpty();
        return LoadResult::Broken;
    }
    Cursor c{data, data + size};
    const int32_t version = c.i32();
    if (version != MAP_FILE_VERSION) {
        // Nothing more is read: no placed objects or entities, and the grid keeps the previous map.
        cUtil::log(fmt::format("MAP LOAD FAILED! Map={}: version {} is not {}", mapIndexIn, version, MAP_FILE_VERSION));
        return LoadResult::WrongVersion;
    }
    try {
        Checker check(c);
        check.run();
        if (check.mUnknownTypes > 0)
            cUtil::log(fmt::format("Map={}: {} placed objects name no object type (the first names {}); they are "
                                   "left out",
                                   mapIndexIn, check.mUnknownTypes, check.mFirstUnknownType));
    } catch (const MapFileError& e) {
        cUtil::log(fmt::format("MAP LOAD FAILED! Map={}: {}", mapIndexIn, e.reason));
        clearGrid_ToEmpty();
        return LoadResult::Broken;
    }
    FootprintBatch footprints;
    readTerrain(c);
    readObjects(c, mapIndexIn, footprints);
    readEntities(c, mapIndexIn);
    readMinecartTracks(c);
    readPlainObjects(c, mapIndexIn, footprints);
    return LoadResult::Loaded;
}
