#pragma once

#include <string>

namespace respack {

// One full-screen picture per row of the background table, at the pack's root under its file name ("outside_000.png"
// and "stairway_000.png"), where the background manager looks them up. A row without a drawing of its own gets a
// framed card with its name, so no row ever lacks a picture.
bool writeBackgrounds(const std::string& outDir);

} // namespace respack
