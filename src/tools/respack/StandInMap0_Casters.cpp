#include "tools/respack/StandInMap0_Casters.h"

#include "content/DBEntityBH.h"
#include "entities/cEntityData.h"
#include "tools/respack/cMapFileWriter.h"

namespace respack {

void standInMap0_Casters(cMapFileWriter& m) {
    struct Placed {
        cEntityData* body;
        float x, y;
    };
    const Placed casters[] = {
        {DBEntityBH::de_Metler_Fire, 218.5f, 143.5f},
        {DBEntityBH::de_Crab_Desert, 221.5f, 141.5f},
        {DBEntityBH::de_Curfian_Summoner, 224.5f, 143.5f},
    };
    for (const Placed& c : casters)
        if (c.body) m.addEntity(c.body->mIndexInContainer, c.x, c.y);
}

} // namespace respack
