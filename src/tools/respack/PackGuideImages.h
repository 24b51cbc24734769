#pragma once

#include <string>

namespace respack {

// The pictures the developer's guide shows, under "Guide/images" of the pack, drawn from the pack's own art:
// "entity/" one per body menu picture (by its region name, which is the body's menu sprite name), "item/" one per
// item picture name, "card/" one per card artwork, the logo "logos/vm3_small.png" and the spacer "transparent.png".
// The guide never writes them: they are copied beside its pages.
bool writeGuideImages(const std::string& outDir);

} // namespace respack
