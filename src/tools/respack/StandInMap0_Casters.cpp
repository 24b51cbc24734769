#include "tools/respack/StandInMap0_Casters.h"

#include "content/DBEntityBH.h"
#include "entities/cEntityData.h"
#include "tools/respack/cMapFileWriter.h"

namespace respack {

namespace {
struct Placed {
    cEntityData* body;
    float dx, dy; // from the field runs' start
};

void place(cMapFileWriter& m, const Placed& p) {
    if (p.body) m.addEntity(p.body->mIndexInContainer, FIELD_START_X + p.dx, FIELD_START_Y + p.dy);
}
} // namespace

void standInMap0_FieldRats(cMapFileWriter& m) {
    const Placed rats[] = {
        {DBEntityBH::de_Rat_S, -3, -13}, {DBEntityBH::de_Rat_S_Dark, 8, -16}, {DBEntityBH::de_Rat_S, -11, -21}};
    for (const Placed& r : rats)
        place(m, r);
}

cEntityData* tailRatsKind() {
    return DBEntityBH::de_Rat_L;
}

void standInMap0_TailRats(cMapFileWriter& m) {
    // Four across, three tiles apart, and six down, two and a half apart, so a hunter takes them one or two at a
    // time; the southmost row stays north of the pass's land.
    const cEntityData* kind = tailRatsKind();
    if (!kind) return;
    for (int i = 0; i < TAIL_RATS; i++)
        m.addEntity(kind->mIndexInContainer, TAIL_RATS_X - 4.5f + static_cast<float>(i % 4) * 3.0f,
                    TAIL_RATS_Y - 6.25f + static_cast<float>(i / 4) * 2.5f);
}

void standInMap0_Casters(cMapFileWriter& m) {
    // The lowest casters of three schools, within reach of a new hero: a fire melter, a healing grub and a dark
    // spider.
    const Placed casters[] = {{DBEntityBH::de_Metler_Fire, 18, -10},
                              {DBEntityBH::de_Grub_Horned, 20, -11},
                              {DBEntityBH::de_Spider_Dark, 22, -10}};
    for (const Placed& c : casters)
        place(m, c);
}

} // namespace respack
