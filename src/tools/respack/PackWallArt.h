#pragma once

#include <string>

#include "tools/respack/AtlasTable.h"

namespace respack {

// The wall tiles of the terrain atlas. Walls sort among the characters by their row, so a wall's picture may leave
// its cell: each is a face seen from the south, a strip of the wall's top above it, and the face hangs down over
// the floor to where a walker's feet stop against the wall. Whoever stands south of a wall is drawn in front of
// that face, feet at its foot, rather than over a flat wall top. The cells north of a visible wall are dark
// (line of sight), so nothing reaches up out of the cell.
constexpr int WALL_TOP_PIXELS = 2;   // the wall's top, in the top-of-wall colour
constexpr int WALL_BELOW_PIXELS = 4; // the face below the cell, over the floor south of it
constexpr int WALL_TILE_HEIGHT = TILE_PIXELS + WALL_BELOW_PIXELS;

// One variation of a wall row's art: its pattern from the words of the sprite name (brick, large rough blocks,
// cave rock, wooden planks, mountain rock; broken, mossy, bloody, snowy, magical and desert marks on top).
RegionSpec wallTileRegion(const std::string& spriteNameIn, int variationIn, pf::Color32 baseIn);

// The colours a wall's art is painted in (before its row's tint): the face and the top of the wall.
pf::Color32 wallFaceColour(pf::Color32 baseIn);
pf::Color32 wallTopColour(pf::Color32 baseIn);

} // namespace respack
