#include "tools/respack/PackCreatureIcons.h"

#include "content/DBItemBH.h"

namespace respack {

bool drawCreatureTrapIcon(PixelCanvas& p, const cItemData* row) {
    if (!row) return false;
    using I = DBItemBH;
    const cItemData* baits[] = {I::rCreature_Bait_S, I::rCreature_Bait_M, I::rCreature_Bait_L};
    const cItemData* snares[] = {I::rCreature_SnareTrap_S, I::rCreature_SnareTrap_M, I::rCreature_SnareTrap_L};
    for (int size = 0; size < 3; ++size) {
        if (row == baits[size]) {
            // A heap of meaty crumbs on a leaf: more crumbs the larger the bait.
            p.disc(8, 9, 6.5f, {70, 150, 60, 255});
            p.disc(8, 9, 3.0f + float(size), {190, 80, 70, 255});
            for (int k = 0; k <= size; ++k)
                p.fill(4 + k * 3, 4, 2, 2, {230, 200, 150, 255});
            p.border(0, 0, 16, 16, {40, 80, 35, 255});
            return true;
        }
        if (row == snares[size]) {
            // A rope loop on a peg: a thicker rope the larger the snare.
            const pf::Color32 rope{200, 170, 110, 255};
            const int t = 1 + size;
            p.border(3, 3, 10, 9, rope, t > 2 ? 2 : t);
            p.fill(7, 11, 2, 4, {110, 80, 50, 255});
            p.fill(2, 14, 12, 1, {90, 90, 90, 255});
            return true;
        }
    }
    return false;
}

} // namespace respack
