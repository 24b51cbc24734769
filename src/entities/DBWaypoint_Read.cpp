// The waypoints file reader. The file is outside input: every count is checked against the bytes that remain before
// anything is taken, each route's record is read whole before its nodes are stored, and a damaged record ends the
// read with one log line, leaving that route and the ones after it without nodes. Start-up goes on either way.
#include <fmt/format.h>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "entities/DBWaypoint.h"
#include "platform/BinaryReader.h"
#include "platform/Resources.h"

namespace {

struct NodeRecord {
    int32_t x = 0, y = 0;
    bool shortcut = false;
    bool hasAction = false;
    int32_t actionIndex = 0;
};

// Reads a count and throws if that many records of the smallest size cannot fit in the bytes left.
// With 35 bytes left and 10 per node, a count of 3 passes and 4 throws. The product is taken in 64
// bits so that a huge count cannot wrap round to a small one. It is a lower bound, as a node with
// an action takes 14 bytes.
int32_t readCount(pf::BinaryReader& r, size_t minRecordBytes, const std::string& what) {
    const int32_t n = r.readInt32();
    if (n < 0) throw std::runtime_error(fmt::format("negative {} count {}", what, n));
    if (static_cast<uint64_t>(n) * minRecordBytes > r.remaining())
        throw std::runtime_error(fmt::format("{} count {} is more than the file holds", what, n));
    return n;
}

void storeRoute(cWaypointData* w, int routeId, const std::vector<NodeRecord>& nodes) {
    const int n = static_cast<int>(nodes.size());
    w->ensureSize(n);
    for (const NodeRecord& rec : nodes) {
        cWaypointNode* node = w->getNext_ForLoading();
        // The file holds whole numbers, and the half moves the node to the middle of its unit
        // square: 12 becomes 12.5.
        node->mX = static_cast<float>(rec.x) + 0.5f;
        node->mY = static_cast<float>(rec.y) + 0.5f;
        node->mIsShortcut = rec.shortcut;
        if (!rec.hasAction) continue;
        node->mLinkedAction = w->getActionThroughout_Safe(rec.actionIndex);
        // A node whose action is not found is logged but stays in the route, so the line can still
        // be walked.
        if (!node->mLinkedAction)
            cUtil::log(fmt::format("ERRORR! Waypoint doesnt have linked action! Waypoint index={}, actionIndex={}",
                                   routeId, rec.actionIndex));
    }
    // front and back are undefined on an empty vector, so a route of zero nodes sets neither end.
    if (n > 0) {
        w->mWaypointNode_First = w->mWaypointNodes.front().get();
        w->mWaypointNode_Last = w->mWaypointNodes.back().get();
    }
}

} // namespace

void DBWaypoint::completeLoadDatabase() {
    cUtil::log("Loading waypoints file");
    const std::string path = std::string(cGameSettings::PATH_MAP) + FILE_NAME;
    std::vector<uint8_t> bytes;
    if (!pf::Resources::loadBytes(path, bytes)) {
        // The bytes reader, which clears the nodes itself, is not reached on this branch, so they
        // are cleared here.
        cUtil::log(fmt::format("Waypoints file could not be opened: {}; routes keep no nodes", path));
        for (auto& w : mData)
            if (w) w->clearNodes();
    } else {
        completeLoadDatabase_FromBytes(bytes.data(), bytes.size());
    }
    cUtil::log("Waypoints loaded!");
}

bool DBWaypoint::completeLoadDatabase_FromBytes(const uint8_t* data, size_t size) {
    // Clearing comes before the first read, so a second load that fails part way cannot leave
    // nodes of the earlier load behind.
    for (auto& w : mData)
        if (w) w->clearNodes();
    pf::BinaryReader r(data, size);
    // Declared outside the try so that the handler can name the route; -1 means the failure came
    // before the first route.
    int routeId = -1;
    try {
        const int32_t version = r.readInt32();
        if (version != FILE_VERSION) {
            cUtil::log(
                fmt::format("Waypoints file has version {}, not {}; routes keep no nodes", version, FILE_VERSION));
            return false;
        }
        const int32_t routes = readCount(r, COUNT_BYTES, "route");
        std::vector<NodeRecord> nodes;
        for (routeId = 0; routeId < routes; ++routeId) {
            const int32_t n = readCount(r, NODE_MIN_BYTES, "node");
            nodes.clear();
            nodes.reserve(static_cast<size_t>(n));
            for (int32_t i = 0; i < n; ++i) {
                NodeRecord rec;
                rec.x = r.readInt32();
                rec.y = r.readInt32();
                rec.shortcut = r.readBool();
                rec.hasAction = r.readBool();
                // The index is in the file only when the flag is set; reading it regardless would
                // shift every later field by four bytes.
                if (rec.hasAction) rec.actionIndex = r.readInt32();
                nodes.push_back(rec);
            }
            // A record with no matching route has been read to its end by now, so the next one
            // still starts at the right byte.
            if (cWaypointData* w = getSafe(routeId))
                storeRoute(w, routeId, nodes);
            else
                cUtil::log(fmt::format("ERRORR! Waypoint doesnt exist! Index={}", routeId));
        }
    } catch (const std::exception& ex) {
        if (routeId < 0)
            cUtil::log(fmt::format("Waypoints file could not be read: {}; routes keep no nodes", ex.what()));
        else
            cUtil::log(fmt::format("Waypoints file could not be read at route {}: {}; it and the routes after it "
                                   "keep no nodes",
                                   routeId, ex.what()));
        return false;
    }
    return true;
}
