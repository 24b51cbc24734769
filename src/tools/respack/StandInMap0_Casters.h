#pragma once

#include "tools/respack/cMapFileWriter.h"

class cEntityData;

namespace respack {

// The field east of Ashwick's south road, off the way a new game walks: a few rats, far enough apart not to take
// each other on, and north-east of them three low-level casters (fire, healing, dark), far enough from the rats
// that neither side picks the other up.
void standInMap0_FieldRats(cMapFileWriter& m);
void standInMap0_Casters(cMapFileWriter& m);
// A pack of large rats in the open ground west of Ashwick's south road, just south of the town: low rats whose drop
// row gives a rat tail half as often again as a dark rat's, for a newcomer's kitchen, out of their notice of anyone
// on the road and off the way from the town's south gate to the field east of the road. Big enough that one hunt
// gives six or seven tails, so a cook seldom has to wait for the pack to come back with the map.
void standInMap0_TailRats(cMapFileWriter& m);
cEntityData* tailRatsKind();
constexpr float TAIL_RATS_X = 348.5f, TAIL_RATS_Y = 645.5f;
constexpr int TAIL_RATS = 24;
// Where the field runs start: south of the rats and west of the casters.
constexpr float FIELD_START_X = 400.5f, FIELD_START_Y = 700.5f;

} // namespace respack
