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
    // The field near the start holds the lowest casters of three schools: a fire melter, a healing grub and a
    // dark spider, within reach of a new hero.
    const Placed casters[] = {
        {DBEntityBH::de_Metler_Fire, 218.5f, 164.5f},
        {DBEntityBH::de_Grub_Horned, 220.5f, 163.5f},
        {DBEntityBH::de_Spider_Dark, 222.5f, 164.5f},
    };
    for (const Placed& c : casters)
        if (c.body) m.addEntity(c.body->mIndexInContainer, c.x, c.y);
}

} // namespace respack
