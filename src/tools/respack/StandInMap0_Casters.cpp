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
        {DBEntityBH::de_Metler_Fire, 221.5f, 163.5f},
        {DBEntityBH::de_Crab_Desert, 224.5f, 162.5f},
        {DBEntityBH::de_Curfian_Summoner, 227.5f, 163.5f},
    };
    for (const Placed& c : casters)
        if (c.body) m.addEntity(c.body->mIndexInContainer, c.x, c.y);
}

} // namespace respack
