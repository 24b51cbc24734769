// Feeds arbitrary bytes to the map file reader. Whatever the bytes, a read must end in a clean
// success or a logged failure: no crash, no read past the data, no undefined behaviour.
#include <cstddef>
#include <cstdint>

#include "platform/Log.h"
#include "tools/respack/StandInMaps.h"
#include "world/cChunkManager.h"
#include "world/cMapManager.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pf::setLogToStderr(false);
    respack::loadWorldTablesForTools();
    cMapManager::init();
    cChunkManager::init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    cMapManager::reset_PrepareForNewMapLoad_MapData();
    cMapManager::loadMap_FromBytes(1, data, size);
    return 0;
}
