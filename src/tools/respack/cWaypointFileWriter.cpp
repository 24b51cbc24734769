/*
 * Collects nodes per route in memory, then flattens them into one byte buffer that goes to the
 * file layer. Ids may arrive in any order, and skipped ids become empty routes that are still
 * written, with a count of 0.
 */
#include "tools/respack/cWaypointFileWriter.h"

#include <filesystem>

#include "platform/Files.h"

namespace {
void i32(std::vector<uint8_t>& out, int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    // Lowest byte first on any host: 258 becomes 02 01 00 00.
    for (int s = 0; s < 32; s += 8)
        out.push_back(static_cast<uint8_t>(u >> s));
}
} // namespace

std::vector<cWaypointFileWriter::Node>& cWaypointFileWriter::route(int idIn) {
    // Growing can move the routes, so a reference returned earlier may dangle afterwards. idIn
    // must not be negative.
    if (idIn >= static_cast<int>(mRoutes.size())) mRoutes.resize(static_cast<size_t>(idIn) + 1);
    return mRoutes[static_cast<size_t>(idIn)];
}

void cWaypointFileWriter::addNode(int routeIdIn, int32_t x, int32_t y, bool shortcut) {
    route(routeIdIn).push_back({x, y, shortcut, false, 0});
}

void cWaypointFileWriter::addNodeWithAction(int routeIdIn, int32_t x, int32_t y, int32_t actionIndexIn, bool shortcut) {
    route(routeIdIn).push_back({x, y, shortcut, true, actionIndexIn});
}

std::vector<uint8_t> cWaypointFileWriter::toBytes() const {
    std::vector<uint8_t> out;
    i32(out, mVersion);
    i32(out, static_cast<int32_t>(mRoutes.size()));
    for (const auto& r : mRoutes) {
        i32(out, static_cast<int32_t>(r.size()));
        for (const Node& n : r) {
            i32(out, n.x);
            i32(out, n.y);
            out.push_back(n.shortcut ? 1 : 0);
            out.push_back(n.hasAction ? 1 : 0);
            // The index follows only a flag of 1, so a node takes 10 or 14 bytes.
            if (n.hasAction) i32(out, n.actionIndex);
        }
    }
    return out;
}

bool cWaypointFileWriter::writeFile(const std::string& pathIn) const {
    return pf::Files::writeAllBytesAtomic(std::filesystem::absolute(pathIn).string(), toBytes());
}
