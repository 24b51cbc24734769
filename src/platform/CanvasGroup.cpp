/*
 * Computes an object's fade afresh on each call by climbing its parent links.
 */
#include "platform/CanvasGroup.h"

#include <algorithm>

#include "platform/Object.h"

namespace pf {

float CanvasGroup::effectiveAlpha(const Object* o) {
    float a = 1;
    // A null o yields 1; nested alphas of 0.5 and 2 yield 0.5, since 2 clamps to 1.
    for (; o; o = o->parent())
        for (CanvasGroup* g : o->getComponents<CanvasGroup>())
            if (g->enabled()) a *= std::clamp(g->alpha, 0.f, 1.f);
    return a;
}

} // namespace pf
