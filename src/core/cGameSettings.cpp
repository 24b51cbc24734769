/*
 * Turns layer names into the numbers the engine works with. Collision layers come from the fixed
 * table below, while sorting layers are looked up in the platform's own registry.
 */
#include "core/cGameSettings.h"

#include <array>
#include <string>
#include <string_view>

#include "core/cUtil.h"
#include "platform/SortingLayers.h"

namespace {
// The engine's collision layers by name. Numbers below 8 are the engine's own.
struct NamedLayer {
    std::string_view name;
    int layer;
};
constexpr std::array<NamedLayer, 11> COLLISION_LAYERS = {{{"Default", 0},
                                                          {"terrainGround", 8},
                                                          {"terrainWater", 9},
                                                          {"terrainWall", 10},
                                                          {"entityGround", 11},
                                                          {"entityWater", 12},
                                                          {"entityFlying", 13},
                                                          {"mapObject", 14},
                                                          {"mapItem", 15},
                                                          {"projectile", 16},
                                                          {"projectileWallChecker", 17}}};
} // namespace

// Compares names exactly, including case, so "TerrainWall" is not found. An unknown name is logged
// and gives -1, which callers must not use as a shift count when building a layer mask.
int cGameSettings::layerNameToLayer(std::string_view name) {
    for (const auto& l : COLLISION_LAYERS)
        if (l.name == name) return l.layer;
    cUtil::log(std::string("Unknown collision layer name: ") + std::string(name));
    return -1;
}

int cGameSettings::sortingLayerNameToID(std::string_view name) {
    return pf::SortingLayers::id(name);
}
