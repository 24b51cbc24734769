#pragma once

#include <cstdint>

#include "world/cMapObjectData.h"
#include "world/cTerrainData.h"

namespace respack {

// A terrain row and an object type as the map file numbers them, for the stand-in maps' layouts.
inline uint8_t t(cTerrainData* row) {
    return static_cast<uint8_t>(row->mIndexInContainer);
}
inline int32_t o(cMapObjectData* row) {
    return row->mIndexInContainer;
}

} // namespace respack
