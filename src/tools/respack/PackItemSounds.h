#pragma once

#include <string>

namespace respack {

// Stand-in sounds of items and crafting: using, refusing, identifying, taking off and taking all,
// a craft's success and failure, and each craft station kind's start, tool and ambience clips.
bool writeItemSounds(const std::string& outDir);

} // namespace respack
