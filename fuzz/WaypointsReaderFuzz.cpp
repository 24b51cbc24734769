// Feeds arbitrary bytes to the waypoints file reader. Whatever the bytes, a read must end in a clean success or a
// logged failure: no crash, no read past the data, no undefined behaviour.
#include <cstddef>
#include <cstdint>

#include "entities/DBWaypoint.h"
#include "platform/Log.h"
#include "tools/respack/StandInWaypoints.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pf::setLogToStderr(false);
    // The game's own route table: its rows, with actions along the way on none of them.
    respack::loadCharacterTablesForTools();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    DBWaypoint::completeLoadDatabase_FromBytes(data, size);
    return 0;
}
