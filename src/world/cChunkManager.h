#pragma once
#include <cstddef>
#include <vector>

#include "world/cChunk.h"

class cMapObjectPlaceholder;

// Files the loaded map's placed objects by chunk, so finds near a point touch nine chunks instead
// of every object of the map. The chunks describe the loaded map only; every map load empties them.
class cChunkManager {
public:
    cChunkManager() = delete;

    static constexpr int MAPPING_TILESINCHUNK = 13;
    static constexpr int MAPPING_CHUNKSINMAP = 77;

    inline static bool mHasBeenInit = false;
    // Indexed [chunk x * 77 + chunk y].
    inline static std::vector<cChunk> mChunkData;

    static void init();
    static void resetAll_PrepareForMapLoading();
    static cChunk* get(int x, int y) { return &mChunkData[static_cast<size_t>(x * MAPPING_CHUNKSINMAP + y)]; }
    static cChunk* getSafe(int x, int y);
    static void mapObjectPlaceholder_Add(cMapObjectPlaceholder* p);
};
