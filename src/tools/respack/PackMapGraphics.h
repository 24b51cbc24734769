#pragma once

#include <string>

namespace respack {

// Writes "Map_Graphics/00_terrain" .. "Map_Graphics/101_terrain": each stand-in map at one pixel a tile in
// its terrain colours, all pictures the overworld's size (smaller maps in the top-left corner on black).
bool writeMapGraphics(const std::string& outDir);

} // namespace respack
