#pragma once

#include <string_view>

#include "tools/respack/AtlasTable.h"

namespace respack {

// The card pictures, one region per card family named by its field ("de_Pibble") under
// "graphics_CardArt-assets": a frame in the family's level-tier colour, a body tinted by its element and the
// family's name. A family named in leaveOutIn is left out (test packs that lack a picture).
AtlasSpec cardArtAtlas(std::string_view leaveOutIn = {});

} // namespace respack
