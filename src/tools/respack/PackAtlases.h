#pragma once

#include <string>

namespace respack {

// Draws every atlas of atlasTable() and writes its PNG and JSON index (the format pf::Atlas::load reads).
bool writeAtlases(const std::string& outDir);

struct AtlasSpec;
// Draws one atlas and writes its PNG and JSON index under outDir (test packs).
bool writeAtlas(const AtlasSpec& specIn, const std::string& outDir);

} // namespace respack
