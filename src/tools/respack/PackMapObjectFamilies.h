#pragma once

#include <functional>
#include <string_view>

#include "tools/respack/PixelCanvas.h"

namespace respack {

// The families of map objects that get a picture of their own, so a floor reads at a glance: what can be opened,
// what lights, what breaks and what is only lying about.
enum class MapObjectFamily {
    None,
    Chest,
    Coin,
    Door,
    Torch,
    Candlestick,
    Candle,
    Barrel,
    Crate,
    Basket,
    Jug,
    Spikes,
    Decoration
};

// The family a sprite name belongs to (letter case aside); None for the objects drawn as plain boxes.
MapObjectFamily mapObjectFamilyOfSprite(std::string_view spriteNameIn);

struct MapObjectArt {
    int w = 0, h = 0;
    std::function<void(PixelCanvas&)> draw;
};

// The family picture of a sprite, standing on its feet; variation 1 is a shade darker. False for family None.
bool mapObjectFamilyArt(std::string_view spriteNameIn, int variationIn, MapObjectArt& out);

} // namespace respack
