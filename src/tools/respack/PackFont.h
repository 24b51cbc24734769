#pragma once

#include <string>

namespace respack {

// Copies the font (Latin and Chinese glyphs) into the pack as "Fonts/wqy-microhei.ttc". A missing font is a
// warning, not a failure: the game draws text with a placeholder until it is installed.
bool writeFont(const std::string& outDir, const std::string& fontFile);

} // namespace respack
