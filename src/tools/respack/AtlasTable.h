#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "tools/respack/PixelCanvas.h"

namespace respack {

// One named picture of an atlas, drawn in code.
struct RegionSpec {
    std::string name;
    int w = 16, h = 16;
    pf::Vec2 pivot{0.5f, 0.5f};
    std::function<void(PixelCanvas&)> draw;
};

// One atlas of the pack: "SpriteAtlas/terrain" becomes SpriteAtlas/terrain.png and SpriteAtlas/terrain.json.
struct AtlasSpec {
    std::string path;
    float pixelsPerUnit = 16;
    std::vector<RegionSpec> regions;
};

// Every atlas and region name of the pack, in one place: a later feature that needs new art adds its regions
// here. Every atlas also carries "placeholder" (magenta).
const std::vector<AtlasSpec>& atlasTable();

// The colour the pack paints a terrain row's art in, from its sprite name.
pf::Color32 terrainColourOfSpriteName(const std::string& spriteNameIn);

// The item icons, one "item_<id>" per row of the item table.
constexpr std::string_view ITEM_ATLAS_PATH = "SpriteAtlas/items";
// Item art is drawn on a 16-pixel grid and written enlarged by whole pixels.
constexpr int ITEM_ICON_ART = 16;
constexpr int ITEM_ICON_SCALE = 3;
constexpr int TERRAIN_TILE_COUNT = 179; // "terrain_0" .. "terrain_178"
constexpr int TILE_PIXELS = 12;         // one designed tile: one scene unit at 12 pixels per unit

// The key codes (the SDL 1.2 numbering) that get a "key_<code>" icon, with the label drawn on it.
struct KeyIcon {
    int code;
    const char* label;
};
const std::vector<KeyIcon>& keyIcons();

} // namespace respack
