#include "world/cChunkManager.h"

#include "world/cMapObjectPlaceholder.h"

void cChunkManager::init() {
    if (mHasBeenInit) return;
    mHasBeenInit = true;
    mChunkData.assign(static_cast<size_t>(MAPPING_CHUNKSINMAP * MAPPING_CHUNKSINMAP), cChunk{});
}

void cChunkManager::resetAll_PrepareForMapLoading() {
    for (cChunk& c : mChunkData)
        c.reset();
}

cChunk* cChunkManager::getSafe(int x, int y) {
    if (!mHasBeenInit || x < 0 || y < 0 || x >= MAPPING_CHUNKSINMAP || y >= MAPPING_CHUNKSINMAP) return nullptr;
    return get(x, y);
}

void cChunkManager::mapObjectPlaceholder_Add(cMapObjectPlaceholder* p) {
    // Cells -12..12 of a side all fall in chunk 0 (truncation toward zero); cell 1000 in chunk 76.
    const float x = p->mMapPosition.mX;
    const float y = p->mMapPosition.mY;
    // Range-tested as floats first: a cast of a far-off (or NaN) value to int is undefined.
    if (!(x > -13.0f && x < 1001.0f && y > -13.0f && y < 1001.0f)) return;
    const int cx = static_cast<int>(x);
    const int cy = static_cast<int>(y);
    if (cx < -12 || cy < -12 || cx > 1000 || cy > 1000) return;
    cChunk* c = getSafe(cx / MAPPING_TILESINCHUNK, cy / MAPPING_TILESINCHUNK);
    if (c) c->mapObjectPlaceholder_Add(p);
}
