#pragma once

#include <string>
#include <vector>

#include "tools/respack/AtlasTable.h"

namespace respack {

// The ability icons, one per icon name the ability table asks for: a picture of the ability's kind (a star for a
// passive, a flying orb for a bolt, a shield for a blessing, a rune for another spell, crossed strokes for a
// technique) on a disc coloured by the icon's stem, its school, and a pip per tier past the first, so a tier
// chain reads as one family.
void addAbilityIconRegions(AtlasSpec& guiAtlasIn);
// Every icon name of the ability table, in row order without repeats.
std::vector<std::string> abilityIconNames();

} // namespace respack
