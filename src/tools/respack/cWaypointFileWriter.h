#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Builds a waypoints file (version 1), the exact inverse of the game's reader: for the route ids 0 to R - 1 in order,
// each route's node count and its nodes. Used by the resource pack for the stand-in routes and by tests and the fuzz
// target for fixtures.
class cWaypointFileWriter {
public:
    struct Node {
        int32_t x = 0, y = 0; // the tile; the game stands the node in the tile's centre
        bool shortcut = false;
        bool hasAction = false;
        int32_t actionIndex = 0;
    };

    int32_t mVersion = 1;
    std::vector<std::vector<Node>> mRoutes;

    // The route at that id, made (with the ones before it) when missing.
    std::vector<Node>& route(int idIn);
    void addNode(int routeIdIn, int32_t x, int32_t y, bool shortcut = false);
    void addNodeWithAction(int routeIdIn, int32_t x, int32_t y, int32_t actionIndexIn, bool shortcut = false);

    std::vector<uint8_t> toBytes() const;
    bool writeFile(const std::string& pathIn) const;
};
