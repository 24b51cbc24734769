#pragma once

#include <string>

#include "tools/respack/AtlasTable.h"

namespace respack {

// The status icons, one per effect name of the status particle templates, drawn in the effect's colour with
// a mark for a harmful or helpful effect.
void addStatusIconRegions(AtlasSpec& guiAtlasIn);

} // namespace respack
