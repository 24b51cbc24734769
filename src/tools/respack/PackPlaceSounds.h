#pragma once

#include <string>

namespace respack {

// Stand-in sounds of places: the chime of a place found and a music loop for each region group (the settlements,
// snow, the magus house, dungeons above ground, the plain dungeon and the title).
bool writePlaceSounds(const std::string& outDir);

} // namespace respack
