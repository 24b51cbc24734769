#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

class cMapObjectPlaceholder;

// The placed objects filed in one 13 x 13 cell square of the loaded map, in filing order.
class cChunk {
public:
    std::vector<cMapObjectPlaceholder*> mMapObjectPlaceholderData;
    int32_t mMapObjectPlaceholderTotal = 0;

    // The array stays for reuse by the next map.
    void reset() { mMapObjectPlaceholderTotal = 0; }
    void mapObjectPlaceholder_Add(cMapObjectPlaceholder* p);
};
