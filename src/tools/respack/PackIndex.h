#pragma once

#include <string>

namespace respack {

// Writes "index.json": every file of the pack (but the index itself) by path relative to the pack folder, sorted,
// with its size. Runs last, so it lists what every writer before it produced.
bool writeIndex(const std::string& outDir);

} // namespace respack
