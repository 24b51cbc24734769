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
        {DBEntityBH::de_Metler_Fire, 218.5f, 164.5f},
        {DBEntityBH::de_Crab_Desert, 220.5f, 163.5f},
        {DBEntityBH::de_Curfian_Summoner, 222.5f, 164.5f},
    };
    for (const Placed& c : casters)
        if (c.body) m.addEntity(c.body->mIndexInContainer, c.x, c.y);
}

} // namespace respack
