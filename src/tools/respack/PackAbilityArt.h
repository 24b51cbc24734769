#pragma once

#include <string>
#include <vector>

#include "tools/respack/AtlasTable.h"

namespace respack {

// The ability icons, one per icon name the ability table asks for: the stem's initials and the tier numeral on
// a tile coloured by the stem, so a tier chain reads as one family.
void addAbilityIconRegions(AtlasSpec& guiAtlasIn);
// Every icon name of the ability table, in row order without repeats.
std::vector<std::string> abilityIconNames();
// The label drawn on an icon: "Projectile_Fire1" gives "PF1".
std::string abilityIconLabel(const std::string& iconNameIn);

} // namespace respack
