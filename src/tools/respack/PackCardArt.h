#pragma once

#include <string_view>

#include "tools/respack/AtlasTable.h"

namespace respack {

// The card pictures, one region per card family named by its field ("de_Pibble") under
// "graphics_CardArt-assets": a frame in the family's level-tier colour, a body tinted by its element and the
// family's name. A family named in leaveOutIn is left out (test packs that lack a picture).
AtlasSpec cardArtAtlas(std::string_view leaveOutIn = {});

} // namespace respack

namespace respack {

// The card faces under "SpriteAtlas/cardFaces", by the names the card table looks up: the three rarity frames
// and their simplified high-contrast forms (open in the middle), four light backgrounds that take the owner's
// tint, the seven element icons in element row order and the back of a card. A name in leaveOutIn is left out.
AtlasSpec cardFaceAtlas(std::string_view leaveOutIn = {});

// The card selection window's panels in the GUI atlas ("gui_cardPanel_Menu" and the others), each drawn at its
// panel's shape, so a one-pixel rim stays thin when the panel is stretched over it.
void addCardPanelRegions(AtlasSpec& guiAtlasIn);

} // namespace respack
