#pragma once

class cMapFileWriter;

namespace respack {

// The three stand-in casters (fire, healing, summoner) in the fields north-east of the town, far enough from the
// rats that neither side picks the other up.
void standInMap0_Casters(cMapFileWriter& m);

} // namespace respack
