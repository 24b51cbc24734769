#pragma once

#include <string>

namespace respack {

// Stand-in sounds of travel: a portal used and made, the fast-travel caravan, the dragon wing, sleeping and setting
// the spawn point.
bool writeTravelSounds(const std::string& outDir);

} // namespace respack
