/*
 * Turns each status effect template into a 12 by 12 atlas region that carries the effect's name
 * and a callback that paints it.
 */
#include "tools/respack/PackStatusArt.h"

#include <cmath>
#include <string>
#include <vector>

#include "combat/DBStatus.h"
#include "combat/cStatusTemplates.h"
#include "core/cGameSettings.h"
#include "platform/Files.h"

namespace respack {

void addStatusIconRegions(AtlasSpec& a) {
    for (const cStatusTemplates::cEffect& e : cStatusTemplates::effects()) {
        const pf::Color32 c = e.mColour;
        // Looping effects are the lasting ones; a plus or a minus tells helpful from harmful by the name.
        const std::string name(e.mName);
        // The match is a case-sensitive substring test, so an effect whose name holds none of
        // these words gets the plus.
        const bool down = name.find("Down") != std::string::npos || name.find("Slow") != std::string::npos ||
                          name.find("Frozen") != std::string::npos || name.find("Bleeding") != std::string::npos ||
                          name.find("Poison") != std::string::npos || name.find("Disease") != std::string::npos ||
                          name.find("Burn") != std::string::npos || name.find("Drain") != std::string::npos ||
                          name.find("ElemHit") != std::string::npos || name.find("Confusion") != std::string::npos ||
                          name.find("HitFriendly") != std::string::npos;
        // Colour and flag are captured by value because the callback is stored in the region and
        // outlives this loop pass.
        a.regions.push_back({name, 12, 12, {0.5f, 0.5f}, [c, down](PixelCanvas& p) {
                                 p.fill(0, 0, 12, 12, {30, 30, 40, 255});
                                 p.fill(1, 1, 10, 10, c);
                                 const pf::Color32 mark{20, 20, 20, 255};
                                 p.fill(3, 5, 6, 2, mark);
                                 // Crosses the bar above at the icon's centre: both are 6 by 2
                                 // pixels with 3 pixels free at each end.
                                 if (!down) p.fill(5, 3, 2, 6, mark);
                             }});
    }
}

} // namespace respack
