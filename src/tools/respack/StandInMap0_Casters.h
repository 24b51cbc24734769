#pragma once

class cMapFileWriter;

namespace respack {

// Three low-level casters (fire, healing, dark) in the fields north-east of the town, far enough from the
// rats that neither side picks the other up.
void standInMap0_Casters(cMapFileWriter& m);

} // namespace respack
