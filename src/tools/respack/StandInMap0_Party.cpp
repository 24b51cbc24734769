#include "tools/respack/StandInMap0_Party.h"

#include "content/DBEntityBH.h"
#include "entities/cEntityData.h"

namespace respack {

void standInMap0_Party(cMapFileWriter& m) {
    struct Wild {
        cEntityData* body;
        float x, y;
    };
    // Spread out so they do not take each other on, and low enough in level for capturing skill 0.
    const Wild wild[] = {{DBEntityBH::de_Rat_S, 252.5f, 130.5f},  {DBEntityBH::de_Rat_S, 268.5f, 142.5f},
                         {DBEntityBH::de_Rat_L, 284.5f, 128.5f},  {DBEntityBH::de_Rat_S_Dark, 258.5f, 155.5f},
                         {DBEntityBH::de_Loviebun, 290.5f, 150.5f}};
    for (const Wild& w : wild)
        if (w.body) m.addEntity(w.body->mIndexInContainer, w.x, w.y);
}

} // namespace respack
