#pragma once

#include "tools/respack/cMapFileWriter.h"

namespace respack {

// The field east of Ashwick's south road, off the way a new game walks: a few rats, far enough apart not to take
// each other on, and north-east of them three low-level casters (fire, healing, dark), far enough from the rats
// that neither side picks the other up.
void standInMap0_FieldRats(cMapFileWriter& m);
void standInMap0_Casters(cMapFileWriter& m);
// Where the field runs start: south of the rats and west of the casters.
constexpr float FIELD_START_X = 400.5f, FIELD_START_Y = 700.5f;

} // namespace respack
